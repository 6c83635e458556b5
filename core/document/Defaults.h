#pragma once

// Defaults of a new document and the template documents of the Init folder.

#include "core/model/Records.h"

#include <string>

// Builds the untitled document "new.dat" (defaults, then a template).
void NewDocData();
// Loads Init/<model>_<band-mode index>.dat, else the header-only
// Init/TZ03_2.dat; nothing (and no message) when neither exists.
void LoadInitDataFile();

void InitChannelFlag();
void InitAllData();
void InitOptFeatures(OptFeatures &opt);
void InitKeyAssignm();
void InitScanInfo(ScanInfo &scan);
void InitFleetSyncList(FleetSyncList &list);
void InitFleetSyncSet(FleetSyncInfo &set);
void InitEmbMsg();
void InitRadioInfo();
void InitDataDefine();
void InitDTMFData();
void Init2ToneData();
void InitSignalData();
void InitModelFlag(NvdRecord &rec);

// An empty fixed text: a NUL followed by blanks.
template <std::size_t N> void SetEmptyText(FixedText<N> &t)
{
    t.setBytes(std::string_view("\0", 1), ' ');
}
