// The satellite image: the position block and twelve satellite slots.

#include "pages/satellite/SatImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Builds a record that takes a slot by default: isOk 1 and a non-blank first element line. A blank
// line1 or an isOk other than 1 makes SetSatelliteData pass the record over. The empty APRS text
// packs as four 0xFF bytes.
SatRecord satellite(const std::string &name, const std::string &line1 = "25544U 98067A   24001.5",
                    int isOk = 1)
{
    SatRecord r;
    r.isOk = static_cast<Integer>(isOk);
    r.TLE_Name = name;
    r.TLE_Line1 = line1;
    r.TLE_Line2 = "51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537";
    r.rxFreq1 = "43679500";
    r.txFreq1 = "14585000";
    r.AprsTxFreq = "";
    return r;
}

// Byte offset of slot n in the image; with the values checked below, slot 11 starts at 0x1680.
std::size_t slotAt(int n) { return kSatSlotBase + kSatSlotSize * static_cast<std::size_t>(n); }

// Reads slot n's 8-byte name field up to its first zero byte, so a short name comes back without
// its padding.
std::string slotName(const std::vector<std::uint8_t> &image, int n)
{
    const std::size_t at = slotAt(n);
    std::string s;
    for (std::size_t k = 0; k < 8 && image[at + k] != 0; ++k)
        s += static_cast<char>(image[at + k]);
    return s;
}

} // namespace

// The only record is unmarked, so no slot is written. The image holds just the position block,
// which ends at byte 66, and every later byte stays zero.
TEST(SatImage, PositionBlockAndEmptySlots)
{
    GpsPosRec gps;
    gps.Set[0] = 3;
    gps.Set[2] = 2;
    gps.LatDegree[0] = 35;
    gps.EastWest[7] = 1;
    SatTable table{};
    table[0] = satellite("UNMARKED", "X", 0);
    const std::vector<std::uint8_t> image = SetSatelliteData(gps, table);
    ASSERT_EQ(image.size(), 6273u);
    EXPECT_EQ(image[0], 3);
    EXPECT_EQ(image[2], 2);
    EXPECT_EQ(image[3], 35);   // LatDegree(0)
    EXPECT_EQ(image[66], 1);   // EastWest(7)
    for (std::size_t k = 67; k < image.size(); ++k)
        ASSERT_EQ(image[k], 0) << k;
}

// Rows 2 to 15 hold S0 to S13, and rows 0 and 1 stay empty. Passing over S2 and S5 leaves exactly
// twelve records, and they fill the slots in table order.
TEST(SatImage, FirstTwelveMarkedWithElementLineTakeTheSlots)
{
    SatTable table{};
    for (int i = 0; i < 14; ++i)
        table[static_cast<std::size_t>(i + 2)] = satellite("S" + std::to_string(i));
    // A first element line of blanks only counts as no line.
    table[4].TLE_Line1 = "   ";         // S2: no element line, no slot
    table[7].isOk = 2;                  // S5: not marked
    const std::vector<std::uint8_t> image = SetSatelliteData(GpsPosRec{}, table);
    const std::vector<std::string> expected{"S0", "S1", "S3", "S4", "S6", "S7",
                                            "S8", "S9", "S10", "S11", "S12", "S13"};
    for (int n = 0; n < kSatSlotCount; ++n)
        EXPECT_EQ(slotName(image, n), expected[static_cast<std::size_t>(n)]) << n;
    // Slot 11 is the last one: radio 0x51680 .. 0x5187F; 0x51880 stays 0.
    EXPECT_EQ(slotAt(11), 0x1680u);
    EXPECT_EQ(image[0x1680], 'S');
    EXPECT_EQ(image[0x1880], 0);
}

TEST(SatImage, SlotFields)
{
    SatRecord r = satellite("ISS (ZARYA)");
    r.TxCdt = 1;
    r.RxCdt = 2;
    r.EnCtc = 9;
    r.DeCtc = 50;
    r.EnDcs = 300;
    r.DeDcs = 1023;
    r.ArmTxCdt = 2;
    r.ArmCtc = 7;
    r.ArmDcs = 19;
    // The slot is filled with 0xEE so that any byte PackSatSlot leaves unwritten would show. The
    // checks therefore prove that the packer writes the zero padding itself.
    std::vector<std::uint8_t> slot(kSatSlotSize, 0xEE);
    PackSatSlot(r, slot.data());
    EXPECT_EQ(std::string(slot.begin(), slot.begin() + 8), "ISS (ZAR");
    EXPECT_EQ(std::string(slot.begin() + 8, slot.begin() + 33), "25544U 98067A   24001.5\0\0"s);
    EXPECT_EQ(slot[33], '5');
    EXPECT_EQ(slot[92], '7');
    const std::vector<std::uint8_t> fields(slot.begin() + 93, slot.begin() + 120);
    const std::vector<std::uint8_t> expected{0,    0,    0,                      // reserved
                                             0x0C, 0x7F, 0x9A, 0x02,             // 43679500
                                             0xA8, 0x8C, 0xDE, 0x00,             // 14585000
                                             1,    2,    9,    50,               // types, CTCSS
                                             0x2C, 0x01, 0xFF, 0x03,             // DCS 300, 1023
                                             0xFF, 0xFF, 0xFF, 0xFF,             // APRS: empty
                                             2,    7,    19,   0};               // Arm
    EXPECT_EQ(fields, expected);
    for (std::size_t k = 120; k < kSatSlotSize; ++k)
        ASSERT_EQ(slot[k], 0) << k;
}

TEST(SatImage, ShortNameIsFollowedByZeros)
{
    std::vector<std::uint8_t> slot(kSatSlotSize, 0xEE);
    PackSatSlot(satellite("AO7"), slot.data());
    EXPECT_EQ(std::vector<std::uint8_t>(slot.begin(), slot.begin() + 8),
              (std::vector<std::uint8_t>{'A', 'O', '7', 0, 0, 0, 0, 0}));
}

// SatFreqBytes reads the text as a number and packs it as four little-endian bytes. Empty,
// non-numeric or negative text gives four 0xFF bytes, and a fraction is rounded.
TEST(SatImage, FrequencyTexts)
{
    struct Case {
        const char *text;
        std::array<std::uint8_t, 4> bytes;
    };
    const Case cases[] = {
        {"43679500", {0x0C, 0x7F, 0x9A, 0x02}},
        {"14585000", {0xA8, 0x8C, 0xDE, 0x00}},
        {"0", {0, 0, 0, 0}},
        {"", {0xFF, 0xFF, 0xFF, 0xFF}},
        {"12.5", {12, 0, 0, 0}}, // halves to even
        {"abc", {0xFF, 0xFF, 0xFF, 0xFF}},
        {"-1", {0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SatFreqBytes(FixedText<8>(c.text)), c.bytes) << c.text;
    EXPECT_EQ(SatFreqBytes(FixedText<8>()), (std::array<std::uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFF}));
}
