/*
 * Measures captions in a widget's font with mnemonic ampersands left out, and adds the style's
 * header margins and grid lines for header sections.
 */
#include "forms/TextFit.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QWidget>

namespace {

// Drops each single '&', including a trailing one, and keeps one '&' of each "&&" pair: "&Save &&
// Exit" gives "Save & Exit".
QString withoutMnemonic(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
                out += text[++i];
            continue;
        }
        out += text[i];
    }
    return out;
}

} // namespace

int TextWidth(const QWidget *widget, const QString &text)
{
    return QFontMetrics(widget->font()).horizontalAdvance(withoutMnemonic(text));
}

int HeaderSectionWidth(const QHeaderView *header, const QString &text)
{
    // Example: a margin of 4 and a text width of 60 give a section of 60 + 8 + 2 = 70 pixels.
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // One more pixel each side for the section's grid line.
    return TextWidth(header, text) + 2 * margin + 2;
}
