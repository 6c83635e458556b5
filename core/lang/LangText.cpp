/*
 * Reads language texts from the INI file of the current language and keeps the language globals in
 * step. InitLanguage and SetLanguage set gLanguage, gLangIni and gLangIniPath. LangIniFile turns
 * gLangIniPath into a data-file path. Each look-up reads one key from a section, cuts it at the
 * first NUL and then at a character limit.
 */
#include "core/lang/LangText.h"

#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Ini.h"
#include "core/text/TextUtil.h"

namespace {

// Cuts a UTF-8 text after maxChars characters.
std::string cutChars(std::string text, std::size_t maxChars)
{
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        // Counts only bytes that start a character, skipping 10xxxxxx continuation bytes. With
        // maxChars 1, "中a" is cut right after the three bytes of 中.
        if ((c & 0xC0) != 0x80) {
            if (chars == maxChars) {
                text.resize(i);
                break;
            }
            ++chars;
        }
    }
    return text;
}

} // namespace

std::filesystem::path LangIniFile()
{
    std::string rel = gLangIniPath;
    // The path "/language/english.ini" becomes "language/english.ini", which is relative and can
    // be passed to dataFile.
    for (char &c : rel)
        if (c == '\\')
            c = '/';
    while (!rel.empty() && rel.front() == '/')
        rel.erase(0, 1);
    return AppPaths::instance().dataFile(rel);
}

std::string ReadLangText(std::string_view section, std::string_view key, std::size_t maxChars)
{
    std::string value = ReadIniString(LangIniFile(), section, key, {});
    if (auto nul = value.find('\0'); nul != std::string::npos)
        value.resize(nul);
    return cutChars(std::move(value), maxChars);
}

std::string GetLangText(int id)
{
    return Trim(ReadLangText("OTHER", std::to_string(id), 254));
}

std::string GetLangOption(int key)
{
    return ReadLangText("OPTION", std::to_string(key), 254);
}

std::string GetLangMsg(std::string_view key)
{
    return ReadLangText("MSG", key, 511);
}

std::string_view LangIniName(int language)
{
    // Any value other than 1 gives chinese.ini.
    return language == 1 ? "english.ini" : "chinese.ini";
}

void InitLanguage(int language)
{
    gLanguage = language == 2 ? 2 : 1;
    gLangIni = std::string(LangIniName(gLanguage));
    gLangIniPath = "/language/" + gLangIni;
    gStartLanguage = gLanguage;
    gLastLanguage = gLanguage;
}

bool SetLanguage(int language)
{
    // Returns false and changes nothing for a language outside 1 and 2, or for the one already
    // set. gStartLanguage is never touched here.
    if (language != 1 && language != 2)
        return false;
    if (language == gLanguage)
        return false;
    gLastLanguage = gLanguage;
    gLanguage = language;
    gLangIni = std::string(LangIniName(language));
    gLangIniPath = "/language/" + gLangIni;
    return true;
}
