/*
 * Qt validator that limits a text to a byte count in the text code page, trimming whole characters
 * when asked to fix it.
 */
#include "pages/channels/EncodedLengthValidator.h"

#include "core/text/CodePage.h"
#include "pages/channels/ChannelGridRules.h"

// Accepts while the encoded bytes fit; anything longer is Invalid, never Intermediate.
QValidator::State EncodedLengthValidator::validate(QString &input, int &) const
{
    const QByteArray utf8 = input.toUtf8();
    return encodeText(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())))
                       .size() <= static_cast<std::size_t>(maxBytes_)
               ? Acceptable
               : Invalid;
}

// Drops whole characters from the end until the encoded text fits.
void EncodedLengthValidator::fixup(QString &input) const
{
    const QByteArray utf8 = input.toUtf8();
    input = QString::fromStdString(ChannelGrid::CutToEncodedLength(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
        static_cast<std::size_t>(maxBytes_)));
}
