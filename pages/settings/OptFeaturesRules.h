#pragma once

// What the optional features page shows and stores, without windows: the
// 43 lists (items, field, stored value, enabling) and the three texts.

#include "core/model/Records.h"

#include <string>
#include <vector>

namespace OptRules {

constexpr int kListCount = 43;
constexpr int kTextCount = 3;
constexpr int kLabelCount = kListCount + kTextCount;

// Lists and boxes the operator never sees.
bool ListHidden(int list);
bool TextHidden(int box);

// Language key of Label1(i), i = 0..45 (lists, then the three texts).
int LabelKey(int label);

// The items of a list, in the current language; the zone lists hold the
// numbers of the used zones.
std::vector<std::string> ListItems(int list, const VbArray<ZoneRec, 0, 9> &zones);

// The item a list shows for the record (-1: none, for an empty list).
int ShownIndex(int list, const OptFeatures &opt, const std::vector<std::string> &items);

// Stores the choice of item index (text: its text) into the record, with the
// rules that go with it (the NOAA channel sets or clears the NOAA switch).
void StoreChoice(int list, int index, const std::string &text, OptFeatures &opt);

// Whether a list can be chosen from, for the record.
bool ListEnabled(int list, const OptFeatures &opt);

// Typing limit of a text box (8, 8, 16 characters).
int TextLength(int box);
// The text a box shows; the field of box (0 power-on password, 1 programming
// password, 2 power-on text).
std::string ShownText(int box, const OptFeatures &opt);
// Stores a box's text: trailing blanks removed, cut at the first NUL, padded.
void StoreText(int box, const std::string &text, OptFeatures &opt);

} // namespace OptRules
