// Optional features, keys, passwords, power-on text, FM channels and scan.

#include "core/freq/Freq.h"
#include "core/image/CodecUtil.h"
#include "core/image/Codecs.h"
#include "core/image/ImageLayout.h"
#include "core/image/ImageText.h"
#include "core/text/TextUtil.h"

#include <cmath>

namespace {

// Image order of the key assignments.
constexpr int kKeyOrder[6] = {0, 1, 3, 4, 2, 5};

constexpr std::size_t kPowerOnPassword = 0xC9C0;
constexpr std::size_t kProgramPassword = 0xC9C8;
constexpr std::size_t kPowerOnText = 0xC9D0;
constexpr std::size_t kFmBase = 0xC9F0;
constexpr std::size_t kKeyBase = 0xC9B0;

// Bytes up to the first 0x00 or 0xFF, at most count.
std::string rawText(const CommImage &image, std::size_t address, std::size_t count)
{
    std::string s;
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t b = image[address + i];
        if (b == 0x00 || b == 0xFF)
            break;
        s.push_back(static_cast<char>(b));
    }
    return s;
}

// Shortest decimal text of a value in 10 Hz units: 14550000 is "145.5".
std::string shortFreqText(std::uint32_t units)
{
    std::string s = IntToStr(units / 100000);
    std::string frac = IntToStr(units % 100000);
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
    CheckImageRange(kOptionsAddress, kOptionsEnd - kOptionsAddress + 1);
    OptFeatures &o = option.Opt;
    ProblemSink sink(problems, "Option");
    auto put = [&](std::size_t address, std::uint8_t value) { image[address] = value; };

    put(0xC980, sink.byte("WorkModeA", o.WorkModeA));
    put(0xC981, sink.byte("WorkModeB", o.WorkModeB));
    put(0xC986, sink.byte("ZoneA", o.ZoneA));
    put(0xC987, sink.byte("ZoneB", o.ZoneB));
    put(0xC988, sink.byte("VoxLevel", o.VoxLevel, 1));
    put(0xC989, sink.byte("VoxDelay", o.VoxDelay));
    put(0xC98A, static_cast<std::uint8_t>(sink.bits("DisplayModeA", o.DisplayModeA, 4) << 4
                                          | sink.bits("DisplayModeB", o.DisplayModeB, 4)));
    put(0xC98B, sink.byte("DualWatch", o.DualWatch));
    put(0xC98C, sink.byte("MainBand", o.MainBand));
    put(0xC98D, sink.byte("Squelch", o.Squelch));
    put(0xC98E, sink.byte("BacklightTime", o.BacklightTime));
    put(0xC98F, sink.byte("BacklightLevel", o.BacklightLevel));
    put(0xC990, sink.byte("PowerSave", o.PowerSave));
    put(0xC991, sink.byte("PowerSaveDelay", o.PowerSaveDelay));
    put(0xC992, sink.byte("LoneWorkerResponse", o.LoneWorkerResponse));
    put(0xC993, sink.byte("LoneWorkerPreAlert", o.LoneWorkerPreAlert));
    put(0xC994, sink.byte("AutoPowerOff", o.AutoPowerOff));
    put(0xC995, sink.byte("TotTime", o.TotTime));
    put(0xC996, sink.byte("TotPreAlert", o.TotPreAlert));
    put(0xC998, sink.byte("GpsTimeZone", o.GpsTimeZone));
    put(0xC99A, sink.byte("Tone1750", o.Tone1750));
    put(0xC99E, o.NoaaChannel == 0 ? std::uint8_t{0} : sink.byte("NoaaChannel", o.NoaaChannel, -1));
    put(0xC99F, sink.byte("GpsId", o.GpsId));
    put(0xC9A0, static_cast<std::uint8_t>(
                    sink.bits("VoxOn", o.VoxOn, 1) << 7 | sink.bits("AprsOn", o.AprsOn, 1) << 6
                    | sink.bits("LoneWorkerOn", o.LoneWorkerOn, 1) << 5 | sink.bits("ManDown", o.ManDown, 1) << 4
                    | sink.bits("VoicePrompt", o.VoicePrompt, 2) << 2));
    put(0xC9A1, static_cast<std::uint8_t>(sink.bits("KeyLock", o.KeyLock, 1) << 7
                                          | sink.bits("AutoKeyLock", o.AutoKeyLock, 1) << 6));
    put(0xC9A2, static_cast<std::uint8_t>(sink.bits("Beep", o.Beep, 1) << 7
                                          | sink.bits("EndTone", o.EndTone, 2) << 5));
    std::uint8_t gps = sink.bits("GpsOn", o.GpsOn, 1);
    put(0xC9A3, gpsOption ? static_cast<std::uint8_t>(gps << 7) : std::uint8_t{0});
    put(0xC9A4, static_cast<std::uint8_t>(sink.bits("WeatherAlertOn", o.WeatherAlertOn, 1) << 3
                                          | sink.bits("Language", o.Language, 1) << 2
                                          | sink.bits("PowerOnDisplay", o.PowerOnDisplay, 2)));
    put(0xC9A5, static_cast<std::uint8_t>(
                    sink.bits("TailElimination", o.TailElimination, 3) << 5 | sink.bits("NoaaOn", o.NoaaOn, 1) << 4
                    | sink.bits("DisplayDirection", o.DisplayDirection, 1) << 3 | sink.bits("FmOn", o.FmOn, 1) << 2));

    ProblemSink keys(problems, "Key");
    for (int i = 0; i < 6; ++i) {
        keys.setEntry(kKeyOrder[i]);
        put(kKeyBase + static_cast<std::size_t>(i), keys.byte("Keys", option.Keys[kKeyOrder[i]]));
    }

    o.PowerOnPassword.setBytes(o.PowerOnPassword.trimmedBytes());
    o.ProgramPassword.setBytes(o.ProgramPassword.trimmedBytes());
    o.PowerOnText.setBytes(o.PowerOnText.trimmedBytes());
    std::string password = o.PowerOnPassword.trimmedBytes();
    if (password.empty())
        SetNameBytes(image, kPowerOnPassword, "", 8);
    else
        StrToCommBytes(image, kPowerOnPassword, password, 8);
    StrToCommBytes(image, kProgramPassword, o.ProgramPassword.trimmedBytes(), 8);
    StrToCommBytes(image, kPowerOnText, o.PowerOnText.trimmedBytes(), 16);

    ProblemSink fmSink(problems, "FM");
    for (int i = 0; i <= 17; ++i) {
        std::size_t at = kFmBase + 2 * static_cast<std::size_t>(i);
        const FMChannel &ch = fm[i];
        if (ch.Used > 0) {
            fmSink.setEntry(i);
            double units = VbRound(ch.Freq * 100.0);
            std::uint16_t word = 0xFFFF;
            if (!(units >= 0 && units <= 65535))
                fmSink.add("Freq", DoubleToStr(ch.Freq));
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
    auto at = [&](std::size_t address) { return static_cast<Integer>(image[address]); };
    auto bits = [&](std::size_t address, int shift, int width) {
        return static_cast<Integer>(image[address] >> shift & ((1 << width) - 1));
    };
    o.WorkModeA = at(0xC980);
    o.WorkModeB = at(0xC981);
    o.ZoneA = at(0xC986);
    o.ZoneB = at(0xC987);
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
    o.NoaaOn = bits(0xC9A5, 4, 1);
    o.DisplayDirection = bits(0xC9A5, 3, 1);
    o.FmOn = bits(0xC9A5, 2, 1);
    o.NoaaChannel = o.NoaaOn == 1 ? static_cast<Integer>(at(0xC99E) + 1) : Integer{0};

    for (int i = 0; i < 6; ++i)
        option.Keys[kKeyOrder[i]] = at(kKeyBase + static_cast<std::size_t>(i));

    SetTextField(o.PowerOnPassword, rawText(image, kPowerOnPassword, 8));
    SetTextField(o.ProgramPassword, rawText(image, kProgramPassword, 8));
    SetTextField(o.PowerOnText, CommBytesToStr(image, kPowerOnText, 16));

    for (int i = 0; i <= 17; ++i) {
        std::size_t a = kFmBase + 2 * static_cast<std::size_t>(i);
        std::uint16_t word = GetWord16Le(image, a);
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
    ProblemSink sink(problems, "Scan");
    auto limit = [&](const FixedText<8> &field, std::string_view name, std::size_t address) {
        std::string text = field.trimmedBytes();
        if (text.empty() || text == "FFFFFFFF") {
            PutBcd32(image, address, 0xFFFFFFFFu);
            return;
        }
        auto units = FreqTextTo10Hz(text);
        if (!units || *units > 99999999) {
            sink.add(name, decodeText(text));
            PutBcd32(image, address, 0xFFFFFFFFu);
            return;
        }
        PutBcd32(image, address, ValueToBcd(static_cast<std::uint32_t>(*units)));
    };
    limit(scan.MaxFreq, "MaxFreq", kScanLimitsAddress);
    limit(scan.MinFreq, "MinFreq", kScanLimitsAddress + 4);

    const auto &v = scan.Values;
    std::size_t s = kScanSettingsAddress;
    image[s + 0] = sink.byte("ScanMode", v[1]);
    image[s + 1] = sink.byte("LookBackTime", v[2], 5);
    image[s + 2] = sink.byte("DropoutDelay", v[3], 1);
    image[s + 3] = sink.byte("TxDwellTime", v[4], 1);
    image[s + 5] = sink.byte("PriorityScan", v[5]);
    image[s + 4] = sink.byte("ReturnChannelType", v[6]);
    PutWord16(image, s + 6, static_cast<std::uint16_t>(v[7]));
    image[s + 8] = sink.byte("ScanRange", v[8]);
    image[s + 9] = sink.byte("StartChannel", v[9]);
    image[s + 10] = sink.byte("EndChannel", v[10]);
    image[s + 11] = sink.byte("DcsScanType", v[11]);

    for (int i = 1; i <= kRecordCount; ++i) {
        Integer add = channels[i].ScanAdd;
        if (add != 0 && add != 1)
            ProblemSink(problems, "Channel", i).add("ScanAdd", IntToStr(add));
        SetBitmapItem(image, kScanBitmapAddress, i, add == 1);
    }
}

void GetCommDataByScan(const CommImage &image, ScanInfo &scan)
{
    auto limit = [&](FixedText<8> &field, std::size_t address) {
        std::uint32_t units = 0;
        if (BcdToValue(GetBcd32(image, address), units))
            field = shortFreqText(units);
    };
    limit(scan.MaxFreq, kScanLimitsAddress);
    limit(scan.MinFreq, kScanLimitsAddress + 4);

    auto &v = scan.Values;
    std::size_t s = kScanSettingsAddress;
    v[1] = image[s + 0];
    v[2] = static_cast<Integer>(image[s + 1] - 5);
    v[3] = static_cast<Integer>(image[s + 2] - 1);
    v[4] = static_cast<Integer>(image[s + 3] - 1);
    v[6] = image[s + 4];
    v[5] = image[s + 5];
    int priority = GetWord16(image, s + 6);
    v[7] = static_cast<Integer>(priority < 65 ? priority : 0);
    v[8] = image[s + 8];
    v[9] = image[s + 9];
    v[10] = image[s + 10];
    v[11] = image[s + 11];
}
