// MDC settings, parameter tables, ID list and BIIS settings: 0xF580..0xFC88.

#include "core/image/Codecs.h"
#include "core/image/FieldWriter.h"
#include "core/image/ImageText.h"
#include "core/platform/VbNumber.h"

#include <string>

namespace {

constexpr std::size_t kPttIdMap = 0xF580;
constexpr std::size_t kParamRows = 0xF588;
constexpr std::size_t kPttRows = 0xF5B0;
constexpr std::size_t kRowBytes = 8;
constexpr std::size_t kBitmap = 0xF5D8;
constexpr std::size_t kBitmapBytes = 13;
constexpr std::size_t kIds = 0xF5F0;
constexpr std::size_t kIdBytes = 16;
constexpr std::size_t kNameBytes = 8;
constexpr std::size_t kBiis = 0xFC80;
constexpr std::size_t kEnd = 0xFC89;

constexpr int kSel5Offset = 29;

// An ID as four decimal digits packed two to a byte (1205 gives 0x12 0x05).
bool putPackedId(FieldWriter &w, std::size_t address, long long id, std::string_view field)
{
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
    CheckImageRange(kPttIdMap, kEnd - kPttIdMap);
    const MdcSet m = mdc;
    FieldWriter w(image, problems, "MDC");

    for (int i = 0; i < 5; ++i) {
        const MdcPttIdMapEntry &e = m.PttIdMap[i];
        w.setEntry(i + 1);
        w.bits(kPttIdMap + static_cast<std::size_t>(i),
               {{e.List, 4, 4, "PttIdMap.List"}, {e.PttId, 0, 4, "PttIdMap.PttId"}});
    }

    for (int r = 0; r < 5; ++r) {
        const MdcParamRow &p = m.Grid1[r];
        std::size_t a = kParamRows + kRowBytes * static_cast<std::size_t>(r);
        w.setEntry(r + 1);
        w.bits(a, {{p.Flag7, 7, 1, "Grid1.Flag7"}, {p.Flag6, 6, 1, "Grid1.Flag6"}});
        putPackedId(w, a + 1, p.Id, "Grid1.Id");
        w.byte(a + 3, p.Sel1, "Grid1.Sel1");
        w.byte(a + 4, p.Sel2, "Grid1.Sel2");
        w.byte(a + 5, p.Sel3, "Grid1.Sel3");
        w.byte(a + 6, p.Sel4, "Grid1.Sel4");
        w.byte(a + 7, p.Sel5, "Grid1.Sel5", kSel5Offset);
    }

    for (int r = 0; r < 5; ++r) {
        const MdcPttRow &p = m.Grid2[r];
        std::size_t a = kPttRows + kRowBytes * static_cast<std::size_t>(r);
        w.setEntry(r + 1);
        w.word(a, p.Value1, "Grid2.Value1");
        w.word(a + 2, p.Value2, "Grid2.Value2");
        w.bits(a + 4, {{p.Flag7, 7, 1, "Grid2.Flag7"},
                       {p.Flag6, 6, 1, "Grid2.Flag6"},
                       {p.Flag5, 5, 1, "Grid2.Flag5"},
                       {p.Flag4, 4, 1, "Grid2.Flag4"},
                       {p.Flag3, 3, 1, "Grid2.Flag3"},
                       {p.Flag2, 2, 1, "Grid2.Flag2"}});
        image[a + 5] = 0x0A;
        image[a + 6] = 0x00;
        image[a + 7] = 0x20;
    }

    FillImage(image, kBitmap, kBitmapBytes, 0xFF);
    for (int i = 0; i < 100; ++i) {
        const MdcIdEntry &e = m.Ids[i];
        std::size_t a = kIds + kIdBytes * static_cast<std::size_t>(i);
        w.setEntry(i + 1);
        w.bitmapFlag(kBitmap, i + 1, e.InUse, "Ids.InUse");
        putPackedId(w, a, e.Id, "Ids.Id");
        w.byte(a + 2, e.Tone, "Ids.Tone");
        StrToCommBytes(image, a + 4, e.Name.trimmedBytes(), kNameBytes);
    }

    w.setEntry(0);
    w.word(kBiis + 0, m.BiisOwnId, "BiisOwnId");
    w.word(kBiis + 2, m.BiisGroupId, "BiisGroupId");
    w.word(kBiis + 4, m.BiisSync, "BiisSync");
    w.byte(kBiis + 6, m.BiisRegion, "BiisRegion");
    w.byte(kBiis + 7, m.BiisCarrierTime, "BiisCarrierTime");
    w.byte(kBiis + 8, m.BiisSideTone, "BiisSideTone");
}

void GetCommDataByMDC(const CommImage &image, MdcSet &mdc)
{
    CheckImageRange(kPttIdMap, kEnd - kPttIdMap);
    MdcSet m;

    for (int i = 0; i < 5; ++i) {
        std::uint8_t b = image[kPttIdMap + static_cast<std::size_t>(i)];
        m.PttIdMap[i].List = static_cast<Byte>(b >> 4);
        m.PttIdMap[i].PttId = static_cast<Byte>(b & 0xF);
    }

    for (int r = 0; r < 5; ++r) {
        MdcParamRow &p = m.Grid1[r];
        std::size_t a = kParamRows + kRowBytes * static_cast<std::size_t>(r);
        p.Flag7 = (image[a] >> 7) & 1;
        p.Flag6 = (image[a] >> 6) & 1;
        p.Id = getPackedId(image, a + 1);
        p.Sel1 = image[a + 3];
        p.Sel2 = image[a + 4];
        p.Sel3 = image[a + 5];
        p.Sel4 = image[a + 6];
        p.Sel5 = static_cast<Integer>(image[a + 7] - kSel5Offset);
    }

    for (int r = 0; r < 5; ++r) {
        MdcPttRow &p = m.Grid2[r];
        std::size_t a = kPttRows + kRowBytes * static_cast<std::size_t>(r);
        p.Value1 = getWordOrZero(image, a);
        p.Value2 = getWordOrZero(image, a + 2);
        std::uint8_t b = image[a + 4];
        p.Flag7 = (b >> 7) & 1;
        p.Flag6 = (b >> 6) & 1;
        p.Flag5 = (b >> 5) & 1;
        p.Flag4 = (b >> 4) & 1;
        p.Flag3 = (b >> 3) & 1;
        p.Flag2 = (b >> 2) & 1;
    }

    for (int i = 0; i < 100; ++i) {
        MdcIdEntry &e = m.Ids[i];
        std::size_t a = kIds + kIdBytes * static_cast<std::size_t>(i);
        e.InUse = IsBitmapItemSet(image, kBitmap, i + 1) ? 1 : 0;
        e.Id = getPackedId(image, a);
        e.Tone = image[a + 2];
        SetTextField(e.Name, CommBytesToStr(image, a + 4, kNameBytes));
    }

    m.BiisOwnId = getSignedWord(image, kBiis + 0);
    m.BiisGroupId = getSignedWord(image, kBiis + 2);
    m.BiisSync = getWordOrZero(image, kBiis + 4);
    m.BiisRegion = image[kBiis + 6];
    m.BiisCarrierTime = image[kBiis + 7];
    m.BiisSideTone = image[kBiis + 8];

    mdc = m;
}
