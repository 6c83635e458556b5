/*
 * Edits the channel records in gFreData. Numbers 1 to kChannelCount are channels grouped into
 * zones of kZoneSize, and the records after them are the two VFOs. UpdateCHData is the entry point
 * for an edited cell: it maps a zone and row to a record, then creates, changes or empties that
 * record and announces the change. After a channel's InUse changes, RecountZones rebuilds the
 * per-zone counts and the total in gDocHead. gChannelBuf holds one record for copy, cut and paste.
 */
#include "core/document/Channels.h"

#include "core/document/DocFile.h"
#include "core/document/DocNotices.h"
#include "core/freq/Freq.h"
#include "core/lang/Captions.h"
#include "core/platform/VbNumber.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

bool isZone(int zone) { return zone >= 1 && zone <= kZoneCount; }
bool isChannel(int index) { return index >= 1 && index <= kChannelCount; }

// The zone index (0..9) of a channel number; -1 for the VFOs and others.
int zoneIndexOf(int number) { return isChannel(number) ? (number - 1) / kZoneSize : -1; }

// The channel number of a zone and row; 0 when they name none.
int channelNumber(int zone, int row)
{
    // Zones are numbered from 1 here. With kZoneSize 64, zone 2 row 3 is channel 67. The VFO
    // zone's two rows are the two records after the last channel.
    if (isZone(zone) && row >= 1 && row <= kZoneSize)
        return (zone - 1) * kZoneSize + row;
    if (zone == kVfoZone && row >= 1 && row <= 2)
        return kChannelCount + row;
    return 0;
}

// CInt of a value: halves to even; nullopt when it is not a number or does
// not fit an Integer.
std::optional<Integer> toInteger(const std::string &value)
{
    // A non-number and a value outside the Integer range both give nullopt, and setInteger then
    // leaves the field unchanged.
    auto n = ParseNumber(value);
    if (!n)
        return std::nullopt;
    auto v = VbRoundToIntIn(*n, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max());
    if (!v)
        return std::nullopt;
    return static_cast<Integer>(*v);
}

void setInteger(Integer &field, const std::string &value)
{
    if (auto v = toInteger(value))
        field = *v;
}

// The record emptied as the Delete command leaves it; Number and
// ScrambleFreq stay.
void emptyRecord(FreDataRecord &r)
{
    // Both frequencies get the FFFFFFFF empty mark, which SetCHField tests for.
    r.InUse = 0;
    r.Name.setBytes({}, ' ');
    r.RxFre = "FFFFFFFF";
    r.TxFre = "FFFFFFFF";
    r.RxTone = 0;
    r.TxTone = 0;
    r.Spacing = r.Power = r.Reverse = r.TalkAround = r.OptSignal = r.NR = 0;
    r.DtmfPttId = r.FiveTonePttId = r.SquelchMode = r.TxDisable = r.BusyLock = 0;
    r.ScanAdd = r.Compander = r.Scramble = 0;
    for (Integer &c : r.SigCode)
        c = 0;
    r.Emergency = 0;
    r.VfoStep = 0;
}

} // namespace

void RecountZones(int namedZone)
{
    // Only channel records are visited, so the total leaves out the VFOs. An empty zone name
    // becomes "Zone n" only for namedZone (0-based) or for every zone with kEveryZone, and only
    // when that zone has channels.
    int total = 0;
    for (int z = 0; z < kZoneCount; ++z) {
        int count = 0;
        for (int m = 1; m <= kZoneSize; ++m)
            if (gFreData[z * kZoneSize + m].InUse == 1)
                ++count;
        ZoneRec &zone = gDocHead.Zone[z];
        zone.Count = static_cast<Integer>(count);
        zone.Used = count > 0 ? 1 : 0;
        if ((z == namedZone || namedZone == kEveryZone) && count > 0 && zone.Name.isEmpty())
            zone.Name = "Zone " + IntToStr(z + 1);
        total += count;
    }
    gDocHead.ChCount = static_cast<Integer>(total);
}

void SetCHField(FreDataRecord &r, int fieldId, const std::string &value)
{
    switch (fieldId) {
    case FieldRxFre: {
        // A new RX frequency also becomes the TX frequency when TX is blank, holds the empty mark
        // or the record was unused. The record is then marked in use, and its zone is recounted
        // and named if it had no name.
        r.RxFre = GetFreTextOrMin(value);
        std::string tx = r.TxFre.trimmed();
        if (tx.empty() || tx == "FFFFFFFF" || r.InUse == 0)
            r.TxFre = r.RxFre;
        r.InUse = 1;
        RecountZones(zoneIndexOf(r.Number));
        break;
    }
    case FieldTxFre:
        // An empty TX means none: the empty mark is stored and reverse is switched off.
        if (value.empty()) {
            r.TxFre = "FFFFFFFF";
            r.Reverse = 0;
        } else {
            r.TxFre = GetFreTextOrMin(value);
        }
        break;
    case FieldName: r.Name = value; break;
    case FieldRxTone: r.RxTone = static_cast<Long>(ToneTextToCode(value)); break;
    case FieldTxTone: r.TxTone = static_cast<Long>(ToneTextToCode(value)); break;
    case FieldPowerText:
        // Texts matching items 1 to 3 of the power list give Power 0 to 2. Any other text leaves
        // Power as it was.
        for (int item = 1; item <= 3; ++item)
            if (value == StrPowerList.cur(item)) {
                r.Power = static_cast<Integer>(item - 1);
                break;
            }
        break;
    // Only an exact match with the first item sets ScanAdd; any other text clears it.
    case FieldScanAddText: r.ScanAdd = value == StrScanAddList.cur(1) ? 1 : 0; break;
    case FieldOptSignalGrid:
    case FieldOptSignal: setInteger(r.OptSignal, value); break;
    // Spacing is 0 only for the first list item, and 1 for any other text.
    case FieldSpacingText: r.Spacing = value == StrSpacingList.cur(1) ? 0 : 1; break;
    case FieldCompander:
    case FieldCompander2: setInteger(r.Compander, value); break;
    case FieldScanAdd: setInteger(r.ScanAdd, value); break;
    case FieldReverse: setInteger(r.Reverse, value); break;
    case FieldTalkAround: setInteger(r.TalkAround, value); break;
    case FieldEmergency: setInteger(r.Emergency, value); break;
    case FieldBusyLock: setInteger(r.BusyLock, value); break;
    case FieldVfoStep: setInteger(r.VfoStep, value); break;
    case FieldScramble: setInteger(r.Scramble, value); break;
    case FieldTxDisable: setInteger(r.TxDisable, value); break;
    case FieldDtmfPttIdPlain: setInteger(r.DtmfPttId, value); break;
    case FieldNR: setInteger(r.NR, value); break;
    case FieldScrambleFreq:
        // The value is clamped to 1300..4100 before rounding, so 5000 becomes 4100. A non-number
        // leaves the field unchanged.
        if (auto n = ParseNumber(value))
            r.ScrambleFreq = static_cast<Integer>(VbRoundToInt(std::clamp(*n, 1300.0, 4100.0)));
        break;
    case FieldSigCode0:
    case FieldSigCode1:
    case FieldSigCode2:
    case FieldSigCode3: setInteger(r.SigCode[fieldId - FieldSigCode0], value); break;
    case FieldSquelchMode: setInteger(r.SquelchMode, value); break;
    case FieldDtmfPttId:
        // A positive DTMF PTT ID clears the five-tone one, and the five-tone case below does the
        // reverse. A zero leaves the other field alone.
        if (auto v = toInteger(value)) {
            r.DtmfPttId = *v;
            if (*v > 0)
                r.FiveTonePttId = 0;
        }
        break;
    case FieldFiveTonePttId:
        if (auto v = toInteger(value)) {
            r.FiveTonePttId = *v;
            if (*v > 0)
                r.DtmfPttId = 0;
        }
        break;
    default: break; // 9, 11, 12, 13, 18 and unknown ids change nothing
    }
}

void UpdateCHData(int zone, int row, int fieldId, std::string &value, bool refreshGrid)
{
    // Non-empty frequencies are first passed through AdjustFreData, and the caller's string
    // receives the adjusted text.
    if ((fieldId == FieldRxFre || fieldId == FieldTxFre) && !value.empty())
        value = AdjustFreData(value, fieldId, 1);

    int number = channelNumber(zone, row);
    // A zone and row that name no record give 0, and the lookup is skipped.
    int index = number ? FindCHIndex(number) : 0;
    if (index > 0) {
        // Emptying either frequency removes the whole channel.
        if ((fieldId == FieldRxFre || fieldId == FieldTxFre) && value.empty())
            DeleteCHData(index);
        else
            SetCHField(gFreData[index], fieldId, value);
    } else if (number && fieldId == FieldRxFre && !value.empty()) {
        NewChannel(zone, row, value);
    }

    // The channel page redraws the row, the edit dialog reloads.
    AnnounceChannel(number, refreshGrid);
}

void UpdateCHData(int zone, int row, int fieldId, int value, bool refreshGrid)
{
    std::string v = IntToStr(value);
    UpdateCHData(zone, row, fieldId, v, refreshGrid);
}

void NewChannel(int zone, int row, const std::string &value)
{
    int n = channelNumber(zone, row);
    if (n == 0)
        return;
    FreDataRecord &r = gFreData[n];
    r.Number = static_cast<Integer>(n);
    r.InUse = 1;
    r.RxFre = GetFreTextOrMin(value);
    r.TxFre = GetFreTextOrMin(FormatFreText(value, 2));
    r.RxTone = 0;
    r.TxTone = 0;
    // A new channel starts with no tones, power 1, scan add 1 and spacing 1.
    r.Power = 1;
    r.ScanAdd = 1;
    r.Spacing = 1;
    RecountZones(zoneIndexOf(n));
}

void DeleteCHData(int index)
{
    // The VFO records are never removed; a channel not in use keeps its
    // hidden settings and the document stays as it was.
    if (!isChannel(index) || gFreData[index].InUse != 1)
        return;
    emptyRecord(gFreData[index]);
    RecountZones();
}

void ClearChannel(int zone, int chNo)
{
    // Unlike DeleteCHData, this empties a channel even when it is unused. The zone is only
    // range-checked, not matched against chNo.
    if (!isZone(zone) || !isChannel(chNo))
        return;
    emptyRecord(gFreData[chNo]);
    RecountZones();
}

void GetChannelToBuf(int number)
{
    // Searches every record, VFOs included, by its Number field. With no in-use match, the buffer
    // is marked unused so that a paste does nothing.
    for (int k = 1; k <= kRecordCount; ++k)
        if (gFreData[k].Number == number && gFreData[k].InUse == 1) {
            gChannelBuf = gFreData[k];
            return;
        }
    gChannelBuf.InUse = 0;
}

void CutChannelToBuf(int zone, int chNo)
{
    if (!isZone(zone) || !isChannel(chNo))
        return;
    // Only InUse is cleared, so the cut slot keeps its other fields until it is overwritten.
    gChannelBuf = gFreData[chNo];
    gFreData[chNo].InUse = 0;
    RecountZones();
}

void PasteChannelFromBuf(int zone, int chNo)
{
    if (!isZone(zone) || !isChannel(chNo) || gChannelBuf.InUse != 1)
        return;
    gFreData[chNo] = gChannelBuf;
    gFreData[chNo].Number = static_cast<Integer>(chNo);
    RecountZones();
}
