/*
 * Converts a 32-byte message line between stored bytes and shown text.
 */
#include "pages/settings/EmbMsgRules.h"

#include "core/text/CodePage.h"

namespace EmbMsgRules {

std::string ShownLine(const FixedText<32> &line)
{
    const std::string_view bytes = line.bytes();
    return decodeText(bytes.substr(0, bytes.find('\0')));
}

void StoreLine(const std::string &text, FixedText<32> &line)
{
    std::string bytes = encodeCut(text, kLineLength);
    // Only a short text gets a terminating NUL; a full 32 bytes has no room for one.
    if (bytes.size() < static_cast<std::size_t>(kLineLength))
        bytes += '\0';
    line.setBytes(bytes, ' ');
}

} // namespace EmbMsgRules
