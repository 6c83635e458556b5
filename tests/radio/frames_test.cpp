/*
 * Checks the frames the program sends to the radio and the tests it applies to the radio's
 * replies. It covers the fixed commands, read requests that carry a four-byte big-endian address
 * in bytes 1 to 4, and 4104-byte write blocks. A write block is 'W', the address, a zero byte,
 * 4096 data bytes, a checksum and a closing 0x06. Picture blocks are 4096 data bytes followed by
 * four zero bytes. The checksum helpers are also tried on frames too short to hold a sum.
 */
#include "shell/radio/BlockFrames.h"

#include <gtest/gtest.h>

using namespace frames;

TEST(BlockFrames, RequestFrames)
{
    EXPECT_EQ(ProgramCmd(), (Bytes{0x50, 0x52, 0x4F, 0x47, 0x52, 0x41, 0x4D, 0x00}));
    EXPECT_EQ(IdentCmd(), (Bytes{0x02}));
    EXPECT_EQ(ReadCmd(0x00000), (Bytes{0x52, 0x00, 0x00, 0x00, 0x00, 0x06}));
    // The address goes out big-endian: 0x50000 becomes 00 05 00 00 in bytes 1 to 4, and byte 5
    // stays 0x06 for both reads.
    EXPECT_EQ(ReadCmd(0x50000), (Bytes{0x52, 0x00, 0x05, 0x00, 0x00, 0x06}));
    EXPECT_EQ(EndCmd(), (Bytes{0x45, 0x4E, 0x44, 0xFF}));
    EXPECT_EQ(PictureCmd(), (Bytes{0x50, 0x69, 0x63, 0x74, 0x75, 0x72, 0x65, 0xFF}));
    EXPECT_EQ(BytesToHexStr(ProgramCmd()), "50 52 4F 47 52 41 4D 00");
    // An empty frame gives an empty string, and a single byte has no separating space.
    EXPECT_EQ(BytesToHexStr({}), "");
    EXPECT_EQ(BytesToHexStr({0xAB}), "AB");
}

TEST(BlockFrames, WriteBlockLayoutAndChecksum)
{
    Bytes data(4096, 0xFF);
    // With the address in bytes 1 to 4, a zero in byte 5, data from byte 6 and two trailing bytes,
    // 4096 data bytes give 4104 bytes in all.
    Bytes f = WriteBlock(0x01000, data.data(), data.size());
    ASSERT_EQ(f.size(), 4104u);
    EXPECT_EQ(f[0], 'W');
    EXPECT_EQ(BlockAddress(f), 0x01000);
    EXPECT_EQ(f[5], 0x00);
    EXPECT_EQ(f[6], 0xFF);
    EXPECT_EQ(f[4101], 0xFF);
    EXPECT_EQ(f[4102], 0x10); // (0x10 + 4096 * 0xFF) mod 256
    EXPECT_EQ(f[4103], 0x06);
    // Start index 1 leaves out byte 0. The sum covers everything up to the last two bytes and is
    // kept in the second-to-last byte.
    EXPECT_TRUE(IsCheckSumOk(f, 1));
    // A written block is a valid block reply as well.
    EXPECT_TRUE(IsCommReadBlock(f));

    // Address bytes take part in the sum, the leading 'W' does not.
    Bytes zero = WriteBlock(0x0C000, nullptr, 0);
    // With no data the sum is the address bytes alone: 0x0C000 gives bytes 00 00 C0 00, so the sum
    // is 0xC0.
    EXPECT_EQ(zero[4102], 0xC0);
    Bytes high = WriteBlock(0x12345678, nullptr, 0);
    EXPECT_EQ(high[4102], (0x12 + 0x34 + 0x56 + 0x78) & 0xFF);
    EXPECT_EQ(BlockAddress(high), 0x12345678);

    Bytes pic(4096, 0x5A);
    Bytes p = PictureBlock(pic.data(), pic.size());
    // A picture block has no header: 4096 data bytes then four zero bytes, 4100 in all.
    ASSERT_EQ(p.size(), 4100u);
    EXPECT_EQ(p[4095], 0x5A);
    EXPECT_EQ(p[4096], 0x00);
    EXPECT_EQ(p[4099], 0x00);
}

TEST(BlockFrames, ReplyRecognisers)
{
    EXPECT_TRUE(IsCommAck({0x06}));
    // Both 0x06 and the letter 'A' count as an acknowledge, but only as a reply of exactly one
    // byte.
    EXPECT_TRUE(IsCommAck({'A'}));
    EXPECT_FALSE(IsCommAck({0x15}));
    EXPECT_FALSE(IsCommAck({0x06, 0x06}));
    EXPECT_FALSE(IsCommAck({}));

    EXPECT_TRUE(IsRadioAck({'L', 'W', 0x06}));
    EXPECT_FALSE(IsRadioAck({'L', 'W', 0x15}));
    EXPECT_FALSE(IsRadioAck({'L', 'X', 0x06}));
    // A radio acknowledge must be exactly 'L', 'W', 0x06; two bytes are not enough.
    EXPECT_FALSE(IsRadioAck({'L', 'W'}));

    Bytes ident(16, 0);
    ident[0] = 'I';
    ident[1] = 'K';
    ident[2] = 'E';
    ident[3] = 'L';
    ident[4] = '7';
    ident[9] = 'X'; // bytes 8..15 are not examined
    EXPECT_TRUE(IsCommIdent(ident));
    // The model is read from the bytes after the leading 'I', with the zero padding left off, so
    // "KEL7" followed by zeros gives "KEL7".
    EXPECT_EQ(RadioModelOf(ident), "KEL7");
    ident[5] = ' ';
    ident[6] = 'Z';
    // An inner space is kept: bytes 1 to 6 now give "KEL7 Z".
    EXPECT_EQ(RadioModelOf(ident), "KEL7 Z");
    ident[0] = 'J';
    EXPECT_FALSE(IsCommIdent(ident));
    // An ident reply needs 16 bytes; 15 are rejected even when the first byte is right.
    EXPECT_FALSE(IsCommIdent(Bytes(15, 'I')));

    Bytes block = WriteBlock(0x2000, nullptr, 0);
    EXPECT_TRUE(IsCommReadBlock(block));
    Bytes bad = block;
    bad[100] ^= 1; // data changed, checksum not
    EXPECT_FALSE(IsCommReadBlock(bad));
    bad = block;
    bad[4103] = 0x15; // checksum right, last byte wrong
    EXPECT_FALSE(IsCommReadBlock(bad));
    bad = block;
    bad[0] = 'R';
    EXPECT_FALSE(IsCommReadBlock(bad));
    bad = block;
    // Byte 5 is covered by the checksum, so changing it alone breaks the sum and the block is
    // rejected.
    bad[5] = 0x33; // byte 5 is not examined but is summed
    EXPECT_FALSE(IsCommReadBlock(bad));
    bad.pop_back();
    // Dropping the last byte makes the block one byte short of 4104, and it is rejected.
    EXPECT_FALSE(IsCommReadBlock(bad));
}

TEST(BlockFrames, CheckSumHelpersOnShortFrames)
{
    Bytes one{0x01};
    // A one-byte frame has no room for a sum, and the call leaves it as it is.
    SetCheckSum(one, 1); // nothing to sum, no crash
    EXPECT_FALSE(IsCheckSumOk({}, 1));
    EXPECT_FALSE(IsCheckSumOk({1, 2}, 1));
    Bytes f{0x00, 0x01, 0x02, 0x00, 0x06};
    SetCheckSum(f, 1);
    // The sum of bytes 1 and 2 (0x01 + 0x02 = 0x03) is written into byte 3, the second-to-last
    // byte.
    EXPECT_EQ(f[3], 0x03);
    EXPECT_TRUE(IsCheckSumOk(f, 1));
    // A frame too short to hold an address gives -1.
    EXPECT_EQ(BlockAddress({1, 2}), -1);
}
