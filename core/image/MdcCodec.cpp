// MDC settings, parameter tables, ID list and BIIS settings: 0xF580..0xFC88.

#include "core/image/Codecs.h"
#include "core/image/FieldWriter.h"
#include "core/image/ImageText.h"
#include "core/platform/VbNumber.h"

#include <string>

namespace {

// Five bytes, each holding a ListNo in the high nibble and a PttId in the low nibble.
constexpr std::size_t kPttIdMap = 0xF580;
constexpr std::size_t kParamRows = 0xF588;
constexpr std::size_t kPttRows = 0xF5B0;
// Five parameter rows come first, then five PTT-ID rows, eight bytes each. 0xF588 + 40 is 0xF5B0,
// and 0xF5B0 + 40 is the bitmap at 0xF5D8.
constexpr std::size_t kRowBytes = 8;
constexpr std::size_t kBitmap = 0xF5D8;
// Thirteen bytes give 104 flag bits for the 100 IDs.
constexpr std::size_t kBitmapBytes = 13;
constexpr std::size_t kIds = 0xF5F0;
// Each ID entry holds the packed ID at +0, the alert tone at +2 and the name at +4..+11, and the
// 100 entries end at 0xFC30.
constexpr std::size_t kIdBytes = 16;
constexpr std::size_t kNameBytes = 8;
constexpr std::size_t kBiis = 0xFC80;
// One past the last BIIS byte, so the range checked is 0xF580..0xFC88.
constexpr std::size_t kEnd = 0xFC89;

// The reader subtracts this from the stored Param5 byte, so a stored 29 reads as 0 and 0xFF reads
// as 226.
constexpr int kSel5Offset = 29;

// An ID as four decimal digits packed two to a byte (1205 gives 0x12 0x05).
bool putPackedId(FieldWriter &w, std::size_t address, long long id, std::string_view field)
{
    // Four decimal digits fill the two bytes. An ID outside 0..9999 is reported, and its bytes are
    // left as they were.
    if (id < 0 || id > 9999) {
        w.problem(field, IntToStr(id));
        return false;
    }
    auto v = static_cast<std::uint32_t>(id);
    PutWord16(w.image(), address, static_cast<std::uint16_t>(ValueToBcd(v)));
    return true;
}

// Both bytes erased, or a digit that is not decimal, read as 0.
Integer getPackedId(const CommImage &image, std::size_t address)
{
    std::uint32_t value = 0;
    // An erased word 0xFFFF has nibbles above 9, so it fails and reads as 0.
    if (!BcdToValue(GetWord16(image, address), value))
        return 0;
    return static_cast<Integer>(value);
}

// A two-byte value that must fit a 16-bit Integer: erased bytes, and values
// above 32767, read as 0.
Integer getSignedWord(const CommImage &image, std::size_t address)
{
    std::uint16_t v = GetWord16(image, address);
    return v <= 0x7FFF ? static_cast<Integer>(v) : Integer{0};
}

// A two-byte value, 0 when both bytes are erased.
Long getWordOrZero(const CommImage &image, std::size_t address)
{
    std::uint16_t v = GetWord16(image, address);
    return v == 0xFFFF ? 0 : v;
}

} // namespace

void SetCommDataByMDC(CommImage &image, const MdcSet &mdc, ImageProblems &problems)
{
    // A single check for the whole block keeps the direct image writes below in range.
    CheckImageRange(kPttIdMap, kEnd - kPttIdMap);
    const MdcSet m = mdc;
    FieldWriter w(image, problems, "MDC");

    for (int i = 0; i < 5; ++i) {
        const MdcPttIdMapEntry &e = m.PttIdMap[i];
        w.setEntry(i + 1);
        w.bits(kPttIdMap + static_cast<std::size_t>(i),
               {{e.ListNo, 4, 4, "PttIdMap.ListNo"}, {e.PttId, 0, 4, "PttIdMap.PttId"}});
    }

    for (int r = 0; r < 5; ++r) {
        const MdcParamRow &p = m.ParamRows[r];
        std::size_t a = kParamRows + kRowBytes * static_cast<std::size_t>(r);
        w.setEntry(r + 1);
        w.bits(a, {{p.FlagA, 7, 1, "ParamRows.FlagA"}, {p.FlagB, 6, 1, "ParamRows.FlagB"}});
        putPackedId(w, a + 1, p.Id, "ParamRows.Id");
        w.byte(a + 3, p.Param1, "ParamRows.Param1");
        w.byte(a + 4, p.Param2, "ParamRows.Param2");
        w.byte(a + 5, p.Param3, "ParamRows.Param3");
        w.byte(a + 6, p.Param4, "ParamRows.Param4");
        w.byte(a + 7, p.Param5, "ParamRows.Param5", kSel5Offset);
    }

    for (int r = 0; r < 5; ++r) {
        const MdcPttIdRow &p = m.PttIdRows[r];
        std::size_t a = kPttRows + kRowBytes * static_cast<std::size_t>(r);
        w.setEntry(r + 1);
        w.word(a, p.Value1, "PttIdRows.Value1");
        w.word(a + 2, p.Value2, "PttIdRows.Value2");
        w.bits(a + 4, {{p.Switch3, 7, 1, "PttIdRows.Switch3"},
                       {p.Switch4, 6, 1, "PttIdRows.Switch4"},
                       {p.Switch5, 5, 1, "PttIdRows.Switch5"},
                       {p.Switch6, 4, 1, "PttIdRows.Switch6"},
                       {p.Switch1, 3, 1, "PttIdRows.Switch1"},
                       {p.Switch2, 2, 1, "PttIdRows.Switch2"}});
        // Bytes 5..7 of every PTT-ID row are written with these fixed values, and the reader
        // ignores them.
        image[a + 5] = 0x0A;
        image[a + 6] = 0x00;
        image[a + 7] = 0x20;
    }

    // The bitmap is pre-filled with 0xFF, which reads as unset for every bit, before the loop
    // records each ID's flag.
    FillImage(image, kBitmap, kBitmapBytes, 0xFF);
    for (int i = 0; i < 100; ++i) {
        const MdcIdEntry &e = m.Ids[i];
        std::size_t a = kIds + kIdBytes * static_cast<std::size_t>(i);
        w.setEntry(i + 1);
        w.bitmapFlag(kBitmap, i + 1, e.Enabled, "Ids.Enabled");
        putPackedId(w, a, e.Id, "Ids.Id");
        w.byte(a + 2, e.AlertTone, "Ids.AlertTone");
        // The name is padded with 0x00, which the reader treats as its end.
        StrToCommBytes(image, a + 4, e.Name.trimmedBytes(), kNameBytes);
    }

    w.setEntry(0);
    w.word(kBiis + 0, m.LocalId, "LocalId");
    w.word(kBiis + 2, m.GroupId, "GroupId");
    w.word(kBiis + 4, m.SyncHeader, "SyncHeader");
    w.byte(kBiis + 6, m.CountryCode, "CountryCode");
    w.byte(kBiis + 7, m.CarrierTime, "CarrierTime");
    w.byte(kBiis + 8, m.SideTone, "SideTone");
}

void GetCommDataByMDC(const CommImage &image, MdcSet &mdc)
{
    CheckImageRange(kPttIdMap, kEnd - kPttIdMap);
    MdcSet m;

    for (int i = 0; i < 5; ++i) {
        std::uint8_t b = image[kPttIdMap + static_cast<std::size_t>(i)];
        m.PttIdMap[i].ListNo = static_cast<Byte>(b >> 4);
        m.PttIdMap[i].PttId = static_cast<Byte>(b & 0xF);
    }

    for (int r = 0; r < 5; ++r) {
        MdcParamRow &p = m.ParamRows[r];
        std::size_t a = kParamRows + kRowBytes * static_cast<std::size_t>(r);
        p.FlagA = (image[a] >> 7) & 1;
        p.FlagB = (image[a] >> 6) & 1;
        p.Id = getPackedId(image, a + 1);
        p.Param1 = image[a + 3];
        p.Param2 = image[a + 4];
        p.Param3 = image[a + 5];
        p.Param4 = image[a + 6];
        // The byte is promoted to int before the subtraction, so bytes below 29 give negative
        // values.
        p.Param5 = static_cast<Integer>(image[a + 7] - kSel5Offset);
    }

    for (int r = 0; r < 5; ++r) {
        MdcPttIdRow &p = m.PttIdRows[r];
        std::size_t a = kPttRows + kRowBytes * static_cast<std::size_t>(r);
        // Only 0xFFFF maps to 0, and every other word keeps its full unsigned value.
        p.Value1 = getWordOrZero(image, a);
        p.Value2 = getWordOrZero(image, a + 2);
        std::uint8_t b = image[a + 4];
        p.Switch3 = (b >> 7) & 1;
        p.Switch4 = (b >> 6) & 1;
        p.Switch5 = (b >> 5) & 1;
        p.Switch6 = (b >> 4) & 1;
        p.Switch1 = (b >> 3) & 1;
        p.Switch2 = (b >> 2) & 1;
    }

    for (int i = 0; i < 100; ++i) {
        MdcIdEntry &e = m.Ids[i];
        std::size_t a = kIds + kIdBytes * static_cast<std::size_t>(i);
        // A cleared bit reads as enabled, so a bitmap of all 0xFF gives Enabled 0 for every ID.
        e.Enabled = IsBitmapItemSet(image, kBitmap, i + 1) ? 1 : 0;
        e.Id = getPackedId(image, a);
        e.AlertTone = image[a + 2];
        SetTextField(e.Name, CommBytesToStr(image, a + 4, kNameBytes));
    }

    // IDs above 0x7FFF read as 0, while SyncHeader keeps any value except 0xFFFF.
    m.LocalId = getSignedWord(image, kBiis + 0);
    m.GroupId = getSignedWord(image, kBiis + 2);
    m.SyncHeader = getWordOrZero(image, kBiis + 4);
    m.CountryCode = image[kBiis + 6];
    m.CarrierTime = image[kBiis + 7];
    m.SideTone = image[kBiis + 8];

    // The set is built in a local variable and assigned at the end, so fields not read here get
    // MdcSet's default values rather than keeping the caller's values.
    mdc = m;
}
