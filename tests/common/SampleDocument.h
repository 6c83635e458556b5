#pragma once

// A document that encodes without problems and touches every region of the
// image frame: most channels in use (some without a TX frequency), tones,
// powers, spacings, scan flags, names, a zone name, options, keys, scan
// limits and an FM channel.

#include "core/freq/Freq.h"
#include "core/model/Globals.h"
#include "core/platform/VbNumber.h"

#include <string>

inline void FillSampleDocument(DocHeadRecord &head, ChannelTable &channels, int area)
{
    head = DocHeadRecord{};
    channels = ChannelTable{};
    for (int i = 1; i <= kRecordCount; ++i) {
        FreDataRecord &r = channels[i];
        r.Number = static_cast<Integer>(i);
        r.InUse = i % 3 != 0 || i > kChannelCount;
        r.RxFre = FreqTextFrom10Hz(43000000 + 1250L * (i % 800));
        r.TxFre = i % 5 == 0 ? std::string("FFFFFFFF") : FreqTextFrom10Hz(43500000 - 625L * (i % 400));
        r.RxTone = i % 7 == 0 ? 0x8023 : 0x0885;
        r.Power = static_cast<Integer>(i % 3);
        r.Spacing = static_cast<Integer>(i % 2);
        r.ScanAdd = static_cast<Integer>(i % 4 == 0);
        r.ScrambleFreq = 3000;
        r.Name = "CH" + IntToStr(i);
    }
    head.Zone[0].Name = "First";
    head.Band.AreaCode = static_cast<Integer>(area);
    head.Option.Opt.PowerOnText = "WELCOME";
    head.Option.Opt.ZoneA = 1;
    head.Option.Keys[0] = 3;
    head.Option.Scan.MaxFreq = "480";
    head.Option.Scan.MinFreq = "400";
    head.Option.Scan.LookBackTime = 3;
    head.FM[0] = {0, 1, 101.7};
}
