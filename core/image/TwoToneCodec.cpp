// 2-tone encode settings and list (0xE400..0xE50F), decode settings (0xE510..0xE51B).

#include "core/image/Codecs.h"
#include "core/image/FieldWriter.h"
#include "core/image/ImageText.h"
#include "core/text/TextUtil.h"

namespace {

constexpr std::size_t kEncode = 0xE400;
constexpr std::size_t kList = 0xE410;
constexpr std::size_t kDecode = 0xE510;
constexpr std::size_t kDecodeTones = 0xE514;
constexpr std::size_t kEntryBytes = 16;
constexpr std::size_t kNameBytes = 12;

constexpr int kToneMin = 2880;  // 288.0 Hz
constexpr int kToneMax = 31160; // 3116.0 Hz

std::size_t entryAddress(int k)
{
    return kList + kEntryBytes * static_cast<std::size_t>(k - 1);
}

// A list tone: 0xFF 0xFF when there is none.
void putListTone(FieldWriter &w, std::size_t address, Long tone, const char *field)
{
    if (tone == 0)
        PutWord16(w.image(), address, 0xFFFF);
    else
        w.word(address, tone, field);
}

Long toneIfValid(const CommImage &image, std::size_t address)
{
    int v = GetWord16(image, address);
    return (v >= kToneMin && v <= kToneMax) ? v : 0;
}

} // namespace

void SetCommDataBy2Tone(CommImage &image, const TwoToneSettings &twoTone, ImageProblems &problems)
{
    CheckImageRange(kEncode, 0x11C);
    const TwoToneSettings t = twoTone;
    FieldWriter w(image, problems, "2Tone");

    w.byte(kEncode + 0, t.EncodeSetting1, "EncodeSetting1");
    w.byte(kEncode + 1, t.EncodeSetting2, "EncodeSetting2");
    w.byte(kEncode + 2, t.EncodeSetting3, "EncodeSetting3");
    w.byte(kEncode + 3, t.EncodeSetting4, "EncodeSetting4");
    w.byte(kEncode + 4, t.SideTone, "SideTone");

    for (int k = 1; k <= 16; ++k) {
        const TwoToneEntry &e = t.Entries[k];
        std::size_t a = entryAddress(k);
        w.setEntry(k);
        putListTone(w, a, e.ToneA, "Entries.ToneA");
        putListTone(w, a + 2, e.ToneB, "Entries.ToneB");
        StrToCommBytes(image, a + 4, e.Name.trimmedBytes(), kNameBytes);
    }
    w.setEntry(0);

    w.byte(kDecode + 0, t.DecodeSetting, "DecodeSetting");
    w.byte(kDecode + 1, t.EncodeSetting5, "EncodeSetting5", 10);
    w.byte(kDecode + 2, t.Sequence, "Sequence");
    for (int i = 0; i < 4; ++i) {
        w.setEntry(i + 1);
        w.word(kDecodeTones + 2 * static_cast<std::size_t>(i), t.Tone[i], "Tone");
    }
}

void GetCommDataBy2Tone(const CommImage &image, TwoToneSettings &twoTone)
{
    CheckImageRange(kEncode, 0x11C);
    TwoToneSettings t;

    t.EncodeSetting1 = image[kEncode + 0];
    t.EncodeSetting2 = image[kEncode + 1];
    t.EncodeSetting3 = image[kEncode + 2];
    t.EncodeSetting4 = image[kEncode + 3];
    // Caption text at a time: the English names of both languages first, then their Chinese names,
    // so the chosen language does not pick among them.
    t.SideTone = image[kEncode + 4];

    for (int k = 1; k <= 16; ++k) {
        TwoToneEntry &e = t.Entries[k];
        std::size_t a = entryAddress(k);
        e.ToneA = toneIfValid(image, a);
        e.Empty = e.ToneA == 0 ? 1 : 0;
        e.ToneB = toneIfValid(image, a + 2);
        SetTextField(e.Name, GetTrimStr(CommBytesToStr(image, a + 4, kNameBytes)));
    }

    t.DecodeSetting = image[kDecode + 0];
    t.EncodeSetting5 = static_cast<Integer>(image[kDecode + 1] - 10);
    t.Sequence = image[kDecode + 2];
    for (int i = 0; i < 4; ++i)
        t.Tone[i] = toneIfValid(image, kDecodeTones + 2 * static_cast<std::size_t>(i));

    twoTone = t;
}
