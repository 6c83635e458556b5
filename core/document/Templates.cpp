/*
 * Produces the bytes of the data files shipped beside the program and writes them.
 * BuildTemplateDocument runs the global default writers on a blank gDocHead, takes a copy and
 * restores gDocHead. It then clears texts, encodes the area's band edges on a scratch image and
 * fills the channel table. TemplateFileBytes and HeaderOnlyTemplateBytes encode that result,
 * DecTableBytes packs the DCS list, VersionIniText builds the ini text, and WriteDataFiles writes
 * all of them.
 */
#include "core/document/Templates.h"

#include "core/document/Defaults.h"
#include "core/document/DocFile.h"
#include "core/freq/Freq.h"
#include "core/image/Codecs.h"
#include "core/platform/Ini.h"
#include "core/platform/VbNumber.h"
#include "core/versions/Versions.h"

#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Middle of range r of a band mode, as a frequency text; range 0 when r is
// unused.
std::string bandMiddle(int area, int r)
{
    // Example: area 0 range 0 is 430..440, so 435 MHz becomes 43500000 units and "435.00000". Area
    // 4 range 1 has max 0 and falls back to range 0.
    const BandModeLimits &b = kBandModeTable[static_cast<std::size_t>(area)];
    if (b.max[r] <= 0.0)
        r = 0;
    long units = static_cast<long>(VbRoundToInt((b.min[r] + b.max[r]) / 2.0 * 100000.0));
    return FreqTextFrom10Hz(units);
}

FreDataRecord vfo(int number, const std::string &freq)
{
    FreDataRecord r = EmptyChannel(number);
    r.InUse = 1;
    r.RxFre = freq;
    r.TxFre = freq;
    r.Power = 1;
    r.ScanAdd = 1;
    r.Spacing = 1;
    return r;
}

} // namespace

void BuildTemplateDocument(int area, DocHeadRecord &head, ChannelTable &channels)
{
    // The default writers fill the edit copy; keep it as it was.
    const DocHeadRecord saved = gDocHead;
    // Starting from a value-initialized header keeps leftovers of the open document out of the
    // template. gDocHead is put back afterwards, so callers see no change to it.
    gDocHead = DocHeadRecord{};
    InitAllData();
    InitDataDefine();
    head = gDocHead;
    gDocHead = saved;

    head.ChCount = 0;
    // The explicit length of 5 keeps the trailing NUL, which a string_view built from the plain
    // literal would drop.
    head.Model.Name.setBytes(std::string_view("KEL7\0", 5));
    head.Model.Area = static_cast<Integer>(area);
    for (ZoneRec &z : head.Zone) {
        z.Used = 0;
        z.Count = 0;
        SetEmptyText(z.Name);
    }
    for (auto &name : head.Option.NameList)
        SetEmptyText(name.Name);
    for (auto &pair : head.Option.PairList) {
        SetEmptyText(pair.Text1);
        SetEmptyText(pair.Text2);
    }
    for (auto &entry : head.Signal.TwoTone.Entries)
        SetEmptyText(entry.Name);
    for (auto &code : head.Signal.FiveTone.List)
        SetEmptyText(code.Name);

    // Band edges of the area, as the image encoder sets them.
    for (auto &edge : head.Band.EdgeStore)
        edge = "00000000";
    SetEmptyText(head.Band.Info1);
    SetEmptyText(head.Band.Info2);
    SetEmptyText(head.Band.Info3);
    head.Band.AreaCode = static_cast<Integer>(area);
    // The scratch image is heap-allocated and, with the problem list, discarded at return.
    auto scratch = std::make_unique<CommImage>();
    ImageProblems problems;
    SetCommDataByRadioInfo(*scratch, head.Band, 0, problems);

    for (int k = 1; k <= kChannelCount; ++k) {
        // Unused, with the settings a newly typed channel gets.
        FreDataRecord r = EmptyChannel(k);
        r.Power = 1;
        r.ScanAdd = 1;
        r.Spacing = 1;
        SetEmptyText(r.Name);
        channels[k] = r;
    }
    // VFO A sits in the middle of range 0 and VFO B in the middle of range 1, or range 0 when
    // range 1 is unused.
    channels[kVfoA] = vfo(kVfoA, bandMiddle(area, 0));
    channels[kVfoB] = vfo(kVfoB, bandMiddle(area, 1));
}

std::string TemplateFileBytes(int area)
{
    DocHeadRecord head;
    auto channels = std::make_unique<ChannelTable>();
    BuildTemplateDocument(area, head, *channels);
    return EncodeDocument(head, *channels);
}

std::string HeaderOnlyTemplateBytes()
{
    DocHeadRecord head;
    auto channels = std::make_unique<ChannelTable>();
    BuildTemplateDocument(0, head, *channels);
    return toDatBytes(head);
}

// Each three-digit octal text is read as a number and only its low byte is kept: "017" gives 15,
// and "754" is 492 and stores 236. The resize pads or cuts the result to exactly kDecTableSize
// bytes.
std::string DecTableBytes()
{
    // The DCS codes of the tone lists, low byte of each octal value.
    std::string out;
    for (std::string_view code : kDCSCodes) {
        int v = 0;
        for (char c : code)
            v = v * 8 + (c - '0');
        out.push_back(static_cast<char>(v & 0xFF));
    }
    out.resize(kDecTableSize, '\0');
    return out;
}

std::string VersionIniText()
{
    const std::string version(kProgramVersion);
    const std::string firm = version + std::string(kDocFirmVersion);
    return "[Version]\r\nCurrentVersion=" + version +
           "\r\nSoftVersionCount=1\r\nFirmVersionCount=1\r\n"
           "[Soft]\r\nVersion0=" + version + "\r\n"
           "[Firm]\r\nFirm0=" + firm + "\r\n";
}

// create_directories reports through ec rather than throwing, and ec is not read, so only the
// WriteFileAtomic results decide the return value. The &= keeps writing the remaining files after
// one fails.
bool WriteDataFiles(const fs::path &binDir, const fs::path &versionDir)
{
    std::error_code ec;
    fs::create_directories(binDir / "Init", ec);
    fs::create_directories(versionDir, ec);
    bool ok = true;
    for (int area = 0; area < kTemplateCount; ++area)
        ok &= WriteFileAtomic(binDir / "Init" / ("KEL7_" + IntToStr(area) + ".dat"), TemplateFileBytes(area));
    ok &= WriteFileAtomic(binDir / "Init" / "TZ03_2.dat", HeaderOnlyTemplateBytes());
    ok &= WriteFileAtomic(binDir / "dec.tbl", DecTableBytes());
    ok &= WriteFileAtomic(versionDir / "Version.ini", VersionIniText());
    return ok;
}
