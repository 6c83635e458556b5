#pragma once

// Frames of the radio's block protocol and the tests of its replies.
// Multi-byte numbers are big-endian; memory moves in 4096-byte blocks.

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

namespace frames {

constexpr int kBlock = 0x1000;
constexpr int kBlockFrameSize = 4104;   // 'W', address, 0, data, checksum, 0x06
constexpr int kPictureFrameSize = 4100; // data, four zero bytes
constexpr int kAckLen = 1;
constexpr int kRadioAckLen = 3;
constexpr int kIdentLen = 16;
constexpr int kBlockReplyLen = kBlockFrameSize;

constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kAckAlt = 'A';

Bytes ProgramCmd();                 // "PROGRAM" 0x00, reply 3 bytes
Bytes IdentCmd();                   // 0x02, reply 16 bytes
Bytes ReadCmd(std::int32_t address); // 'R' address 0x06, reply 4104 bytes
Bytes EndCmd();                     // "END" 0xFF, reply 1 byte
Bytes PictureEndCmd();              // "END"
Bytes PictureCmd();                 // "Picture" 0xFF, reply 1 byte
// 'W', address, 0x00, 4096 data bytes, checksum, 0x06. Data shorter than a
// block is padded with zeros.
Bytes WriteBlock(std::int32_t address, const std::uint8_t *data, std::size_t size);
// 4096 picture bytes then four 0x00.
Bytes PictureBlock(const std::uint8_t *data, std::size_t size);

// Sum of bytes start .. last-1 stored at last-1 (which must hold 0).
void SetCheckSum(Bytes &frame, std::size_t start);
// Sum of bytes start .. last-2 compared with the byte at last-1.
bool IsCheckSumOk(const Bytes &frame, std::size_t start);

bool IsCommAck(const Bytes &reply);
bool IsRadioAck(const Bytes &reply);
bool IsCommIdent(const Bytes &reply);
bool IsCommReadBlock(const Bytes &reply);

// Address in bytes 1..4 of a block frame or reply.
std::int32_t BlockAddress(const Bytes &frame);
void PutAddress(Bytes &frame, std::size_t at, std::int32_t address);

// Model text of an identification reply: bytes 1..7, trimmed and cut at NUL.
std::string RadioModelOf(const Bytes &reply);

// "50 52 4F" form: two upper-case digits a byte, one blank between.
std::string BytesToHexStr(const Bytes &bytes);

} // namespace frames
