/*
 * Recomputes each zone's channel count and used flag from the channels in use, then names every
 * zone that has channels.
 */
#include "shell/NewDoc.h"

#include "core/model/Globals.h"

#include <string>

void NormalizeNewDocZones()
{
    for (int z = 0; z < kZoneCount; ++z) {
        gDocHead.Zone[z].Count = 0;
        gDocHead.Zone[z].Used = 0;
    }
    // Channels are numbered from 1, so channel n falls in zone (n - 1) / kZoneSize: channels 1 to
    // kZoneSize go to zone 0.
    for (int n = 1; n <= kChannelCount; ++n)
        if (gFreData[n].InUse > 0)
            ++gDocHead.Zone[(n - 1) / kZoneSize].Count;
    for (int z = 0; z < kZoneCount; ++z) {
        ZoneRec &zone = gDocHead.Zone[z];
        if (zone.Count <= 0)
            continue;
        zone.Used = 1;
        const std::string name = zone.Name.trimmed();
        if (name.empty())
            zone.Name = "Zone " + std::to_string(z + 1);
        else
            zone.Name = name;
    }
}
