#include "forms/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
double logicalDpi(const QWidget *widget)
{
    if (widget)
        return widget->logicalDpiX();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInchX();
    return 96.0;
}
} // namespace

int TwipsToPixels(int twips, const QWidget *widget)
{
    double px = twips * logicalDpi(widget) / 1440.0;
    return static_cast<int>(px >= 0 ? px + 0.5 : px - 0.5);
}

int PixelsToTwips(int pixels, const QWidget *widget)
{
    double tw = pixels * 1440.0 / logicalDpi(widget);
    return static_cast<int>(tw >= 0 ? tw + 0.5 : tw - 0.5);
}
