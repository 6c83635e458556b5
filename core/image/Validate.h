#pragma once

// Dry run of a write: encodes a copy of the document into a scratch image
// and returns every value that cannot be encoded. gCommData and the
// document are left alone. A write starts only when this returns nothing.

#include "core/image/Codecs.h"

ImageProblems ValidateForWrite(const DocHeadRecord &head, const ChannelTable &channels, int areaFlag,
                               int gpsOption);
// The same for gDocHead, gFreData, gAreaFlag and gGpsOption.
ImageProblems ValidateForWrite();
