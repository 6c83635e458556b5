/*
 * Pins the byte layout of the records. toDatBytes must give a fixed size for each record type,
 * each field must start at a set offset, numbers are stored low byte first, and fromDatBytes must
 * read back what toDatBytes wrote. Offsets are found by changing one field and looking for the
 * first byte that differs, so a field added, removed or resized shifts the expected numbers after
 * it. The last tests check that gAreaCode shares storage with the band record's area code, and
 * that option integers can be reached by position.
 */
#include "core/model/DatLayout.h"
#include "core/model/Globals.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// Writes a marker into one field, serialises the record and returns the
// offset where the marker lands.
template <class R, class Set>
std::size_t offsetOf(Set set)
{
    // The record starts default-constructed, so the marker must differ from the field's default in
    // its first byte: the integer 1 does so in a little-endian field, and "1" does so in a text
    // field.
    R r;
    std::string before = toDatBytes(r);
    set(r);
    std::string after = toDatBytes(r);
    // Serialisation has a fixed size whatever the values, so the two strings compare position by
    // position.
    EXPECT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        if (before[i] != after[i])
            return i;
    // npos means the setter changed no byte, which then fails the comparison with the expected
    // offset.
    return std::string::npos;
}
} // namespace

TEST(DatLayout, RecordSizes)
{
    // With Band.AreaCode at 10136, the header's last two bytes belong to it; likewise ScrambleFreq
    // at 86 takes the channel record's last two bytes.
    EXPECT_EQ(toDatBytes(DocHeadRecord{}).size(), 10138u);
    EXPECT_EQ(toDatBytes(FreDataRecord{}).size(), 88u);
    EXPECT_EQ(toDatBytes(NvdRecord{}).size(), 6u);
    EXPECT_EQ(toDatBytes(DtmfSettings{}).size(), 423u);
    EXPECT_EQ(toDatBytes(TwoToneSettings{}).size(), 383u);
    EXPECT_EQ(toDatBytes(FiveToneSet{}).size(), 5745u);
    EXPECT_EQ(toDatBytes(MdcSet{}).size(), 1596u);
    EXPECT_EQ(toDatBytes(GpsPosRec{}).size(), 134u);
}

TEST(DatLayout, HeaderFieldOffsets)
{
    using H = DocHeadRecord;
    struct Case { const char *field; std::size_t offset; std::size_t got; };
    // Entries marked at index 1 or 2 fix the size of the entries before them as well as the start
    // of the array. Band.Edge steps 8 bytes in its first index (9976 to 9984) and 32 in its second
    // (9976 to 10008), so four first-index entries make one second-index row.
    const Case cases[] = {
        {"ChCount", 0, offsetOf<H>([](H &h) { h.ChCount = 1; })},
        {"Model.Name", 2, offsetOf<H>([](H &h) { h.Model.Name = "K"; })},
        {"Model.Area", 7, offsetOf<H>([](H &h) { h.Model.Area = 1; })},
        {"Dtmf.Bot", 329, offsetOf<H>([](H &h) { h.Signal.Dtmf.Bot.Code = "1"; })},
        {"Dtmf.Id", 411, offsetOf<H>([](H &h) { h.Signal.Dtmf.Id = "1"; })},
        {"Dtmf.SideTone", 430, offsetOf<H>([](H &h) { h.Signal.Dtmf.SideTone = 1; })},
        {"TwoTone", 432, offsetOf<H>([](H &h) { h.Signal.TwoTone.Sequence = 1; })},
        {"TwoTone.Entries", 463, offsetOf<H>([](H &h) { h.Signal.TwoTone.Entries[1].Empty = 1; })},
        {"FiveTone", 815, offsetOf<H>([](H &h) { h.Signal.FiveTone.Unused1 = 1; })},
        {"FiveTone.LastFunctionTone", 842, offsetOf<H>([](H &h) { h.Signal.FiveTone.LastFunctionTone = 1; })},
        {"FiveTone.Info", 844, offsetOf<H>([](H &h) { h.Signal.FiveTone.Info[1].Function = 1; })},
        {"FiveTone.PttId2", 1074, offsetOf<H>([](H &h) { h.Signal.FiveTone.PttId[2].InUse = 1; })},
        {"FiveTone.List", 1128, offsetOf<H>([](H &h) { h.Signal.FiveTone.List[1].InUse = 1; })},
        {"FiveTone.UserToneSet", 6528, offsetOf<H>([](H &h) { h.Signal.FiveTone.UserToneSet[0] = 1; })},
        {"Alert", 6560, offsetOf<H>([](H &h) { h.Signal.Alert[0].Enabled = 1; })},
        {"Opt", 6670, offsetOf<H>([](H &h) { h.Option.Opt.WorkModeA = 1; })},
        {"Opt.WeatherAlertOn", 6730, offsetOf<H>([](H &h) { h.Option.Opt.WeatherAlertOn = 1; })},
        {"Opt.NoaaChannelSet", 6752, offsetOf<H>([](H &h) { h.Option.Opt.NoaaChannelSet = 1; })},
        {"Opt.PowerOnPassword", 6760, offsetOf<H>([](H &h) { h.Option.Opt.PowerOnPassword = "1"; })},
        {"Opt.PowerOnText", 6776, offsetOf<H>([](H &h) { h.Option.Opt.PowerOnText = "1"; })},
        {"Keys", 6792, offsetOf<H>([](H &h) { h.Option.Keys[0] = 1; })},
        {"Scan.ScanMode", 6820, offsetOf<H>([](H &h) { h.Option.Scan.ScanMode = 1; })},
        {"Scan.ReturnChannelType", 6830, offsetOf<H>([](H &h) { h.Option.Scan.ReturnChannelType = 1; })},
        {"Scan.DcsScanType", 6840, offsetOf<H>([](H &h) { h.Option.Scan.DcsScanType = 1; })},
        {"FleetList.Text1", 6854, offsetOf<H>([](H &h) { h.Option.FleetList.Text1 = "1"; })},
        {"FleetList.Texts", 6888, offsetOf<H>([](H &h) { h.Option.FleetList.Texts[1] = "1"; })},
        {"FleetSet.PttIdSideTone", 6968, offsetOf<H>([](H &h) { h.Option.FleetSet.PttIdSideTone = 1; })},
        {"NameList", 6972, offsetOf<H>([](H &h) { h.Option.NameList[1].Key = 1; })},
        {"PairList", 7262, offsetOf<H>([](H &h) { h.Option.PairList[1].Key = 1; })},
        {"EmbMsg.Line2", 7646, offsetOf<H>([](H &h) { h.Option.EmbMsg.Line2 = "1"; })},
        {"FleetIds", 7680, offsetOf<H>([](H &h) { h.Option.FleetIds[1].Row = 1; })},
        {"Zone", 7744, offsetOf<H>([](H &h) { h.Zone[0].Used = 1; })},
        {"Mdc", 7944, offsetOf<H>([](H &h) { h.Mdc.PttIdMap[0].ListNo = 1; })},
        {"Mdc.SyncHeader", 7960, offsetOf<H>([](H &h) { h.Mdc.SyncHeader = 1; })},
        {"Mdc.CountryCode", 7968, offsetOf<H>([](H &h) { h.Mdc.CountryCode = 1; })},
        {"Mdc.ParamRows", 7970, offsetOf<H>([](H &h) { h.Mdc.ParamRows[0].FlagA = 1; })},
        {"Mdc.PttIdRows", 8040, offsetOf<H>([](H &h) { h.Mdc.PttIdRows[0].Value1 = 1; })},
        {"Mdc.Ids", 8140, offsetOf<H>([](H &h) { h.Mdc.Ids[0].Enabled = 1; })},
        {"Aprs", 9540, offsetOf<H>([](H &h) { h.Aprs.MyCall = "1"; })},
        {"Aprs.Path", 9560, offsetOf<H>([](H &h) { h.Aprs.Path[0].Call = "1"; })},
        {"FM", 9624, offsetOf<H>([](H &h) { h.FM[0].Index = 1; })},
        {"GpsPos", 9840, offsetOf<H>([](H &h) { h.GpsPos.Set[0] = 1; })},
        {"ZoneSel", 9974, offsetOf<H>([](H &h) { h.ZoneSel = 1; })},
        {"Band.Edge(0,0)", 9976, offsetOf<H>([](H &h) { h.Band.Edge(0, 0) = "1"; })},
        {"Band.Edge(1,0)", 9984, offsetOf<H>([](H &h) { h.Band.Edge(1, 0) = "1"; })},
        {"Band.Edge(0,1)", 10008, offsetOf<H>([](H &h) { h.Band.Edge(0, 1) = "1"; })},
        {"Band.Info1", 10104, offsetOf<H>([](H &h) { h.Band.Info1 = "1"; })},
        {"Band.Info3", 10120, offsetOf<H>([](H &h) { h.Band.Info3 = "1"; })},
        {"Band.AreaCode", 10136, offsetOf<H>([](H &h) { h.Band.AreaCode = 1; })},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.got, c.offset) << c.field;
}

TEST(DatLayout, ChannelFieldOffsets)
{
    using C = FreDataRecord;
    struct Case { const char *field; std::size_t offset; std::size_t got; };
    // RxFre at 4 and TxFre at 13 make a 9-byte text field, and RxTone at 22 and TxTone at 26 make
    // a 4-byte number field.
    const Case cases[] = {
        {"InUse", 2, offsetOf<C>([](C &c) { c.InUse = 1; })},
        {"RxFre", 4, offsetOf<C>([](C &c) { c.RxFre = "1"; })},
        {"TxFre", 13, offsetOf<C>([](C &c) { c.TxFre = "1"; })},
        {"RxTone", 22, offsetOf<C>([](C &c) { c.RxTone = 1; })},
        {"TxTone", 26, offsetOf<C>([](C &c) { c.TxTone = 1; })},
        {"Spacing", 30, offsetOf<C>([](C &c) { c.Spacing = 1; })},
        {"TxDisable", 48, offsetOf<C>([](C &c) { c.TxDisable = 1; })},
        {"Scramble", 56, offsetOf<C>([](C &c) { c.Scramble = 1; })},
        {"SigCode(3)", 64, offsetOf<C>([](C &c) { c.SigCode[3] = 1; })},
        {"Emergency", 66, offsetOf<C>([](C &c) { c.Emergency = 1; })},
        {"Name", 68, offsetOf<C>([](C &c) { c.Name = "1"; })},
        {"VfoStep", 84, offsetOf<C>([](C &c) { c.VfoStep = 1; })},
        {"ScrambleFreq", 86, offsetOf<C>([](C &c) { c.ScrambleFreq = 1; })},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.got, c.offset) << c.field;
}

TEST(DatLayout, LittleEndianBytesAndRoundTrip)
{
    FreDataRecord c;
    // Number sits at offset 0 in two bytes, so 0x0102 serialises low byte first as 02 01.
    c.Number = 0x0102;
    // RxTone 0x8023 fills four bytes at offset 22, low byte first, with two zero bytes on top.
    c.RxTone = 0x8023;
    c.RxFre = "145.50000";
    c.Name = "Repeater";
    std::string bytes = toDatBytes(c);
    EXPECT_EQ(bytes.substr(0, 2), std::string("\x02\x01", 2));
    EXPECT_EQ(bytes.substr(22, 4), std::string("\x23\x80\x00\x00", 4));
    // Text fields hold their characters as given; "145.50000" fills the 9-byte RxFre field
    // exactly.
    EXPECT_EQ(bytes.substr(4, 9), "145.50000");
    FreDataRecord back;
    ASSERT_TRUE(fromDatBytes(bytes, back));
    // The comparison covers the whole record, so the round trip must restore every field.
    EXPECT_EQ(back, c);

    DocHeadRecord h;
    // A double, a negative tone and a band edge at (3,2) bring other field kinds into the header
    // round trip.
    h.FM[3].Freq = 98.7;
    h.Signal.TwoTone.Tone[2] = -5;
    h.Band.Edge(3, 2) = "40000000";
    DocHeadRecord hb;
    ASSERT_TRUE(fromDatBytes(toDatBytes(h), hb));
    EXPECT_EQ(hb, h);
}

TEST(DatLayout, ShortInputIsReportedAndLeavesTheRecord)
{
    FreDataRecord c;
    c.Number = 7;
    // 87 bytes are one short of the 88-byte channel record, so fromDatBytes returns false and
    // leaves the record alone, and Number keeps 7.
    EXPECT_FALSE(fromDatBytes(std::string(87, '\x01'), c));
    EXPECT_EQ(c.Number, 7);
}

TEST(Globals, AreaCodeIsTheBandRecordField)
{
    // The link works in both directions, and the test leaves both at 0.
    gDocHead.Band.AreaCode = 3;
    EXPECT_EQ(gAreaCode, 3);
    gAreaCode = 0;
    EXPECT_EQ(gDocHead.Band.AreaCode, 0);
}

TEST(Records, OptionIntegersByPosition)
{
    OptFeatures o;
    // value(i) reaches the option integers in field order: 0 is WorkModeA, 42 is NoaaChannel and
    // 44 is FmOn.
    o.value(0) = 5;
    o.value(44) = 7;
    EXPECT_EQ(o.WorkModeA, 5);
    EXPECT_EQ(o.FmOn, 7);
    EXPECT_EQ(o.value(42), o.NoaaChannel);
}
