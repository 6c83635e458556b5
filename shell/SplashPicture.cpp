/*
 * Paints the splash picture and the program icon with QPainter. Both reuse drawRadio scaled into a
 * given rectangle. The splash text is English for language 1 and Chinese for any other value.
 */
#include "shell/SplashPicture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// A stylised hand-held radio: body, antenna, display and keypad.
void drawRadio(QPainter &p, const QRectF &r)
{
    const qreal w = r.width();
    const qreal h = r.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 44, 52));
    // Antenna: a narrow bar at 62% of the width, reaching down into the body, which starts at 24%
    // of the height.
    p.drawRoundedRect(QRectF(r.left() + w * 0.62, r.top(), w * 0.1, h * 0.3), w * 0.04, w * 0.04);
    QRectF body(r.left(), r.top() + h * 0.24, w, h * 0.76);
    QLinearGradient g(body.topLeft(), body.bottomRight());
    g.setColorAt(0, QColor(70, 76, 88));
    g.setColorAt(1, QColor(30, 33, 40));
    p.setBrush(g);
    p.drawRoundedRect(body, w * 0.14, w * 0.14);
    QRectF display(body.left() + w * 0.14, body.top() + h * 0.08, w * 0.72, h * 0.16);
    p.setBrush(QColor(150, 210, 160));
    p.drawRoundedRect(display, 3, 3);
    p.setBrush(QColor(110, 118, 130));
    // A 4 x 3 keypad placed relative to the body. Column 2 starts at 0.16 + 2 x 0.24 = 0.64 of the
    // width and ends at 0.82. Row 3 starts 0.24 + 0.32 + 0.3 = 0.86 of the height from the top and
    // ends at 0.925, inside the body.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRoundedRect(QRectF(body.left() + w * (0.16 + col * 0.24),
                                     body.top() + h * (0.32 + row * 0.1), w * 0.18, h * 0.065),
                              2, 2);
}

} // namespace

const char *SplashFileName(int language)
{
    // Any value other than 1, including 0 or 2, picks the Chinese file.
    return language == 1 ? "StartE.jpg" : "StartC.jpg";
}

QImage DrawSplashPicture(int language)
{
    QImage img(kSplashPictureSize, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, img.height());
    sky.setColorAt(0, QColor(18, 58, 110));
    sky.setColorAt(1, QColor(6, 20, 44));
    // The gradient fill covers the whole image, so the image's uninitialised pixels never show.
    p.fillRect(img.rect(), sky);

    // Radio waves spreading from the antenna.
    const QPointF source(img.width() * 0.78, img.height() * 0.36);
    // Five arcs with radii 26 to 130 px, whose alpha fades from 170 to 50. Angles are in 1/16
    // degree, so each arc starts at 20 degrees and spans 140 degrees, opening upward.
    for (int i = 1; i <= 5; ++i) {
        QColor c(120, 190, 255, 200 - i * 30);
        p.setPen(QPen(c, 3));
        p.setBrush(Qt::NoBrush);
        const qreal rad = 26.0 * i;
        p.drawArc(QRectF(source.x() - rad, source.y() - rad, 2 * rad, 2 * rad), 20 * 16, 140 * 16);
    }
    // The radio's rectangle starts at 0.7 of the width, and its antenna lies at 0.7 + 0.62 x 0.16,
    // about 0.8. Its top is at 0.36 of the height, so the antenna tip sits near the wave source.
    drawRadio(p, QRectF(img.width() * 0.7, img.height() * 0.36, img.width() * 0.16,
                        img.height() * 0.52));

    p.setPen(Qt::white);
    QFont title(QStringLiteral("Sans Serif"));
    title.setPixelSize(72);
    title.setBold(true);
    p.setFont(title);
    // Title and subtitles are limited to the left 60–62% of the width, clear of the radio.
    p.drawText(QRectF(40, 90, img.width() * 0.6, 100), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("KEL7"));
    QFont sub(QStringLiteral("Sans Serif"));
    sub.setPixelSize(22);
    p.setFont(sub);
    p.setPen(QColor(200, 225, 255));
    const QString line = language == 1 ? QStringLiteral("Radio Programming Software")
                                       : QStringLiteral("对讲机编程软件");
    p.drawText(QRectF(44, 190, img.width() * 0.62, 40), Qt::AlignLeft | Qt::AlignVCenter, line);
    sub.setPixelSize(15);
    p.setFont(sub);
    p.setPen(QColor(150, 180, 220));
    const QString band = language == 1 ? QStringLiteral("Dual band VHF / UHF FM transceiver")
                                       : QStringLiteral("VHF / UHF 双频段调频对讲机");
    p.drawText(QRectF(44, 232, img.width() * 0.62, 30), Qt::AlignLeft | Qt::AlignVCenter, band);
    p.setPen(QPen(QColor(120, 190, 255), 2));
    // A rule under the last text line, which ends at y = 262.
    p.drawLine(QPointF(44, 272), QPointF(img.width() * 0.6, 272));
    p.end();
    return img;
}

QIcon ProgramIcon()
{
    // A transparent 32 x 32 pixmap, so the rounded background's corners show through.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(18, 58, 110));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    drawRadio(p, QRectF(10, 4, 12, 25));
    p.end();
    return QIcon(pm);
}
