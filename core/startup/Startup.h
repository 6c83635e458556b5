#pragma once

// The start procedure: global state, the settings files beside the program,
// the language, the new document and the flags, in the program's order.
// Windows are created through hooks, so tests run it without any.

#include <functional>
#include <string>

struct StartupHooks {
    std::function<void()> showSplash;       // splash window, not modal
    std::function<void()> createMainWindow; // main window object, not shown
    // The factory test marker (default: LoadTestModeFlag).
    std::function<void()> loadTestModeFlag;
    // The new untitled document (default: NewDocData).
    std::function<void()> newDocData;
};

// Runs the start-up in order; never fails on a missing or broken settings file.
void Main(const StartupHooks &hooks = {});

// Language from the locale ("804" Chinese, else English), model "KEL7",
// version "V100", area code 0 and its band limits, the DCS table file and
// the test-frequency table.
void InitLanguageAndModel();

// The "language" section of language/mysetup.ini: reads IsFirstRun,
// comPort, extend, Handshaking, StopBit and CommHandle; a missing or
// unusable value gets its default and is written back. comPort is kept
// when it is listed or names an existing character device, else it becomes
// the first listed port. IsFirstRun is written back as "0", CommHandle as "0".
void LoadMySetup();

// The Setting.ini record (three 16-bit values at the start of record 1):
// zeros when the file is missing or short; a missing file is created empty.
void LoadSettingIni();
// Writes gSettingIni into record 1, keeping the record's other bytes.
bool SaveSettingIni();
