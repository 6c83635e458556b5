#pragma once

// The language files of the source tree in one language, for the tests of
// the settings pages' rules.

#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"

#include <filesystem>

struct LanguageFiles {
    explicit LanguageFiles(int language = 1)
        : savedDir(AppPaths::instance().programDir()), savedLanguage(gLanguage == 2 ? 2 : 1)
    {
        AppPaths::instance().setProgramDir(KEL7_SOURCE_DIR);
        InitLanguage(language);
    }
    ~LanguageFiles()
    {
        AppPaths::instance().setProgramDir(savedDir);
        InitLanguage(savedLanguage);
    }
    std::filesystem::path savedDir;
    int savedLanguage;
};
