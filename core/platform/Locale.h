#pragma once

#include <string>

// The Windows-style locale code of the system: from LC_ALL, LC_MESSAGES or
// LANG, zh_CN "804", zh_TW "404", de "407", ru "419", else "409".
std::string SystemLocaleCode();

// Tests fix the locale code; an empty text returns to the environment.
void SetLocaleCodeOverride(const std::string &code);
