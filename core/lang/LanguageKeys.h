#pragma once

// Every key the program reads from the language files, grouped by the window
// or module that reads it, with the role of its text. Both language files
// hold each of these keys; pages look their keys up here.

#include <span>
#include <string_view>
#include <vector>

enum class LangSection { Other, Option, Msg };

// "OTHER", "OPTION" or "MSG".
std::string_view LangSectionName(LangSection section);

struct LanguageKey {
    std::string_view page; // the window or module that reads the key
    LangSection section;
    std::string_view key;  // as written in the file ("5300", "900C")
    std::string_view role;
};

extern const std::span<const LanguageKey> kLanguageKeys;

// The keys one window or module reads, in the order listed.
std::vector<LanguageKey> LanguageKeysOf(std::string_view page);
