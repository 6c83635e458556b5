#pragma once

// The program's global state: the open document (edit and file copies) and
// the values several parts of the program share. Names follow the records.

#include "core/model/Records.h"

#include <string>

// Channel table: index 1..640 channels (zone z, channel n at (z-1)*64+n),
// 641 VFO A, 642 VFO B.
constexpr int kChannelCount = 640;
constexpr int kRecordCount = 642;
constexpr int kVfoA = 641;
constexpr int kVfoB = 642;
constexpr int kZoneCount = 10;
constexpr int kZoneSize = 64;
constexpr int kVfoZone = 11; // gCurZone of the VFO page

using ChannelTable = VbArray<FreDataRecord, 1, kRecordCount>;

extern DocHeadRecord gDocHead;
extern DocHeadRecord gFileDocHead;
extern ChannelTable gFreData;
extern ChannelTable gFileFreData;
extern NvdRecord gNvdData;
extern NvdRecord gFileNvdData;
extern TestValues gTestData;
extern TestValues gTestDataDoc;
extern int gTestMode;
extern FreDataRecord gChannelBuf;
extern int gChannelBufFull;
extern std::string gDocFileName;
extern int gIsNewDoc;
extern int gNoRangeMsg;
extern Integer &gAreaCode; // gDocHead.Band.AreaCode
extern int gAreaFlag;
extern std::string gModelName;
extern std::string gPCModel;
extern std::string gRadioModel;
extern std::string gVersion;
extern std::string gBandText;
extern int gLanguage;
extern int gLastLanguage;
extern int gStartLanguage;
extern std::string gLangIni;
extern std::string gLangIniPath;
extern std::string gLocaleCode;
extern int gOSMajor;
extern int gIsVista;
extern std::string gComPort; // serial device path on this platform
extern int gExtend;
extern int gHandshaking;
extern int gStopBit;
extern long gCommHandle;
extern int gIsFirstRun;
extern SettingIniRec gSettingIni;
extern int gHelpOn;
extern int gMulWriteOn;
extern int gNoInitFile;
extern int gCurZone;
extern int gCurZoneIndex;
extern int gCurRow;
extern int gEditRow;
extern int gEditCol;
extern int gCHPageOpen;
extern int gCHEditOpen;
extern int gSkipRowSync;
extern double gRxFreMin[4];
extern double gRxFreMax[4];
extern double gTxFreMin[4];
extern double gTxFreMax[4];
extern int gGpsOption;
extern int gCommMode;
extern int gReadStep;
extern int gWriteStep;
extern RadioInfoRec gRadioInfo;
extern Byte gBatchFun[20];
extern int gTfmFormOpen;
// Target of the 5-tone special-call dialog: 0 the call list, 1 the PTT-ID
// code at the beginning, 2 the one at the end.
extern int gSpecialCallMode;
// A 5-tone record beside the document, never saved, loaded, copied or
// encoded: LastFunctionTone is the special-call dialog's last function
// tone, UserToneSet the user tone set. All zero at start.
extern FiveToneSet gFiveToneExtra;

// Zone table inside the edit copy.
inline VbArray<ZoneRec, 0, 9> &gZoneList() { return gDocHead.Zone; }
