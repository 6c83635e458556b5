#pragma once

// Twips (1/1440 inch) as the old layouts give sizes, converted at the
// logical DPI of the widget's screen (the primary screen without one).
// Windows place their controls from their twips rectangles through
// PlaceTwips (one control or a table of them) and size themselves with
// SetFixedSizeTwips; TwipsScale converts single values. PlaceLabelBefore
// puts a caption in front of its control.

#include <QRect>
#include <QSize>

#include <initializer_list>
#include <span>

class QWidget;

int TwipsToPixels(int twips, const QWidget *widget = nullptr);
int PixelsToTwips(int pixels, const QWidget *widget = nullptr);

// A height that keeps the control's own height (its size hint), as the
// old runtime did for one-line lists and boxes.
inline constexpr int kOwnHeight = -1;

// Left, top, width and height in twips.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Twips at one widget's DPI: `TwipsScale px(this); px(120)`.
class TwipsScale {
public:
    explicit TwipsScale(const QWidget *widget) : widget_(widget) {}
    int operator()(int twips) const { return TwipsToPixels(twips, widget_); }
    // Each side converted on its own, as the layouts round them.
    QRect operator()(const TwipsRect &rect) const;
    QSize size(int width, int height) const { return {(*this)(width), (*this)(height)}; }

private:
    const QWidget *widget_;
};

// One control and its rectangle.
struct TwipsPlace {
    QWidget *control;
    TwipsRect rect;
};

// Sets the control's geometry from its twips rectangle; a height of
// kOwnHeight keeps the control's size-hint height.
void PlaceTwips(QWidget *control, const TwipsRect &rect);
void PlaceTwips(std::span<const TwipsPlace> table);
void PlaceTwips(std::initializer_list<TwipsPlace> table);

// A window of fixed size in twips.
void SetFixedSizeTwips(QWidget *window, int width, int height);

// Sizes a label to its text and moves it to end gapTwips left of its
// control, centred on the control's height, or with its top at top.
void PlaceLabelBefore(QWidget *label, const QWidget *control, int gapTwips = 100);
void PlaceLabelBefore(QWidget *label, const QWidget *control, int gapTwips, int top);
