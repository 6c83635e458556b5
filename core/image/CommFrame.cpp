/*
 * Moves the whole document between the records and a memory image. EncodeDocument erases the
 * bitmap and MDC areas, then runs each region encoder in turn, collecting every problem in one
 * list. DecodeImage runs the decoders into a DecodedDocument that starts as a copy of the current
 * document. SetAllCommData and GetAllCommData bind both to gCommData and the global records; a
 * decode commits the globals only after every decoder has run, then applies the area's band limits
 * and announces the whole document.
 */
#include "core/image/CommFrame.h"

#include "core/document/DocNotices.h"
#include "core/freq/Freq.h"
#include "core/image/ImageLayout.h"
#include "core/image/ImageText.h"
#include "core/model/Globals.h"

#include <memory>

// Options go first and take head.Option as writable, so trimmed texts land there; zones and scan
// read the channel table for members and scan-add bits.
void SetCommDataGroup(CommImage &image, DocHeadRecord &head, const ChannelTable &channels, int gpsOption,
                      ImageProblems &problems)
{
    SetCommDataByOpt(image, head.Option, head.FM, gpsOption, problems);
    SetCommDataByZone(image, head.Zone, channels, problems);
    SetCommDataByScan(image, head.Option.Scan, channels, problems);
    SetCommDataByAlert(image, head.Signal.Alert, problems);
}

// Alerts are not part of this group; DecodeImage decodes them separately.
void GetCommDataGroup(const CommImage &image, DocHeadRecord &head)
{
    GetCommDataByOpt(image, head.Option, head.FM);
    GetCommDataByZone(image, head.Zone);
    GetCommDataByDTMF(image, head.Signal.Dtmf);
    GetCommDataByScan(image, head.Option.Scan);
}

ImageProblems EncodeDocument(CommImage &image, DocHeadRecord &head, const ChannelTable &channels, int areaFlag,
                             int gpsOption)
{
    // The bitmap encoders clear bits, so their bytes start erased.
    FillImage(image, kInUseBitmapAddress, 81, 0xFF);
    FillImage(image, kScanBitmapAddress, 81, 0xFF);
    FillImage(image, kDtmfBitmapAddress, 11, 0xFF);
    FillImage(image, kFiveToneBitmapAddress, 14, 0xFF);
    FillImage(image, kAlertBitmapAddress, 2, 0xFF);
    FillImage(image, kMdcBitmapAddress, 16, 0xFF);
    // The MDC block is erased too, so any MDC byte its encoder does not write stays 0xFF.
    FillImage(image, kMdcAddress, 1601, 0xFF);

    ImageProblems problems;
    // Radio info runs first and rewrites head.Band's edges from the area table before any other
    // region is written.
    SetCommDataByRadioInfo(image, head.Band, areaFlag, problems);
    SetCommDataByChannel(image, channels, problems);
    SetCommDataGroup(image, head, channels, gpsOption, problems);
    SetCommDataByDTMF(image, head.Signal.Dtmf, problems);
    SetCommDataBy2Tone(image, head.Signal.TwoTone, problems);
    SetCommDataBy5Tone(image, head.Signal.FiveTone, problems);
    SetCommDataByMDC(image, head.Mdc, problems);
    SetCommDataByAprs(image, head.Aprs, problems);
    return problems;
}

void DecodeImage(const CommImage &image, DecodedDocument &doc)
{
    DocHeadRecord &head = doc.head;
    head.ChCount = 0;
    GetCommDataByChannel(image, doc.channels);
    GetCommDataGroup(image, head);
    GetCommDataByAlert(image, head.Signal.Alert);
    GetCommDataByDTMF(image, head.Signal.Dtmf);
    GetCommDataBy2Tone(image, head.Signal.TwoTone);
    GetCommDataBy5Tone(image, head.Signal.FiveTone);
    GetCommDataByMDC(image, head.Mdc);
    GetCommDataByAprs(image, head.Aprs);
    // The area code lands in head.Band.AreaCode; the flag and GPS option land in doc.
    GetCommDataByRadioInfo(image, head.Band.AreaCode, doc.areaFlag, doc.gpsOption);
    GetCommDataByGps(image, head.GpsPos);
}

ImageProblems SetAllCommData()
{
    // gDocHead is passed by reference, so it receives the new band edges and trimmed texts.
    return EncodeDocument(gCommData, gDocHead, gFreData, gAreaFlag, gGpsOption);
}

namespace {

void applyArea()
{
    // Band text and limits both follow gAreaCode, which must already hold the area.
    gBandText = GetBandModeName(gAreaCode);
    SetBandModeLimits(gBandText);
}

} // namespace

void GetAllCommData()
{
    // The globals change only after DecodeImage returns, all four together.
    auto doc = std::make_unique<DecodedDocument>();
    doc->head = gDocHead;
    doc->channels = gFreData;
    doc->areaFlag = gAreaFlag;
    doc->gpsOption = gGpsOption;
    DecodeImage(gCommData, *doc);
    gDocHead = doc->head;
    gFreData = doc->channels;
    gAreaFlag = doc->areaFlag;
    gGpsOption = doc->gpsOption;
    applyArea();
    AnnounceWholeDocument();
}

void GetCommDataByRadioInfo()
{
    // Only the radio info bytes are read; the rest of the document is left as it was.
    GetCommDataByRadioInfo(gCommData, gAreaCode, gAreaFlag, gGpsOption);
    applyArea();
}
