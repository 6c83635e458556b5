/*
 * Converts twips to pixels and back at a widget's logical horizontal DPI, rounding halves away
 * from zero. Control geometry, fixed window sizes and label positions are all built on that single
 * conversion, with each value rounded on its own.
 */
#include "forms/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
double logicalDpi(const QWidget *widget)
{
    // With no widget the primary screen's DPI is used, and with no screen either 96 DPI.
    if (widget)
        return widget->logicalDpiX();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInchX();
    return 96.0;
}
} // namespace

int TwipsToPixels(int twips, const QWidget *widget)
{
    // Example at 96 DPI: 120 twips gives 120 × 96 / 1440 = 8 px; -100 twips gives -6.67, which
    // rounds away from zero to -7.
    double px = twips * logicalDpi(widget) / 1440.0;
    return static_cast<int>(px >= 0 ? px + 0.5 : px - 0.5);
}

int PixelsToTwips(int pixels, const QWidget *widget)
{
    double tw = pixels * 1440.0 / logicalDpi(widget);
    return static_cast<int>(tw >= 0 ? tw + 0.5 : tw - 0.5);
}

QRect TwipsScale::operator()(const TwipsRect &r) const
{
    const TwipsScale &px = *this;
    return {px(r.left), px(r.top), px(r.width), px(r.height)};
}

void PlaceTwips(QWidget *control, const TwipsRect &rect)
{
    QRect r = TwipsScale(control)(rect);
    // kOwnHeight (-1) converts to 0 px at ordinary DPIs, so the size-hint height replaces the
    // converted height here.
    if (rect.height == kOwnHeight)
        r.setHeight(control->sizeHint().height());
    control->setGeometry(r);
}

void PlaceTwips(std::span<const TwipsPlace> table)
{
    for (const TwipsPlace &p : table)
        PlaceTwips(p.control, p.rect);
}

void PlaceTwips(std::initializer_list<TwipsPlace> table)
{
    PlaceTwips(std::span<const TwipsPlace>(table.begin(), table.size()));
}

void SetFixedSizeTwips(QWidget *window, int width, int height)
{
    window->setFixedSize(TwipsScale(window).size(width, height));
}

void PlaceLabelBefore(QWidget *label, const QWidget *control, int gapTwips, int top)
{
    // Sizing the label first makes its width its text width, and the left position depends on that
    // width.
    label->adjustSize();
    label->move(control->x() - label->width() - TwipsToPixels(gapTwips, control), top);
}

void PlaceLabelBefore(QWidget *label, const QWidget *control, int gapTwips)
{
    // The label is sized here as well because its height is read for the centring before the other
    // overload runs.
    label->adjustSize();
    // Example: a 21 px control at y 40 and a 13 px label give a top of 40 + (21 - 13) / 2 = 44.
    PlaceLabelBefore(label, control, gapTwips, control->y() + (control->height() - label->height()) / 2);
}
