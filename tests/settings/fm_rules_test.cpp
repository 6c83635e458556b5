/*
 * Tests the FM channel rules: cell and editor texts, row headers, and StoreEntry, which parses
 * typed text into an FMChannel. Typed frequencies are held to 76 to 108 MHz with a warning outside
 * that range, blank text takes the channel out of use, and unparseable text changes nothing.
 */
#include "pages/settings/FmRules.h"

#include <gtest/gtest.h>

TEST(FmRules, CellsEditorsAndStores)
{
    FMChannel e;
    EXPECT_EQ(FmRules::CellText(e), "");
    EXPECT_EQ(FmRules::EditorText(e), "");
    EXPECT_EQ(FmRules::RowHeader(1), "VFO");
    // Row 1 is the VFO, so the headers after it count from one lower: row 17 reads "16".
    EXPECT_EQ(FmRules::RowHeader(17), "16");

    struct Case {
        std::string typed;
        bool warned;
        double freq;
        std::string cell;
        std::string editor;
    };
    // Out-of-range values are clamped to the nearest limit and flagged: "75.99" becomes 76.0 and
    // "120" becomes 108.0. The cell always shows two decimals, while the editor shows the shortest
    // form. "98.123" is kept as 98.12 with no warning.
    const Case cases[] = {
        {"87.5", false, 87.5, "87.50", "87.5"},
        {"76", false, 76.0, "76.00", "76"},
        {"108", false, 108.0, "108.00", "108"},
        {"100", false, 100.0, "100.00", "100"},
        {"75.99", true, 76.0, "76.00", "76"},
        {"120", true, 108.0, "108.00", "108"},
        {"108.01", true, 108.0, "108.00", "108"},
        {"98.123", false, 98.12, "98.12", "98.12"},
    };
    for (const Case &c : cases) {
        FMChannel entry{5, 0, 0.0};
        EXPECT_EQ(FmRules::StoreEntry(c.typed, entry).outOfRange, c.warned) << c.typed;
        EXPECT_EQ(entry.Used, 1) << c.typed;
        EXPECT_DOUBLE_EQ(entry.Freq, c.freq) << c.typed;
        // StoreEntry leaves Index alone and sets Used to 1 on every accepted frequency.
        EXPECT_EQ(entry.Index, 5);
        EXPECT_EQ(FmRules::CellText(entry), c.cell) << c.typed;
        EXPECT_EQ(FmRules::EditorText(entry), c.editor) << c.typed;
    }
}

TEST(FmRules, EmptyTakesOutOfUseAndOtherTextChangesNothing)
{
    FMChannel entry{0, 1, 99.9};
    FmRules::StoreEntry("  ", entry);
    EXPECT_EQ(entry.Used, 0);
    EXPECT_DOUBLE_EQ(entry.Freq, 99.9);
    // Text that does not parse as one number leaves both a used and an unused channel exactly as
    // they were, and raises no range warning.
    for (const char *bad : {".", "1.2.3", "abc"}) {
        FMChannel kept{0, 1, 88.8};
        EXPECT_FALSE(FmRules::StoreEntry(bad, kept).outOfRange);
        EXPECT_EQ(kept, (FMChannel{0, 1, 88.8})) << bad;
        FMChannel unused{0, 0, 90.0};
        FmRules::StoreEntry(bad, unused);
        EXPECT_EQ(unused, (FMChannel{0, 0, 90.0})) << bad;
    }
}
