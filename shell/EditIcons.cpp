/*
 * Gives the four channel edit commands their icons: a desktop theme icon when the theme has one,
 * else a picture file next to the program, else a picture drawn at run time. The drawings use
 * coordinates that are fractions of the icon size s, so one routine serves any size. names is the
 * single table that both the theme name and the file name are looked up in.
 */
#include "shell/EditIcons.h"

#include "core/platform/AppPaths.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

struct IconNames {
    const char *theme;
    const char *file;
};

IconNames names(EditIcon icon)
{
    switch (icon) {
    case EditIcon::Cut: return {"edit-cut", "icons/edit-cut.png"};
    case EditIcon::Copy: return {"edit-copy", "icons/edit-copy.png"};
    case EditIcon::Paste: return {"edit-paste", "icons/edit-paste.png"};
    case EditIcon::Delete: return {"edit-delete", "icons/edit-delete.png"};
    }
    // Reached only for a value outside the four enumerators, and it gives empty names.
    return {"", ""};
}

const QColor kInk(50, 56, 66);
const QColor kPaper(250, 250, 246);

// A sheet of paper with a folded corner and three lines of text.
void drawSheet(QPainter &p, const QRectF &r)
{
    // The folded corner cuts 30% of the width off the top right, and the outline is drawn from
    // that cut down the right side.
    const qreal fold = r.width() * 0.3;
    QPainterPath sheet;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    p.setBrush(kPaper);
    p.setPen(QPen(kInk, r.width() * 0.08));
    p.drawPath(sheet);
    p.setPen(QPen(kInk.lighter(180), r.width() * 0.06));
    for (int i = 1; i <= 3; ++i) {
        // The three text lines fall at 43%, 61% and 79% of the sheet height (0.25 + 0.18 × 1..3),
        // each inset by 20% of the width on both sides.
        const qreal y = r.top() + r.height() * (0.25 + 0.18 * i);
        p.drawLine(QPointF(r.left() + r.width() * 0.2, y), QPointF(r.right() - r.width() * 0.2, y));
    }
}

void drawCut(QPainter &p, qreal s)
{
    p.setPen(QPen(kInk, s * 0.08, Qt::SolidLine, Qt::RoundCap));
    // Two blades crossing above the rings.
    p.drawLine(QPointF(s * 0.30, s * 0.06), QPointF(s * 0.62, s * 0.66));
    p.drawLine(QPointF(s * 0.70, s * 0.06), QPointF(s * 0.38, s * 0.66));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 40, 40), s * 0.09));
    p.drawEllipse(QPointF(s * 0.28, s * 0.76), s * 0.14, s * 0.14);
    p.drawEllipse(QPointF(s * 0.72, s * 0.76), s * 0.14, s * 0.14);
}

void drawCopy(QPainter &p, qreal s)
{
    // The second sheet is painted last, so it covers the lower right of the first.
    drawSheet(p, QRectF(s * 0.08, s * 0.06, s * 0.52, s * 0.62));
    drawSheet(p, QRectF(s * 0.40, s * 0.32, s * 0.52, s * 0.62));
}

void drawPaste(QPainter &p, qreal s)
{
    p.setPen(QPen(kInk, s * 0.07));
    p.setBrush(QColor(190, 140, 80));
    p.drawRoundedRect(QRectF(s * 0.10, s * 0.12, s * 0.62, s * 0.80), s * 0.06, s * 0.06);
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(s * 0.26, s * 0.04, s * 0.30, s * 0.16), s * 0.04, s * 0.04);
    // The sheet is painted over the lower right of the clipboard board and its clip.
    drawSheet(p, QRectF(s * 0.42, s * 0.36, s * 0.50, s * 0.58));
}

void drawDelete(QPainter &p, qreal s)
{
    p.setPen(QPen(QColor(200, 30, 30), s * 0.16, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 0.2, s * 0.2), QPointF(s * 0.8, s * 0.8));
    p.drawLine(QPointF(s * 0.8, s * 0.2), QPointF(s * 0.2, s * 0.8));
}

} // namespace

const char *EditIconThemeName(EditIcon icon)
{
    return names(icon).theme;
}

const char *EditIconFileName(EditIcon icon)
{
    return names(icon).file;
}

QImage DrawEditIcon(EditIcon icon, int size)
{
    // The image is premultiplied ARGB filled with transparency, so only the strokes are opaque.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    switch (icon) {
    case EditIcon::Cut: drawCut(p, s); break;
    case EditIcon::Copy: drawCopy(p, s); break;
    case EditIcon::Paste: drawPaste(p, s); break;
    case EditIcon::Delete: drawDelete(p, s); break;
    }
    // The painter is ended before the image is returned, so all of the painting is in the image
    // that goes back.
    p.end();
    return image;
}

QIcon LoadEditIcon(EditIcon icon)
{
    const QString file = QString::fromStdString(AppPaths::instance().dataFile(EditIconFileName(icon)).string());
    QIcon fallback;
    // The file is tried only when it exists; a file that does not load as an icon still falls
    // through to the drawn picture.
    if (QFileInfo(file).isFile())
        fallback = QIcon(file);
    if (fallback.isNull())
        fallback = QIcon(QPixmap::fromImage(DrawEditIcon(icon, 32)));
    // fromTheme returns the theme icon when the theme has the name, and otherwise the fallback
    // that was chosen above.
    return QIcon::fromTheme(QString::fromLatin1(EditIconThemeName(icon)), fallback);
}
