#pragma once

// What the 2-tone page shows and stores, free of any window: its lists,
// the decode sequences and the tone boxes they use, tone texts and the
// commit rules of the decode tones and of the 2-tone list's cells.

#include "core/model/Records.h"

#include <array>
#include <string>
#include <vector>

namespace TwoToneRules {

constexpr int kToneCount = 4;        // decode tones A..D
constexpr int kEntryCount = 16;
constexpr int kNameLength = 12;
constexpr int kToneTypingLimit = 6;
constexpr Long kToneMin = 2880;      // tenths of Hz
constexpr Long kToneMax = 31160;

// Grid columns of the 2-tone list.
enum Column : int { ColLabel = 0, ColToneA = 1, ColToneB = 2, ColName = 3 };
constexpr int kGridRows = kEntryCount + 1;
constexpr int kGridCols = 4;

// Combo1(0)..Combo1(4): first, second and long tone time, interval, reset time.
constexpr int kEncodeListCount = 5;
std::vector<std::string> EncodeItems(int list);
std::vector<std::string> SequenceItems();       // "A-B" .. "Long C"
std::vector<std::string> DecodeOptionItems();   // language texts

// The tone boxes a sequence uses (none for a sequence outside the list).
std::array<bool, kToneCount> SequenceBoxes(int sequence);

// A tone in tenths of Hz as a plain decimal in Hz: "321.7", "288", "0".
std::string ToneText(Long tenths);
// A list cell's tone: "#0.0" ("321.7", "288.0").
std::string CellToneText(Long tenths);

// A tone text in tenths of Hz, held to 288.0..3116.0 Hz and rounded
// (halves to even); 0 for a text that is no number (empty included).
Long ParseTone(const std::string &text);
// A decode tone box left: the text it shows then (the number held to
// 288..3116 Hz, as a plain decimal) and the tone stored. An empty box gives
// the lowest tone; a text that is no number keeps the stored tone.
struct ToneBox {
    std::string text;
    Long tone = 0;
};
ToneBox LeaveToneBox(const std::string &text, Long stored);

// The settings as the page shows them; OK stores what it shows, so a
// stored index outside a list shows and stores the list's first item.
struct Shown {
    int sequence = 0;
    int decodeOption = 0;
    std::array<int, kEncodeListCount> encode{};
    bool sideTone = false;
    std::array<std::string, kToneCount> tones;
    // The tone boxes the stored sequence uses (none for one outside the list).
    std::array<bool, kToneCount> toneBoxes{};
    bool operator==(const Shown &) const = default;
};
// A SideTone outside 0..1 is shown clear.
Shown ShowTwoToneData(const TwoToneSettings &stored);
// OK: the sequence and the seven integer settings.
void SaveTwoToneData(const Shown &shown, TwoToneSettings &rec);

// Cell texts of one list entry (columns 1..3).
struct RowTexts {
    std::string toneA, toneB, name;
    bool operator==(const RowTexts &) const = default;
};
RowTexts EntryTexts(const TwoToneEntry &entry);

// Commits a cell editor's text into the entry; returns the row's new texts.
RowTexts SaveToneCell(TwoToneEntry &entry, int col, const std::string &text);

} // namespace TwoToneRules
