#pragma once

// The document's records, field by field in declaration order. Integer is a
// signed 16-bit value, Long a signed 32-bit value, Byte an unsigned 8-bit
// value. The .dat form of every record is in DatLayout.h.

#include "core/model/VbArray.h"
#include "core/text/FixedText.h"

#include <cstdint>
#include <string>

using Integer = std::int16_t;
using Long = std::int32_t;
using Byte = std::uint8_t;

// One channel: 88 bytes in the .dat file, 48 in the radio image.
struct FreDataRecord {
    Integer Number = 0;        // 1..642 (641 VFO A, 642 VFO B)
    Integer InUse = 0;         // 1 in use, 0 empty
    FixedText<9> RxFre;        // "000.00000" MHz
    FixedText<9> TxFre;        // same form; "FFFFFFFF" = none
    Long RxTone = 0;           // tone code in the low 16 bits, 0 = none
    Long TxTone = 0;
    Integer Spacing = 0;       // 0 narrow 12.5 kHz, 1 wide 25 kHz
    Integer Power = 0;         // 0 Low, 1 Middle, 2 High
    Integer Reverse = 0;
    Integer TalkAround = 0;
    Integer OptSignal = 0;     // None, DTMF, 2TONE, 5TONE, MDC, BIIS
    Integer NR = 0;
    Integer DtmfPttId = 0;
    Integer FiveTonePttId = 0;
    Integer SquelchMode = 0;
    Integer TxDisable = 0;
    Integer BusyLock = 0;      // 0 off, 1 repeater, 2 carrier
    Integer ScanAdd = 0;       // 1 in the scan list
    Integer Compander = 0;
    Integer Scramble = 0;      // Off, 2.3K ... 2.458K, Define (uses ScrambleFreq)
    VbArray<Integer, 0, 3> SigCode; // DTMF memory, 2-tone entry, 5-tone entry, fourth choice
    Integer Emergency = 0;     // 0 none, 1..10 the emergency system
    FixedText<16> Name;
    Integer VfoStep = 0;       // position in the step list 2.5 .. 100 kHz
    Integer ScrambleFreq = 0;  // Hz, 1300..4100

    bool operator==(const FreDataRecord &) const = default;
};

struct ModelRec {
    FixedText<5> Name;         // "KEL7" and a NUL once saved
    Integer Area = 0;          // band-mode index, set when saved
    bool operator==(const ModelRec &) const = default;
};

struct DtmfCode {
    FixedText<16> Code;        // 0-9, A-D; "*" stored as E, "#" as F
    Integer Len = 0;
    Integer Used = 0;
    bool operator==(const DtmfCode &) const = default;
};

struct DtmfKillCode {
    FixedText<16> Code;
    Integer Len = 0;
    bool operator==(const DtmfKillCode &) const = default;
};

struct DtmfSettings {
    VbArray<DtmfCode, 0, 15> Codes; // memories M1..M16
    DtmfCode Bot;
    DtmfCode Eot;
    DtmfKillCode Kill;
    DtmfKillCode Stun;
    Integer Ani = 0;
    Integer SendTime = 0;      // 50, 100, 200, 300, 500 ms
    Integer PttIdMode = 0;
    FixedText<3> Id;
    Integer Separator = 0;     // 10..15
    Integer GroupCode = 0;     // 10..15, 255 none
    Integer DecodeResponse = 0;
    Integer FirstDigitDelay = 0;
    Integer PreSendDelay = 0;  // 10 ms units
    Integer ResetTime = 0;
    Integer PostSendDelay = 0; // 10 ms units
    Integer PauseTime = 0;
    Integer SideTone = 0;
    bool operator==(const DtmfSettings &) const = default;
};

struct TwoToneEntry {
    Integer Empty = 0;         // 1 = empty
    Long ToneA = 0;            // tenths of Hz
    Long ToneB = 0;
    FixedText<12> Name;
    bool operator==(const TwoToneEntry &) const = default;
};

struct TwoToneSettings {
    Byte Sequence = 0;         // A-B ... Long C
    VbArray<Long, 0, 3> Tone;  // tones A..D, tenths of Hz
    Integer EncodeSetting5 = 0;
    Integer DecodeSetting = 0;
    Integer SideTone = 0;
    Integer EncodeSetting1 = 0; // list index + 5
    Integer EncodeSetting2 = 0; // list index + 5
    Integer EncodeSetting3 = 0; // list index + 5
    Integer EncodeSetting4 = 0;
    VbArray<TwoToneEntry, 1, 16> Entries;
    bool operator==(const TwoToneSettings &) const = default;
};

struct InfoCodeRec {
    Byte Function = 0;         // decode function: none, kill, stun, revive, reset (5 known too)
    Byte Response = 0;         // decode response
    Byte CodeLen = 0;
    FixedText<12> Code;        // hexadecimal tone digits
    FixedText<7> Name;
    bool operator==(const InfoCodeRec &) const = default;
};

struct ToneCodeRec {
    Integer InUse = 0;
    Byte Aux = 0;
    Byte Standard = 0;         // one of the 14 tone standards
    Byte CodeLen = 0;
    Byte Period = 0;           // 10 ms units
    FixedText<40> Code;        // stored form with repeat tones
    FixedText<8> Name;
    bool operator==(const ToneCodeRec &) const = default;
};

struct FiveToneSet {
    Byte Unused1 = 0;
    Byte DecodeResponse = 0;
    Byte Standard = 0;         // one of the 14 tone standards
    Byte OwnIdLen = 0;
    Byte Period = 0;           // 10 ms units
    FixedText<6> OwnId;
    Byte Setting5 = 0;
    Byte Setting4 = 0;
    Byte Setting6 = 0;
    Byte Setting7 = 0;
    Integer FirstDelay = 0;    // 10 ms units
    Integer PauseTime = 0;     // list index
    Integer DecodeTime = 0;    // list index
    Integer PauseCode = 0;     // 0 none, else the tone digit 11, 12, 13 or 15
    Integer Unused2 = 0;
    Integer SideTone = 0;
    Integer LastFunctionTone = 0;      // the special-call dialog's, in gFiveToneExtra only
    VbArray<InfoCodeRec, 1, 8> Info;   // gInfoCodes
    VbArray<ToneCodeRec, 1, 2> PttId;  // gPttIdCodes: 1 begin, 2 end
    VbArray<ToneCodeRec, 1, 100> List; // gFiveToneList
    VbArray<Integer, 0, 15> UserToneSet; // tenths of Hz; used in gFiveToneExtra only
    bool operator==(const FiveToneSet &) const = default;
};

struct AlertRec {
    Byte Enabled = 0;          // 0 off, 1 on
    Byte Mode = 0;             // alarm mode 0..3; 0 uses AlarmTime only
    Byte IdType = 0;           // 0 none, 1 DTMF, 2 5-tone
    Byte IdEntry = 0;          // DTMF memory 1..16 or 5-tone row 1..100, 0 none
    Byte AlarmTime = 0;        // seconds - 1
    Byte TxTime = 0;           // seconds - 1
    Byte RxTime = 0;           // seconds - 1
    Byte Cycle = 0;            // 0 continuous, else a count
    Byte ChannelMode = 0;      // 0 assigned zone and channel, 1 current channel
    Byte Zone = 0;             // 0..9, 255 none
    Byte Channel = 0;          // 0..63 within the zone
    bool operator==(const AlertRec &) const = default;
};

struct SignalRec {
    DtmfSettings Dtmf;
    TwoToneSettings TwoTone;
    FiveToneSet FiveTone;
    VbArray<AlertRec, 0, 9> Alert; // gAlertTable
    bool operator==(const SignalRec &) const = default;
};

// 45 option Integers and three texts.
struct OptFeatures {
    Integer WorkModeA = 0;
    Integer WorkModeB = 0;
    Integer Unused2 = 0;
    Integer Unused3 = 0;
    Integer ZoneA = 0;         // zone number - 1
    Integer ZoneB = 0;
    Integer VoxOn = 0;
    Integer VoxLevel = 0;
    Integer VoxDelay = 0;
    Integer DisplayModeA = 0;
    Integer DisplayModeB = 0;
    Integer DualWatch = 0;
    Integer MainBand = 0;
    Integer Squelch = 0;
    Integer BacklightTime = 0;
    Integer BacklightLevel = 0;
    Integer AutoPowerOff = 0;
    Integer PowerSave = 0;
    Integer PowerSaveDelay = 0;
    Integer LoneWorkerOn = 0;
    Integer LoneWorkerResponse = 0;
    Integer LoneWorkerPreAlert = 0;
    Integer TotTime = 0;
    Integer TotPreAlert = 0;
    Integer GpsOn = 0;
    Integer GpsId = 0;
    Integer AprsOn = 0;
    Integer GpsTimeZone = 0;
    Integer RemoteControl = 0;
    Integer Tone1750 = 0;
    Integer WeatherAlertOn = 0; // weather-alert switch (the NOAA switch list too)
    Integer ManDown = 0;
    Integer VoicePrompt = 0;
    Integer BusyLockout = 0;
    Integer KeyLock = 0;
    Integer AutoKeyLock = 0;
    Integer Beep = 0;
    Integer EndTone = 0;
    Integer Language = 0;
    Integer PowerOnDisplay = 0;
    Integer TailElimination = 0;
    Integer NoaaChannelSet = 0; // 1 while a NOAA channel is chosen
    Integer NoaaChannel = 0;
    Integer DisplayDirection = 0;
    Integer FmOn = 0;
    FixedText<8> PowerOnPassword;
    FixedText<8> ProgramPassword;
    FixedText<16> PowerOnText;

    // The 45 Integers by position 0..44, in declaration order.
    Integer &value(int i);
    Integer value(int i) const;
    static constexpr int IntegerCount = 45;

    bool operator==(const OptFeatures &) const = default;
};

// The scan settings; each Integer is a list position of the scan page.
struct ScanInfo {
    FixedText<8> MaxFreq;      // MHz
    FixedText<8> MinFreq;
    Integer ScanMode = 0;
    Integer LookBackTime = 0;  // tenths of a second - 5
    Integer DropoutDelay = 0;  // tenths of a second - 1
    Integer TxDwellTime = 0;   // tenths of a second - 1
    Integer PriorityScan = 0;
    Integer ReturnChannelType = 0;
    Integer PriorityChannel = 0; // channel number - 1
    Integer ScanRange = 0;     // 0 all, 1 memory
    Integer StartChannel = 0;  // channel number - 1
    Integer EndChannel = 0;
    Integer DcsScanType = 0;
    bool operator==(const ScanInfo &) const = default;
};

struct FleetSyncList {
    VbArray<Integer, 1, 6> Int1to6;
    FixedText<10> Text1;
    VbArray<Integer, 7, 11> Int7to11;
    FixedText<10> Text2;
    VbArray<Integer, 12, 13> Int12to13;
    VbArray<FixedText<16>, 1, 4> Texts;
    bool operator==(const FleetSyncList &) const = default;
};

struct FleetSyncInfo {
    Integer OwnFleet = 0;      // 255 none, else the fleet - 99 (1..250)
    Long OwnId = 0;            // 0 none, else the ID - 999 (1..4000)
    Integer BaudRate = 0;      // 0 1200, 1 2400 bps
    Long TxModDelay = 0;       // ms, 0..6000
    Long MessageTimer = 0;     // 0 off, 1..300 s
    Integer PttIdSideTone = 0;
    bool operator==(const FleetSyncInfo &) const = default;
};

struct NameEntry {
    Integer Key = 0;
    FixedText<16> Name;
    bool operator==(const NameEntry &) const = default;
};

struct PairEntry {
    Integer Key = 0;
    FixedText<8> Text1;
    FixedText<8> Text2;
    Integer Value1 = 0;
    Integer Value2 = 0;
    bool operator==(const PairEntry &) const = default;
};

struct EmbMsgRec {
    FixedText<32> Line1;
    FixedText<32> Line2;
    bool operator==(const EmbMsgRec &) const = default;
};

struct FleetSyncIDEntry {
    Integer Row = 0;           // grid row 1..8
    Integer Fleet = 0;         // 0 all, else the fleet - 99 (1..250)
    Long Id = 0;               // 0 all, else the ID - 999 (1..4000)
    bool operator==(const FleetSyncIDEntry &) const = default;
};

struct OptionRec {
    OptFeatures Opt;
    VbArray<Integer, 0, 5> Keys; // key function codes, 255 none
    ScanInfo Scan;
    FleetSyncList FleetList;
    FleetSyncInfo FleetSet;
    Integer NameCount = 0;
    VbArray<NameEntry, 1, 16> NameList;
    Integer PairCount = 0;
    VbArray<PairEntry, 1, 16> PairList;
    EmbMsgRec EmbMsg;
    Integer FleetIdCount = 0;
    VbArray<FleetSyncIDEntry, 1, 8> FleetIds;
    bool operator==(const OptionRec &) const = default;
};

struct ZoneRec {
    Integer Used = 0;
    Integer Count = 0;
    FixedText<16> Name;        // empty shows as "Zone " and the number
    bool operator==(const ZoneRec &) const = default;
};

struct MdcPttIdMapEntry {
    Byte ListNo = 0;
    Byte PttId = 0;
    bool operator==(const MdcPttIdMapEntry &) const = default;
};

struct MdcParamRow {
    Byte FlagA = 0;            // bit 7 of the image row; never edited
    Byte FlagB = 0;            // bit 6; never edited
    Integer Id = 0;
    Integer Param1 = 0;        // Param1..Param4 0..255, Param5 0..11
    Integer Param2 = 0;
    Integer Param3 = 0;
    Integer Param4 = 0;
    Integer Param5 = 0;
    bool operator==(const MdcParamRow &) const = default;
};

struct MdcPttIdRow {
    Long Value1 = 0;           // 0..600, shown as 100 ms steps
    Long Value2 = 0;
    Integer Switch1 = 0;
    Integer Switch2 = 0;
    Integer Switch3 = 0;
    Integer Switch4 = 0;
    Integer Switch5 = 0;
    Integer Switch6 = 0;
    bool operator==(const MdcPttIdRow &) const = default;
};

struct MdcIdEntry {
    Integer Enabled = 0;
    Integer Id = 0;            // 0..9999
    Integer AlertTone = 0;     // 0..6
    FixedText<8> Name;
    bool operator==(const MdcIdEntry &) const = default;
};

struct MdcSet {
    VbArray<MdcPttIdMapEntry, 0, 4> PttIdMap;
    Integer SideTone = 0;
    Integer LocalId = 0;
    Integer GroupId = 0;
    Long SyncHeader = 0;       // 0..0xF000
    Long CarrierTime = 0;
    Integer CountryCode = 0;
    VbArray<MdcParamRow, 0, 4> ParamRows;
    VbArray<MdcPttIdRow, 0, 4> PttIdRows;
    VbArray<MdcIdEntry, 0, 99> Ids;
    bool operator==(const MdcSet &) const = default;
};

struct AprsPath {
    FixedText<6> Call;
    Integer Ssid = 0;
    bool operator==(const AprsPath &) const = default;
};

struct AprsInfo {
    FixedText<6> MyCall;
    FixedText<6> DestCall;
    Integer MySsid = 0;
    Integer DestSsid = 0;
    Integer PreCarrier = 0;
    Integer PostDelay = 0;
    VbArray<AprsPath, 0, 7> Path;
    bool operator==(const AprsInfo &) const = default;
};

struct FMChannel {
    Integer Index = 0;
    Integer Used = 0;
    double Freq = 0.0;         // MHz
    bool operator==(const FMChannel &) const = default;
};

// The fixed positions: three beacon settings, then eight arrays of one
// value per Fix (Fix 1 to Fix 8 in order), each complete before the next.
struct GpsPosRec {
    VbArray<Integer, 0, 2> Set;
    VbArray<Integer, 0, 7> LatDegree;
    VbArray<Integer, 0, 7> LatMinute;
    VbArray<Integer, 0, 7> LatHundredth;
    VbArray<Integer, 0, 7> NorthSouth;
    VbArray<Integer, 0, 7> LonDegree;
    VbArray<Integer, 0, 7> LonMinute;
    VbArray<Integer, 0, 7> LonHundredth;
    VbArray<Integer, 0, 7> EastWest;
    bool operator==(const GpsPosRec &) const = default;
};

struct RadioBandRec {
    // Edge(i, j): stored with the first index varying fastest.
    VbArray<FixedText<8>, 0, 15> EdgeStore;
    FixedText<8> &Edge(int i, int j) { return EdgeStore[j * 4 + i]; }
    const FixedText<8> &Edge(int i, int j) const { return EdgeStore[j * 4 + i]; }
    FixedText<8> Info1;
    FixedText<8> Info2;
    FixedText<16> Info3;
    Integer AreaCode = 0;      // gAreaCode
    bool operator==(const RadioBandRec &) const = default;
};

// Every non-channel setting: 10,138 bytes in the .dat file.
struct DocHeadRecord {
    Integer ChCount = 0;
    ModelRec Model;
    SignalRec Signal;
    OptionRec Option;
    VbArray<ZoneRec, 0, 9> Zone; // gZoneList
    MdcSet Mdc;
    AprsInfo Aprs;
    VbArray<FMChannel, 0, 17> FM;
    GpsPosRec GpsPos;           // gGpsPosData
    Integer ZoneSel = 0;
    RadioBandRec Band;
    bool operator==(const DocHeadRecord &) const = default;
};

// The .NVD side-file record.
struct NvdRecord {
    VbArray<Integer, 0, 2> Values;
    bool operator==(const NvdRecord &) const = default;
};

// Factory test values (.ted side file).
using TestValues = VbArray<Integer, 0, 15>;

// Radio information (not part of the document file).
struct RadioInfoRec {
    Integer Kind = 3;
    FixedText<16> Serial;
    FixedText<16> Date1;
    FixedText<16> Date2;
    FixedText<96> Text96;
    std::string Version = "V2.00";
    std::string Model = "KEL7";
    std::string Third;
    FixedText<8> Text8;
    FixedText<4> Text4;
    VbArray<FixedText<16>, 0, 3> Texts;
    bool operator==(const RadioInfoRec &) const = default;
};

// The Setting.ini record: three Integers.
struct SettingIniRec {
    VbArray<Integer, 0, 2> Values;
    bool operator==(const SettingIniRec &) const = default;
};
