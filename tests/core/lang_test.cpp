/*
 * Tests the language layer in three parts. The first is the built-in caption tables, with one text
 * slot per language. The second is the switch between language 1 and 2, with the globals and file
 * path it sets. The third is GetLangText, GetLangOption and GetLangMsg, which read the [OTHER],
 * [OPTION] and [MSG] sections of the current language file. LangFolder points the program folder
 * at a temporary directory so tests can write their own language files, while ShippedLanguageFiles
 * points it at the source tree to check the real files against kLanguageKeys; both fixtures
 * restore the program folder and the language afterwards.
 */
#include "core/lang/Captions.h"
#include "core/lang/LangText.h"
#include "core/lang/LanguageKeys.h"
#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Ini.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>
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
        // The process id keeps this folder apart from other test programs running at the same
        // time.
        root_ = fs::temp_directory_path() / ("kel7_lang_test_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "language");
        AppPaths::instance().setProgramDir(root_);
        // Every test starts in language 1, whatever an earlier test left.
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
        // An ASSERT inside this helper ends only the helper, so the calling test goes on after a
        // failed write.
        ASSERT_TRUE(WriteFileAtomic(root_ / "language" / name, text));
    }

    fs::path root_;
    fs::path savedDir_;
    int savedLang_ = 1;
};

} // namespace

TEST(Captions, SlotsByLanguage)
{
    // The argument is the language: 1 gives the English slot, 2 the Chinese slot, and 0 or 3 give
    // "".
    EXPECT_EQ(StrOK(1), "&OK");
    EXPECT_EQ(StrOK(2), "确定(&O)");
    EXPECT_EQ(StrCancel[2], "取消(&C)");
    EXPECT_EQ(StrOK(0), "");
    EXPECT_EQ(StrOK(3), "");
    // For list captions, the first argument is a 1-based item and the second is the language; the
    // power list has three items, so 0 and 4 give "".
    EXPECT_EQ(StrPowerList(3, 1), "High");
    EXPECT_EQ(StrPowerList(2, 2), "中");
    EXPECT_EQ(StrPowerList(0, 1), "");
    EXPECT_EQ(StrPowerList(4, 1), "");
    // count holds the number of items, 14 for the key function list.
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
            // Slot 0 is never filled, because the languages use slots 1 and 2.
            EXPECT_TRUE(caption.slot[0].empty()) << table.name;
        }
    }
}

TEST_F(LangFolder, CurrentSlotFollowsTheLanguage)
{
    // cur() picks the slot of the current gLanguage, which the fixture set to 1.
    EXPECT_EQ(StrOK.cur(), "&OK");
    EXPECT_TRUE(SetLanguage(2));
    EXPECT_EQ(StrOK.cur(), "确定(&O)");
    EXPECT_EQ(StrCancel.cur(), "取消(&C)");
    EXPECT_EQ(StrSpacingList.cur(1), "12.5K(窄带)");
}

TEST_F(LangFolder, LanguageSwitchSetsTheFile)
{
    // InitLanguage sets the current, start and last language to the same value and picks the file
    // name and its path under the language folder.
    InitLanguage(2);
    EXPECT_EQ(gLanguage, 2);
    EXPECT_EQ(gStartLanguage, 2);
    EXPECT_EQ(gLastLanguage, 2);
    EXPECT_EQ(gLangIni, "chinese.ini");
    EXPECT_EQ(gLangIniPath, "/language/chinese.ini");

    // SetLanguage returns true only when it changes the language; the same language, or a value
    // outside 1 and 2, returns false and leaves the globals as they were.
    EXPECT_FALSE(SetLanguage(2)); // same language: nothing changes
    EXPECT_EQ(gLastLanguage, 2);
    EXPECT_FALSE(SetLanguage(0));
    EXPECT_FALSE(SetLanguage(3));
    EXPECT_EQ(gLanguage, 2);

    // On a real switch, gLastLanguage keeps the language that was current before (2 here), and
    // gStartLanguage keeps the one given to InitLanguage.
    EXPECT_TRUE(SetLanguage(1));
    EXPECT_EQ(gLanguage, 1);
    EXPECT_EQ(gLastLanguage, 2);
    EXPECT_EQ(gStartLanguage, 2);
    EXPECT_EQ(gLangIni, "english.ini");
    EXPECT_EQ(gLangIniPath, "/language/english.ini");
    // LangIniFile joins the program folder, here the temporary root, with the language file path.
    EXPECT_EQ(LangIniFile(), root_ / "language/english.ini");
}

TEST_F(LangFolder, GetLangTextTrimsAndReadsTheCurrentFile)
{
    // Values are trimmed on both sides, and each reader looks only in its own section, so 60057 is
    // found through GetLangOption but not through GetLangText.
    write("english.ini", "[OTHER]\n2002 =   Port opened   \n5200=Zone\n7000=\n[MSG]\n900C= Own ID needs 5 characters \n"
                         "[OPTION]\n60057=  Sequence\n");
    // The Chinese file starts with a byte order mark and uses CRLF, yet the reader still finds
    // [OTHER].
    write("chinese.ini", "\xEF\xBB\xBF[OTHER]\r\n2002=串口已打开\r\n");

    EXPECT_EQ(GetLangText(2002), "Port opened");
    EXPECT_EQ(GetLangText(5200), "Zone");
    EXPECT_EQ(GetLangText(7000), "");   // empty value
    EXPECT_EQ(GetLangText(1234), "");   // missing key
    EXPECT_EQ(GetLangText(60057), "");  // key of another section
    EXPECT_EQ(GetLangOption(60057), "Sequence");
    EXPECT_EQ(GetLangMsg("900C"), "Own ID needs 5 characters");
    // MSG keys match case-insensitively.
    EXPECT_EQ(GetLangMsg("900c"), "Own ID needs 5 characters");

    SetLanguage(2);
    EXPECT_EQ(GetLangText(2002), "串口已打开");
    // After the switch only chinese.ini is read, and keys it lacks give "" with no fall back to
    // English.
    EXPECT_EQ(GetLangText(5200), "");
    EXPECT_EQ(GetLangOption(60057), "");

    // The file is read again on each call, so removing it makes the next lookup give "".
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
    // GetLangText keeps at most 254 characters, so 300 'a' become 254 'a'.
    EXPECT_EQ(GetLangText(1), std::string(254, 'a'));
    std::string want;
    // The cut counts characters, not bytes: each "中" takes three UTF-8 bytes, and all 254
    // characters (762 bytes) stay whole.
    for (int i = 0; i < 254; ++i)
        want += "中";
    EXPECT_EQ(GetLangText(2), want);
    // GetLangMsg allows longer texts, cutting 600 'b' to 511.
    EXPECT_EQ(GetLangMsg("900C"), std::string(511, 'b'));
}

// The shipped language files, read the way the program reads them.
namespace {

fs::path SourceLanguageDir()
{
    return fs::path(KEL7_SOURCE_DIR) / "language";
}

std::string ReadKey(const LanguageKey &k)
{
    // OTHER and OPTION keys are stored as decimal text and turned into the number their readers
    // take, while MSG keys pass as text.
    switch (k.section) {
    case LangSection::Other:
        return GetLangText(std::stoi(std::string(k.key)));
    case LangSection::Option:
        return GetLangOption(std::stoi(std::string(k.key)));
    case LangSection::Msg:
        return GetLangMsg(k.key);
    }
    // Reached only for a section value outside the three cases, giving an empty text that callers
    // count as missing.
    return {};
}

bool IsValidUtf8(const std::string &s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte sets how many continuation bytes follow: none below 0x80, one for
        // 110xxxxx, two for 1110xxxx, three for 11110xxx. A stray continuation byte or any other
        // lead gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A sequence that runs past the end of the text is rejected.
        if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= s.size()))
            return false;
        for (int j = 1; j <= extra; ++j)
            if ((static_cast<unsigned char>(s[i + static_cast<std::size_t>(j)]) & 0xC0) != 0x80)
                return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// Section and key of every "key=value" line, upper-cased section names.
std::multiset<std::pair<std::string, std::string>> FileKeys(const fs::path &file)
{
    std::string text;
    EXPECT_TRUE(ReadWholeFile(file, text)) << file;
    std::multiset<std::pair<std::string, std::string>> keys;
    std::string section;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Lines split on '\n' only, so in a CRLF file each line keeps its '\r'. A section name
        // still ends at ']', but a blank line is "\r" and fails the '=' check below.
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            // The name runs from after '[' to just before the first ']'.
            section = line.substr(1, line.find(']') - 1);
            continue;
        }
        // Keys are not trimmed, so "2002 =" is taken as key "2002 " and would not match the list.
        // Any other line, including a section line behind a byte order mark, must hold '='.
        auto eq = line.find('=');
        EXPECT_NE(eq, std::string::npos) << file << ": " << line;
        if (eq != std::string::npos)
            keys.insert({section, line.substr(0, eq)});
    }
    return keys;
}

class ShippedLanguageFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedDir_ = AppPaths::instance().programDir();
        savedLang_ = gLanguage;
        // Language files then resolve under the source tree, so the shipped files are the ones
        // read.
        AppPaths::instance().setProgramDir(KEL7_SOURCE_DIR);
    }
    void TearDown() override
    {
        AppPaths::instance().setProgramDir(savedDir_);
        InitLanguage(savedLang_);
    }
    fs::path savedDir_;
    int savedLang_ = 1;
};

} // namespace

TEST_F(ShippedLanguageFiles, EveryKeyTheProgramReadsHasAText)
{
    // An empty list would let the loop pass with nothing checked.
    ASSERT_FALSE(kLanguageKeys.empty());
    for (int language : {1, 2}) {
        // Each language loads its own file, so every listed key is checked in both.
        InitLanguage(language);
        ASSERT_TRUE(fs::exists(LangIniFile())) << LangIniFile();
        for (const auto &k : kLanguageKeys)
            EXPECT_FALSE(ReadKey(k).empty())
                << gLangIni << " [" << LangSectionName(k.section) << "] " << k.key << " (" << k.page
                << ": " << k.role << ")";
    }
}

TEST_F(ShippedLanguageFiles, FilesHoldExactlyTheListedKeysOnce)
{
    std::set<std::pair<std::string, std::string>> listed;
    for (const auto &k : kLanguageKeys)
        listed.insert({std::string(LangSectionName(k.section)), std::string(k.key)});
    for (const char *name : {"english.ini", "chinese.ini"}) {
        auto keys = FileKeys(SourceLanguageDir() / name);
        // The multiset keeps duplicates and the set drops them, so a size difference means a key
        // appears twice in one section.
        std::set<std::pair<std::string, std::string>> unique(keys.begin(), keys.end());
        EXPECT_EQ(unique.size(), keys.size()) << name << " holds a key twice";
        // Equality checks both ways: no listed key is missing from the file, and the file holds no
        // unlisted key.
        EXPECT_EQ(unique, listed) << name;
        std::string text;
        ASSERT_TRUE(ReadWholeFile(SourceLanguageDir() / name, text));
        EXPECT_TRUE(IsValidUtf8(text)) << name;
    }
}

TEST_F(ShippedLanguageFiles, KeyFunctionNamesAreDistinctAndStartWithNone)
{
    for (int language : {1, 2}) {
        InitLanguage(language);
        // A stored 255 shows the built-in word, which must be the name of code 0.
        EXPECT_EQ(GetLangText(5300), StrKeyFunctionList(1, language));
        std::set<std::string> names;
        // Codes 0 to 15 map to keys 5300 to 5315, which must give sixteen different names.
        for (int c = 0; c <= 15; ++c)
            names.insert(GetLangText(5300 + c));
        EXPECT_EQ(names.size(), 16u) << gLangIni;
        std::set<std::string> squelch;
        // Keys 1784 to 1788 must give five different squelch texts.
        for (int k = 1784; k <= 1788; ++k)
            squelch.insert(GetLangText(k));
        EXPECT_EQ(squelch.size(), 5u) << gLangIni;
    }
    InitLanguage(1);
    EXPECT_EQ(GetLangText(5300), "None");
    EXPECT_EQ(GetLangOption(60056), " Tone(Hz)"); // quoted: "A" is written before it
    InitLanguage(2);
    EXPECT_EQ(GetLangText(5300), "无");
}

TEST(LanguageKeys, ListIsGroupedByReader)
{
    // Uniqueness is per page, section and key, so one key may be listed under several pages.
    std::set<std::tuple<std::string_view, LangSection, std::string_view>> seen;
    for (const auto &k : kLanguageKeys) {
        EXPECT_FALSE(k.page.empty());
        EXPECT_FALSE(k.role.empty()) << k.key;
        EXPECT_TRUE(seen.insert({k.page, k.section, k.key}).second)
            << k.page << " lists " << k.key << " twice";
    }
    // LanguageKeysOf returns the entries of one page, and an unknown page gives an empty result.
    EXPECT_EQ(LanguageKeysOf("FrmKeyAssignm").size(), 16u);
    auto fiveTone = LanguageKeysOf("Frm5Tone");
    bool hasMsg = false;
    for (const auto &k : fiveTone)
        hasMsg = hasMsg || (k.section == LangSection::Msg && k.key == "900C");
    EXPECT_TRUE(hasMsg);
    EXPECT_TRUE(LanguageKeysOf("NoSuchPage").empty());
}

TEST(ShippedSetup, MysetupHoldsTheStartValues)
{
    fs::path file = fs::path(KEL7_SOURCE_DIR) / "language/mysetup.ini";
    struct Case { const char *key, *value; };
    // The default "missing" tells an absent key apart from one stored empty, so comPort must be
    // present with an empty value.
    const Case cases[] = {{"IsFirstRun", "1"}, {"comPort", ""},    {"extend", "0"},
                          {"Handshaking", "0"}, {"StopBit", "0"},  {"CommHandle", "0"},
                          {"curSateLlite", "0"}};
    for (const auto &c : cases)
        EXPECT_EQ(ReadIniString(file, "language", c.key, "missing"), c.value) << c.key;
}
