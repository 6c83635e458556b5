// 5-tone call list (0xE680..0xF37F), its bitmap (0xF380), PTT-ID codes
// (0xF400, 0xF410), settings and own ID (0xF440..0xF454), info codes
// (0xF480..0xF4FF).

#include "core/image/Codecs.h"
#include "core/image/FieldWriter.h"
#include "core/image/ImageText.h"
#include "core/platform/VbNumber.h"
#include "core/text/TextUtil.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kList = 0xE680;
constexpr std::size_t kListBytes = 32;
constexpr std::size_t kBitmap = 0xF380;
constexpr std::size_t kBitmapBytes = 13;
constexpr std::size_t kPttId1 = 0xF400;
constexpr std::size_t kPttId2 = 0xF410;
constexpr std::size_t kSettings = 0xF440;
constexpr std::size_t kOwnId = 0xF443;
constexpr std::size_t kInfo = 0xF480;
constexpr std::size_t kInfoBytes = 16;

constexpr int kListTones = 40;  // bytes 3..22 of a call-list entry
constexpr int kPttIdTones = 24; // bytes 3..14 of a PTT-ID code
constexpr int kInfoTones = 12;  // bytes 3..8 of an info code
constexpr std::size_t kNameBytes = 8;
constexpr std::size_t kInfoTextBytes = 6;

constexpr Byte kDefaultPeriod = 7;

std::size_t listAddress(int k)
{
    return kList + kListBytes * static_cast<std::size_t>(k - 1);
}

std::size_t infoAddress(int i)
{
    return kInfo + kInfoBytes * static_cast<std::size_t>(i - 1);
}

Byte periodOrDefault(int period)
{
    return (period >= 3 && period <= 10) ? static_cast<Byte>(period) : kDefaultPeriod;
}

// The first len tones of a code, filled up with the repeat tone "E".
// False (and a problem) when a tone is not a hexadecimal digit.
bool codeTones(FieldWriter &w, const std::string &code, int len, const std::string &field,
               std::string &tones)
{
    tones = code;
    if (static_cast<int>(tones.size()) < len)
        tones.append(static_cast<std::size_t>(len) - tones.size(), 'E');
    tones.resize(static_cast<std::size_t>(len));
    for (char c : tones) {
        if (HexDigitValue(c) < 0) {
            w.problem(field, ProblemText(code));
            return false;
        }
    }
    return true;
}

// Standard, period, length and the tones two to a byte, an odd code ending
// in the repeat tone. Reports a code longer than maxTones.
void putPackedCode(FieldWriter &w, std::size_t address, const ToneCodeRec &code, int maxTones,
                   const std::string &field)
{
    CommImage &image = w.image();
    image[address] = code.Standard;
    image[address + 1] = periodOrDefault(code.Period);
    int len = code.CodeLen;
    if (len > maxTones) {
        w.problem(field + ".CodeLen", IntToStr(len));
        return;
    }
    std::string tones;
    if (!codeTones(w, code.Code.trimmedBytes(), len, field + ".Code", tones))
        return;
    image[address + 2] = static_cast<std::uint8_t>(len);
    if (tones.size() % 2 != 0)
        tones.push_back('E');
    for (std::size_t k = 0; k < tones.size(); k += 2)
        image[address + 3 + k / 2] =
            static_cast<std::uint8_t>(HexDigitValue(tones[k]) * 16 + HexDigitValue(tones[k + 1]));
}

// Tone digits of the packed bytes from address, at most maxTones of them.
std::string unpackTones(const CommImage &image, std::size_t address, int len, int maxTones)
{
    int n = std::min(len, maxTones);
    std::string tones;
    for (int k = 0; k < (n + 1) / 2; ++k)
        tones += ByteToHex2(image[address + static_cast<std::size_t>(k)]);
    tones.resize(static_cast<std::size_t>(n));
    return tones;
}

// Standard, period, length and tones of a packed code. An erased length
// reads as an empty code.
void getPackedCode(const CommImage &image, std::size_t address, ToneCodeRec &code, int maxTones)
{
    code.Standard = image[address];
    code.Period = periodOrDefault(image[address + 1]);
    std::uint8_t len = image[address + 2];
    if (len == 0xFF)
        len = 0;
    code.CodeLen = len;
    code.Code.setBytes(unpackTones(image, address + 3, len, maxTones), ' ');
}

// Characters of one byte each, up to the first 0x00 or 0xFF; a NUL marks
// the end when such a byte ends the text.
std::string byteText(const CommImage &image, std::size_t address, std::size_t count)
{
    std::string text = RawCommBytes(image, address, count);
    if (text.size() < count)
        text.push_back('\0');
    return text;
}

// A text written one byte per character and 0x00 after the last.
bool putByteText(FieldWriter &w, std::size_t address, const std::string &text, std::size_t count,
                 const std::string &field)
{
    if (!IsSingleByteText(text)) {
        w.problem(field, ProblemText(text));
        return false;
    }
    StrToCommBytes(w.image(), address, text.substr(0, std::min(text.size(), count)), count);
    return true;
}

} // namespace

void SetCommDataBy5Tone(CommImage &image, const FiveToneSet &fiveTone, ImageProblems &problems)
{
    CheckImageRange(kList, 0xF500 - kList);
    const FiveToneSet f = fiveTone;
    FieldWriter w(image, problems, "5Tone");

    FillImage(image, kBitmap, kBitmapBytes, 0xFF);
    for (int k = 1; k <= 100; ++k) {
        const ToneCodeRec &e = f.List[k];
        std::size_t a = listAddress(k);
        w.setEntry(k);
        // An entry without a code is not sent as in use: a read takes in use
        // from the code length alone.
        if (w.flag(e.InUse, "List.InUse"))
            SetBitmapItem(image, kBitmap, k, e.InUse == 1 && e.CodeLen > 0);
        putPackedCode(w, a, e, kListTones, "List");
        image[a + 23] = e.Aux;
        putByteText(w, a + 24, e.Name.trimmedBytes(), kNameBytes, "List.Name");
    }

    w.setEntry(1);
    putPackedCode(w, kPttId1, f.PttId[1], kPttIdTones, "PttId");
    w.setEntry(2);
    putPackedCode(w, kPttId2, f.PttId[2], kPttIdTones, "PttId");
    w.setEntry(0);

    image[kSettings + 0] = f.DecodeResponse;
    image[kSettings + 1] = f.Standard;
    image[kSettings + 2] = f.Period;

    // Own ID: one digit a byte; 0x00 after OwnIdLen digits.
    std::string id = std::string(f.OwnId.bytes());
    bool idOk = true;
    for (std::size_t i = 0; i < 5 && i < f.OwnIdLen; ++i)
        if (i >= id.size() || id[i] < '0' || id[i] > '9')
            idOk = false;
    if (idOk) {
        for (std::size_t i = 0; i < 5; ++i)
            image[kOwnId + i] = i < f.OwnIdLen ? static_cast<std::uint8_t>(id[i] - '0') : 0x00;
    } else {
        w.problem("OwnId", ProblemText(f.OwnId.trimmedBytes()));
        FillImage(image, kOwnId, 5, 0x00);
    }

    image[kSettings + 0x0B] = f.Setting4;
    image[kSettings + 0x0C] = f.Setting6;
    image[kSettings + 0x0D] = f.Setting7;
    w.byte(kSettings + 0x0E, f.Setting5, "Setting5", 10);
    w.byte(kSettings + 0x0F, f.FirstDelay, "FirstDelay");
    w.byte(kSettings + 0x10, f.SideTone, "SideTone");
    w.byte(kSettings + 0x12, f.PauseCode, "PauseCode");
    w.byte(kSettings + 0x13, f.PauseTime, "PauseTime");
    w.byte(kSettings + 0x14, f.DecodeTime, "DecodeTime");

    // Info codes: tones two to a byte, an odd last tone alone in the low
    // nibble; the text in bytes 10..15.
    for (int i = 1; i <= 8; ++i) {
        const InfoCodeRec &info = f.Info[i];
        std::size_t a = infoAddress(i);
        w.setEntry(i);
        image[a] = info.Function;
        image[a + 1] = info.Response;
        int len = info.CodeLen;
        std::string tones;
        if (len > kInfoTones) {
            w.problem("Info.CodeLen", IntToStr(len));
        } else if (codeTones(w, info.Code.trimmedBytes(), len, "Info.Code", tones)) {
            image[a + 2] = static_cast<std::uint8_t>(len);
            for (std::size_t k = 0; k < tones.size(); k += 2) {
                int hi = HexDigitValue(tones[k]);
                image[a + 3 + k / 2] = static_cast<std::uint8_t>(
                    k + 1 < tones.size() ? hi * 16 + HexDigitValue(tones[k + 1]) : hi);
            }
        }
        std::string text = info.Name.trimmedBytes();
        putByteText(w, a + 10, text.substr(0, std::min(text.size(), kInfoTextBytes)), kInfoTextBytes,
                    "Info.Name");
    }
}

void GetCommDataBy5Tone(const CommImage &image, FiveToneSet &fiveTone)
{
    CheckImageRange(kList, 0xF500 - kList);
    FiveToneSet f = fiveTone;

    // In use follows the length byte; the bitmap is not read.
    for (int k = 1; k <= 100; ++k) {
        ToneCodeRec &e = f.List[k];
        std::size_t a = listAddress(k);
        e.Standard = image[a];
        e.Period = periodOrDefault(image[a + 1]);
        std::uint8_t len = image[a + 2];
        if (len >= 1 && len <= 254) {
            e.InUse = 1;
            e.CodeLen = len;
            e.Code.setBytes(unpackTones(image, a + 3, len, kListTones), ' ');
            e.Aux = image[a + 23];
            e.Name.setBytes(byteText(image, a + 24, kNameBytes), ' ');
        } else {
            e.InUse = 0;
            e.CodeLen = 0;
            e.Code.setBytes("", ' ');
        }
    }

    getPackedCode(image, kPttId1, f.PttId[1], kPttIdTones);
    getPackedCode(image, kPttId2, f.PttId[2], kPttIdTones);

    f.DecodeResponse = image[kSettings + 0];
    f.Standard = image[kSettings + 1];
    f.Period = image[kSettings + 2];

    // Own ID: the digits up to the first byte that is not 0..9.
    std::string id;
    for (std::size_t i = 0; i < 5; ++i) {
        std::uint8_t b = image[kOwnId + i];
        if (b > 9)
            break;
        id.push_back(static_cast<char>('0' + b));
    }
    f.OwnIdLen = static_cast<Byte>(id.size());
    id.push_back('\0');
    f.OwnId.setBytes(id, ' ');

    f.Setting4 = image[kSettings + 0x0B];
    f.Setting6 = image[kSettings + 0x0C];
    f.Setting7 = image[kSettings + 0x0D];
    std::uint8_t s5 = image[kSettings + 0x0E];
    f.Setting5 = s5 >= 10 ? static_cast<Byte>(s5 - 10) : 0;
    f.FirstDelay = image[kSettings + 0x0F];
    f.SideTone = image[kSettings + 0x10];
    f.PauseCode = image[kSettings + 0x12];
    f.PauseTime = image[kSettings + 0x13];
    f.DecodeTime = image[kSettings + 0x14];

    for (int i = 1; i <= 8; ++i) {
        InfoCodeRec &info = f.Info[i];
        std::size_t a = infoAddress(i);
        info.Function = ByteOrZero(image[a]);
        info.Response = ByteOrZero(image[a + 1]);
        info.CodeLen = ByteOrZero(image[a + 2]);
        int len = std::min<int>(info.CodeLen, kInfoTones);
        std::string tones;
        for (int t = 0; t < len; ++t) {
            std::uint8_t b = image[a + 3 + static_cast<std::size_t>(t / 2)];
            bool lastOdd = info.CodeLen % 2 != 0 && t == info.CodeLen - 1;
            tones.push_back(HexDigitChar((t % 2 == 0 && !lastOdd) ? b >> 4 : b));
        }
        info.Code.setBytes(tones, ' ');
        info.Name.setBytes(byteText(image, a + 10, kInfoTextBytes), ' ');
    }

    fiveTone = f;
}
