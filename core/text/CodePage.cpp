/*
 * Converts texts between UTF-8 and the three code pages through iconv, and picks the code page
 * from the locale code and the system major version. The encode and decode functions return pure
 * ASCII input unchanged and pass anything else to a per-thread Converter for that direction and
 * code page. encodeCut then trims the encoded bytes with wholeCharPrefix, so a two-byte code page
 * 936 character is never split.
 */
#include "core/text/CodePage.h"

#include "core/model/Globals.h"

#include <array>
#include <cerrno>
#include <iconv.h>

namespace {

// One converter per direction and code page, opened on first use.
class Converter {
public:
    // When iconv_open fails, cd_ holds (iconv_t)-1; convert then returns its input unchanged and
    // the destructor closes nothing.
    Converter(const char *to, const char *from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (cd_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd_);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    // Converts in; a sequence that cannot be converted is replaced by "?"
    // and one input byte is skipped (a whole UTF-8 character when decoding
    // from UTF-8).
    std::string convert(std::string_view in, bool fromUtf8)
    {
        std::string out;
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            return std::string(in);
        // Resets the shift state so nothing from an earlier call carries over.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char *src = const_cast<char *>(in.data());
        std::size_t srcLeft = in.size();
        std::array<char, 256> buf;
        while (srcLeft > 0) {
            char *dst = buf.data();
            std::size_t dstLeft = buf.size();
            std::size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            // Whatever iconv wrote before stopping is kept, also when it stops with an error.
            out.append(buf.data(), buf.size() - dstLeft);
            if (r == static_cast<std::size_t>(-1)) {
                // E2BIG only means the 256-byte buffer is full: the loop flushes it and goes on
                // from where iconv stopped.
                if (errno == E2BIG)
                    continue;
                // EILSEQ or EINVAL: replace and skip.
                out.push_back('?');
                std::size_t skip = 1;
                if (fromUtf8) {
                    auto c = static_cast<unsigned char>(*src);
                    // The UTF-8 lead byte gives the character length: 0xF0 and up is 4, 0xE0 and
                    // up is 3, 0xC0 and up is 2. The skip never passes the end of the input, so an
                    // incomplete final character is dropped whole.
                    skip = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
                    if (skip > srcLeft)
                        skip = srcLeft;
                }
                src += skip;
                srcLeft -= skip;
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    }

private:
    iconv_t cd_;
};

Converter &encoder(CodePage cp)
{
    // thread_local: each thread opens its own three converters, so iconv state is not shared
    // between threads.
    thread_local Converter c936("CP936", "UTF-8"), c1252("CP1252", "UTF-8"), c1251("CP1251", "UTF-8");
    // Any value other than Cp936 and Cp1252 selects the CP1251 converter.
    return cp == CodePage::Cp936 ? c936 : cp == CodePage::Cp1252 ? c1252 : c1251;
}

Converter &decoder(CodePage cp)
{
    thread_local Converter c936("UTF-8", "CP936"), c1252("UTF-8", "CP1252"), c1251("UTF-8", "CP1251");
    return cp == CodePage::Cp936 ? c936 : cp == CodePage::Cp1252 ? c1252 : c1251;
}

} // namespace

CodePage codePageFor(std::string_view localeCode, int osMajor)
{
    if (localeCode == "407")
        return CodePage::Cp1252;
    if (localeCode == "419")
        return CodePage::Cp1251;
    // This is checked after "407" and "419", so codePageFor("419", 6) is Cp1251,
    // codePageFor("409", 6) is Cp936 and codePageFor("409", 5) is Cp1252.
    if (localeCode == "404" || localeCode == "804" || osMajor >= 6)
        return CodePage::Cp936;
    // The system's own ANSI code page; western systems use Windows-1252.
    return CodePage::Cp1252;
}

CodePage textCodePage()
{
    return codePageFor(gLocaleCode, gOSMajor);
}

std::string encodeText(std::string_view utf8, CodePage cp)
{
    bool ascii = true;
    for (char c : utf8)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii)
        return std::string(utf8);
    return encoder(cp).convert(utf8, true);
}

std::string encodeText(std::string_view utf8)
{
    return encodeText(utf8, textCodePage());
}

std::string decodeText(std::string_view bytes, CodePage cp)
{
    bool ascii = true;
    for (char c : bytes)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii)
        return std::string(bytes);
    return decoder(cp).convert(bytes, false);
}

std::string decodeText(std::string_view bytes)
{
    return decodeText(bytes, textCodePage());
}

std::size_t wholeCharPrefix(std::string_view bytes, std::size_t maxBytes, CodePage cp)
{
    if (bytes.size() <= maxBytes)
        return bytes.size();
    if (cp != CodePage::Cp936)
        return maxBytes;
    std::size_t i = 0;
    while (i < bytes.size()) {
        auto c = static_cast<unsigned char>(bytes[i]);
        // A byte from 0x81 to 0xFE starts a two-byte character unless it is the last byte.
        // Example: bytes 41 B0 A1 with maxBytes 2 keep 41, then stop because the pair would end at
        // 3, giving 1.
        std::size_t len = (c >= 0x81 && c <= 0xFE && i + 1 < bytes.size()) ? 2 : 1;
        if (i + len > maxBytes)
            break;
        i += len;
    }
    return i;
}

std::string encodeCut(std::string_view utf8, std::size_t maxBytes, CodePage cp)
{
    std::string bytes = encodeText(utf8, cp);
    bytes.resize(wholeCharPrefix(bytes, maxBytes, cp));
    return bytes;
}

std::string encodeCut(std::string_view utf8, std::size_t maxBytes)
{
    return encodeCut(utf8, maxBytes, textCodePage());
}
