#pragma once

// Shared set-up of the document tests: a temporary folder as program folder,
// a recording UI, English, HAM 1 and a clean document.

#include "core/document/DocFile.h"
#include "core/document/DocNotices.h"
#include "core/freq/Freq.h"
#include "core/model/DatLayout.h"
#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Ini.h"
#include "core/ui/UiServices.h"
#include "core/versions/Versions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

namespace docfix {

namespace fs = std::filesystem;

// The main window's part, counted.
class CountingUi : public RecordingUi {
public:
    void setMainTitle(const std::string &t) override { title = t; }
    void openChannelPage() override { ++pageOpens; }
    void changeLanguage() override { ++languageChanges; }

    int pageOpens = 0, languageChanges = 0;
    std::string title;
};

// The channel page and the channel edit dialog as they follow the notices:
// the page redraws the row of a channel while it is open, the dialog
// reloads while it is open.
class PageLog {
public:
    PageLog()
        : sub_(SubscribeDocNotices([this](const DocNotice &n) {
              notices.push_back(n);
              if (n.change != DocChange::Channel)
                  return;
              if (gCHPageOpen && n.redrawRow && n.record >= 1 && n.record <= kRecordCount)
                  rows.push_back(n.record > kChannelCount ? n.record - kChannelCount
                                                          : (n.record - 1) % kZoneSize + 1);
              if (gCHEditOpen)
                  ++editReloads;
          }))
    {
    }

    std::vector<DocNotice> notices;
    std::vector<int> rows;
    int editReloads = 0;

private:
    NoticeSubscription sub_;
};

class DocTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("kel7_doc_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "prog");
        AppPaths::instance().setProgramDir(dir / "prog");
        LoadVersionIni(); // none: this program's own pair is listed
        SetUiServices(&ui);
        gLanguage = 1;
        gTestMode = 0;
        gPCModel = "KEL7";
        gNoRangeMsg = 0;
        gCHPageOpen = gCHEditOpen = 0;
        gDocHead = DocHeadRecord{};
        gAreaCode = 0;
        ApplyBandMode();
        for (int k = 1; k <= kRecordCount; ++k)
            gFreData[k] = EmptyChannel(k);
        gNvdData = NvdRecord{};
        gTestData = TestValues{};
        gTestDataDoc = TestValues{};
        gDocFileName = path("doc.dat");
        gIsNewDoc = 1;
        CopyToFile();
    }
    void TearDown() override
    {
        // Leave a clean document behind for the tests that follow.
        gDocHead = DocHeadRecord{};
        gFileDocHead = DocHeadRecord{};
        gFreData = ChannelTable{};
        gFileFreData = ChannelTable{};
        gNvdData = gFileNvdData = NvdRecord{};
        gTestData = gTestDataDoc = TestValues{};
        gTestMode = 0;
        gLanguage = 1;
        gDocFileName = "new.dat";
        gIsNewDoc = 1;
        gPCModel = "KEL7";
        gAreaCode = 0;
        ApplyBandMode();
        SetUiServices(nullptr);
        AppPaths::instance().setProgramDir({});
        fs::remove_all(dir);
    }

    // Makes the file copy equal to the edit copy without touching files.
    static void CopyToFile()
    {
        gFileDocHead = gDocHead;
        gFileFreData = gFreData;
        gFileNvdData = gNvdData;
        gTestDataDoc = gTestData;
    }

    std::string path(const std::string &name) const { return (dir / name).string(); }

    static std::string readFile(const std::string &p)
    {
        std::string s;
        ReadWholeFile(p, s);
        return s;
    }

    // A document whose every byte is chosen at random, with a valid band.
    static void fillRandom(unsigned seed, int area = 2)
    {
        std::mt19937 rng(seed);
        std::string bytes(kDocFileLength, '\0');
        for (char &c : bytes)
            c = static_cast<char>(rng() & 0xFF);
        ASSERT_TRUE(DecodeDocument(bytes, gDocHead, gFreData));
        gDocHead.Band.AreaCode = static_cast<Integer>(area);
        for (int k = 1; k <= kRecordCount; ++k)
            gFreData[k].Number = static_cast<Integer>(k);
        for (int i = 0; i < 3; ++i)
            gNvdData.Values[i] = static_cast<Integer>(rng());
        GetBandModeName(area);
        ApplyBandMode();
    }

    CountingUi ui;
    PageLog pages;
    fs::path dir;
};

} // namespace docfix
