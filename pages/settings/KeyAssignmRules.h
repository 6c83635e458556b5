#pragma once

// What the key assignment page shows and stores, without windows: six rows,
// each a list of function names whose stored code is the name's position
// among the sixteen functions (255: none).

#include <string>
#include <vector>

namespace KeyAssignmRules {

constexpr int kRowCount = 6;
constexpr int kFunctionCount = 16;
constexpr int kNoFunction = 255;
// The function a radio without the GPS option does not offer.
constexpr int kGpsFunction = 10;

// Fixed caption of row r (0..5, top to bottom) and the Keys() index it edits.
const char *RowCaption(int row);
int RowKey(int row);

// The sixteen function names in code order (language texts 5300..5315).
std::vector<std::string> FunctionNames();
// The names a row's list offers: all sixteen, less the GPS function
// without the GPS option.
std::vector<std::string> VisibleFunctions(const std::vector<std::string> &names, bool gpsOption);

// The item a row's list shows for a stored code: the code's name, or the
// first item when no item has it. A stored 255 shows the name of code 0;
// the row of Keys(3) shows the word "None" of the current language instead.
int ShownIndex(int row, int code, const std::vector<std::string> &names,
               const std::vector<std::string> &visible);

// The code stored for a chosen name: the position of the first function of
// that name, 0 when none has it.
int CodeOf(const std::string &name, const std::vector<std::string> &names);

} // namespace KeyAssignmRules
