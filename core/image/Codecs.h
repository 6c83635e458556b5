#pragma once

// Every region encoder and decoder of the memory image.
//
// Conventions shared by all codecs:
// - Encoders write into the image they are given (gCommData for a write, a
//   scratch image for ValidateForWrite) and only inside their own region.
//   They read the document records they are given. Whatever cannot be
//   encoded exactly (a value that does not fit its byte, a code longer than
//   its slot, a frequency that is not a number) is added to `problems`
//   (FieldWriter) and its bytes are left as they were (a packed byte as a
//   whole); a frequency is written as none and a DTMF code or own ID empty.
//   Nothing spills into the next field and nothing throws.
// - Decoders are total: any byte pattern decodes (erased 0xFF fields read as
//   0 or empty). They read only the image and write only the scratch records
//   they are given; GetAllCommData commits the scratch records as a whole
//   once every decoder has run.

#include "core/image/CommData.h"
#include "core/model/Globals.h"
#include "core/model/Records.h"

#include <cstddef>
#include <string>
#include <vector>

// One thing that keeps the document from being encoded.
struct ImageProblem {
    std::string page;  // "Channel", "Zone", "Option", "Key", "FM", "Scan", "Band", "DTMF",
                       // "2Tone", "5Tone", "MDC", "Alert", "APRS"
    int entry = 0;     // channel, memory or list entry number; 0 for a page-wide setting
    std::string field; // the record field's name, e.g. "RxFre", "Code", "Period"
    std::string value; // the offending value as text
    bool operator==(const ImageProblem &) const = default;
};

using ImageProblems = std::vector<ImageProblem>;

// Problems of channels name page "Channel" and the record number (641 VFO A,
// 642 VFO B); zones "Zone" and the zone number 1..10.

// Channels 1..640, VFO A/B and the in-use bitmap.
void SetCommDataByChannel(CommImage &image, const ChannelTable &channels, ImageProblems &problems);
// One 48-byte slot; entry names the record in problems.
void SetCommDataOneChannel(CommImage &image, const FreDataRecord &record, std::size_t address, int entry,
                           ImageProblems &problems);
// Decodes all 642 records, their in-use and scan-add bits.
void GetCommDataByChannel(const CommImage &image, ChannelTable &channels);
// False, and the record unchanged, when neither frequency is BCD digits; a
// single frequency that is not reads as "FFFFFFFF".
bool GetCommDataOneChannel(const CommImage &image, FreDataRecord &record, std::size_t address);

// Zones: the count byte and the ten zone records. Stores trimmed names back.
void SetCommDataByZone(CommImage &image, VbArray<ZoneRec, 0, 9> &zones, const ChannelTable &channels,
                       ImageProblems &problems);
void GetCommDataByZone(const CommImage &image, VbArray<ZoneRec, 0, 9> &zones);

// Optional features, keys, passwords, power-on text and FM channels. Stores
// the trimmed texts back. gpsOption: the radio reported the GPS option.
void SetCommDataByOpt(CommImage &image, OptionRec &option, const VbArray<FMChannel, 0, 17> &fm, int gpsOption,
                      ImageProblems &problems);
void GetCommDataByOpt(const CommImage &image, OptionRec &option, VbArray<FMChannel, 0, 17> &fm);

// Scan limits, settings and the scan-add bitmap of all 642 records.
void SetCommDataByScan(CommImage &image, const ScanInfo &scan, const ChannelTable &channels,
                       ImageProblems &problems);
void GetCommDataByScan(const CommImage &image, ScanInfo &scan);

// Radio information: the area byte (128 x areaFlag + band.AreaCode) and the
// band edges, which are first rewritten from the area's edge table.
void SetCommDataByRadioInfo(CommImage &image, RadioBandRec &band, int areaFlag, ImageProblems &problems);
// Area code, area flag and GPS option from the image.
void GetCommDataByRadioInfo(const CommImage &image, Integer &areaCode, int &areaFlag, int &gpsOption);

// Fixed-position block 0x50000..0x50042: one byte per field, the three
// settings, then each array of eight in record order. A radio read decodes
// it; the satellite write sends it (SetGpsPosHead), each value's low byte.
constexpr std::size_t kGpsPosBytes = 67;
void GetCommDataByGps(const CommImage &image, GpsPosRec &gps);
void SetGpsPosHead(const GpsPosRec &gps, std::uint8_t *out);

// DTMF 0xE200..0xE35F.
void SetCommDataByDTMF(CommImage &image, const DtmfSettings &dtmf, ImageProblems &problems);
void GetCommDataByDTMF(const CommImage &image, DtmfSettings &dtmf);

// 2-tone 0xE400..0xE51B.
void SetCommDataBy2Tone(CommImage &image, const TwoToneSettings &twoTone, ImageProblems &problems);
void GetCommDataBy2Tone(const CommImage &image, TwoToneSettings &twoTone);

// 5-tone 0xE680..0xF4FF. The decoder starts from the record it is given.
void SetCommDataBy5Tone(CommImage &image, const FiveToneSet &fiveTone, ImageProblems &problems);
void GetCommDataBy5Tone(const CommImage &image, FiveToneSet &fiveTone);

// MDC 0xF580..0xFC88.
void SetCommDataByMDC(CommImage &image, const MdcSet &mdc, ImageProblems &problems);
void GetCommDataByMDC(const CommImage &image, MdcSet &mdc);

// Alert table 0xFD00..0xFDA7.
void SetCommDataByAlert(CommImage &image, const VbArray<AlertRec, 0, 9> &alerts, ImageProblems &problems);
void GetCommDataByAlert(const CommImage &image, VbArray<AlertRec, 0, 9> &alerts);

// APRS 0xFE00..0xFE55.
void SetCommDataByAprs(CommImage &image, const AprsInfo &aprs, ImageProblems &problems);
void GetCommDataByAprs(const CommImage &image, AprsInfo &aprs);
