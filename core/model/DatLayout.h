/*
 * Each record's .dat byte order is written once here, as a layout(io, record) overload that hands
 * every field to io in file order. Writing and reading share the same overload, so the two cannot
 * fall out of step. Nested records and arrays go to io whole, as one call each. toDatBytes and
 * fromDatBytes wrap a whole record, running a ByteWriter or ByteReader over it.
 */
#pragma once

// The .dat form of every record, written once: layout(io, record) visits the
// fields in file order, and both ByteWriter and ByteReader walk it.

#include "core/model/Records.h"
#include "core/platform/ByteIO.h"

#include <string>
#include <string_view>

// Byte length of a DocHeadRecord in the .dat file, matching the size given with that record.
constexpr std::size_t kDatRecordLength = 10138;
// Byte length of one FreDataRecord in the .dat file.
constexpr std::size_t kDatChannelLength = 88;

// The call order is the file order; moving, adding or dropping a call shifts every later byte, and
// files written before the change then read into the wrong fields.
template <class Io> void layout(Io &io, FreDataRecord &r)
{
    // Same order as the declaration in Records.h, so Number is first and ScrambleFreq last.
    io(r.Number); io(r.InUse); io(r.RxFre); io(r.TxFre); io(r.RxTone); io(r.TxTone);
    io(r.Spacing); io(r.Power); io(r.Reverse); io(r.TalkAround); io(r.OptSignal); io(r.NR);
    io(r.DtmfPttId); io(r.FiveTonePttId); io(r.SquelchMode); io(r.TxDisable); io(r.BusyLock);
    io(r.ScanAdd); io(r.Compander); io(r.Scramble); io(r.SigCode); io(r.Emergency); io(r.Name);
    io(r.VfoStep); io(r.ScrambleFreq);
}

template <class Io> void layout(Io &io, ModelRec &r) { io(r.Name); io(r.Area); }
template <class Io> void layout(Io &io, DtmfCode &r) { io(r.Code); io(r.Len); io(r.Used); }
template <class Io> void layout(Io &io, DtmfKillCode &r) { io(r.Code); io(r.Len); }

template <class Io> void layout(Io &io, DtmfSettings &r)
{
    io(r.Codes); io(r.Bot); io(r.Eot); io(r.Kill); io(r.Stun); io(r.Ani); io(r.SendTime);
    io(r.PttIdMode); io(r.Id); io(r.Separator); io(r.GroupCode); io(r.DecodeResponse);
    io(r.FirstDigitDelay); io(r.PreSendDelay); io(r.ResetTime); io(r.PostSendDelay);
    io(r.PauseTime); io(r.SideTone);
}

template <class Io> void layout(Io &io, TwoToneEntry &r) { io(r.Empty); io(r.ToneA); io(r.ToneB); io(r.Name); }

template <class Io> void layout(Io &io, TwoToneSettings &r)
{
    io(r.Sequence); io(r.Tone); io(r.EncodeSetting5); io(r.DecodeSetting); io(r.SideTone);
    io(r.EncodeSetting1); io(r.EncodeSetting2); io(r.EncodeSetting3); io(r.EncodeSetting4);
    io(r.Entries);
}

template <class Io> void layout(Io &io, InfoCodeRec &r)
{
    io(r.Function); io(r.Response); io(r.CodeLen); io(r.Code); io(r.Name);
}

template <class Io> void layout(Io &io, ToneCodeRec &r)
{
    io(r.InUse); io(r.Aux); io(r.Standard); io(r.CodeLen); io(r.Period); io(r.Code); io(r.Name);
}

template <class Io> void layout(Io &io, FiveToneSet &r)
{
    io(r.Unused1); io(r.DecodeResponse); io(r.Standard); io(r.OwnIdLen); io(r.Period); io(r.OwnId);
    io(r.Setting5); io(r.Setting4); io(r.Setting6); io(r.Setting7);
    io(r.FirstDelay); io(r.PauseTime); io(r.DecodeTime); io(r.PauseCode); io(r.Unused2);
    io(r.SideTone); io(r.LastFunctionTone);
    // LastFunctionTone and UserToneSet are part of every FiveToneSet's bytes, even though the
    // values the special-call dialog uses live in gFiveToneExtra.
    io(r.Info); io(r.PttId); io(r.List); io(r.UserToneSet);
}

template <class Io> void layout(Io &io, AlertRec &r)
{
    io(r.Enabled); io(r.Mode); io(r.IdType); io(r.IdEntry); io(r.AlarmTime); io(r.TxTime);
    io(r.RxTime); io(r.Cycle); io(r.ChannelMode); io(r.Zone); io(r.Channel);
}

// The four signalling blocks follow one another: Dtmf, TwoTone, FiveTone, Alert.
template <class Io> void layout(Io &io, SignalRec &r) { io(r.Dtmf); io(r.TwoTone); io(r.FiveTone); io(r.Alert); }

template <class Io> void layout(Io &io, OptFeatures &r)
{
    // value(i) follows declaration order, so all 45 option Integers come first, WorkModeA to FmOn,
    // followed by the three texts.
    for (int i = 0; i < OptFeatures::IntegerCount; ++i)
        io(r.value(i));
    io(r.PowerOnPassword); io(r.ProgramPassword); io(r.PowerOnText);
}

template <class Io> void layout(Io &io, ScanInfo &r)
{
    io(r.MaxFreq); io(r.MinFreq); io(r.ScanMode); io(r.LookBackTime); io(r.DropoutDelay); io(r.TxDwellTime);
    io(r.PriorityScan); io(r.ReturnChannelType); io(r.PriorityChannel); io(r.ScanRange); io(r.StartChannel);
    io(r.EndChannel); io(r.DcsScanType);
}

template <class Io> void layout(Io &io, FleetSyncList &r)
{
    // Integers and texts alternate in the file, and the index ranges 1..6, 7..11 and 12..13 keep
    // one numbering across the splits.
    io(r.Int1to6); io(r.Text1); io(r.Int7to11); io(r.Text2); io(r.Int12to13); io(r.Texts);
}

template <class Io> void layout(Io &io, FleetSyncInfo &r)
{
    io(r.OwnFleet); io(r.OwnId); io(r.BaudRate); io(r.TxModDelay); io(r.MessageTimer); io(r.PttIdSideTone);
}

template <class Io> void layout(Io &io, NameEntry &r) { io(r.Key); io(r.Name); }
template <class Io> void layout(Io &io, PairEntry &r) { io(r.Key); io(r.Text1); io(r.Text2); io(r.Value1); io(r.Value2); }
template <class Io> void layout(Io &io, EmbMsgRec &r) { io(r.Line1); io(r.Line2); }
template <class Io> void layout(Io &io, FleetSyncIDEntry &r) { io(r.Row); io(r.Fleet); io(r.Id); }

template <class Io> void layout(Io &io, OptionRec &r)
{
    // NameCount, PairCount and FleetIdCount are written as plain values before their lists; this
    // layout passes each whole list regardless of the count.
    io(r.Opt); io(r.Keys); io(r.Scan); io(r.FleetList); io(r.FleetSet); io(r.NameCount);
    io(r.NameList); io(r.PairCount); io(r.PairList); io(r.EmbMsg); io(r.FleetIdCount);
    io(r.FleetIds);
}

template <class Io> void layout(Io &io, ZoneRec &r) { io(r.Used); io(r.Count); io(r.Name); }
template <class Io> void layout(Io &io, MdcPttIdMapEntry &r) { io(r.ListNo); io(r.PttId); }

template <class Io> void layout(Io &io, MdcParamRow &r)
{
    io(r.FlagA); io(r.FlagB); io(r.Id); io(r.Param1); io(r.Param2); io(r.Param3); io(r.Param4); io(r.Param5);
}

template <class Io> void layout(Io &io, MdcPttIdRow &r)
{
    io(r.Value1); io(r.Value2); io(r.Switch1); io(r.Switch2); io(r.Switch3); io(r.Switch4);
    io(r.Switch5); io(r.Switch6);
}

template <class Io> void layout(Io &io, MdcIdEntry &r) { io(r.Enabled); io(r.Id); io(r.AlertTone); io(r.Name); }

template <class Io> void layout(Io &io, MdcSet &r)
{
    io(r.PttIdMap); io(r.SideTone); io(r.LocalId); io(r.GroupId); io(r.SyncHeader);
    io(r.CarrierTime); io(r.CountryCode); io(r.ParamRows); io(r.PttIdRows); io(r.Ids);
}

template <class Io> void layout(Io &io, AprsPath &r) { io(r.Call); io(r.Ssid); }

template <class Io> void layout(Io &io, AprsInfo &r)
{
    io(r.MyCall); io(r.DestCall); io(r.MySsid); io(r.DestSsid); io(r.PreCarrier); io(r.PostDelay); io(r.Path);
}

template <class Io> void layout(Io &io, FMChannel &r) { io(r.Index); io(r.Used); io(r.Freq); }
template <class Io> void layout(Io &io, GpsPosRec &r)
{
    io(r.Set); io(r.LatDegree); io(r.LatMinute); io(r.LatHundredth); io(r.NorthSouth);
    io(r.LonDegree); io(r.LonMinute); io(r.LonHundredth); io(r.EastWest);
}

// EdgeStore is visited in storage order, so the first index varies fastest; for example Edge(1, 2)
// is EdgeStore[2 * 4 + 1] = EdgeStore[9].
template <class Io> void layout(Io &io, RadioBandRec &r)
{
    io(r.EdgeStore); io(r.Info1); io(r.Info2); io(r.Info3); io(r.AreaCode);
}

// The top-level record: its bytes come to kDatRecordLength, with the channels kept apart in
// FreDataRecord records.
template <class Io> void layout(Io &io, DocHeadRecord &r)
{
    io(r.ChCount); io(r.Model); io(r.Signal); io(r.Option); io(r.Zone); io(r.Mdc); io(r.Aprs);
    io(r.FM); io(r.GpsPos); io(r.ZoneSel); io(r.Band);
}

// The .NVD side file holds just the three Values.
template <class Io> void layout(Io &io, NvdRecord &r) { io(r.Values); }

// Whole records to and from their file bytes.
template <class R> std::string toDatBytes(const R &r)
{
    // The writer walks the record through its layout and collects the bytes; the buffer is moved
    // out rather than copied.
    ByteWriter w;
    w(r);
    return std::move(w.bytes());
}

// False when bytes is shorter than the record; the record is then untouched.
template <class R> bool fromDatBytes(std::string_view bytes, R &r)
{
    // Reading goes into a default-built temporary, and only after rd.ok() confirms the whole walk
    // is it copied into r, so a short buffer never leaves r half-filled.
    R tmp;
    ByteReader rd(bytes);
    rd(tmp);
    if (!rd.ok())
        return false;
    r = tmp;
    return true;
}
