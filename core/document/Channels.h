#pragma once

// Channel table operations: one field of one channel, new and removed
// channels, the one-record channel clipboard and the zone counts.
// Record k always holds channel k; zone Count/Used and ChCount are
// recounted from the InUse flags after every change of a channel's
// existence. Zone 11 is the VFO page: it has no zone record.

#include "core/model/Globals.h"

#include <string>

// Channel field ids: the grid's columns 1..10 and the channel edit
// dialog's ids. Ids 9, 11, 12, 13 and 18 write nothing.
enum ChField : int {
    FieldRxFre = 1, FieldTxFre = 2, FieldName = 3, FieldRxTone = 4, FieldTxTone = 5,
    FieldPowerText = 6,       // an item of StrPowerList
    FieldScanAddText = 7,     // item 1 of StrScanAddList adds
    FieldOptSignalGrid = 8,
    FieldSpacingText = 10,    // item 1 of StrSpacingList is narrow
    FieldCompander = 14, FieldScanAdd = 15, FieldReverse = 16, FieldTalkAround = 17,
    FieldEmergency = 19, FieldBusyLock = 20, FieldVfoStep = 21,
    FieldScramble = 22,       // the dialog's scramble list position
    FieldCompander2 = 23, FieldTxDisable = 24, FieldDtmfPttIdPlain = 25, FieldNR = 26,
    FieldScrambleFreq = 27,   // Hz, kept within 1300..4100
    FieldOptSignal = 200,     // the dialog's optional-signalling list position
    FieldSigCode0 = 201, FieldSigCode1 = 202, FieldSigCode2 = 203, FieldSigCode3 = 204,
    FieldSquelchMode = 205,
    FieldDtmfPttId = 206,     // a DTMF PTT ID turns the 5-tone one off
    FieldFiveTonePttId = 207, // and the other way round
};

// Applies one edited value to channel (zone - 1) * 64 + row and announces
// the channel (AnnounceChannel; redrawRow = refreshGrid), changed or not.
// For ids 1 and 2 value becomes the checked frequency text. For
// FieldScramble and FieldOptSignal the caller passes the position of the
// channel edit dialog's scramble or optional-signalling list.
void UpdateCHData(int zone, int row, int fieldId, std::string &value, bool refreshGrid);
void UpdateCHData(int zone, int row, int fieldId, int value, bool refreshGrid);

// Writes one field of a record.
void SetCHField(FreDataRecord &record, int fieldId, const std::string &value);

void NewChannel(int zone, int row, const std::string &value);
// Empties the channel in record index in place (channels 1..640); a
// record not in use is left as it is.
void DeleteCHData(int index);
void ClearChannel(int zone, int chNo);

void GetChannelToBuf(int number);
void CutChannelToBuf(int zone, int chNo);
void PasteChannelFromBuf(int zone, int chNo);

// Zone Count/Used of all ten zones and ChCount from the InUse flags of
// channels 1..640. Only the zone of the channel being stored (namedZone,
// 0..9; kEveryZone for all) is named "Zone n", when it is used and has no
// name; the names of the other zones stay as they are, empty ones too.
inline constexpr int kEveryZone = -2;
void RecountZones(int namedZone = -1);
