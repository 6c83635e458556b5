/*
 * Moves a document between its .dat file and the globals. The file holds the header at offset 0
 * and channel k at k times the record length, with .NVD and .ted side files named from the
 * document path. Two copies are kept: the edit copy (gDocHead, gFreData, gNvdData, gTestData) and
 * the file copy (gFileDocHead, gFileFreData, gFileNvdData, gTestDataDoc). Opens and template loads
 * fill the file copy and then call CopyFileToDoc, while saves write first and then call
 * CopyDocToFile. IsDocSame compares the two copies, texts in trimmed form, to tell whether the
 * document is modified.
 */
#include "core/document/DocFile.h"

#include "core/document/DocNotices.h"
#include "core/document/FileErrors.h"
#include "core/freq/Freq.h"
#include "core/lang/Captions.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Ini.h"
#include "core/text/CodePage.h"
#include "core/text/TextUtil.h"
#include "core/ui/UiServices.h"
#include "core/versions/Versions.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <type_traits>

namespace fs = std::filesystem;

std::string gTestDataFilePath;

namespace {

// Empty until SetDocVersionCheck installs one; OpenDocFile then falls back to CheckDocVersion.
std::function<bool()> &versionCheck()
{
    static std::function<bool()> check;
    return check;
}

// Only the first 32 bytes of a test-value file are read, while an NVD file must be exactly 6 bytes
// long.
constexpr std::size_t kTestDataLength = 32;
constexpr std::size_t kNvdLength = 6;

// The text without its last n characters (UTF-8 aware).
std::string dropLastChars(const std::string &s, std::size_t n)
{
    std::size_t end = s.size();
    // Each step backs over UTF-8 continuation bytes (10xxxxxx), so one multi-byte character counts
    // once: dropping 1 from "aé" removes both bytes of é.
    while (n > 0 && end > 0) {
        --end;
        while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80)
            --end;
        --n;
    }
    return s.substr(0, end);
}

std::string sideFileName(const std::string &docPath, std::size_t cut, const char *suffix)
{
    fs::path p(docPath);
    if (!p.has_filename() || !p.has_extension())
        return {};
    // With "a.dat", NvdFileName cuts 3 characters to "a." and gives "a.NVD", and TedFileName cuts
    // 4 to "a" and gives "a.ted".
    std::string name = dropLastChars(docPath, cut) + suffix;
    std::error_code ec;
    // A document named "a.NVD" would name itself, so the empty result skips the side file;
    // equivalent also catches another spelling of the same existing file.
    if (name == docPath || fs::equivalent(fs::path(name), p, ec))
        return {};
    return name;
}

bool fileSize(const std::string &path, std::uintmax_t &size)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return false;
    size = fs::file_size(path, ec);
    return !ec;
}

std::string testValueBytes(const TestValues &values)
{
    ByteWriter w;
    w(values);
    return std::move(w.bytes());
}

// Every field in file order with texts in their GetTrimStr form, so two
// records that save alike give the same key.
class CompareKey {
public:
    std::string &bytes() { return out_; }

    template <class T>
        requires(std::is_arithmetic_v<T>)
    void operator()(const T &v)
    {
        ByteWriter w;
        w(v);
        out_ += w.bytes();
    }
    template <std::size_t N>
    void operator()(const FixedText<N> &t)
    {
        std::string s = t.trimmedBytes();
        // The length byte in front keeps adjacent texts apart, so "ab" followed by "c" does not
        // match "a" followed by "bc".
        out_.push_back(static_cast<char>(s.size()));
        out_ += s;
    }
    template <class T, int L, int H>
    void operator()(const VbArray<T, L, H> &a)
    {
        for (const T &e : a)
            (*this)(e);
    }
    // Nested records are walked through layout, which takes a non-const record, hence the
    // const_cast.
    template <class R>
        requires(std::is_class_v<R>)
    void operator()(const R &r) { layout(*this, const_cast<R &>(r)); }

private:
    std::string out_;
};

template <class R> std::string compareKey(const R &r)
{
    CompareKey k;
    k(r);
    return std::move(k.bytes());
}

} // namespace

FreDataRecord EmptyChannel(int k)
{
    FreDataRecord r;
    r.Number = static_cast<Integer>(k);
    r.InUse = 0;
    r.RxFre = "FFFFFFFF";
    r.TxFre = "FFFFFFFF";
    return r;
}

std::string EncodeDocument(const DocHeadRecord &head, const ChannelTable &channels)
{
    std::string out;
    out.reserve(kDocFileLength);
    out += toDatBytes(head);
    // resize pads with NULs from the end of the previous record up to slot k, so channel k starts
    // at k * kDatRecordLength; the last channel is not padded, which gives kDocFileLength.
    for (int k = 1; k <= kRecordCount; ++k) {
        out.resize(static_cast<std::size_t>(k) * kDatRecordLength, '\0');
        out += toDatBytes(channels[k]);
    }
    return out;
}

bool DecodeDocument(std::string_view bytes, DocHeadRecord &head, ChannelTable &channels, int *missing)
{
    int absent = 0;
    if (bytes.size() < kDatRecordLength)
        return false;
    DocHeadRecord h;
    if (!fromDatBytes(bytes.substr(0, kDatRecordLength), h))
        return false;
    // A channel whose full record lies past the end of the bytes, or that fails to decode, becomes
    // EmptyChannel(k) and counts as missing.
    for (int k = 1; k <= kRecordCount; ++k) {
        std::size_t at = static_cast<std::size_t>(k) * kDatRecordLength;
        FreDataRecord r;
        if (at + kDatChannelLength <= bytes.size() &&
            fromDatBytes(bytes.substr(at, kDatChannelLength), r))
            channels[k] = r;
        else {
            channels[k] = EmptyChannel(k);
            ++absent;
        }
    }
    // The header is stored only after the loop; the only false returns come before any channel is
    // written.
    head = h;
    if (missing)
        *missing = absent;
    return true;
}

std::string NvdFileName(const std::string &docPath)
{
    return sideFileName(docPath, 3, "NVD");
}

std::string TedFileName(const std::string &docPath)
{
    if (docPath.size() < 4)
        return {};
    return sideFileName(docPath, 4, ".ted");
}

void ReadNvdInto(const std::string &docPath, NvdRecord &rec)
{
    // Reset first, so each failure path (no name, wrong size, bad read or decode) leaves a zeroed
    // record.
    rec = NvdRecord{};
    std::string name = NvdFileName(docPath);
    std::uintmax_t size = 0;
    if (name.empty() || !fileSize(name, size) || size != kNvdLength)
        return;
    std::string bytes;
    if (!ReadWholeFile(name, bytes) || !fromDatBytes(bytes, rec))
        rec = NvdRecord{};
}

void LoadNvdFile(const std::string &docPath)
{
    ReadNvdInto(docPath, gFileNvdData);
}

void SaveNvdFile(const std::string &docPath)
{
    std::string name = NvdFileName(docPath);
    // Writes the edit copy gNvdData, whereas LoadNvdFile fills the file copy gFileNvdData.
    if (!name.empty())
        WriteFileAtomic(name, toDatBytes(gNvdData));
}

bool ReadTestDataFile(const std::string &path, TestValues &values)
{
    std::error_code ec;
    if (path.empty() || !fs::exists(path, ec))
        return false;
    std::string bytes;
    if (!ReadWholeFile(path, bytes) || bytes.size() < kTestDataLength)
        return false;
    // Bytes past the first record are ignored; decoding into v leaves values and gTestDataFilePath
    // unchanged on failure.
    ByteReader rd(std::string_view(bytes).substr(0, kTestDataLength));
    TestValues v;
    rd(v);
    if (!rd.ok())
        return false;
    values = v;
    gTestDataFilePath = path;
    return true;
}

bool WriteTestDataFile(const std::string &path, const TestValues &values)
{
    if (path.empty())
        return false;
    // Record 1 is replaced; whatever follows it in an existing file stays.
    std::string bytes;
    std::error_code ec;
    // A read error aborts rather than replacing the file with record 1 alone, which would lose its
    // tail.
    if (fs::exists(path, ec) && !ReadWholeFile(path, bytes))
        return false;
    std::string rec = testValueBytes(values);
    // A new or shorter file is padded with NULs to one record before the replace.
    if (bytes.size() < rec.size())
        bytes.resize(rec.size(), '\0');
    bytes.replace(0, rec.size(), rec);
    if (!WriteFileAtomic(path, bytes))
        return false;
    gTestDataFilePath = path;
    return true;
}

void LoadDocTestData(const std::string &docPath)
{
    if (gTestMode)
        ReadTestDataFile(TedFileName(docPath), gTestDataDoc);
}

void SaveDocTestData(const std::string &docPath)
{
    if (gTestMode)
        WriteTestDataFile(TedFileName(docPath), gTestDataDoc);
}

void SetFileHeadInfo(ModelRec &model)
{
    // The model text is stored encoded with a trailing NUL; the area comes from the current band
    // text.
    model.Name.setBytes(encodeText(gPCModel) + std::string(1, '\0'));
    model.Area = SetBandModeLimits(gBandText);
}

void GetFileHeadInfo(ModelRec &model)
{
    // The trimmed name is written back into the record, and an empty name falls back to "KEL7".
    // The band comes from gAreaCode, not from model.Area.
    std::string name = model.Name.trimmed();
    model.Name = name;
    gPCModel = name.empty() ? std::string("KEL7") : name;
    gBandText = GetBandModeName(gAreaCode);
    ApplyBandMode();
}

void CopyDocToFile()
{
    if (gTestMode)
        gTestDataDoc = gTestData;
    gFileFreData = gFreData;
    gFileNvdData = gNvdData;
    // Stamped before the copy, so the file copy carries the current model and band.
    SetFileHeadInfo(gDocHead.Model);
    gFileDocHead = gDocHead;
}

void CopyFileToDoc()
{
    if (gTestMode)
        gTestData = gTestDataDoc;
    gNvdData = gFileNvdData;
    gDocHead = gFileDocHead;
    gFreData = gFileFreData;
    GetFileHeadInfo(gDocHead.Model);
    AnnounceWholeDocument();
}

bool IsDocSame()
{
    // Header and channels compare by key, so text differences that trimming removes do not make
    // the document modified; the NVD record and, in test mode, the test values compare with ==.
    if (compareKey(gDocHead) != compareKey(gFileDocHead))
        return false;
    for (int k = 1; k <= kRecordCount; ++k)
        if (compareKey(gFreData[k]) != compareKey(gFileFreData[k]))
            return false;
    if (!(gNvdData == gFileNvdData))
        return false;
    if (gTestMode && !(gTestData == gTestDataDoc))
        return false;
    return true;
}

bool IsDocModified()
{
    return !IsDocSame();
}

int FindCHIndex(int number)
{
    for (int k = 1; k <= kRecordCount; ++k)
        if (gFreData[k].Number == number)
            return k;
    return 0;
}

namespace {
template <class List> int findByKey(const List &list, int count, int key, auto keyOf)
{
    // The stored count comes from the document, so it is clamped to the list size: a count above
    // List::count searches the whole list, and a negative one searches nothing.
    count = std::clamp(count, 0, static_cast<int>(List::count));
    for (int i = 1; i <= count; ++i)
        if (keyOf(list[i]) == key)
            return i;
    return 0;
}
} // namespace

int FindNameIndex(int key)
{
    const auto &o = gDocHead.Option;
    return findByKey(o.NameList, o.NameCount, key, [](const NameEntry &e) { return e.Key; });
}

int FindFleetIdIndex(int key)
{
    const auto &o = gDocHead.Option;
    return findByKey(o.FleetIds, o.FleetIdCount, key, [](const FleetSyncIDEntry &e) { return e.Row; });
}

int FindPairIndex(int key)
{
    const auto &o = gDocHead.Option;
    return findByKey(o.PairList, o.PairCount, key, [](const PairEntry &e) { return e.Key; });
}

void CheckKeyAssignm()
{
    // Acts only while the first NVD value is zero; then any of key slots 0, 1, 3 and 4 holding 15
    // is set to 0.
    if (gNvdData.Values[0] != 0)
        return;
    for (int i : {0, 1, 3, 4})
        if (gDocHead.Option.Keys[i] == 15)
            gDocHead.Option.Keys[i] = 0;
}

void LoadTestModeFlag()
{
    gTestData = TestValues{};
    gTestDataDoc = TestValues{};
    fs::path ini = AppPaths::instance().dataFile("TestData.ini");
    std::error_code ec;
    // Both test-value copies are cleared first either way; test mode is on only when TestData.ini
    // is a regular file and its Test/Mode value trims to "1".
    gTestMode = fs::is_regular_file(ini, ec) && Trim(ReadIniString(ini, "Test", "Mode")) == "1" ? 1 : 0;
}

std::string DocTitle(bool newDoc)
{
    return std::string("KEL7") + (newDoc ? "[KEL71:" : "[KEL7:") + gBandText + "]" + "[" +
           std::string(StrFileName.cur()) + ":" + GetFileName(gDocFileName) + "]";
}

void SetDocVersionCheck(std::function<bool()> check)
{
    versionCheck() = std::move(check);
}

bool OpenDocFile()
{
    const std::string path = gDocFileName;
    std::string bytes;
    DocHeadRecord head;
    ChannelTable channels;
    int missing = 0;
    std::error_code ec;
    if (!ReadWholeFile(path, bytes, ec)) {
        Ui().message(DocFileErrorText(path, FileReasonText(ec, gLanguage)));
        return false;
    }
    if (!DecodeDocument(bytes, head, channels, &missing)) {
        Ui().message(DocFileErrorText(path, TooShortReasonText(gLanguage)));
        return false;
    }
    bytes.clear();

    // The model name counts up to its first NUL with trailing blanks removed, so a NUL-padded or a
    // blank-padded "KEL7" both pass.
    std::string_view model = head.Model.Name.bytes();
    model = model.substr(0, model.find('\0'));
    while (!model.empty() && model.back() == ' ')
        model.remove_suffix(1);
    if (model != "KEL7") {
        Ui().message("Model Error!");
        return false;
    }
    if (!(versionCheck() ? versionCheck()() : CheckDocVersion()))
        return false; // another program version takes over
    // The missing-records warning comes only after both checks, so a refused file shows no
    // warning.
    if (missing > 0)
        Ui().message(MissingChannelsText(path, missing, gLanguage), MsgButtons::Ok, MsgIcon::Warning);

    NvdRecord nvd;
    ReadNvdInto(path, nvd);
    // Starts from the current test file copy, so outside test mode, or when the .ted cannot be
    // read, that copy stays as it was.
    TestValues ted = gTestDataDoc;
    if (gTestMode)
        ReadTestDataFile(TedFileName(path), ted);

    gFileDocHead = head;
    gFileFreData = channels;
    gFileNvdData = nvd;
    gTestDataDoc = ted;
    // gNoRangeMsg stays 1 while CopyFileToDoc and the page setup run and goes back to 0 once the
    // open completes.
    gNoRangeMsg = 1;
    CopyFileToDoc();

    Ui().openChannelPage();
    Ui().setMainTitle(DocTitle());
    Ui().changeLanguage();
    gIsNewDoc = 0;
    gNoRangeMsg = 0;
    return true;
}

bool SaveDocFile()
{
    const std::string path = gDocFileName;
    // The header is stamped with the current model and band before encoding, so the file records
    // them.
    SetFileHeadInfo(gDocHead.Model);
    std::error_code ec;
    if (!WriteFileAtomic(path, EncodeDocument(gDocHead, gFreData), ec)) {
        Ui().message(DocFileErrorText(path, FileReasonText(ec, gLanguage)));
        return false;
    }
    std::string nvd = NvdFileName(path);
    // Side-file failures are not reported, so the .dat write alone decides the result; the .ted
    // receives gTestData, the edit copy.
    if (!nvd.empty())
        WriteFileAtomic(nvd, toDatBytes(gNvdData));
    if (gTestMode)
        WriteTestDataFile(TedFileName(path), gTestData);

    // Only after a successful write does the file copy catch up, which ends the modified state.
    CopyDocToFile();
    gIsNewDoc = 0;
    Ui().setMainTitle(DocTitle());
    return true;
}

bool LoadDocFileNoCheck(const std::string &path)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return false;
    std::string bytes;
    DocHeadRecord head;
    ChannelTable channels;
    // No model or version check and no message; any failure returns false with the globals
    // untouched.
    if (!ReadWholeFile(path, bytes) || !DecodeDocument(bytes, head, channels))
        return false;
    gFileDocHead = head;
    gFileFreData = channels;
    LoadNvdFile(path);
    LoadDocTestData(path);
    CopyFileToDoc();
    return true;
}

bool LoadDocHeadFile(const std::string &path)
{
    std::uintmax_t size = 0;
    std::string bytes;
    DocHeadRecord head;
    if (!fileSize(path, size) || size != kDatRecordLength || !ReadWholeFile(path, bytes) ||
        bytes.size() != kDatRecordLength || !fromDatBytes(bytes, head)) {
        Ui().message(std::string(StrFileVersionError.cur()));
        return false;
    }
    gFileDocHead = head;
    // The template's model name is replaced with the current model, and its channel count is
    // zeroed.
    SetFileHeadInfo(gFileDocHead.Model);
    gFileDocHead.ChCount = 0;
    // The header alone: the channels keep what the edit copy holds.
    gFileFreData = gFreData;
    LoadNvdFile(path);
    LoadDocTestData(path);
    CopyFileToDoc();
    return true;
}
