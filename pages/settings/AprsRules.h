#pragma once

// What the APRS page shows and stores, without windows.

#include "core/model/Records.h"

#include <string>
#include <vector>

namespace AprsRules {

constexpr int kCallLength = 6;

// "0", "-1" .. "-15".
std::vector<std::string> SsidItems();
// The path SSID editor's items: "-1", "-2".
std::vector<std::string> PathSsidItems();
// "0", "10" .. "2550".
std::vector<std::string> TimeItems();

// The item shown for a stored list index: the index, item 0 outside.
int ShownIndex(int value, int itemCount);

// The four lists (own and destination SSID, the two times) as the page
// shows them; OK stores the items shown, so a stored index outside its
// list becomes 0.
struct ListChoices {
    int mySsid = 0;
    int destSsid = 0;
    int preCarrier = 0;
    int postDelay = 0;
    bool operator==(const ListChoices &) const = default;
};
ListChoices ShowAprsLists(const AprsInfo &rec);
void StoreAprsLists(const ListChoices &shown, AprsInfo &rec);

// A callsign box: GetTrimStr of the field; stored trimmed and blank-padded.
std::string ShownCall(const FixedText<6> &call);
void StoreCall(const std::string &text, FixedText<6> &call);

// The path SSID cell's text for a stored SSID ("0" outside the list).
std::string PathSsidText(int ssid);
// The path SSID editor's item for a stored SSID, -1 when it has none.
int PathSsidEditorIndex(int ssid);
// The SSID a path SSID editor item stands for.
int PathSsidOf(const std::string &item);

} // namespace AprsRules
