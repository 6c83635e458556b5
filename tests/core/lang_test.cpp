#include "core/lang/Captions.h"
#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Ini.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A temporary program folder with a language folder; restores the program
// folder and the language state afterwards.
class LangFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedDir_ = AppPaths::instance().programDir();
        savedLang_ = gLanguage;
        root_ = fs::temp_directory_path() / ("kel7_lang_test_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "language");
        AppPaths::instance().setProgramDir(root_);
        InitLanguage(1);
    }
    void TearDown() override
    {
        AppPaths::instance().setProgramDir(savedDir_);
        InitLanguage(savedLang_);
        fs::remove_all(root_);
    }
    void write(const std::string &name, const std::string &text)
    {
        ASSERT_TRUE(WriteFileAtomic(root_ / "language" / name, text));
    }

    fs::path root_;
    fs::path savedDir_;
    int savedLang_ = 1;
};

} // namespace

TEST(Captions, SlotsByLanguage)
{
    EXPECT_EQ(StrOK(1), "&OK");
    EXPECT_EQ(StrOK(2), "确定(&O)");
    EXPECT_EQ(StrCancel[2], "取消(&C)");
    EXPECT_EQ(StrOK(0), "");
    EXPECT_EQ(StrOK(3), "");
    EXPECT_EQ(StrPowerList(3, 1), "High");
    EXPECT_EQ(StrPowerList(2, 2), "中");
    EXPECT_EQ(StrPowerList(0, 1), "");
    EXPECT_EQ(StrPowerList(4, 1), "");
    EXPECT_EQ(StrKeyFunctionList.count, 14);
    EXPECT_EQ(StrLanguageList(1), "English");
    EXPECT_EQ(StrLanguageList(4), "中文");
    EXPECT_EQ(StrLanguageList(5), "");
}

TEST(Captions, TextsStandAsGiven)
{
    struct Case { std::string_view got, want; };
    const Case cases[] = {
        {StrMnuEdit(2), "编辑(E)"},
        {StrMnuFile(2), "文件&F"},
        {StrMnuBootImage(2), "写入开机图片&T)"},
        {StrMnuWriteBootImage(1), "&Written radio boot image"},
        {StrTxFreq(1), "TX FreQuency"},
        {StrBusyLockList(1, 1), "0ff"},
        {StrScanRangeList(2, 1), "Mmeory"},
        {StrFileModified(1), "File has been modify,save it now?"},
        {StrMnuPaste(2), "粘帖(&V)"},
        {StrSquelchMode(2), "静嗓模式"},
        {StrKeyFunctionList(14, 1), "Bluetooth connectivity "},
        {StrKeyFunctionList(1, 1), "None"},
        {StrNone(1), "None"},
        {StrReadFromRadio(1), "Read data from radio.\r\nDo you wish continue?"},
        {StrWriteToRadio(2), "向对讲机写入数据。\r\n是否继续？"},
        {StrDataCompleted(2, 1), "Write Data Completed."},
        {StrRadioKilled(1), "Radio is killed,can't be written!"},
        {StrFleetOwn(2), "队列（自身）"},
        {StrFileVersionError(1), "file version error."},
        {StrOffOnList(2, 2), "开"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(Captions, EveryTableHasBothLanguages)
{
    ASSERT_FALSE(kCaptionTables.empty());
    for (const auto &table : kCaptionTables) {
        ASSERT_FALSE(table.items.empty()) << table.name;
        for (const auto &caption : table.items) {
            EXPECT_FALSE(caption(1).empty()) << table.name;
            EXPECT_FALSE(caption(2).empty()) << table.name;
            EXPECT_TRUE(caption.slot[0].empty()) << table.name;
        }
    }
}

TEST_F(LangFolder, CurrentSlotFollowsTheLanguage)
{
    EXPECT_EQ(StrOK.cur(), "&OK");
    EXPECT_TRUE(SetLanguage(2));
    EXPECT_EQ(StrOK.cur(), "确定(&O)");
    EXPECT_EQ(StrCancel.cur(), "取消(&C)");
    EXPECT_EQ(StrSpacingList.cur(1), "12.5K(窄带)");
}

TEST_F(LangFolder, LanguageSwitchSetsTheFile)
{
    InitLanguage(2);
    EXPECT_EQ(gLanguage, 2);
    EXPECT_EQ(gStartLanguage, 2);
    EXPECT_EQ(gLastLanguage, 2);
    EXPECT_EQ(gLangIni, "chinese.ini");
    EXPECT_EQ(gLangIniPath, "/language/chinese.ini");

    EXPECT_FALSE(SetLanguage(2)); // same language: nothing changes
    EXPECT_EQ(gLastLanguage, 2);
    EXPECT_FALSE(SetLanguage(0));
    EXPECT_FALSE(SetLanguage(3));
    EXPECT_EQ(gLanguage, 2);

    EXPECT_TRUE(SetLanguage(1));
    EXPECT_EQ(gLanguage, 1);
    EXPECT_EQ(gLastLanguage, 2);
    EXPECT_EQ(gStartLanguage, 2);
    EXPECT_EQ(gLangIni, "english.ini");
    EXPECT_EQ(gLangIniPath, "/language/english.ini");
    EXPECT_EQ(LangIniFile(), root_ / "language/english.ini");
}

TEST_F(LangFolder, GetLangTextTrimsAndReadsTheCurrentFile)
{
    write("english.ini", "[OTHER]\n2002 =   Port opened   \n5200=Zone\n7000=\n[MSG]\n900C= Own ID needs 5 characters \n"
                         "[OPTION]\n60057=  Sequence\n");
    write("chinese.ini", "\xEF\xBB\xBF[OTHER]\r\n2002=串口已打开\r\n");

    EXPECT_EQ(GetLangText(2002), "Port opened");
    EXPECT_EQ(GetLangText(5200), "Zone");
    EXPECT_EQ(GetLangText(7000), "");   // empty value
    EXPECT_EQ(GetLangText(1234), "");   // missing key
    EXPECT_EQ(GetLangText(60057), "");  // key of another section
    EXPECT_EQ(GetLangOption(60057), "Sequence");
    EXPECT_EQ(GetLangMsg("900C"), "Own ID needs 5 characters");
    EXPECT_EQ(GetLangMsg("900c"), "Own ID needs 5 characters");

    SetLanguage(2);
    EXPECT_EQ(GetLangText(2002), "串口已打开");
    EXPECT_EQ(GetLangText(5200), "");
    EXPECT_EQ(GetLangOption(60057), "");

    fs::remove(root_ / "language/chinese.ini");
    EXPECT_EQ(GetLangText(2002), ""); // missing file
    EXPECT_EQ(GetLangMsg("900C"), "");
}

TEST_F(LangFolder, LongValuesAreCutAtWholeCharacters)
{
    std::string longEnglish(300, 'a');
    std::string longChinese;
    for (int i = 0; i < 300; ++i)
        longChinese += "中";
    write("english.ini", "[OTHER]\n1=" + longEnglish + "\n2=" + longChinese + "\n[MSG]\n900C=" +
                             std::string(600, 'b') + "\n");
    EXPECT_EQ(GetLangText(1), std::string(254, 'a'));
    std::string want;
    for (int i = 0; i < 254; ++i)
        want += "中";
    EXPECT_EQ(GetLangText(2), want);
    EXPECT_EQ(GetLangMsg("900C"), std::string(511, 'b'));
}
