#pragma once

// The codec frame: the whole document into the memory image and back, in
// the radio's region order.

#include "core/image/Codecs.h"

// Encodes the document into an image that ClearImage has prepared. The
// edit-copy side effects (band edges from the area table, trimmed zone and
// option texts) land in head. Returns every value that could not be encoded.
ImageProblems EncodeDocument(CommImage &image, DocHeadRecord &head, const ChannelTable &channels, int areaFlag,
                             int gpsOption);

// The document as decoded from an image.
struct DecodedDocument {
    DocHeadRecord head;
    ChannelTable channels;
    int areaFlag = 0;
    int gpsOption = 0;
};

// Decodes the image into doc, which starts as the current document (fields
// the image does not hold keep their values). Never fails.
void DecodeImage(const CommImage &image, DecodedDocument &doc);

// Option group: options, keys, FM, zones, scan and alerts.
void SetCommDataGroup(CommImage &image, DocHeadRecord &head, const ChannelTable &channels, int gpsOption,
                      ImageProblems &problems);
// Option group: options, keys, FM, zones, DTMF and scan.
void GetCommDataGroup(const CommImage &image, DocHeadRecord &head);

// gDocHead and gFreData into gCommData (after ClearCommData).
ImageProblems SetAllCommData();
// gCommData into gDocHead and gFreData, committed once the whole image is
// decoded; then the area code, its flag and the GPS option take effect.
void GetAllCommData();
// gCommData's area code, area flag and GPS option into the globals, and the
// band limits of that area.
void GetCommDataByRadioInfo();
