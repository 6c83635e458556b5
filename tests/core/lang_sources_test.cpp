/*
 * Scans the program's source folders with regular expressions for every language key read through
 * a literal argument. It then checks that each key has a non-empty text in both shipped language
 * files and appears in kLanguageKeys. A key reached only through a variable or a computed argument
 * is not found by the scan and is not checked here.
 */
#include "core/lang/LanguageKeys.h"
#include "core/platform/Ini.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

struct KeyRead {
    std::string section, key, where;
    // Only section and key order the set, so a key read in several files is kept once, with the
    // path of whichever file was scanned first.
    bool operator<(const KeyRead &o) const { return std::tie(section, key) < std::tie(o.section, o.key); }
};

// Every language-file key that the program's sources read with a literal
// key: GetLangText(n) and GetLangOption(n) (also "c ? n : m"),
// GetLangMsg("k") and ReadLangText("SECTION", "k").
std::set<KeyRead> KeysReadBySources()
{
    // The lazy argument group stops at the first ")" followed by ")", ";", ",", "+" or "]", and
    // cannot cross ";", "{" or "}", so one call's arguments are taken from within one statement.
    const std::regex numbered(R"(\b(GetLangText|GetLangOption)\s*\(([^;{}]*?)\)\s*[);,+\]])");
    // Every 3- to 6-digit number in the arguments becomes a key, so "c ? 5200 : 5201" gives 5200
    // and 5201, while shorter numbers such as a small index are ignored.
    const std::regex number(R"(\b\d{3,6}\b)");
    const std::regex msg(R"re(\bGetLangMsg\s*\(\s*"([^"]+)"\s*\))re");
    const std::regex direct(R"re(\bReadLangText\s*\(\s*"([^"]+)"\s*,\s*"([^"]+)")re");
    std::set<KeyRead> keys;
    for (const char *dir : {"app", "core", "forms", "shell", "pages"}) {
        fs::path root = fs::path(KEL7_SOURCE_DIR) / dir;
        if (!fs::exists(root))
            continue;
        for (const auto &entry : fs::recursive_directory_iterator(root)) {
            auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h")
                continue;
            if (entry.path().parent_path().filename() == "lang")
                continue; // the readers themselves
            std::string text;
            ReadWholeFile(entry.path(), text);
            const std::string where = fs::relative(entry.path(), KEL7_SOURCE_DIR).string();
            for (std::sregex_iterator it(text.begin(), text.end(), numbered), end; it != end; ++it) {
                // Keys read by GetLangText belong to [OTHER], and keys read by GetLangOption
                // belong to [OPTION].
                const std::string section = (*it)[1] == "GetLangText" ? "OTHER" : "OPTION";
                const std::string args = (*it)[2];
                for (std::sregex_iterator n(args.begin(), args.end(), number); n != end; ++n)
                    keys.insert({section, n->str(), where});
            }
            for (std::sregex_iterator it(text.begin(), text.end(), msg), end; it != end; ++it)
                keys.insert({"MSG", (*it)[1], where});
            for (std::sregex_iterator it(text.begin(), text.end(), direct), end; it != end; ++it)
                keys.insert({(*it)[1], (*it)[2], where});
        }
    }
    return keys;
}

} // namespace

TEST(LanguageSources, EveryKeyTheCodeReadsIsInBothFilesAndListed)
{
    const auto keys = KeysReadBySources();
    // Missing folders are skipped, so a scan that finds nothing would otherwise pass both loops
    // below with nothing checked.
    ASSERT_FALSE(keys.empty());
    std::set<std::pair<std::string, std::string>> listed;
    for (const auto &k : kLanguageKeys)
        listed.insert({std::string(LangSectionName(k.section)), std::string(k.key)});
    for (const char *file : {"english.ini", "chinese.ini"}) {
        const fs::path path = fs::path(KEL7_SOURCE_DIR) / "language" / file;
        // An empty result fails whether the key is absent or its value is empty.
        for (const auto &k : keys)
            EXPECT_FALSE(ReadIniString(path, k.section, k.key).empty())
                << file << " lacks [" << k.section << "] " << k.key << " read in " << k.where;
    }
    // Sections compare as exact strings here, so a section passed to ReadLangText must be spelled
    // the way LangSectionName gives it.
    for (const auto &k : keys)
        EXPECT_TRUE(listed.count({k.section, k.key}))
            << "[" << k.section << "] " << k.key << " read in " << k.where << " is not in kLanguageKeys";
}
