// Alert table (0xFD00..0xFDA7) and APRS settings (0xFE00..0xFE55).

#include "core/image/Codecs.h"
#include "core/image/FieldWriter.h"
#include "core/image/ImageText.h"
#include "core/platform/VbNumber.h"

#include <string>

namespace {

// Ten alert rows of 16 bytes from 0xFD08 end at 0xFD08 + 0xA0 = 0xFDA8. The bitmap is the two
// bytes at 0xFD00 that FillImage sets below.
constexpr std::size_t kAlertBitmap = 0xFD00;
constexpr std::size_t kAlertRows = 0xFD08;
constexpr std::size_t kAlertRowBytes = 16;
constexpr std::size_t kAlertEnd = 0xFDA8;

constexpr std::size_t kMyCall = 0xFE00;
constexpr std::size_t kMySsid = 0xFE06;
constexpr std::size_t kDestCall = 0xFE07;
constexpr std::size_t kDestSsid = 0xFE0D;
constexpr std::size_t kPreCarrier = 0xFE0F;
constexpr std::size_t kPostDelay = 0xFE10;
constexpr std::size_t kPathCount = 0xFE16;
// Each 8-byte path slot uses bytes 0..5 for the call and byte 6 for the SSID. Byte 7 is not
// touched, so the last SSID, at 0xFE55, is the final byte before kAprsEnd.
constexpr std::size_t kPaths = 0xFE17;
constexpr std::size_t kPathBytes = 8;
constexpr std::size_t kCallBytes = 6;
constexpr std::size_t kAprsEnd = 0xFE56;

// A call sign: one byte per character, blanks after the last.
void putCall(FieldWriter &w, std::size_t address, const FixedText<6> &call, const char *field)
{
    // Text that is not single-byte is reported and leaves the six bytes as they were. Otherwise
    // "AB1C" is written as its four bytes followed by two 0x20.
    std::string text = call.trimmedBytes();
    if (!IsSingleByteText(text)) {
        w.problem(field, ProblemText(text));
        return;
    }
    for (std::size_t j = 0; j < kCallBytes; ++j)
        w.image()[address + j] = j < text.size() ? static_cast<std::uint8_t>(text[j]) : 0x20;
}

// Bytes up to the first 0x00 or 0xFF; blanks come back as blanks.
void getCall(const CommImage &image, std::size_t address, FixedText<6> &call)
{
    call.setBytes(RawCommBytes(image, address, kCallBytes), ' ');
}

} // namespace

void SetCommDataByAlert(CommImage &image, const VbArray<AlertRec, 0, 9> &alerts, ImageProblems &problems)
{
    CheckImageRange(kAlertBitmap, kAlertEnd - kAlertBitmap);
    const VbArray<AlertRec, 0, 9> rows = alerts;
    FieldWriter w(image, problems, "Alert");

    // Both bitmap bytes start at 0xFF before the ten Enabled flags are written, so any bit that no
    // entry writes stays set.
    FillImage(image, kAlertBitmap, 2, 0xFF);
    for (int i = 0; i < 10; ++i) {
        const AlertRec &r = rows[i];
        // Row i starts 16 bytes after row i-1, so row 3 is at 0xFD38. Bytes 8..13 of a row are
        // never written.
        std::size_t a = kAlertRows + kAlertRowBytes * static_cast<std::size_t>(i);
        w.setEntry(i + 1);
        w.bitmapFlag(kAlertBitmap, i + 1, r.Enabled, "Enabled");
        image[a + 0] = r.Cycle;
        image[a + 1] = r.ChannelMode;
        // These three times are the only bytes passed through w.byte with the extra 1;
        // GetCommDataByAlert subtracts one from them on reading.
        w.byte(a + 2, r.RxTime, "RxTime", 1);
        w.byte(a + 3, r.TxTime, "TxTime", 1);
        w.byte(a + 4, r.AlarmTime, "AlarmTime", 1);
        image[a + 5] = r.IdEntry;
        image[a + 6] = r.IdType;
        image[a + 7] = r.Mode;
        image[a + 14] = r.Channel;
        image[a + 15] = r.Zone;
    }
}

void GetCommDataByAlert(const CommImage &image, VbArray<AlertRec, 0, 9> &alerts)
{
    CheckImageRange(kAlertBitmap, kAlertEnd - kAlertBitmap);
    VbArray<AlertRec, 0, 9> rows;
    // A byte stored as value + 1 reads 0x00 as 0.
    auto minusOne = [](std::uint8_t b) { return b == 0 ? Byte{0} : static_cast<Byte>(b - 1); };
    // Results go into a local copy and reach alerts only at the end.
    for (int i = 0; i < 10; ++i) {
        AlertRec &r = rows[i];
        std::size_t a = kAlertRows + kAlertRowBytes * static_cast<std::size_t>(i);
        r.Enabled = IsBitmapItemSet(image, kAlertBitmap, i + 1) ? 1 : 0;
        r.Cycle = image[a + 0];
        r.ChannelMode = image[a + 1];
        r.RxTime = minusOne(image[a + 2]);
        r.TxTime = minusOne(image[a + 3]);
        r.AlarmTime = minusOne(image[a + 4]);
        r.IdEntry = image[a + 5];
        r.IdType = image[a + 6];
        r.Mode = image[a + 7];
        r.Channel = ByteOrZero(image[a + 14]);
        r.Zone = ByteOrZero(image[a + 15]);
    }
    alerts = rows;
}

void SetCommDataByAprs(CommImage &image, const AprsInfo &aprs, ImageProblems &problems)
{
    CheckImageRange(kMyCall, kAprsEnd - kMyCall);
    const AprsInfo p = aprs;
    FieldWriter w(image, problems, "APRS");

    putCall(w, kMyCall, p.MyCall, "MyCall");
    w.byte(kMySsid, p.MySsid, "MySsid");
    putCall(w, kDestCall, p.DestCall, "DestCall");
    w.byte(kDestSsid, p.DestSsid, "DestSsid");
    w.byte(kPreCarrier, p.PreCarrier, "PreCarrier");
    w.byte(kPostDelay, p.PostDelay, "PostDelay");

    int count = 0;
    // The count stored at 0xFE16 is the number of non-empty calls, not the index of the last one.
    // Paths 1 and 3 set give 2, while all eight slots are still written.
    for (int k = 0; k < 8; ++k)
        if (!p.Path[k].Call.isEmpty())
            ++count;
    image[kPathCount] = static_cast<std::uint8_t>(count);

    for (int k = 0; k < 8; ++k) {
        std::size_t a = kPaths + kPathBytes * static_cast<std::size_t>(k);
        w.setEntry(k + 1);
        putCall(w, a, p.Path[k].Call, "Path.Call");
        w.byte(a + kCallBytes, p.Path[k].Ssid, "Path.Ssid");
    }
}

void GetCommDataByAprs(const CommImage &image, AprsInfo &aprs)
{
    CheckImageRange(kMyCall, kAprsEnd - kMyCall);
    AprsInfo p;
    getCall(image, kMyCall, p.MyCall);
    p.MySsid = image[kMySsid];
    getCall(image, kDestCall, p.DestCall);
    p.DestSsid = image[kDestSsid];
    p.PreCarrier = image[kPreCarrier];
    p.PostDelay = image[kPostDelay];
    // The stored path count is not read; all eight slots come back, empty ones included.
    for (int k = 0; k < 8; ++k) {
        std::size_t a = kPaths + kPathBytes * static_cast<std::size_t>(k);
        getCall(image, a, p.Path[k].Call);
        p.Path[k].Ssid = image[a + kCallBytes];
    }
    aprs = p;
}
