#pragma once

// Texts of the language files ("language/english.ini", "language/chinese.ini",
// UTF-8) by numeric key, and the language state that picks the file.

#include <filesystem>
#include <string>
#include <string_view>

// The current language file: the program folder followed by gLangIniPath.
std::filesystem::path LangIniFile();

// The value of key id (decimal) in section "OTHER" of the current language
// file, trimmed of blanks at both ends and cut at 254 characters; empty when
// the file or the key is missing. The file is read anew on every call.
std::string GetLangText(int id);

// A key of any section of the current language file, read directly as the
// signalling pages do: empty default, cut at maxChars characters.
std::string ReadLangText(std::string_view section, std::string_view key,
                         std::size_t maxChars = 254);
// Section "OPTION", key written in decimal.
std::string GetLangOption(int key);
// Section "MSG" ("900C" and the like; values up to 511 characters).
std::string GetLangMsg(std::string_view key);

// The file name of a language: "english.ini" for 1, "chinese.ini" otherwise.
std::string_view LangIniName(int language);

// The start language: sets gLanguage, gLangIni, gLangIniPath, and
// gStartLanguage and gLastLanguage to the same language.
void InitLanguage(int language);

// Switches the language while the program runs: when it differs from
// gLanguage, gLastLanguage takes the old one and gLanguage, gLangIni and
// gLangIniPath the new one. Returns true when something changed.
bool SetLanguage(int language);
