// Optional features, keys, passwords, power-on text, FM channels and scan.

#include "core/freq/Freq.h"
#include "core/image/Codecs.h"
#include "core/image/FieldWriter.h"
#include "core/image/ImageLayout.h"
#include "core/image/ImageText.h"
#include "core/text/TextUtil.h"

#include <cmath>

namespace {

// Image order of the key assignments.
constexpr int kKeyOrder[6] = {0, 1, 3, 4, 2, 5};

// The keys take 0xC9B0..0xC9B5 and the two passwords eight bytes each from 0xC9C0. The power-on
// text takes 16 bytes from 0xC9D0, and the 18 FM words from 0xC9F0 end at 0xCA13, the last byte of
// the options block.
constexpr std::size_t kPowerOnPassword = 0xC9C0;
constexpr std::size_t kProgramPassword = 0xC9C8;
constexpr std::size_t kPowerOnText = 0xC9D0;
constexpr std::size_t kFmBase = 0xC9F0;
constexpr std::size_t kKeyBase = 0xC9B0;

// Shortest decimal text of a value in 10 Hz units: 14550000 is "145.5".
std::string shortFreqText(std::uint32_t units)
{
    // Whole megahertz come first, then five fraction digits with the trailing zeros dropped, so
    // 14600000 gives "146".
    std::string s = IntToStr(units / 100000);
    std::string frac = IntToStr(units % 100000);
    // The left padding keeps leading zeros of the fraction: 14500500 leaves 500, which is padded
    // to "00500", cut to "005" and gives "145.005".
    frac.insert(0, 5 - frac.size(), '0');
    while (!frac.empty() && frac.back() == '0')
        frac.pop_back();
    if (!frac.empty())
        s += "." + frac;
    return s;
}

} // namespace

void SetCommDataByOpt(CommImage &image, OptionRec &option, const VbArray<FMChannel, 0, 17> &fm, int gpsOption,
                      ImageProblems &problems)
{
    // The checked range 0xC980..0xCA13 covers every direct write and every FM word below.
    CheckImageRange(kOptionsAddress, kOptionsEnd - kOptionsAddress + 1);
    // Not const, because the three texts are trimmed in place further down.
    OptFeatures &o = option.Opt;
    FieldWriter w(image, problems, "Option");

    w.byte(0xC980, o.WorkModeA, "WorkModeA");
    w.byte(0xC981, o.WorkModeB, "WorkModeB");
    w.byte(0xC986, o.ZoneA, "ZoneA");
    w.byte(0xC987, o.ZoneB, "ZoneB");
    // The reader subtracts the 1 passed here.
    w.byte(0xC988, o.VoxLevel, "VoxLevel", 1);
    w.byte(0xC989, o.VoxDelay, "VoxDelay");
    w.bits(0xC98A, {{o.DisplayModeA, 4, 4, "DisplayModeA"}, {o.DisplayModeB, 0, 4, "DisplayModeB"}});
    w.byte(0xC98B, o.DualWatch, "DualWatch");
    w.byte(0xC98C, o.MainBand, "MainBand");
    w.byte(0xC98D, o.Squelch, "Squelch");
    w.byte(0xC98E, o.BacklightTime, "BacklightTime");
    w.byte(0xC98F, o.BacklightLevel, "BacklightLevel");
    w.byte(0xC990, o.PowerSave, "PowerSave");
    w.byte(0xC991, o.PowerSaveDelay, "PowerSaveDelay");
    w.byte(0xC992, o.LoneWorkerResponse, "LoneWorkerResponse");
    w.byte(0xC993, o.LoneWorkerPreAlert, "LoneWorkerPreAlert");
    w.byte(0xC994, o.AutoPowerOff, "AutoPowerOff");
    w.byte(0xC995, o.TotTime, "TotTime");
    w.byte(0xC996, o.TotPreAlert, "TotPreAlert");
    w.byte(0xC998, o.GpsTimeZone, "GpsTimeZone");
    w.byte(0xC99A, o.Tone1750, "Tone1750");
    // Channel 0 writes 0 directly, and other channels go through the -1 offset. So channel 1 also
    // stores 0, and only NoaaChannelSet tells the two apart when reading.
    if (o.NoaaChannel == 0)
        image[0xC99E] = 0;
    else
        w.byte(0xC99E, o.NoaaChannel, "NoaaChannel", -1);
    w.byte(0xC99F, o.GpsId, "GpsId");
    w.bits(0xC9A0, {{o.VoxOn, 7, 1, "VoxOn"},
                    {o.AprsOn, 6, 1, "AprsOn"},
                    {o.LoneWorkerOn, 5, 1, "LoneWorkerOn"},
                    {o.ManDown, 4, 1, "ManDown"},
                    {o.VoicePrompt, 2, 2, "VoicePrompt"}});
    w.bits(0xC9A1, {{o.KeyLock, 7, 1, "KeyLock"}, {o.AutoKeyLock, 6, 1, "AutoKeyLock"}});
    w.bits(0xC9A2, {{o.Beep, 7, 1, "Beep"}, {o.EndTone, 5, 2, "EndTone"}});
    // The GPS switch is sent only to a radio with the GPS option.
    if (gpsOption) {
        w.bits(0xC9A3, {{o.GpsOn, 7, 1, "GpsOn"}});
    } else {
        w.flag(o.GpsOn, "GpsOn");
        image[0xC9A3] = 0;
    }
    w.bits(0xC9A4, {{o.WeatherAlertOn, 3, 1, "WeatherAlertOn"},
                    {o.Language, 2, 1, "Language"},
                    {o.PowerOnDisplay, 0, 2, "PowerOnDisplay"}});
    w.bits(0xC9A5, {{o.TailElimination, 5, 3, "TailElimination"},
                    {o.NoaaChannelSet, 4, 1, "NoaaChannelSet"},
                    {o.DisplayDirection, 3, 1, "DisplayDirection"},
                    {o.FmOn, 2, 1, "FmOn"}});

    FieldWriter keys(image, problems, "Key");
    for (int i = 0; i < 6; ++i) {
        // Image byte i holds key kKeyOrder[i], so byte 2 holds key 3 and byte 4 holds key 2.
        keys.setEntry(kKeyOrder[i]);
        keys.byte(kKeyBase + static_cast<std::size_t>(i), option.Keys[kKeyOrder[i]], "Keys");
    }

    // Trimming in place leaves the record holding exactly the text that is written.
    o.PowerOnPassword.setBytes(o.PowerOnPassword.trimmedBytes());
    o.ProgramPassword.setBytes(o.ProgramPassword.trimmedBytes());
    o.PowerOnText.setBytes(o.PowerOnText.trimmedBytes());
    std::string password = o.PowerOnPassword.trimmedBytes();
    // An empty power-on password becomes eight 0xFF bytes, and a non-empty one is padded with
    // 0x00. RawCommBytes stops at either byte, so both read back as written.
    if (password.empty())
        SetNameBytes(image, kPowerOnPassword, "", 8);
    else
        StrToCommBytes(image, kPowerOnPassword, password, 8);
    StrToCommBytes(image, kProgramPassword, o.ProgramPassword.trimmedBytes(), 8);
    StrToCommBytes(image, kPowerOnText, o.PowerOnText.trimmedBytes(), 16);

    FieldWriter fmWriter(image, problems, "FM");
    // Eighteen channels, indices 0..17, two bytes each with the low byte first.
    for (int i = 0; i <= 17; ++i) {
        std::size_t at = kFmBase + 2 * static_cast<std::size_t>(i);
        const FMChannel &ch = fm[i];
        if (ch.Used > 0) {
            fmWriter.setEntry(i);
            // 98.7 MHz gives 9870 (0x268E), stored as 0x8E 0x26. A negative, NaN or too large
            // result is reported, and the slot keeps 0xFFFF, which reads back as unused.
            double units = VbRound(ch.Freq * 100.0);
            std::uint16_t word = 0xFFFF;
            if (!(units >= 0 && units <= 65535))
                fmWriter.problem("Freq", DoubleToStr(ch.Freq));
            else
                word = static_cast<std::uint16_t>(units);
            PutWord16Le(image, at, word);
        } else {
            PutWord16Le(image, at, 0xFFFF);
        }
    }
}

void GetCommDataByOpt(const CommImage &image, OptionRec &option, VbArray<FMChannel, 0, 17> &fm)
{
    CheckImageRange(kOptionsAddress, kOptionsEnd - kOptionsAddress + 1);
    OptFeatures &o = option.Opt;
    // at reads a whole byte, and bits reads a field of the given width starting at shift:
    // bits(0xC9A0, 2, 2) is (byte >> 2) & 3.
    auto at = [&](std::size_t address) { return static_cast<Integer>(image[address]); };
    auto bits = [&](std::size_t address, int shift, int width) {
        return static_cast<Integer>(image[address] >> shift & ((1 << width) - 1));
    };
    o.WorkModeA = at(0xC980);
    o.WorkModeB = at(0xC981);
    o.ZoneA = at(0xC986);
    o.ZoneB = at(0xC987);
    // The subtraction is done in int, so a stored 0 gives -1.
    o.VoxLevel = static_cast<Integer>(at(0xC988) - 1);
    o.VoxDelay = at(0xC989);
    o.DisplayModeA = bits(0xC98A, 4, 4);
    o.DisplayModeB = bits(0xC98A, 0, 4);
    o.DualWatch = at(0xC98B);
    o.MainBand = at(0xC98C);
    o.Squelch = at(0xC98D);
    o.BacklightTime = at(0xC98E);
    o.BacklightLevel = at(0xC98F);
    o.PowerSave = at(0xC990);
    o.PowerSaveDelay = at(0xC991);
    o.LoneWorkerResponse = at(0xC992);
    o.LoneWorkerPreAlert = at(0xC993);
    o.AutoPowerOff = at(0xC994);
    o.TotTime = at(0xC995);
    o.TotPreAlert = at(0xC996);
    o.GpsTimeZone = at(0xC998);
    o.Tone1750 = at(0xC99A);
    o.GpsId = at(0xC99F);
    o.VoxOn = bits(0xC9A0, 7, 1);
    o.AprsOn = bits(0xC9A0, 6, 1);
    o.LoneWorkerOn = bits(0xC9A0, 5, 1);
    o.ManDown = bits(0xC9A0, 4, 1);
    o.VoicePrompt = bits(0xC9A0, 2, 2);
    o.KeyLock = bits(0xC9A1, 7, 1);
    o.AutoKeyLock = bits(0xC9A1, 6, 1);
    o.Beep = bits(0xC9A2, 7, 1);
    o.EndTone = bits(0xC9A2, 5, 2);
    o.GpsOn = bits(0xC9A3, 7, 1);
    o.WeatherAlertOn = bits(0xC9A4, 3, 1);
    o.Language = bits(0xC9A4, 2, 1);
    o.PowerOnDisplay = bits(0xC9A4, 0, 2);
    o.TailElimination = bits(0xC9A5, 5, 3);
    o.NoaaChannelSet = bits(0xC9A5, 4, 1);
    o.DisplayDirection = bits(0xC9A5, 3, 1);
    o.FmOn = bits(0xC9A5, 2, 1);
    // Must come after the NoaaChannelSet read. With that flag clear, the channel is 0 whatever the
    // byte holds.
    o.NoaaChannel = o.NoaaChannelSet == 1 ? static_cast<Integer>(at(0xC99E) + 1) : Integer{0};

    for (int i = 0; i < 6; ++i)
        option.Keys[kKeyOrder[i]] = at(kKeyBase + static_cast<std::size_t>(i));

    // The passwords keep their bytes untrimmed, while the power-on text goes through the trim in
    // CommBytesToStr.
    SetTextField(o.PowerOnPassword, RawCommBytes(image, kPowerOnPassword, 8));
    SetTextField(o.ProgramPassword, RawCommBytes(image, kProgramPassword, 8));
    SetTextField(o.PowerOnText, CommBytesToStr(image, kPowerOnText, 16));

    for (int i = 0; i <= 17; ++i) {
        std::size_t a = kFmBase + 2 * static_cast<std::size_t>(i);
        std::uint16_t word = GetWord16Le(image, a);
        // Both 0x0000 and 0xFFFF mean unused, and an unused entry keeps its previous Freq.
        if (word == 0xFFFF || word == 0x0000) {
            fm[i].Used = 0;
        } else {
            fm[i].Used = 1;
            fm[i].Freq = word / 100.0;
        }
    }
}

void SetCommDataByScan(CommImage &image, const ScanInfo &scan, const ChannelTable &channels,
                       ImageProblems &problems)
{
    FieldWriter w(image, problems, "Scan");
    // The maximum is at 0xE000 and the minimum at 0xE004, four bytes each. The reader decodes them
    // as BCD in 10 Hz units.
    PutFreqUnits(image, kScanLimitsAddress, w.freqUnits(scan.MaxFreq.trimmedBytes(), "MaxFreq"));
    PutFreqUnits(image, kScanLimitsAddress + 4, w.freqUnits(scan.MinFreq.trimmedBytes(), "MinFreq"));

    std::size_t s = kScanSettingsAddress;
    w.byte(s + 0, scan.ScanMode, "ScanMode");
    // The reader subtracts these offsets of 5, 1 and 1 again.
    w.byte(s + 1, scan.LookBackTime, "LookBackTime", 5);
    w.byte(s + 2, scan.DropoutDelay, "DropoutDelay", 1);
    w.byte(s + 3, scan.TxDwellTime, "TxDwellTime", 1);
    w.byte(s + 5, scan.PriorityScan, "PriorityScan");
    w.byte(s + 4, scan.ReturnChannelType, "ReturnChannelType");
    // Stored as a plain big-endian word, and the reader keeps only values below 65.
    PutWord16(image, s + 6, static_cast<std::uint16_t>(scan.PriorityChannel));
    w.byte(s + 8, scan.ScanRange, "ScanRange");
    w.byte(s + 9, scan.StartChannel, "StartChannel");
    w.byte(s + 10, scan.EndChannel, "EndChannel");
    w.byte(s + 11, scan.DcsScanType, "DcsScanType");

    FieldWriter scanAdd(image, problems, "Channel");
    for (int i = 1; i <= kRecordCount; ++i) {
        scanAdd.setEntry(i);
        scanAdd.bitmapFlag(kScanBitmapAddress, i, channels[i].ScanAdd, "ScanAdd");
    }
}

void GetCommDataByScan(const CommImage &image, ScanInfo &scan)
{
    auto limit = [&](FixedText<8> &field, std::size_t address) {
        std::uint32_t units = 0;
        // A limit whose bytes are not valid BCD, such as erased 0xFF bytes, leaves the field
        // unchanged.
        if (BcdToValue(GetBcd32(image, address), units))
            field = shortFreqText(units);
    };
    limit(scan.MaxFreq, kScanLimitsAddress);
    limit(scan.MinFreq, kScanLimitsAddress + 4);

    std::size_t s = kScanSettingsAddress;
    scan.ScanMode = image[s + 0];
    // These subtractions remove the stored offsets, so a stored 0 gives -5, -1 and -1.
    scan.LookBackTime = static_cast<Integer>(image[s + 1] - 5);
    scan.DropoutDelay = static_cast<Integer>(image[s + 2] - 1);
    scan.TxDwellTime = static_cast<Integer>(image[s + 3] - 1);
    scan.ReturnChannelType = image[s + 4];
    scan.PriorityScan = image[s + 5];
    int priority = GetWord16(image, s + 6);
    // Values 0..64 are kept, and larger ones, erased 0xFFFF included, read as 0.
    scan.PriorityChannel = static_cast<Integer>(priority < 65 ? priority : 0);
    scan.ScanRange = image[s + 8];
    scan.StartChannel = image[s + 9];
    scan.EndChannel = image[s + 10];
    scan.DcsScanType = image[s + 11];
}
