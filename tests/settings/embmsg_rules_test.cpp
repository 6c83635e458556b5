/*
 * Tests how a 32-byte message line is stored and shown: text, then one NUL, then spaces; a text of
 * 32 characters fills the field with no NUL. Without a NUL, every byte up to the end is shown.
 */
#include "pages/settings/EmbMsgRules.h"

#include <gtest/gtest.h>

TEST(EmbMsgRules, LinesEndWithOneNulUnlessFull)
{
    FixedText<32> line;
    EmbMsgRules::StoreLine("HELLO", line);
    EXPECT_EQ(line.bytes(), std::string_view("HELLO\0                          ", 32));
    EXPECT_EQ(EmbMsgRules::ShownLine(line), "HELLO");
    EmbMsgRules::StoreLine("", line);
    EXPECT_EQ(line.bytes(), std::string_view("\0                               ", 32));
    EXPECT_EQ(EmbMsgRules::ShownLine(line), "");
    const std::string full = "0123456789ABCDEF0123456789ABCDE ";
    EmbMsgRules::StoreLine(full, line);
    EXPECT_EQ(line.bytes(), full);
    EXPECT_EQ(EmbMsgRules::ShownLine(line), full);
    line.setBytes("AB", ' ');
    // setBytes pads "AB" with spaces to 32 bytes, so with no NUL the shown text keeps all 32
    // characters.
    EXPECT_EQ(EmbMsgRules::ShownLine(line).size(), 32u) << "no NUL: every character shows";
}
