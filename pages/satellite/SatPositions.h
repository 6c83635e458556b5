#pragma once

// The fixed positions of the Base Data tab: decimal degrees on screen,
// degrees, minutes and hundredths of a minute in the document; the input
// rules of the position boxes; the rule tying the beacon to the Fix tabs.

#include "core/model/Records.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

constexpr int kFixCount = 8;

// Degrees + (minutes + hundredths / 100) / 60.
double PositionValue(int degree, int minute, int hundredth);
// The box text of a stored position ("#0.00000").
std::string PositionText(int degree, int minute, int hundredth);

struct DegMinHundredth {
    int degree = 0;
    int minute = 0;
    int hundredth = 0;
};
// Whole degrees, then minutes and hundredths from the rounded total of
// hundredths of a minute, carried into minutes and degrees: hundredths
// stay below 100 and minutes below 60.
DegMinHundredth SplitPosition(double value);

// Fix f (0..7) of the record from a latitude and longitude in degrees and
// the chosen hemisphere items.
void StoreFix(GpsPosRec &gps, int fix, double latitude, int northSouth, double longitude, int eastWest);

// Key rule of the position boxes: digits and "." among the printable keys;
// control keys (Backspace, the clipboard keys, Enter) pass.
int PositionKey(int keyCode);

// The check before a box is left: a text that is not a number shows the
// message and keeps the focus; a negative number is replaced by its
// absolute value and keeps the focus.
struct PositionCheck {
    bool cancel = false;
    bool showMessage = false;
    std::optional<std::string> replacement;
};
PositionCheck CheckPositionText(std::string_view text);
inline constexpr const char *kPositionMessage = "Only 0-9 and decimal point can be entered";

// The text a box keeps once left: "0.00000" for a text that is not a
// number; a latitude above 90 becomes 90, a longitude above 180 becomes 180.
std::string PositionOnLeave(std::string_view text, bool latitude);

// The Fix tabs after a list of the Base Data tab changed. beacon: the item
// of the beacon position list (-1 none, 0 "Off", n = Fix n); beaconChanged:
// the changed list is that list.
struct FixTabs {
    int current = 0;                          // tab in front (0..7)
    std::optional<std::array<bool, kFixCount>> enabled; // unset: left as they are
};
FixTabs ApplyFixTabRule(int beacon, bool beaconChanged, int currentTab);
