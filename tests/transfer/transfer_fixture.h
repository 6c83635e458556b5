#pragma once

// Shared pieces of the transfer tests: short serial timings and a radio
// memory that holds the encoding of the open document.

#include "core/image/CommData.h"
#include "core/image/CommFrame.h"
#include "core/image/ImageText.h"
#include "core/model/Globals.h"
#include "shell/radio/CommTimings.h"
#include "tools/radio-sim/RadioSim.h"

#include <QtGlobal>

#include <algorithm>
#include <memory>

// Short pauses; reply windows wide enough for a loaded machine (a reply
// that comes costs nothing, and a missed one would be resent).
inline CommTimings fastTimings()
{
    CommTimings t;
    t.pauseMs = 2;
    t.satellitePauseMs = 20;
    t.perByteMs = 1;
    t.windowExtraMs = 1000;
    t.gapMs = 1000;
    t.firstByteMs = 2000;
    t.baud = 0;
    return t;
}

// Short reply windows, for a radio that never answers.
inline CommTimings silentRadioTimings()
{
    CommTimings t = fastTimings();
    t.windowExtraMs = 80;
    t.gapMs = 80;
    t.firstByteMs = 400;
    return t;
}

inline radiosim::Bytes pattern()
{
    radiosim::Bytes mem(radiosim::kMemorySize);
    for (std::size_t i = 0; i < mem.size(); ++i)
        mem[i] = static_cast<std::uint8_t>((i * 131 + (i >> 8) * 7) ^ (i >> 12));
    return mem;
}

// The radio's memory: the encoding of the current document over a pattern
// (the pattern stays in the radio-owned bytes and beyond the image). The
// document is first made what a radio holds: the decode of its encoding.
inline radiosim::Bytes radioMemoryOfDocument(std::uint8_t areaByte)
{
    radiosim::Bytes mem = pattern();
    auto image = std::make_unique<CommImage>();
    for (int pass = 0; pass < 2; ++pass) {
        std::copy(mem.begin(), mem.begin() + std::ptrdiff_t(image->size()), image->begin());
        ClearImage(*image);
        DocHeadRecord head = gDocHead;
        const ImageProblems problems = EncodeDocument(*image, head, gFreData, areaByte >> 7, gGpsOption);
        if (!problems.empty())
            qWarning("fixture document: %s %d %s", problems.front().page.c_str(), problems.front().entry,
                     problems.front().field.c_str());
        if (pass == 0) {
            auto doc = std::make_unique<DecodedDocument>();
            doc->head = gDocHead;
            doc->channels = gFreData;
            DecodeImage(*image, *doc);
            gDocHead = doc->head;
            gFreData = doc->channels;
        }
    }
    std::copy(image->begin(), image->end(), mem.begin());
    mem[0x70] = areaByte;
    return mem;
}

// The document a read of mem gives when doc is open.
inline std::unique_ptr<DecodedDocument> decodeOf(const radiosim::Bytes &mem)
{
    auto image = std::make_unique<CommImage>();
    image->fill(0xFF);
    ClearImage(*image);
    std::copy(mem.begin(), mem.begin() + 0x11000, image->begin());
    std::copy(mem.begin() + 0x50000, mem.begin() + 0x51000, image->begin() + 0x50000);
    auto doc = std::make_unique<DecodedDocument>();
    doc->head = gDocHead;
    doc->channels = gFreData;
    DecodeImage(*image, *doc);
    return doc;
}

