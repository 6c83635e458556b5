#pragma once

// What the DTMF page shows and stores, free of any window: its lists, the
// record shown as list indices and box texts (with the repairs written on
// opening), the store on OK and the two rewrites of the ID codes.

#include "core/model/Records.h"

#include <array>
#include <string>
#include <vector>

namespace DtmfRules {

constexpr int kMemoryCount = 16;
constexpr int kBotBox = 16;
constexpr int kEotBox = 17;
constexpr int kKillBox = 18;
constexpr int kStunBox = 19;
constexpr int kCodeBoxCount = 20;   // memories, BOT, EOT, kill, stun
constexpr int kIdCodeBoxCount = 18; // the boxes the ID rewrites touch
constexpr int kCodeLength = 16;
constexpr int kIdLength = 3;

// Combo1 lists by index, in the language of the language files.
enum List : int {
    ListMemory = 0, ListAni = 1, ListSendTime = 2, ListPttIdMode = 3, ListSeparator = 5,
    ListGroupCode = 6, ListDecodeResponse = 7, ListFirstDigitDelay = 8, ListPreSendDelay = 9,
    ListResetTime = 10, ListPostSendDelay = 11, ListPauseTime = 12,
};
std::vector<std::string> ListItems(int list);
// The hidden list of every pause time: off, 5..75 in steps of 5.
std::vector<std::string> PauseTimeItems();

// The record as the page shows it; OK stores what it shows. A stored value
// outside a list shows the item the page puts in its place. A pause time of
// 5, which only the hidden list holds, shows no item (-1) and is kept.
struct Shown {
    int ani = 0;
    int sendTime = 0;
    int pttIdMode = 0;
    std::string id;
    int separator = 0;        // index in "A".."#"
    int groupCode = 0;        // 0 off, 1.."#"
    int decodeResponse = 0;
    int firstDigitDelay = 0;
    int preSendDelay = 0;
    int resetTime = 0;
    int postSendDelay = 0;
    int pauseTime = 0;        // index in the visible pause list
    bool sideTone = false;
    std::array<std::string, kCodeBoxCount> codes; // as shown ("*", "#")
    bool operator==(const Shown &) const = default;
};

// Each list of the page and the item index of Shown it shows.
struct ShownList {
    int list;
    int Shown::*index;
};
extern const std::array<ShownList, 11> kShownLists;

// Repairs the record's out-of-range values in place, then returns it as shown.
Shown ShowDtmfData(const DtmfSettings &stored);

// Writes what the page shows into the record: every field but the Used
// flags of BOT and EOT; the ID padded with "0" in front; kill and stun kept
// apart from the ID by MakeKillStunDiffer.
void SaveDtmfData(const Shown &shown, DtmfSettings &rec);

// OK's check: a kill code equal to the stun code (both trimmed, not empty).
bool KillEqualsStun(const std::string &kill, const std::string &stun);

// A new separator chosen: codes of the ID's shape ("123*456" whose last
// three digits are the ID, "*456") take the new separator.
void RebuildIdCodes(std::array<std::string, kCodeBoxCount> &codes, const std::string &separator,
                    const std::string &id);
// The ID edited: codes that carry the separator take the new ID.
void RewriteIdCodes(std::array<std::string, kCodeBoxCount> &codes, const std::string &separator,
                    const std::string &id);

// "0" put in front until the ID has three characters.
std::string PadId(std::string id);

} // namespace DtmfRules
