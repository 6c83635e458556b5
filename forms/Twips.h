#pragma once

// Twips (1/1440 inch) as the old layouts give sizes, converted at the
// logical DPI of the widget's screen (the primary screen without one).

class QWidget;

int TwipsToPixels(int twips, const QWidget *widget = nullptr);
int PixelsToTwips(int pixels, const QWidget *widget = nullptr);
