#pragma once

// What the scan page shows and stores, without windows: the two frequency
// limits and the eleven list settings of the scan record.

#include "core/model/Records.h"

#include <string>
#include <vector>

namespace ScanRules {

// Form indexes of the lists that have a field, in the order the page shows
// them; the other indexes up to kListSlots - 1 are empty, hidden lists.
const std::vector<int> &ShowOrder();
constexpr int kListSlots = 24;
bool ListHidden(int list);

// Items of a list in the current language (empty for a list without field).
std::vector<std::string> ListItems(int list);

// The item shown for the record: the field's position, the first item when
// it lies outside the list (-1 for an empty list).
int ShownIndex(int list, const ScanInfo &scan, int itemCount);

// Stores the chosen position; the priority channel takes 0 unless the
// chosen text is a number.
void StoreChoice(int list, int index, const std::string &text, ScanInfo &scan);

// The text a limit box shows for a stored limit.
std::string ShownFreq(const FixedText<8> &limit);

// Stores a typed limit: checked against the transmit ranges (a text that is
// no number gives the lower receive limit, after the range warning); the
// field keeps the first 8 characters. Returns what the box then shows.
std::string StoreFreq(const std::string &typed, FixedText<8> &limit);

} // namespace ScanRules
