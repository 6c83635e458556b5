/*
 * Exercises the document file layer against real files in the fixture's temporary folder: saving
 * and reopening, the fixed byte layout, refused and truncated opens, the NVD and ted side files,
 * the modified test and the lookups. Most cases build a state in the globals, call SaveDocFile or
 * OpenDocFile, then compare the globals with Snapshot, the bytes with readFile and the user's
 * messages with those the recording UI kept. A refused open must leave every edit and file copy as
 * they were, so those tests take a Snapshot before the call and compare after it. FileSizeLimit
 * makes writes fail when the process runs as root, for whom folder permissions do not stop a save.
 */
#include "document_fixture.h"

#include "core/document/DocFile.h"
#include "core/document/FileErrors.h"
#include "core/platform/ByteIO.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace docfix;

namespace {

// Everything a refused open or failed save must leave alone, reduced to byte strings and flags so
// that two states compare with a single ==.
struct Snapshot {
    std::string head, fileHead, channels, fileChannels, nvd, fileNvd;
    bool modified = false;
    int isNew = 0;

    static Snapshot take()
    {
        Snapshot s;
        s.head = toDatBytes(gDocHead);
        s.fileHead = toDatBytes(gFileDocHead);
        // Encoding with a default header makes the channel strings depend on the channel tables
        // alone; the header copies are held in head and fileHead instead.
        s.channels = EncodeDocument(DocHeadRecord{}, gFreData);
        s.fileChannels = EncodeDocument(DocHeadRecord{}, gFileFreData);
        s.nvd = toDatBytes(gNvdData);
        s.fileNvd = toDatBytes(gFileNvdData);
        // The modified and new-document flags belong to the state too, because a refused open must
        // not clear an unsaved edit.
        s.modified = IsDocModified();
        s.isNew = gIsNewDoc;
        return s;
    }
    bool operator==(const Snapshot &) const = default;
};

// Reads a little-endian 16-bit value at byte at, the form the document uses for its Integer
// fields; bytes 02 01 give 0x0102. The caller keeps at + 1 inside b.
std::uint16_t u16(const std::string &b, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      (static_cast<unsigned char>(b[at + 1]) << 8));
}

// Makes every write of this process beyond limit bytes fail (as a full
// disk would), also for root.
class FileSizeLimit {
public:
    // Lowers only the soft limit. SIGXFSZ is ignored first, so crossing the limit makes the write
    // fail with EFBIG instead of ending the test process.
    explicit FileSizeLimit(rlim_t limit)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = old_;
        r.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &r);
    }
    // Puts back the limit and the handler saved by the constructor, so the tests that follow can
    // write full-size documents again.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

} // namespace

// A random document of area 3 must come back field by field after a save and an open, and saving
// it again must give the same bytes.
TEST_F(DocTest, SaveThenOpenGivesTheSameDocument)
{
    fillRandom(7, 3);
    const DocHeadRecord head = gDocHead;
    const ChannelTable channels = gFreData;
    const NvdRecord nvd = gNvdData;

    ASSERT_TRUE(SaveDocFile());
    EXPECT_EQ(gIsNewDoc, 0);
    EXPECT_FALSE(IsDocModified());
    // The title joins the model, the model and band name, and the file name without its folder.
    EXPECT_EQ(ui.title, "KEL7[KEL7:PMR+FREENET][File Name:doc.dat]");
    // 642 × 10138 + 88 = 6508684 bytes; the NVD file holds the three 16-bit values, 6 bytes.
    EXPECT_EQ(fs::file_size(gDocFileName), 6508684u);
    EXPECT_EQ(fs::file_size(path("doc.NVD")), 6u);

    // Another document in memory, then open the saved one.
    gDocHead = DocHeadRecord{};
    for (auto &r : gFreData)
        r = FreDataRecord{};
    gNvdData = NvdRecord{};
    CopyToFile();
    gIsNewDoc = 1;
    pages.notices.clear();
    ASSERT_TRUE(OpenDocFile());
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(pages.notices.size(), 1u); // the open pages reload
    EXPECT_EQ(pages.notices[0].change, DocChange::Whole);

    DocHeadRecord expected = head;
    // The model fields are filled in by the save from gPCModel and the band, not kept from the
    // random bytes, so they are taken from what was read before the header bytes are compared.
    expected.Model = gDocHead.Model;
    EXPECT_EQ(toDatBytes(gDocHead), toDatBytes(expected));
    EXPECT_EQ(gDocHead.Model.Name.trimmed(), "KEL7");
    EXPECT_EQ(gDocHead.Model.Area, 3);
    EXPECT_EQ(EncodeDocument(DocHeadRecord{}, gFreData), EncodeDocument(DocHeadRecord{}, channels));
    EXPECT_EQ(gNvdData, nvd);
    EXPECT_EQ(gBandText, "PMR+FREENET");
    EXPECT_EQ(gIsNewDoc, 0);
    EXPECT_EQ(gNoRangeMsg, 0);
    EXPECT_FALSE(IsDocModified());
    // Opening shows the channel page once and applies the language once.
    EXPECT_EQ(ui.pageOpens, 1);
    EXPECT_EQ(ui.languageChanges, 1);

    // Saving the opened document again gives the same bytes.
    std::string first = readFile(gDocFileName);
    ASSERT_TRUE(SaveDocFile());
    EXPECT_EQ(readFile(gDocFileName), first);
}

TEST_F(DocTest, GoldenBytesAtTheDocumentedOffsets)
{
    gDocHead.ChCount = 0x0102;
    gDocHead.Signal.Dtmf.Id = "123";
    gDocHead.Option.EmbMsg.Line2 = "hello";
    gDocHead.Zone[1].Name = "Two";
    gDocHead.ZoneSel = 0x0304;
    gDocHead.Band.AreaCode = 1;
    ApplyBandMode();
    FreDataRecord &c = gFreData[67];
    c.InUse = 1;
    c.RxFre = "145.50000";
    c.TxFre = "FFFFFFFF";
    c.RxTone = 0x08850001;
    c.Name = "Repeater";
    c.ScrambleFreq = 0x1234;
    FreDataRecord &vfoB = gFreData[642];
    vfoB.InUse = 1;
    vfoB.VfoStep = 0x0A0B;
    ASSERT_TRUE(SaveDocFile());

    const std::string b = readFile(gDocFileName);
    // The header and records 1 to 641 each fill a 10138-byte slot, record k starting at k × 10138;
    // record 642 ends the file after its 88 bytes, so the total is 642 × 10138 + 88.
    ASSERT_EQ(b.size(), 642u * 10138u + 88u);
    EXPECT_EQ(u16(b, 0), 0x0102);
    EXPECT_EQ(b.substr(2, 5), std::string("KEL7\0", 5));
    EXPECT_EQ(u16(b, 7), 1); // band-mode index of HAM 2
    EXPECT_EQ(b.substr(411, 3), "123");
    // Texts are padded with blanks to their field width: "hello" fills the 7 bytes as "hello  ".
    EXPECT_EQ(b.substr(7646, 7), "hello  ");
    EXPECT_EQ(b.substr(7744 + 20 + 4, 4), "Two ");
    EXPECT_EQ(u16(b, 9974), 0x0304);
    // The header's last 16-bit field, at 10136, reads 1 as well.
    EXPECT_EQ(u16(b, 10136), 1);

    const std::size_t ch = 67u * 10138u; // record 68
    EXPECT_EQ(u16(b, ch + 0), 67);
    EXPECT_EQ(u16(b, ch + 2), 1);
    EXPECT_EQ(b.substr(ch + 4, 9), "145.50000");
    // The 9-byte frequency field pads the eight Fs with a blank.
    EXPECT_EQ(b.substr(ch + 13, 9), "FFFFFFFF ");
    // A 32-bit value is stored low word first: 0x08850001 puts 0x0001 at +22 and 0x0885 at +24.
    EXPECT_EQ(u16(b, ch + 22), 0x0001);
    EXPECT_EQ(u16(b, ch + 24), 0x0885);
    EXPECT_EQ(b.substr(ch + 68, 16), "Repeater        ");
    EXPECT_EQ(u16(b, ch + 86), 0x1234);
    EXPECT_EQ(b.substr(ch + 88, 10050), std::string(10050, '\0')); // slot rest
    // The last record has no slot padding, so its fields run to the end of the file.
    const std::size_t last = 642u * 10138u;
    EXPECT_EQ(u16(b, last), 642);
    EXPECT_EQ(u16(b, last + 84), 0x0A0B);
}

// Each refusal must show exactly one message and leave the edits, the file copies and the modified
// state as they were, including the unsaved Power change made below.
TEST_F(DocTest, RefusedOpensLeaveTheDocumentAsItWas)
{
    // A document with an unsaved edit.
    fillRandom(11);
    CopyToFile();
    gFreData[5].Power = static_cast<Integer>(gFreData[5].Power + 1);
    gIsNewDoc = 0;

    std::string good = EncodeDocument(gDocHead, gFreData);
    // Gives a copy of the good bytes with the five model bytes at offset 2 replaced.
    auto withModel = [&](std::string_view name) {
        std::string b = good;
        b.replace(2, 5, name);
        return b;
    };
    struct Case {
        const char *name;
        std::string bytes;   // written as the file unless empty
        bool directory;      // the path is a folder
        const char *reason;  // behind "file error." and the path; nullptr: the message alone
        const char *message;
    };
    const Case cases[] = {
        {"other model", withModel(std::string("KEL8\0", 5)), false, nullptr, "Model Error!"},
        {"model with a prefix", withModel(std::string(" KEL7", 5)), false, nullptr, "Model Error!"},
        {"empty model", withModel(std::string(5, '\0')), false, nullptr, "Model Error!"},
        {"shorter than a header", good.substr(0, 10137), false, "The file is too short to be a document", nullptr},
        {"empty file", std::string(), false, "The file is too short to be a document", nullptr},
        {"missing file", std::string(), false, "No such file or folder", nullptr},
        {"a folder", std::string(), true, "This is a folder, not a file", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own file name, numbered by its place in cases, so a folder made by
        // one case is never reused by another.
        std::string p = path(std::string("refused_") + std::to_string(&c - cases) + ".dat");
        if (c.directory) {
            fs::create_directories(p);
        } else if (!c.bytes.empty() || std::string(c.name) == "empty file") {
            ASSERT_TRUE(WriteFileAtomic(p, c.bytes));
        }
        const Snapshot before = Snapshot::take();
        // The unsaved edit must be present, or an unchanged snapshot would prove nothing.
        ASSERT_TRUE(before.modified);
        gDocFileName = p;
        ui.messages.clear();
        EXPECT_FALSE(OpenDocFile());
        ASSERT_EQ(ui.messages.size(), 1u);
        // A file problem puts the path between the header line and the reason, joined by CR LF; a
        // model mismatch shows only its message.
        EXPECT_EQ(ui.messages[0], c.reason ? "file error.\r\n" + p + "\r\n" + c.reason : std::string(c.message));
        EXPECT_TRUE(Snapshot::take() == before);
        EXPECT_EQ(ui.pageOpens, 0);
    }

    // The same refusal with gLanguage 2 gives the header line and the reason in Chinese.
    gLanguage = 2;
    ui.messages.clear();
    gDocFileName = path("nothing.dat");
    EXPECT_FALSE(OpenDocFile());
    EXPECT_EQ(ui.messages, std::vector<std::string>{"文件错误。\r\n" + gDocFileName + "\r\n没有这个文件或文件夹"});
}

// FileReasonText maps each listed errno value to a fixed text for languages 1 and 2; any other
// code falls back to std::error_code::message, and the too-short reason has its own function.
TEST_F(DocTest, FileReasonsInBothLanguages)
{
    struct Case {
        int code;
        const char *english;
        const char *chinese;
    };
    const Case cases[] = {
        {ENOENT, "No such file or folder", "没有这个文件或文件夹"},
        {EACCES, "Permission denied", "没有权限"},
        {ENOSPC, "No space left on the disk", "磁盘空间不足"},
        {EROFS, "Read-only file system", "只读文件系统"},
        {EISDIR, "This is a folder, not a file", "这是文件夹，不是文件"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.english);
        const std::error_code ec(c.code, std::generic_category());
        EXPECT_EQ(FileReasonText(ec, 1), c.english);
        EXPECT_EQ(FileReasonText(ec, 2), c.chinese);
    }
    // Others in the system's own words.
    const std::error_code io(EIO, std::generic_category());
    EXPECT_EQ(FileReasonText(io, 1), io.message());
    EXPECT_EQ(TooShortReasonText(2), "文件太短，不是文档");
}

// A file cut inside the channel records still opens, after one warning that names the path and
// counts the channel records not wholly present; the file itself is not rewritten.
TEST_F(DocTest, TruncatedFileOpensAfterAWarningCountingTheMissingChannels)
{
    fillRandom(5);
    for (int k = 1; k <= kRecordCount; ++k)
        gFreData[k].InUse = 1;
    std::string whole = EncodeDocument(gDocHead, gFreData);
    whole.replace(2, 5, std::string("KEL7\0", 5));
    struct Case {
        const char *name;
        std::size_t length;
        int missing;
    };
    // Channel 9 ends at 9 × 10138 + 88 = 91330 and channel 10 at 101468, so 100000 bytes hold 9
    // whole records and 633 are missing; a file one byte short loses only record 642.
    const Case cases[] = {
        {"cut at 100,000 bytes", 100000, 642 - 9}, // channels 1..9 end before byte 100,000
        {"the header alone", 10138, 642},
        {"last record cut short", kDocFileLength - 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string p = path("cut.dat");
        ASSERT_TRUE(WriteFileAtomic(p, whole.substr(0, c.length)));
        gDocFileName = p;
        ui.messages.clear();
        ui.pageOpens = 0;
        ASSERT_TRUE(OpenDocFile());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].find(p), std::string::npos);
        EXPECT_NE(ui.messages[0].find(" " + std::to_string(c.missing) + " channel records are missing"),
                  std::string::npos)
            << ui.messages[0];
        EXPECT_EQ(ui.pageOpens, 1);
        EXPECT_EQ(readFile(p), whole.substr(0, c.length)); // the file is untouched
    }
    // A whole file opens without a word.
    ASSERT_TRUE(WriteFileAtomic(path("whole.dat"), whole));
    gDocFileName = path("whole.dat");
    ui.messages.clear();
    ASSERT_TRUE(OpenDocFile());
    EXPECT_TRUE(ui.messages.empty());
    gLanguage = 2;
    // The Chinese text puts the count right after the path, CR LF and a fixed lead-in.
    EXPECT_EQ(MissingChannelsText("x.dat", 3, 2).find("缺少 3 个信道记录"), std::string("x.dat\r\n文件提前结束: ").size());
}

// Trailing NULs or blanks after KEL7 in the five model bytes are accepted and read as KEL7, while
// a leading blank is refused in RefusedOpensLeaveTheDocumentAsItWas.
TEST_F(DocTest, ModelTextMayEndInNulsOrBlanks)
{
    for (std::string_view model : {std::string_view("KEL7\0", 5), std::string_view("KEL7 ", 5)}) {
        std::string b = EncodeDocument(gDocHead, gFreData);
        b.replace(2, 5, model);
        ASSERT_TRUE(WriteFileAtomic(path("m.dat"), b));
        gDocFileName = path("m.dat");
        EXPECT_TRUE(OpenDocFile());
        EXPECT_EQ(gPCModel, "KEL7");
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DocTest, OtherProgramVersionCanTakeOverTheOpen)
{
    // The saved file keeps ZoneSel 0, so the later edit to 9 shows whether an open really reread
    // the file.
    ASSERT_TRUE(SaveDocFile());
    gDocHead.ZoneSel = 9;
    // Only version V200 handles documents of firmware V100.
    ASSERT_TRUE(WriteFileAtomic(dir / "Version.ini",
                                "[Version]\nSoftVersionCount=1\nFirmVersionCount=1\n"
                                "[Soft]\nVersion0=V200\n[Firm]\nFirm0=V200V100\n"));
    // Version.ini and the V200 program lie in dir, one level above the program folder.
    fs::create_directories(dir / "V200");
    ASSERT_TRUE(WriteFileAtomic(dir / "V200/kel7", "#!/bin/sh\n"));
    fs::permissions(dir / "V200/kel7", fs::perms::owner_all);
    int started = 0;
    // The launch hook receives the other program's path and here only counts the calls.
    SetVersionHooks({"kel7", [&](const fs::path &) { return ++started, true; }});
    LoadVersionIni();

    const Snapshot before = Snapshot::take();
    // Yes hands the open to the V200 program: OpenDocFile returns false and leaves everything as
    // it was.
    ui.answers = {MsgResult::Yes};
    EXPECT_FALSE(OpenDocFile());
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(Snapshot::take() == before);
    EXPECT_EQ(ui.pageOpens, 0);

    // No opens the file here without starting anything, so ZoneSel comes back as 0 from disk.
    ui.answers = {MsgResult::No};
    EXPECT_TRUE(OpenDocFile());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(gDocHead.ZoneSel, 0);
    SetVersionHooks({});
}

// Channels whose 88 bytes are not wholly in the file come back as empty records, not in use,
// numbered k, with both frequencies FFFFFFFF; whole channels keep what was saved.
TEST_F(DocTest, ShortFileReadsMissingChannelsAsEmpty)
{
    fillRandom(3);
    for (int k = 1; k <= kRecordCount; ++k)
        gFreData[k].InUse = 1;
    std::string b = EncodeDocument(gDocHead, gFreData);
    b.replace(2, 5, std::string("KEL7\0", 5));
    // Header, channels 1 and 2 whole, channel 3 cut inside its 88 bytes.
    b.resize(3 * 10138 + 40);
    ASSERT_TRUE(WriteFileAtomic(path("short.dat"), b));
    const FreDataRecord second = gFreData[2];
    gDocFileName = path("short.dat");
    ASSERT_TRUE(OpenDocFile());
    EXPECT_EQ(gFreData[2], second);
    for (int k : {3, 4, 641, 642}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(gFreData[k].InUse, 0);
        EXPECT_EQ(gFreData[k].Number, k);
        EXPECT_EQ(gFreData[k].RxFre.trimmed(), "FFFFFFFF");
        EXPECT_EQ(gFreData[k].TxFre.trimmed(), "FFFFFFFF");
    }
}

// A save that cannot write must keep the old document and NVD file, the modified and new-document
// flags, and leave no temporary file.
TEST_F(DocTest, FailedSaveKeepsTheOldFileAndTheModifiedState)
{
    ASSERT_TRUE(SaveDocFile());
    const std::string old = readFile(gDocFileName);
    const std::string oldNvd = readFile(path("doc.NVD"));
    gFreData[9].InUse = 1;
    gFreData[9].RxFre = "145.00000";
    gNvdData.Values[0] = 5;
    gIsNewDoc = 1;
    ASSERT_TRUE(IsDocModified());
    ui.messages.clear();

    // A read-only folder stops an ordinary user, but root ignores permissions, so there the 1 MiB
    // file-size limit makes the 6.5 MB write fail with EFBIG.
    if (::geteuid() != 0) {
        ::chmod(dir.c_str(), 0555);
        EXPECT_FALSE(SaveDocFile());
        ::chmod(dir.c_str(), 0755);
    } else {
        FileSizeLimit limit(1 << 20); // a full disk
        EXPECT_FALSE(SaveDocFile());
    }
    // The reason therefore depends on which of the two ways was taken.
    const char *reason = ::geteuid() != 0 ? "Permission denied" : "File too large";
    EXPECT_EQ(ui.messages, std::vector<std::string>{"file error.\r\n" + gDocFileName + "\r\n" + reason});
    EXPECT_EQ(readFile(gDocFileName), old);
    EXPECT_EQ(readFile(path("doc.NVD")), oldNvd);
    EXPECT_TRUE(IsDocModified());
    EXPECT_EQ(gIsNewDoc, 1);
    // Only dir itself is scanned, where doc.dat and any temporary file of its save would lie.
    for (const auto &e : fs::directory_iterator(dir))
        EXPECT_TRUE(e.path().filename().string().find(".tmp") == std::string::npos)
            << e.path(); // no temporary file left behind
}

// A side-file name replaces what follows the last dot of the file name with NVD or ted; a dot in a
// folder name does not count, and an empty result means no side file, also where it would be the
// document's own name.
TEST_F(DocTest, SideFileNames)
{
    struct Case { const char *doc, *nvd, *ted; };
    const Case cases[] = {
        {"/d/x.dat", "/d/x.NVD", "/d/x.ted"},
        {"/d/a.b.dat", "/d/a.b.NVD", "/d/a.b.ted"},
        {"/d/x.NVD", "", "/d/x.ted"},      // never over the document itself
        {"/d/x.ted", "/d/x.NVD", ""},
        {"/d/noext", "", ""},              // no extension: no side files
        {"/d.dir/noext", "", ""},
        {"x.dat", "x.NVD", "x.ted"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NvdFileName(c.doc), c.nvd) << c.doc;
        EXPECT_EQ(TedFileName(c.doc), c.ted) << c.doc;
    }
}

// The NVD file is taken only at exactly 6 bytes, three 16-bit values; any other length gives
// all-zero values, and without the file the values are reset as well. The file copy follows the
// loaded values either way.
TEST_F(DocTest, NvdFileIsReadOnlyAtItsExactLength)
{
    ASSERT_TRUE(SaveDocFile());
    const std::string p = path("doc.NVD");
    struct Case { std::string bytes; Integer first; };
    const Case cases[] = {
        {std::string("\x05\x00\x06\x00\x07\x00", 6), 5},
        {std::string("\x05\x00\x06\x00\x07", 5), 0},
        {std::string("\x05\x00\x06\x00\x07\x00\x00", 7), 0},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(WriteFileAtomic(p, c.bytes));
        gNvdData.Values[0] = 99;
        ASSERT_TRUE(OpenDocFile());
        EXPECT_EQ(gNvdData.Values[0], c.first) << c.bytes.size();
        EXPECT_EQ(gFileNvdData, gNvdData);
    }
    fs::remove(p);
    gNvdData.Values[2] = 4;
    ASSERT_TRUE(OpenDocFile());
    EXPECT_EQ(gNvdData, NvdRecord{});
}

// With a document named doc.NVD the 6-byte NVD file must not be written over it, and a name
// without an extension must make no side file at all; the size checks catch an overwrite.
TEST_F(DocTest, SideFileNeverOverwritesItsDocument)
{
    gDocFileName = path("doc.NVD");
    gNvdData.Values[0] = 1;
    ASSERT_TRUE(SaveDocFile());
    EXPECT_EQ(fs::file_size(gDocFileName), kDocFileLength);
    ASSERT_TRUE(OpenDocFile());

    gDocFileName = path("plain");
    ASSERT_TRUE(SaveDocFile());
    EXPECT_EQ(fs::file_size(gDocFileName), kDocFileLength);
    EXPECT_FALSE(fs::exists(path("plNVD")));
    EXPECT_FALSE(fs::exists(path("NVD")));
}

// The ted file is neither written nor read outside test mode; in test mode an open reads it into
// both test value copies, a change to the values counts as a modification, and a save writes them.
TEST_F(DocTest, TedFileOnlyInTestMode)
{
    const std::string ted = path("doc.ted");
    gTestData[0] = 11;
    gTestData[15] = -2;
    ASSERT_TRUE(SaveDocFile());
    EXPECT_FALSE(fs::exists(ted)); // outside test mode: not written

    ByteWriter w;
    TestValues onDisk;
    onDisk[0] = 21;
    onDisk[15] = 22;
    // ByteWriter serialises the values in the form the ted file holds them.
    w(onDisk);
    ASSERT_TRUE(WriteFileAtomic(ted, w.bytes()));
    gTestData = TestValues{};
    ASSERT_TRUE(OpenDocFile());
    EXPECT_EQ(gTestData, TestValues{}); // outside test mode: not read

    gTestMode = 1;
    ASSERT_TRUE(OpenDocFile());
    EXPECT_EQ(gTestData, onDisk);
    EXPECT_EQ(gTestDataDoc, onDisk);
    EXPECT_FALSE(IsDocModified());
    gTestData[3] = 7;
    EXPECT_TRUE(IsDocModified());
    ASSERT_TRUE(SaveDocFile());
    EXPECT_FALSE(IsDocModified());
    TestValues back;
    ASSERT_TRUE(ReadTestDataFile(ted, back));
    EXPECT_EQ(back[3], 7);

    // No .ted beside the document: the values loaded before stay.
    fs::remove(ted);
    gTestData[4] = 8;
    gTestDataDoc[4] = 8;
    ASSERT_TRUE(OpenDocFile());
    EXPECT_EQ(gTestData[4], 8);
}

// WriteTestDataFile writes the 16 values, 32 bytes, over the start of an existing file and keeps
// the bytes after them; ReadTestDataFile records the path it read in gTestDataFilePath.
TEST_F(DocTest, TestDataFileKeepsWhatFollowsRecordOne)
{
    const std::string p = path("values.bin");
    ASSERT_TRUE(WriteFileAtomic(p, std::string(40, 'x')));
    TestValues v;
    for (int i = 0; i <= 15; ++i)
        v[i] = static_cast<Integer>(i * 1000 - 3);
    ASSERT_TRUE(WriteTestDataFile(p, v));
    std::string bytes = readFile(p);
    ASSERT_EQ(bytes.size(), 40u);
    EXPECT_EQ(bytes.substr(32), std::string(8, 'x'));
    TestValues back;
    ASSERT_TRUE(ReadTestDataFile(p, back));
    EXPECT_EQ(back, v);
    EXPECT_EQ(gTestDataFilePath, p);

    TestValues untouched = back;
    // A missing file or one shorter than 32 bytes fails and leaves the output values untouched.
    EXPECT_FALSE(ReadTestDataFile(path("none.bin"), untouched));
    EXPECT_EQ(untouched, v);
    ASSERT_TRUE(WriteFileAtomic(p, std::string(31, '\1')));
    EXPECT_FALSE(ReadTestDataFile(p, untouched));
    EXPECT_EQ(untouched, v);
}

// Each edit touches a different part of the header, the channels or the NVD values; CopyToFile
// after each makes the next edit the only difference.
TEST_F(DocTest, AnyEditCountsAsModification)
{
    fillRandom(21);
    CopyToFile();
    ASSERT_FALSE(IsDocModified());
    struct Case { const char *name; std::function<void()> edit; };
    const Case cases[] = {
        {"channel name", [] { gFreData[3].Name = "other"; }},
        {"channel power", [] { ++gFreData[3].Power; }},
        {"VFO step", [] { ++gFreData[641].VfoStep; }},
        {"DTMF setting", [] { ++gDocHead.Signal.Dtmf.SendTime; }},
        {"DTMF code", [] { gDocHead.Signal.Dtmf.Codes[4].Code = "1234"; }},
        {"zone name", [] { gDocHead.Zone[2].Name = "Zone X"; }},
        {"MDC id", [] { ++gDocHead.Mdc.Ids[99].Id; }},
        {"FM frequency", [] { gDocHead.FM[0].Freq += 0.1; }},
        {"band edge", [] { gDocHead.Band.Edge(3, 3) = "44000000"; }},
        {"zone selector", [] { ++gDocHead.ZoneSel; }},
        {"NVD", [] { ++gNvdData.Values[1]; }},
        {"ChCount", [] { ++gDocHead.ChCount; }},
    };
    for (const Case &c : cases) {
        c.edit();
        EXPECT_TRUE(IsDocModified()) << c.name;
        CopyToFile();
    }
    // Test values count only in test mode.
    ++gTestData[0];
    EXPECT_FALSE(IsDocModified());
    gTestMode = 1;
    EXPECT_TRUE(IsDocModified());
}

// Texts compare in trimmed form: trailing NULs or blanks and what follows a NUL do not count, but
// a leading blank does.
TEST_F(DocTest, TextsCompareInTheirTrimmedForm)
{
    gDocHead.Option.EmbMsg.Line1.setBytes(std::string_view("\0", 1), ' ');
    gFreData[1].Name.setBytes("abc", ' ');
    CopyToFile();
    gDocHead.Option.EmbMsg.Line1.setBytes({}, '\0');
    gFreData[1].Name.setBytes(std::string_view("abc\0zz", 6), ' ');
    EXPECT_FALSE(IsDocModified());
    gFreData[1].Name.setBytes(" abc", ' ');
    EXPECT_TRUE(IsDocModified());
}

// CopyDocToFile writes the model name padded with NUL to five bytes and takes Model.Area from
// gBandText, HAM 2 giving 1, not from gAreaCode 4; the HAM 2 limits are set too, so range 0 starts
// at 420.
TEST_F(DocTest, CopiesCarryModelAndBand)
{
    gPCModel = "KEL7";
    gBandText = "HAM 2";
    gAreaCode = 4;
    CopyDocToFile();
    EXPECT_EQ(gFileDocHead.Model.Name.bytes(), std::string_view("KEL7\0", 5));
    EXPECT_EQ(gFileDocHead.Model.Area, 1);
    EXPECT_EQ(gRxFreMin[0], 420.0);

    gFileDocHead.Model.Name.setBytes(std::string_view("\0", 1), ' ');
    gPCModel = "X";
    // Reading back gives PMR Mode, whose range 0 starts at 400 and which has no range 1.
    CopyFileToDoc();
    EXPECT_EQ(gPCModel, "KEL7"); // an empty model name reads as KEL7
    EXPECT_EQ(gBandText, "PMR Mode");
    EXPECT_EQ(gRxFreMin[0], 400.0);
    EXPECT_EQ(gRxFreMax[1], 0.0);
}

// Each lookup returns the first index holding the key and 0 when none does; FindNameIndex searches
// entries 1 to NameCount only, a count past the list being held to the list, and a negative
// FleetIdCount finds nothing.
TEST_F(DocTest, LookupsByNumberAndKey)
{
    gFreData[10].Number = 500;
    gFreData[20].Number = 500;
    EXPECT_EQ(FindCHIndex(500), 10);
    EXPECT_EQ(FindCHIndex(642), 642);
    EXPECT_EQ(FindCHIndex(0), 0);

    auto &o = gDocHead.Option;
    o.NameCount = 3;
    o.NameList[2].Key = 7;
    o.NameList[3].Key = 7;
    o.NameList[4].Key = 9; // beyond the count
    EXPECT_EQ(FindNameIndex(7), 2);
    EXPECT_EQ(FindNameIndex(9), 0);
    o.NameCount = 300; // a damaged count is held to the list
    EXPECT_EQ(FindNameIndex(9), 4);

    o.FleetIdCount = 8;
    o.FleetIds[8].Row = 349;
    EXPECT_EQ(FindFleetIdIndex(349), 8);
    o.FleetIdCount = -1;
    EXPECT_EQ(FindFleetIdIndex(349), 0);

    o.PairCount = 2;
    o.PairList[2].Key = 5;
    EXPECT_EQ(FindPairIndex(5), 2);
    EXPECT_EQ(FindPairIndex(6), 0);
}

// Without the flag in NVD value 0, function 15 is cleared from keys 0, 1, 3 and 4 while keys 2 and
// 5 keep it; with the flag every key keeps it.
TEST_F(DocTest, KeyFunction15NeedsTheModelFlag)
{
    auto &keys = gDocHead.Option.Keys;
    for (int i = 0; i <= 5; ++i)
        keys[i] = 15;
    gNvdData.Values[0] = 1;
    CheckKeyAssignm();
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(keys[i], 15);
    gNvdData.Values[0] = 0;
    CheckKeyAssignm();
    const Integer expected[] = {0, 0, 15, 0, 0, 15};
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(keys[i], expected[i]) << i;
}

// LoadTestModeFlag reads Mode in section Test of TestData.ini in the program folder, blanks around
// the value allowed, a missing file or section giving 0; each call also clears both test value
// copies.
TEST_F(DocTest, TestModeFlagFromTestDataIni)
{
    const fs::path ini = dir / "prog/TestData.ini";
    struct Case { const char *content; int mode; };
    const Case cases[] = {
        {nullptr, 0},
        {"[Test]\nMode=1\n", 1},
        {"[Test]\nMode = 1 \n", 1},
        {"[Test]\nMode=0\n", 0},
        {"[Other]\nMode=1\n", 0},
    };
    for (const Case &c : cases) {
        fs::remove(ini);
        if (c.content) {
            ASSERT_TRUE(WriteFileAtomic(ini, c.content));
        }
        gTestData[1] = 5;
        gTestDataDoc[1] = 6;
        LoadTestModeFlag();
        EXPECT_EQ(gTestMode, c.mode) << (c.content ? c.content : "no file");
        EXPECT_EQ(gTestData, TestValues{});
        EXPECT_EQ(gTestDataDoc, TestValues{});
    }
    gTestMode = 0;
}

// LoadDocHeadFile accepts only a file of exactly 10138 bytes; a byte fewer or more shows "file
// version error." and changes nothing.
TEST_F(DocTest, HeaderOnlyFileLoadsTheHeader)
{
    DocHeadRecord head;
    head.ChCount = 12;
    head.Signal.Dtmf.PauseTime = 33;
    head.Model.Name = "ZZZZZ";
    for (int len : {10137, 10139}) {
        std::string b = toDatBytes(head);
        b.resize(static_cast<std::size_t>(len), '\0');
        ASSERT_TRUE(WriteFileAtomic(path("h.dat"), b));
        ui.messages.clear();
        const Snapshot before = Snapshot::take();
        EXPECT_FALSE(LoadDocHeadFile(path("h.dat")));
        EXPECT_EQ(ui.messages, std::vector<std::string>{"file version error."}) << len;
        EXPECT_TRUE(Snapshot::take() == before);
    }
    ASSERT_TRUE(WriteFileAtomic(path("h.dat"), toDatBytes(head)));
    gFreData[70].InUse = 0;
    gFreData[70].Power = 2;
    gFileFreData[70].InUse = 1; // stale file copy from an earlier document
    // The loaded header gets ChCount 0 and model KEL7 whatever the file held, and the channel edit
    // copy keeps its values even though the file copy differs.
    ASSERT_TRUE(LoadDocHeadFile(path("h.dat")));
    EXPECT_EQ(gDocHead.Signal.Dtmf.PauseTime, 33);
    EXPECT_EQ(gDocHead.ChCount, 0);
    EXPECT_EQ(gPCModel, "KEL7");
    EXPECT_EQ(gFreData[70].InUse, 0);
    EXPECT_EQ(gFreData[70].Power, 2);
}

// Random bytes behind a valid model must either open or be refused: any size from 10138 opens,
// smaller sizes are refused with a message, sizes below kDocFileLength warn about missing
// channels, and any opened document saves at full length.
TEST_F(DocTest, RandomFilesEitherOpenOrAreRefused)
{
    std::mt19937 rng(99);
    // 10138 + 87 holds the header and 87 of channel 1's 88 bytes, so all 642 channels count as
    // missing; kDocFileLength + 5000 opens without a message.
    const std::size_t sizes[] = {0, 1, 10137, 10138, 10138 + 87, 10138 * 7 + 300, kDocFileLength,
                                 kDocFileLength + 5000};
    for (std::size_t size : sizes) {
        SCOPED_TRACE(size);
        std::string b(size, '\0');
        for (char &c : b)
            c = static_cast<char>(rng() & 0xFF);
        // Bytes 2 to 6 become a valid model, so the size rather than the model check decides.
        if (size >= 7)
            b.replace(2, 5, std::string("KEL7\0", 5));
        ASSERT_TRUE(WriteFileAtomic(path("random.dat"), b));
        gDocFileName = path("random.dat");
        ui.messages.clear();
        const bool opened = OpenDocFile();
        EXPECT_EQ(opened, size >= 10138);
        // A refusal says why; a short file opens after its warning.
        EXPECT_EQ(ui.messages.size(), size >= kDocFileLength ? 0u : 1u);
        if (opened) {
            EXPECT_FALSE(IsDocModified());
            ASSERT_TRUE(SaveDocFile());
            EXPECT_EQ(fs::file_size(gDocFileName), kDocFileLength);
        }
    }
}
