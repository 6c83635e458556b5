#pragma once

#include <string>
#include <string_view>
#include <vector>

// Removes trailing blanks, then cuts the text at its first NUL.
std::string GetTrimStr(std::string_view text);

// The text with every occurrence of mark removed, left to right.
std::string GetMenuText(std::string_view text, std::string_view mark);

// The part after the last path separator ("\" or "/"), or the whole text.
std::string GetFileName(std::string_view path);

// GetTrimStr of a model text, as the transfer's model check compares it.
std::string GetModelName(std::string_view text);

// Blanks removed on both sides (VB Trim).
std::string Trim(std::string_view text);

// Blanks and tabs removed on both sides, as number texts are read.
std::string_view TrimBlanks(std::string_view text);

// The position a stored value shows in a list of count items: the value
// itself inside the list, item 0 outside it, -1 for an empty list.
int ListPosition(long long value, std::size_t count);
// A list's item at index, or item 0's text when the index lies outside it
// (empty for an empty list).
std::string ListItemAt(const std::vector<std::string> &items, int index);
// The index of the item equal to text (exact), or -1.
int FindListItem(const std::vector<std::string> &items, std::string_view text);
