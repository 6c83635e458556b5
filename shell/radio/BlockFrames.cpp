/*
 * Builds the byte frames of the radio block protocol and checks replies by their length, leading
 * bytes and checksum. Read and write frames carry a big-endian address in bytes 1..4, which
 * PutAddress writes and BlockAddress reads back. WriteBlock seals its frame with SetCheckSum from
 * byte 1 onward.
 */
#include "shell/radio/BlockFrames.h"

#include "core/text/TextUtil.h"

#include <algorithm>
#include <cstring>

namespace frames {

namespace {
// Copies exactly n bytes, so the NUL and 0xFF bytes inside the literals are kept.
Bytes fromText(const char *text, std::size_t n)
{
    return Bytes(reinterpret_cast<const std::uint8_t *>(text),
                 reinterpret_cast<const std::uint8_t *>(text) + n);
}
} // namespace

Bytes ProgramCmd() { return fromText("PROGRAM\0", 8); }
Bytes IdentCmd() { return {0x02}; }
Bytes EndCmd() { return fromText("END\xFF", 4); }
Bytes PictureEndCmd() { return fromText("END", 3); }
Bytes PictureCmd() { return fromText("Picture\xFF", 8); }

void PutAddress(Bytes &frame, std::size_t at, std::int32_t address)
{
    // Casting to unsigned first keeps the shifts well defined for negative addresses; 0x00012000
    // is stored as 00 01 20 00.
    const auto a = static_cast<std::uint32_t>(address);
    frame[at] = static_cast<std::uint8_t>(a >> 24);
    frame[at + 1] = static_cast<std::uint8_t>(a >> 16);
    frame[at + 2] = static_cast<std::uint8_t>(a >> 8);
    frame[at + 3] = static_cast<std::uint8_t>(a);
}

std::int32_t BlockAddress(const Bytes &frame)
{
    // A frame too short to hold an address gives -1.
    if (frame.size() < 5)
        return -1;
    const std::uint32_t a = (std::uint32_t(frame[1]) << 24) | (std::uint32_t(frame[2]) << 16) |
                            (std::uint32_t(frame[3]) << 8) | frame[4];
    return static_cast<std::int32_t>(a);
}

Bytes ReadCmd(std::int32_t address)
{
    // The frame is 'R', four address bytes and 0x06, six bytes in all.
    Bytes f(6, 0);
    f[0] = 'R';
    PutAddress(f, 1, address);
    f[5] = kAck;
    return f;
}

Bytes WriteBlock(std::int32_t address, const std::uint8_t *data, std::size_t size)
{
    Bytes f(kBlockFrameSize, 0);
    f[0] = 'W';
    PutAddress(f, 1, address);
    // A null pointer leaves the data area zero, and a size beyond one block is cut to 4096 bytes.
    // Byte 5 stays zero, and the checksum byte is still zero when SetCheckSum runs, so the sum
    // covers only the address and the data.
    if (data)
        std::memcpy(f.data() + 6, data, std::min<std::size_t>(size, kBlock));
    f[kBlockFrameSize - 1] = kAck;
    SetCheckSum(f, 1);
    return f;
}

Bytes PictureBlock(const std::uint8_t *data, std::size_t size)
{
    Bytes f(kPictureFrameSize, 0);
    if (data)
        std::memcpy(f.data(), data, std::min<std::size_t>(size, kBlock));
    return f;
}

void SetCheckSum(Bytes &frame, std::size_t start)
{
    if (frame.size() < 2)
        return;
    const std::size_t last = frame.size() - 1;
    unsigned sum = 0;
    // Summing through last-1 includes the checksum slot itself, which is why that slot has to be
    // zero beforehand.
    for (std::size_t i = start; i <= last - 1; ++i)
        sum += frame[i];
    frame[last - 1] = static_cast<std::uint8_t>(sum & 0xFF);
}

bool IsCheckSumOk(const Bytes &frame, std::size_t start)
{
    if (frame.size() < 3)
        return false;
    const std::size_t last = frame.size() - 1;
    unsigned sum = 0;
    for (std::size_t i = start; i <= last - 2; ++i)
        sum += frame[i];
    return static_cast<std::uint8_t>(sum & 0xFF) == frame[last - 1];
}

bool IsCommAck(const Bytes &reply)
{
    return reply.size() == kAckLen && (reply[0] == kAck || reply[0] == kAckAlt);
}

bool IsRadioAck(const Bytes &reply)
{
    return reply.size() == kRadioAckLen && reply[0] == 'L' && reply[1] == 'W' && reply[2] == kAck;
}

bool IsCommIdent(const Bytes &reply)
{
    return reply.size() == kIdentLen && reply[0] == 'I';
}

bool IsCommReadBlock(const Bytes &reply)
{
    // A block reply must also end with 0x06 in its last byte.
    return reply.size() == kBlockReplyLen && reply[0] == 'W' && IsCheckSumOk(reply, 1) &&
           reply[kBlockReplyLen - 1] == kAck;
}

std::string RadioModelOf(const Bytes &reply)
{
    if (reply.size() < 8)
        return {};
    return GetTrimStr(std::string(reinterpret_cast<const char *>(reply.data()) + 1, 7));
}

std::string BytesToHexStr(const Bytes &bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    if (bytes.empty())
        return s;
    s.reserve(bytes.size() * 3 - 1);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i)
            s += ' ';
        s += digits[bytes[i] >> 4];
        s += digits[bytes[i] & 0xF];
    }
    return s;
}

} // namespace frames
