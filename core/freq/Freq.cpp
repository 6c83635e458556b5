/*
 * Holds the band-mode, DCS and tone tables and the rules that turn stored or typed channel values
 * into texts and codes. ApplyBandMode maps gAreaCode to a name, also kept in gBandText.
 * SetBandModeLimits then copies that mode's ranges into the global receive and transmit limit
 * arrays, which the range checks and frequency formatters read. Tone codes convert both ways
 * between 16-bit codes and texts such as "88.5" or "D023N". The init calls fill the tables;
 * InitTestFreTable reads gTestBands, so InitBandTable must run first.
 */
#include "core/freq/Freq.h"

#include "core/lang/Captions.h"
#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "core/platform/VbNumber.h"
#include "core/text/TextUtil.h"
#include "core/ui/UiServices.h"

#include <charconv>
#include <span>
#include <fstream>

const std::array<std::string_view, kBandModeCount> kBandModeNames = {
    "HAM 1", "HAM 2", "GMRS Mode", "PMR+FREENET", "PMR Mode", "ALL",
};

// SetBandModeLimits finds a mode by comparing these names, so they must stay equal to
// kBandModeNames for ApplyBandMode to work. A range of 0 to 0 is unused.
const std::array<BandModeLimits, kBandModeCount> kBandModeTable = {{
    {"HAM 1", {430, 144, 0}, {440, 146, 0}},
    {"HAM 2", {420, 144, 0}, {450, 148, 0}},
    {"GMRS Mode", {400, 136, 0}, {480, 174, 0}},
    {"PMR+FREENET", {400, 136, 0}, {480, 174, 0}},
    {"PMR Mode", {400, 0, 0}, {480, 0, 0}},
    {"ALL", {400, 220, 136}, {480, 225, 174}},
}};

const std::array<std::string_view, kDCSCount> kDCSCodes = {
    "017", "023", "025", "026", "031", "032", "036", "043", "047", "050", "051", "053",
    "054", "065", "071", "072", "073", "074", "114", "115", "116", "122", "125", "131",
    "132", "134", "143", "145", "152", "155", "156", "162", "165", "172", "174", "205",
    "212", "223", "225", "226", "243", "244", "245", "246", "251", "252", "255", "261",
    "263", "265", "266", "271", "274", "306", "311", "315", "325", "331", "332", "343",
    "346", "351", "356", "364", "365", "371", "411", "412", "413", "423", "431", "432",
    "445", "446", "452", "454", "455", "462", "464", "465", "466", "503", "506", "516",
    "523", "526", "532", "546", "565", "606", "612", "624", "627", "631", "632", "645",
    "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754",
};

std::array<std::uint8_t, kDecTableSize> gDecTable{};
std::array<int, kDecCodeCount + 1> gDecCodes{};
std::array<std::string, kCTCSSCount> gCTCSSList;
std::array<TestBand, kTestBandCount> gTestBands{};
std::array<std::array<std::string, kTestFreCount + 1>, kTestBandCount> gTestRxFre;
std::array<std::array<std::string, kTestFreCount + 1>, kTestBandCount> gTestTxFre;

namespace {

// Returns f from the first of four ranges that holds it, else mins[0]. With HAM 1 loaded, 145 lies
// in 144..146 and comes back unchanged, while 150 gives 430. An unused range 0..0 still accepts
// exactly 0.
double checkRange(double f, const double *mins, const double *maxs)
{
    for (int k = 0; k < 4; ++k)
        if (mins[k] <= f && f <= maxs[k])
            return f;
    return mins[0];
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The integer part of v written with at most 15 significant digits, as the
// old runtime turns a Double into text ("719" for 71.9 * 10).
std::string integerDigits15(double v)
{
    char buf[64];
    // Scientific form with 14 decimals rounds to 15 significant digits. A value like
    // 718.9999999999999 therefore prints as 7.19000000000000e+02 and gives "719", not 718.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    std::string sci(buf, r.ptr);
    auto e = sci.find('e');
    int exp10 = 0;
    // std::from_chars rejects a leading '+', so it is skipped before the exponent is parsed.
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exp10);
    // These are the mantissa digits without the decimal point. The first n of them are the integer
    // part, padded with zeros when the exponent reaches past the 15 digits.
    std::string mant = sci.substr(0, 1) + sci.substr(2, e - 2);
    if (exp10 < 0)
        return "0";
    auto n = static_cast<std::size_t>(exp10) + 1;
    if (mant.size() < n)
        mant.resize(n, '0');
    return mant.substr(0, n);
}

// Item (from 1) of a caption list in gLanguage; empty outside the list.
std::string_view listText(std::span<const Caption> items, long item)
{
    if (item < 1 || item > static_cast<long>(items.size()))
        return {};
    return items[static_cast<std::size_t>(item - 1)](gLanguage);
}

} // namespace

// ---- Band modes and limits ----

std::string GetBandModeName(int code)
{
    std::string name;
    if (code >= 0 && code < kBandModeCount)
        name = std::string(kBandModeNames[static_cast<std::size_t>(code)]);
    // gBandText is set even for an out-of-range code, to the empty name.
    gBandText = name;
    return name;
}

int SetBandModeLimits(std::string_view name)
{
    gRxFreMin[2] = gRxFreMax[2] = gTxFreMin[2] = gTxFreMax[2] = 0;
    for (int code = 0; code < kBandModeCount; ++code) {
        const BandModeLimits &m = kBandModeTable[static_cast<std::size_t>(code)];
        if (m.name != name)
            continue;
        for (int k = 0; k < 3; ++k) {
            // Receive and transmit limits get the same values.
            gRxFreMin[k] = gTxFreMin[k] = m.min[k];
            gRxFreMax[k] = gTxFreMax[k] = m.max[k];
        }
        return code;
    }
    // An unknown name returns 0, the same code as HAM 1, so callers cannot tell the two apart by
    // the result.
    return 0;
}

void ApplyBandMode()
{
    SetBandModeLimits(GetBandModeName(gAreaCode));
}

double CheckRxFreRange(double f)
{
    return checkRange(f, gRxFreMin, gRxFreMax);
}

double CheckTxFreRange(double f)
{
    return checkRange(f, gTxFreMin, gTxFreMax);
}

// ---- Frequency texts ----

std::string CheckFreText(std::string_view text)
{
    if (text.empty() || TrimBlanks(text) == "0" || text == "FFFFFFFF")
        return {};
    // A number keeps its value even outside the band limits, because no range check happens here.
    if (auto v = ParseNumber(text))
        return Format(*v, "000.00000");
    Ui().message("Not IsNumeric", MsgButtons::Ok);
    return DoubleToStr(gRxFreMin[0]);
}

std::string GetFreTextOrMin(std::string_view text)
{
    if (text.empty() || IsNumeric(text))
        return std::string(text);
    return DoubleToStr(gRxFreMin[0]);
}

std::string FormatFreText(std::string_view text, int kind)
{
    auto v = ParseNumber(text);
    if (!v)
        return Format(kind == 1 ? gRxFreMin[0] : gTxFreMin[0], "000.00000");
    return Format(kind == 1 ? CheckRxFreRange(*v) : CheckTxFreRange(*v), "000.00000");
}

std::string AdjustFreData(std::string_view value, int kind, int showMsg)
{
    if (auto v = ParseNumber(value))
        return Format(kind == 1 ? CheckRxFreRange(*v) : CheckTxFreRange(*v), "000.00000");
    return Format(FreOutOfRangeMsg(showMsg), "000.00000");
}

std::string GetFreTextByFlag(std::string_view value, int isTx, int showMsg)
{
    // Any kind other than 1 is treated as transmit, so isTx maps to kind 0.
    return AdjustFreData(value, isTx != 0 ? 0 : 1, showMsg);
}

double FreOutOfRangeMsg(int showMsg)
{
    if (showMsg != 0 && gNoRangeMsg == 0)
        Ui().message(std::string(StrFreqOutOfRange(gLanguage)), MsgButtons::Ok, MsgIcon::Warning);
    return gRxFreMin[0];
}

// Example: " +0144.012345 " is trimmed and loses the sign and the leading zero. It takes 14401234
// from five decimals and rounds up on the sixth digit 5 to 14401235. ".5" gives 50000, and "."
// gives nullopt.
std::optional<long> FreqTextTo10Hz(std::string_view text)
{
    std::string_view s = TrimBlanks(text);
    if (!s.empty() && s.front() == '+')
        s = TrimBlanks(s.substr(1));
    auto dot = s.find('.');
    std::string_view ip = s.substr(0, dot);
    std::string_view fp = dot == std::string_view::npos ? std::string_view{} : s.substr(dot + 1);
    if (ip.empty() && fp.empty())
        return std::nullopt;
    for (std::string_view part : {ip, fp})
        for (char c : part)
            if (c < '0' || c > '9')
                return std::nullopt;
    // Leading zeros carry no value; more than 12 integer digits would overflow.
    while (ip.size() > 1 && ip.front() == '0')
        ip.remove_prefix(1);
    if (ip.size() > 12)
        return std::nullopt;
    long units = 0;
    for (char c : ip)
        units = units * 10 + (c - '0');
    for (std::size_t i = 0; i < 5; ++i)
        units = units * 10 + (i < fp.size() ? fp[i] - '0' : 0);
    // Only the sixth decimal decides the rounding; later digits are ignored, so ".000004999" stays
    // 0.
    if (fp.size() > 5 && fp[5] >= '5')
        ++units;
    return units;
}

std::string FreqTextFrom10Hz(long units)
{
    bool neg = units < 0;
    unsigned long u = neg ? 0UL - static_cast<unsigned long>(units) : static_cast<unsigned long>(units);
    std::string ip = IntToStr(static_cast<long long>(u / 100000));
    // Example: 500000 gives "5", padded to "005", and fraction "00000", so "005.00000". -1 gives
    // "-000.00001".
    if (ip.size() < 3)
        ip.insert(0, 3 - ip.size(), '0');
    std::string fp = IntToStr(static_cast<long long>(u % 100000));
    fp.insert(0, 5 - fp.size(), '0');
    return (neg ? "-" : "") + ip + "." + fp;
}

// ---- Tone codes ----

std::string ToneCodeToText(int kind, long value)
{
    switch (kind) {
    case 3: {
        long code = value & 0xFFFF;
        if (code == 0)
            return std::string(StrNone(gLanguage));
        // The top two bits pick the kind: 0 a CTCSS tone, 1 no text, 2 a DCS code ending N, 3 one
        // ending I.
        long t = (code & 0xC000) / 0x4000;
        if (t == 0) {
            // BCD tenths of a hertz: the hexadecimal digits read as decimal.
            std::string digits = Hex(code);
            // A hexadecimal digit outside 0..9 means the code is not BCD. 0x0885 reads as 885
            // tenths, "88.5", while 0x08A5 gives empty text.
            for (char c : digits)
                if (c < '0' || c > '9')
                    return {};
            long tenths = 0;
            for (char c : digits)
                tenths = tenths * 10 + (c - '0');
            return IntToStr(tenths / 10) + "." + IntToStr(tenths % 10);
        }
        if (t == 1)
            return {};
        long d = code - (t == 2 ? 0x8000 : 0xC000);
        // Codes with bit 12 or 13 set, like 0x9023 (d = 0x1023), have no text.
        if (d > 0xFFF)
            return {};
        std::string digits = Hex(d);
        // The digits are padded to three: 0x8023 leaves d = 0x23, written "023", giving "D023N".
        digits.insert(0, 3 - digits.size(), '0');
        return "D" + digits + (t == 2 ? "N" : "I");
    }
    case 5:
        return std::string(listText(StrPowerList.all(), value + 1));
    case 6:
        // Stored value 1 shows list item 1 and 0 shows item 2; power and spacing add one instead.
        return std::string(listText(StrScanAddList.all(), 2 - value));
    case 9:
        return std::string(listText(StrSpacingList.all(), value + 1));
    default:
        return {};
    }
}

long ToneTextToCode(std::string_view text)
{
    if (auto v = ParseNumber(text)) {
        if (*v < 0)
            return 0;
        // The tone in tenths is written as decimal digits, and those digits are read as
        // hexadecimal: "88.5" makes 885 and code 0x885. integerDigits15 rounds away binary noise
        // in the product before the digits are taken.
        std::string digits = integerDigits15(*v * 10);
        while (digits.size() > 1 && digits.front() == '0')
            digits.erase(digits.begin());
        if (digits.size() > 8)
            return 0; // no 32-bit code
        unsigned long code = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
        // Eight-digit results from 0x80000000 upward wrap to negative through the 32-bit cast.
        return static_cast<long>(static_cast<std::int32_t>(static_cast<std::uint32_t>(code)));
    }
    if (text.size() < 5)
        return 0;
    long base;
    // Only the fifth character and the three hex digits at positions 1..3 are checked; "D754I"
    // gives 0xC000 + 0x754.
    if (text[4] == 'N')
        base = 0x8000;
    else if (text[4] == 'I')
        base = 0xC000;
    else
        return 0;
    std::string_view digits = text.substr(1, 3);
    for (char c : digits)
        if (!isHexDigit(c))
            return 0;
    long d = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), d, 16);
    return base + d;
}

// ---- DCS table file and CTCSS list ----

bool LoadDecTable()
{
    std::ifstream in(AppPaths::instance().dataFile("dec.tbl"), std::ios::binary);
    std::array<char, kDecTableSize> buf{};
    // A file shorter than 107 bytes fails the read, and a longer one has only its first 107 bytes
    // used. On failure neither gDecTable nor gDecCodes changes.
    if (!in || !in.read(buf.data(), kDecTableSize)) {
        Ui().message("Read dec.TBL File Error!", MsgButtons::Ok);
        return false;
    }
    for (int i = 0; i < kDecTableSize; ++i)
        gDecTable[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(buf[static_cast<std::size_t>(i)]);
    InitDecTable();
    return true;
}

void InitDecTable()
{
    // Example: i = 51 takes byte 50 plus 256, while i = 50 takes byte 49 as it is. Bytes 83..106
    // of the table are not used here.
    for (int i = 1; i <= kDecCodeCount; ++i)
        gDecCodes[static_cast<std::size_t>(i)] = gDecTable[static_cast<std::size_t>(i - 1)] + (i > 50 ? 256 : 0);
}

void InitCTCSSList()
{
    static constexpr std::array<std::string_view, kCTCSSCount> tones = {
        "62.5",  "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",
        "91.5",  "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0",
        "127.3", "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5",
        "167.9", "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6",
        "199.5", "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3",
        "254.1",
    };
    for (std::size_t i = 0; i < tones.size(); ++i)
        gCTCSSList[i] = std::string(tones[i]);
}

// ---- Test-frequency table ----

void InitBandTable()
{
    gTestBands = {{{136, 174}, {255, 256}, {350, 390}, {400, 480}, {470, 512}, {450, 520}}};
}

void InitTestFreTable()
{
    for (std::size_t b = 0; b < gTestBands.size(); ++b) {
        // Whole-MHz band ends become units of 10 Hz; the cast drops any fraction of a MHz.
        long lo = static_cast<long>(gTestBands[b].min) * 100000;
        long hi = static_cast<long>(gTestBands[b].max) * 100000;
        long mid = (lo + hi) / 2;
        // Offsets are in 10 Hz units, so 5000 is 50 kHz. For band 136..174, mid is 15500000.
        // Receive row 1 is then "155.05000", row 2 "136.05000" and row 3 "173.95000", and transmit
        // row 1 is "155.10000".
        const long rx[6] = {mid + 5000, lo + 5000, hi - 5000, mid, mid + 20000, mid + 40000};
        const long tx[6] = {mid + 10000, lo + 10000, hi - 10000, mid, mid + 20000, mid + 40000};
        for (int row = 1; row <= kTestFreCount; ++row) {
            auto r = static_cast<std::size_t>(row);
            // Rows 7..16 are set empty, so calling this again clears older values there.
            gTestRxFre[b][r] = row <= 6 ? FreqTextFrom10Hz(rx[row - 1]) : std::string();
            gTestTxFre[b][r] = row <= 6 ? FreqTextFrom10Hz(tx[row - 1]) : std::string();
        }
    }
}
