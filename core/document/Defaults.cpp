/*
 * Builds a new document in the globals. NewDocData resets the channel flags and edit-page state,
 * fills each header settings record with fixed defaults through the Init functions, stamps the
 * radio info with the current date and clears the side record. LoadInitDataFile then lays a
 * template from the Init folder over those defaults, so its values win wherever it loads. Only
 * after that is the edit copy copied to the file copy, which makes the fresh document compare as
 * unmodified. Pages are then told the whole document changed.
 */
#include "core/document/Defaults.h"

#include "core/document/DocNotices.h"
#include "core/document/DocFile.h"
#include "core/freq/Freq.h"
#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Clock.h"
#include "core/platform/VbNumber.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

// Only the InUse flag of each record is cleared; numbers, frequencies and the other fields keep
// what they held.
void InitChannelFlag()
{
    for (int k = 1; k <= kRecordCount; ++k)
        gFreData[k].InUse = 0;
    gDocHead.ChCount = 0;
    gSkipRowSync = 0;
    gCHEditOpen = 0;
    gCHPageOpen = 0;
    gCurRow = 1;
}

void InitOptFeatures(OptFeatures &opt)
{
    for (int i = 0; i < OptFeatures::IntegerCount; ++i)
        opt.value(i) = 0;
    SetEmptyText(opt.PowerOnPassword);
    SetEmptyText(opt.ProgramPassword);
    opt.PowerOnText = "Welcome";
}

// Only key slots 0, 1, 3 and 4 get defaults; slot 2 keeps whatever it held.
void InitKeyAssignm()
{
    auto &keys = gDocHead.Option.Keys;
    keys[0] = 255;
    keys[1] = 1;
    keys[3] = 255;
    keys[4] = 255;
}

void InitScanInfo(ScanInfo &scan)
{
    scan.LookBackTime = 2;
    scan.DropoutDelay = 3;
    scan.TxDwellTime = 3;
    scan.PriorityScan = 0;
    scan.ReturnChannelType = 1;
}

void InitFleetSyncList(FleetSyncList &list)
{
    // Int1to6 is indexed 1..6, so entry i takes first[i - 1]: entry 1 gets 1 and entry 3 gets 10.
    const Integer first[] = {1, 0, 10, 0, 0, 1};
    for (int i = 1; i <= 6; ++i)
        list.Int1to6[i] = first[i - 1];
    list.Text1 = "000";
    // Int7to11 likewise starts at 7: entry 7 takes second[0], 255, and entry 8 takes 10.
    const Integer second[] = {255, 10, 0, 0, 0};
    for (int i = 7; i <= 11; ++i)
        list.Int7to11[i] = second[i - 7];
    SetEmptyText(list.Text2);
    list.Int12to13[12] = 0;
    list.Int12to13[13] = 0;
    for (auto &t : list.Texts)
        SetEmptyText(t);
}

void InitFleetSyncSet(FleetSyncInfo &set)
{
    set.OwnFleet = 255;
    set.OwnId = 0;
    set.BaudRate = 0;
    set.TxModDelay = 400;
    set.MessageTimer = 10;
    set.PttIdSideTone = 1;
}

void InitEmbMsg()
{
    SetEmptyText(gDocHead.Option.EmbMsg.Line1);
    SetEmptyText(gDocHead.Option.EmbMsg.Line2);
}

// Besides the option helpers, this marks every FM channel unused, sets the APRS calls to "0",
// selects zone 0 and value-initializes the MDC tables.
void InitAllData()
{
    OptionRec &o = gDocHead.Option;
    InitOptFeatures(o.Opt);
    InitKeyAssignm();
    InitScanInfo(o.Scan);
    InitFleetSyncList(o.FleetList);
    InitFleetSyncSet(o.FleetSet);
    o.FleetIdCount = 0;
    InitEmbMsg();
    for (FMChannel &fm : gDocHead.FM)
        fm.Used = 0;
    AprsInfo &a = gDocHead.Aprs;
    for (AprsPath &p : a.Path) {
        p.Call = "0";
        p.Ssid = 0;
    }
    a.MyCall = "0";
    a.DestCall = "0";
    a.MySsid = a.DestSsid = a.PreCarrier = a.PostDelay = 0;
    gDocHead.ZoneSel = 0;
    MdcSet &m = gDocHead.Mdc;
    for (auto &e : m.PttIdMap)
        e = MdcPttIdMapEntry{};
    m.SideTone = m.LocalId = m.GroupId = 0;
    m.SyncHeader = 0;
    m.CarrierTime = 0;
    m.CountryCode = 0;
    for (auto &r : m.ParamRows)
        r = MdcParamRow{};
    for (auto &r : m.PttIdRows)
        r = MdcPttIdRow{};
    for (MdcIdEntry &e : m.Ids) {
        e.Enabled = e.Id = e.AlertTone = 0;
        SetEmptyText(e.Name);
    }
}

void InitRadioInfo()
{
    const LocalTime now = Now();
    // Both dates carry a trailing NUL after the short date text.
    const std::string dateNul = ShortDate(now) + std::string(1, '\0');
    RadioInfoRec &r = gRadioInfo;
    r.Kind = 3;
    r.Serial = DateStamp(now) + "00000001";
    r.Date1 = dateNul;
    r.Date2 = dateNul;
    SetEmptyText(r.Text96);
    r.Version = "V2.00";
    r.Model = "KEL7";
    r.Third.clear();
    // The month padded to two digits leads this text, so March gives "03-1-E-1".
    r.Text8 = Format(now.month, "00") + "-1-E-1";
    r.Text4 = "001A";
    SetEmptyText(r.Texts[0]);
    r.Texts[1] = dateNul;
    r.Texts[2] = dateNul;
    SetEmptyText(r.Texts[3]);
}

void InitDTMFData()
{
    DtmfSettings &d = gDocHead.Signal.Dtmf;
    d.Ani = 0;
    d.SendTime = 1;
    d.PttIdMode = 3;
    d.Id = "000";
    d.Separator = 14;
    d.GroupCode = 10;
    d.DecodeResponse = 0;
    d.FirstDigitDelay = 20;
    d.PreSendDelay = 20;
    d.ResetTime = 0;
    d.PostSendDelay = 20;
    d.PauseTime = 10;
    d.SideTone = 0;
    for (DtmfCode *c : {&d.Bot, &d.Eot}) {
        SetEmptyText(c->Code);
        c->Len = 0;
    }
    for (DtmfKillCode *c : {&d.Kill, &d.Stun}) {
        SetEmptyText(c->Code);
        c->Len = 0;
    }
    for (DtmfCode &c : d.Codes) {
        SetEmptyText(c.Code);
        c.Len = 0;
        c.Used = 0;
    }
}

void Init2ToneData()
{
    TwoToneSettings &t = gDocHead.Signal.TwoTone;
    t.Sequence = 0;
    t.Tone[0] = 3217;
    t.Tone[1] = 9281;
    t.Tone[2] = 6265;
    t.Tone[3] = 20438;
    t.EncodeSetting5 = 0;
    t.DecodeSetting = 0;
    t.SideTone = 0;
    t.EncodeSetting1 = 5;
    t.EncodeSetting2 = 5;
    t.EncodeSetting3 = 10;
    t.EncodeSetting4 = 0;
}

void InitSignalData()
{
    TwoToneSettings &t = gDocHead.Signal.TwoTone;
    // Entry 1 is the only two-tone entry in use and holds the same pair as Tone[0] and Tone[1]
    // from Init2ToneData; entries 2..16 are marked empty with zero tones.
    t.Entries[1].Empty = 0;
    t.Entries[1].ToneA = 3217;
    t.Entries[1].ToneB = 9281;
    for (int i = 2; i <= 16; ++i) {
        t.Entries[i].Empty = 1;
        t.Entries[i].ToneA = 0;
        t.Entries[i].ToneB = 0;
    }

    FiveToneSet &f = gDocHead.Signal.FiveTone;
    f.Unused1 = f.DecodeResponse = f.Standard = 0;
    f.OwnIdLen = 0;
    f.Period = 7;
    SetEmptyText(f.OwnId);
    f.Setting5 = 0;
    f.Setting4 = 20;
    f.Setting6 = 20;
    f.Setting7 = 10;
    f.FirstDelay = 20;
    f.PauseTime = 20;
    f.PauseCode = 0;
    f.SideTone = 0;
    f.LastFunctionTone = 13;
    for (InfoCodeRec &i : f.Info) {
        i.Function = i.Response = i.CodeLen = 0;
        SetEmptyText(i.Code);
    }
    for (ToneCodeRec &c : f.List) {
        c.InUse = 1;
        c.Aux = 0;
        c.Standard = 0;
        c.CodeLen = 0;
        c.Period = 7;
        // Unlike SetEmptyText, this fills the code with blanks only, with no leading NUL, while
        // the entry stays marked in use.
        c.Code.setBytes({}, ' ');
    }
}

void InitDataDefine()
{
    // InitSignalData writes the Entries of the same two-tone record that Init2ToneData fills; they
    // set different fields, so neither undoes the other.
    InitDTMFData();
    Init2ToneData();
    InitSignalData();
}

void InitModelFlag(NvdRecord &rec)
{
    rec = NvdRecord{};
}

void LoadInitDataFile()
{
    // The band-mode index of the current band text picks the template; index 2 reads
    // Init/<model>_2.dat. The full template wins, the header-only one is tried only when the full
    // one is absent, and a filesystem error counts as absent.
    const int mode = SetBandModeLimits(gBandText);
    const AppPaths &paths = AppPaths::instance();
    const fs::path full = paths.dataFile("Init/" + gPCModel + "_" + IntToStr(mode) + ".dat");
    const fs::path headOnly = paths.dataFile("Init/TZ03_2.dat");
    std::error_code ec;
    bool loaded = false;
    if (fs::exists(full, ec))
        loaded = LoadDocFileNoCheck(full.string());
    else if (fs::exists(headOnly, ec))
        loaded = LoadDocHeadFile(headOnly.string());
    // Loading ends in CopyFileToDoc, which derives the band text from gAreaCode; setting both
    // again and reapplying the band mode keeps the band that was asked for.
    if (loaded) {
        // The document belongs to the band that was asked for.
        gAreaCode = static_cast<Integer>(mode);
        gBandText = GetBandModeName(mode);
        ApplyBandMode();
    }
}

void NewDocData()
{
    gIsNewDoc = 1;
    gDocFileName = "new.dat";
    gCommMode = gReadStep = gWriteStep = 0;
    // Defaults go in before the template, so a loaded template overrides them.
    InitChannelFlag();
    InitAllData();
    InitRadioInfo();
    InitDataDefine();
    InitModelFlag(gNvdData);
    LoadInitDataFile();
    // The file copy is taken after the template, so IsDocSame finds no difference until the user
    // edits.
    gFileDocHead = gDocHead;
    gFileFreData = gFreData;
    // Side records too, so a new document never counts as modified.
    gFileNvdData = gNvdData;
    if (gTestMode)
        gTestDataDoc = gTestData;
    AnnounceWholeDocument();
}
