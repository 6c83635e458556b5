// DTMF settings, codes and memories: 0xE200..0xE35F.

#include "core/image/Codecs.h"
#include "core/image/FieldWriter.h"
#include "core/image/ImageText.h"
#include "core/platform/VbNumber.h"
#include "core/text/TextUtil.h"

#include <string>

namespace {

// Layout: settings bytes 0..10, a three-byte own ID, four 16-byte codes, a two-byte used bitmap,
// then sixteen 16-byte memories ending at 0xE35F.
constexpr std::size_t kSettings = 0xE200;
constexpr std::size_t kOwnId = 0xE210;
constexpr std::size_t kBot = 0xE218;
constexpr std::size_t kEot = 0xE228;
constexpr std::size_t kKill = 0xE238;
constexpr std::size_t kStun = 0xE248;
constexpr std::size_t kBitmap = 0xE258;
constexpr std::size_t kMemories = 0xE260;
constexpr std::size_t kCodeBytes = 16;

// Only nonempty text of ASCII digits passes; "" gives false.
bool isDigits(std::string_view s)
{
    if (s.empty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// One code field: a digit value per byte, 0xFF after the last digit. A
// code that cannot be written exactly is reported and left erased.
void putCode(FieldWriter &w, std::size_t address, const FixedText<16> &code, long long len,
             const std::string &field)
{
    // The field is erased first, so a rejected code leaves sixteen 0xFF bytes rather than its old
    // ones.
    FillImage(w.image(), address, kCodeBytes, 0xFF);
    // Len must be 0..16; 0 writes nothing and leaves the field erased.
    if (len < 0 || len > static_cast<long long>(kCodeBytes)) {
        w.problem(field + ".Len", IntToStr(len));
        return;
    }
    std::string text = code.trimmedBytes();
    auto n = static_cast<std::size_t>(len);
    // The text needs at least len characters, each of the first len a hex digit; later characters
    // are ignored. Example: "123" with Len 3 writes 01 02 03 and thirteen 0xFF.
    if (text.size() < n) {
        w.problem(field + ".Code", ProblemText(text));
        return;
    }
    // Every character is checked before any byte is written, so a bad code never leaves a partial
    // prefix.
    for (std::size_t k = 0; k < n; ++k) {
        if (HexDigitValue(text[k]) < 0) {
            w.problem(field + ".Code", ProblemText(text));
            return;
        }
    }
    for (std::size_t k = 0; k < n; ++k)
        w.image()[address + k] = static_cast<std::uint8_t>(HexDigitValue(text[k]));
}

// Digits while the bytes are 0..15, at most 16.
void getCode(const CommImage &image, std::size_t address, FixedText<16> &code, Integer &len)
{
    std::string text;
    for (std::size_t k = 0; k < kCodeBytes; ++k) {
        std::uint8_t b = image[address + k];
        if (!IsValidNibble(b))
            break;
        text.push_back(HexDigitChar(b));
    }
    len = static_cast<Integer>(text.size());
    // Len counts only the digits read, so 01 02 03 FF gives "123" and Len 3; a code shorter than
    // 16 gets a NUL as end marker.
    if (text.size() < kCodeBytes)
        text.push_back('\0');
    code.setBytes(text, ' ');
}

} // namespace

void SetCommDataByDTMF(CommImage &image, const DtmfSettings &dtmf, ImageProblems &problems)
{
    CheckImageRange(kSettings, 0x160);
    // Encodes from a local copy of the settings.
    const DtmfSettings d = dtmf;
    FieldWriter w(image, problems, "DTMF");

    w.byte(kSettings + 0, d.Ani, "Ani");
    w.byte(kSettings + 1, d.SendTime, "SendTime");
    w.byte(kSettings + 2, d.FirstDigitDelay, "FirstDigitDelay");
    w.byte(kSettings + 3, d.PreSendDelay, "PreSendDelay");
    w.byte(kSettings + 4, d.PostSendDelay, "PostSendDelay");
    w.byte(kSettings + 5, d.PauseTime, "PauseTime");
    w.byte(kSettings + 6, d.SideTone, "SideTone");
    w.byte(kSettings + 7, d.ResetTime, "ResetTime");
    // A Separator outside 10..15 becomes 14 and a GroupCode outside becomes 255 before the range
    // check, so neither is ever reported; the decoder maps them the same way.
    w.byte(kSettings + 8, (d.Separator >= 10 && d.Separator <= 15) ? d.Separator : 14, "Separator");
    w.byte(kSettings + 9, (d.GroupCode >= 10 && d.GroupCode <= 15) ? d.GroupCode : 255, "GroupCode");
    w.byte(kSettings + 10, d.DecodeResponse, "DecodeResponse");

    // Own ID: a number gets "0" on the right up to three digits; anything
    // that is not a number is sent as "000".
    std::string id = d.Id.trimmedBytes();
    // Id "7" becomes "700", bytes 07 00 00; only the first three digits of a longer number are
    // written.
    if (isDigits(id)) {
        while (id.size() < 3)
            id.push_back('0');
        for (std::size_t i = 0; i < 3; ++i)
            image[kOwnId + i] = static_cast<std::uint8_t>(id[i] - '0');
    } else {
        // Only text that IsNumeric accepts is reported; any other text silently becomes three 0x00
        // bytes, which decode as "000".
        if (IsNumeric(id))
            w.problem("Id", ProblemText(id));
        FillImage(image, kOwnId, 3, 0x00);
    }

    putCode(w, kBot, d.Bot.Code, d.Bot.Len, "Bot");
    putCode(w, kEot, d.Eot.Code, d.Eot.Len, "Eot");
    putCode(w, kKill, d.Kill.Code, d.Kill.Len, "Kill");
    putCode(w, kStun, d.Stun.Code, d.Stun.Len, "Stun");

    // The bitmap's two bytes for the sixteen memories start erased; bitmapFlag then marks each
    // used memory and reports Used values other than 0 or 1.
    FillImage(image, kBitmap, 2, 0xFF);
    for (int i = 0; i < 16; ++i) {
        const DtmfCode &m = d.Codes[i];
        // Memory problems name entries 1..16.
        w.setEntry(i + 1);
        putCode(w, kMemories + kCodeBytes * static_cast<std::size_t>(i), m.Code, m.Len, "Codes");
        w.bitmapFlag(kBitmap, i + 1, m.Used, "Codes.Used");
    }
}

void GetCommDataByDTMF(const CommImage &image, DtmfSettings &dtmf)
{
    CheckImageRange(kSettings, 0x160);
    // Decodes into a copy and assigns it at the end, so dtmf is replaced as a whole, and fields
    // not read here keep their values.
    DtmfSettings d = dtmf;

    d.Ani = image[kSettings + 0];
    d.SendTime = image[kSettings + 1];
    d.FirstDigitDelay = image[kSettings + 2];
    d.PreSendDelay = image[kSettings + 3];
    d.PostSendDelay = image[kSettings + 4];
    d.PauseTime = image[kSettings + 5];
    d.SideTone = image[kSettings + 6];
    d.ResetTime = image[kSettings + 7];
    std::uint8_t sep = image[kSettings + 8];
    // Same mapping as the encoder, so an erased 0xFF separator reads as 14.
    d.Separator = (sep >= 10 && sep <= 15) ? sep : 14;
    std::uint8_t group = image[kSettings + 9];
    d.GroupCode = (group >= 10 && group <= 15) ? group : 255;
    d.DecodeResponse = image[kSettings + 10];

    std::string id;
    // Any byte above 9, such as erased 0xFF, turns the whole ID into "000" rather than a shorter
    // prefix.
    for (std::size_t i = 0; i < 3; ++i) {
        std::uint8_t b = image[kOwnId + i];
        if (b > 9) {
            id = "000";
            break;
        }
        id.push_back(static_cast<char>('0' + b));
    }
    d.Id.setBytes(id, ' ');

    getCode(image, kBot, d.Bot.Code, d.Bot.Len);
    getCode(image, kEot, d.Eot.Code, d.Eot.Len);
    getCode(image, kKill, d.Kill.Code, d.Kill.Len);
    getCode(image, kStun, d.Stun.Code, d.Stun.Len);
    for (int i = 0; i < 16; ++i) {
        DtmfCode &m = d.Codes[i];
        getCode(image, kMemories + kCodeBytes * static_cast<std::size_t>(i), m.Code, m.Len);
        // Used comes from the bitmap alone, whether or not the code has digits.
        m.Used = IsBitmapItemSet(image, kBitmap, i + 1) ? 1 : 0;
    }

    dtmf = d;
}
