/*
 * Simulates the radio's side of the block protocol on a pseudo-terminal. start opens the line and
 * a wake pipe, then runs run() on its own thread. That thread reads bytes into in_ with their
 * arrival times in inAt_, cuts them into frames with parseOne, and hands each frame to
 * handleFrame. handleFrame logs the frame, looks up its fault, has answer build the reply, spoils
 * the reply and queues it in out_, which flushOutput writes back. Memory, picture, faults, frames,
 * errors and sessions are shared with the caller's thread under mutex_; in_, inAt_, out_ and the
 * protocol state are touched only by the thread.
 */
#include "tools/radio-sim/RadioSim.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace radiosim {

using Clock = std::chrono::steady_clock;

namespace {

// answer compares these three frames whole. A block frame is 'W', a 4-byte address, one flag byte,
// 4096 data bytes, a checksum and 06, which makes 4104 bytes. A picture frame is 4096 data bytes
// plus four bytes that must be zero, which makes 4100.
const Bytes kProgram{'P', 'R', 'O', 'G', 'R', 'A', 'M', 0x00};
const Bytes kPicture{'P', 'i', 'c', 't', 'u', 'r', 'e', 0xFF};
const Bytes kEnd{'E', 'N', 'D', 0xFF};
constexpr std::size_t kBlockFrame = 4104;
constexpr std::size_t kPictureFrame = 4100;
constexpr std::uint8_t kNak = 0x15;

// The sum is taken modulo 256. Callers sum bytes 1 .. kBlockFrame-3, so the address, the flag byte
// and the data count, while the leading 'W', the checksum and the final 06 do not.
std::uint8_t sum8(const Bytes &b, std::size_t from, std::size_t to) // inclusive
{
    unsigned s = 0;
    for (std::size_t i = from; i <= to; ++i)
        s += b[i];
    return static_cast<std::uint8_t>(s);
}

// Bytes 1..4 are read big-endian, so 00 01 20 00 gives 0x12000.
std::uint32_t address(const Bytes &f)
{
    return (std::uint32_t(f[1]) << 24) | (std::uint32_t(f[2]) << 16) | (std::uint32_t(f[3]) << 8) |
           f[4];
}

} // namespace

// These strings are also the KIND words that parseFault in main.cpp matches.
const char *FaultName(Fault f)
{
    switch (f) {
    case Fault::None: return "none";
    case Fault::NoReply: return "no-reply";
    case Fault::Short: return "short";
    case Fault::Late: return "late";
    case Fault::Extra: return "extra";
    case Fault::WrongFirstByte: return "wrong-first-byte";
    case Fault::BadChecksum: return "bad-checksum";
    case Fault::WrongAddress: return "wrong-address";
    case Fault::Nak: return "nak";
    case Fault::OtherModel: return "other-model";
    case Fault::OtherArea: return "other-area";
    }
    return "?";
}

// A byte takes 10 bits on the wire. 1e10 / 115200 = 86805 ns after integer division.
std::chrono::nanoseconds RadioSim::byteTime()
{
    return std::chrono::nanoseconds(10LL * 1000000000LL / 115200);
}

// Memory starts as kMemorySize bytes of 0xFF and the picture as zeros. A non-negative area
// overwrites only the byte at kAreaByte.
RadioSim::RadioSim(Options options) : opt_(std::move(options)), memory_(kMemorySize, 0xFF), picture_(kPictureSize, 0)
{
    if (opt_.area >= 0)
        memory_[kAreaByte] = static_cast<std::uint8_t>(opt_.area);
}

RadioSim::~RadioSim() { stop(); }

bool RadioSim::start(std::string *error)
{
    // errno is formatted before stop() runs, so the message names the call that failed. stop()
    // then closes whatever was already opened.
    auto fail = [&](const char *what) {
        if (error)
            *error = std::string(what) + ": " + std::strerror(errno);
        stop();
        return false;
    };
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ < 0)
        return fail("posix_openpt");
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
        return fail("unlockpt");
    char name[256];
    if (::ptsname_r(master_, name, sizeof name) != 0)
        return fail("ptsname");
    slavePath_ = name;
    // Held open so the line survives the program closing and reopening it.
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave_ < 0)
        return fail("open slave");
    // The slave is set raw at 115200 before the thread starts. This happens only when tcgetattr
    // succeeds.
    termios t{};
    if (::tcgetattr(slave_, &t) == 0) {
        ::cfmakeraw(&t);
        ::cfsetspeed(&t, B115200);
        ::tcsetattr(slave_, TCSANOW, &t);
    }
    if (::pipe2(wake_, O_NONBLOCK | O_CLOEXEC) != 0)
        return fail("pipe");
    running_ = true;
    thread_ = std::thread([this] { run(); });
    return true;
}

// Unlike unplug, stop also closes the slave, which frees the line's number.
void RadioSim::stop()
{
    unplug();
    if (slave_ >= 0)
        ::close(slave_);
    slave_ = -1;
}

// One byte on the wake pipe makes run() leave its ppoll, and join waits for that. Descriptors are
// closed only after the join, so the thread never uses a closed master. Each one is reset to -1,
// so a second call does nothing.
void RadioSim::unplug()
{
    if (thread_.joinable()) {
        const char c = 'q';
        [[maybe_unused]] ssize_t n = ::write(wake_[1], &c, 1);
        thread_.join();
    }
    running_ = false;
    for (int *fd : {&master_, &wake_[0], &wake_[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

Bytes RadioSim::memory() const
{
    std::lock_guard lock(mutex_);
    return memory_;
}

// An image shorter than memory leaves the rest at 0xFF. A longer one is cut at kMemorySize.
void RadioSim::setMemory(const Bytes &image)
{
    std::lock_guard lock(mutex_);
    std::fill(memory_.begin(), memory_.end(), 0xFF);
    std::copy_n(image.begin(), std::min(image.size(), memory_.size()), memory_.begin());
}

// Addresses past the end read as 0, and poke ignores them.
std::uint8_t RadioSim::at(std::size_t address) const
{
    std::lock_guard lock(mutex_);
    return address < memory_.size() ? memory_[address] : 0;
}

void RadioSim::poke(std::size_t address, std::uint8_t value)
{
    std::lock_guard lock(mutex_);
    if (address < memory_.size())
        memory_[address] = value;
}

bool RadioSim::loadImage(const std::string &path, std::string *error)
{
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        if (error)
            *error = "cannot read " + path;
        return false;
    }
    // The whole file is read, then passed through setMemory, so that method's size rules apply.
    Bytes data((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    setMemory(data);
    return true;
}

bool RadioSim::saveImage(const std::string &path, std::string *error) const
{
    // A snapshot is taken under the lock, so the file is written without holding mutex_. The
    // single stream check after write also catches a failed open.
    const Bytes data = memory();
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char *>(data.data()), std::streamsize(data.size()));
    if (!f) {
        if (error)
            *error = "cannot write " + path;
        return false;
    }
    return true;
}

Bytes RadioSim::picture() const
{
    std::lock_guard lock(mutex_);
    return picture_;
}

void RadioSim::setModel(const std::string &model)
{
    std::lock_guard lock(mutex_);
    opt_.model = model;
}

void RadioSim::setLateMs(int ms)
{
    std::lock_guard lock(mutex_);
    opt_.lateMs = ms;
}

// Keys are frame indexes, and a later call replaces the fault for the same index. addFault(3,
// Late, 2) spoils frames 3 and 4.
void RadioSim::addFault(std::size_t first, Fault fault, std::size_t count)
{
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < count; ++i)
        faults_[first + i] = fault;
}

void RadioSim::clearFaults()
{
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::vector<Frame> RadioSim::frames() const
{
    std::lock_guard lock(mutex_);
    return frames_;
}

std::size_t RadioSim::frameCount() const
{
    std::lock_guard lock(mutex_);
    return frames_.size();
}

std::vector<std::string> RadioSim::errors() const
{
    std::lock_guard lock(mutex_);
    return errors_;
}

int RadioSim::sessions() const
{
    std::lock_guard lock(mutex_);
    return sessions_;
}

bool RadioSim::waitSessions(int n, int timeoutMs) const
{
    std::unique_lock lock(mutex_);
    // Returns false when the timeout passes first. handleFrame's notify_all wakes this after every
    // frame.
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return sessions_ >= n; });
}

void RadioSim::error(const std::string &text)
{
    std::lock_guard lock(mutex_);
    errors_.push_back(text);
}

void RadioSim::run()
{
    std::uint8_t buf[8192];
    while (true) {
        const auto now = Clock::now();
        // Sleep until the next byte is due out, the next frame is complete
        // on the wire, or input arrives.
        Clock::duration wait = std::chrono::milliseconds(100);
        // While a reply is waiting, sleep until it is due. Once it has started, sleep one byte
        // time (or 1 ms without wire speed) so flushOutput keeps feeding it.
        if (!out_.empty()) {
            const auto &p = out_.front();
            wait = p.start > now ? p.start - now
                                 : Clock::duration(opt_.wireSpeed ? byteTime() : std::chrono::milliseconds(1));
        }
        // With wire speed, also wake when the last received byte has finished arriving, so
        // parseOne can release the frame.
        if (!inAt_.empty() && opt_.wireSpeed && inAt_.back() > now)
            wait = std::min<Clock::duration>(wait, inAt_.back() - now);
        if (wait < Clock::duration::zero())
            wait = Clock::duration::zero();
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
        timespec ts{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
        pollfd fds[2] = {{master_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        // EINTR only repeats the loop. Any other ppoll error ends the thread.
        const int r = ::ppoll(fds, 2, &ts, nullptr);
        if (r < 0 && errno != EINTR)
            break;
        // Any event on the wake pipe ends the thread, even if input is also waiting.
        if (fds[1].revents)
            break;
        const auto t = Clock::now();
        if (r > 0 && (fds[0].revents & POLLIN)) {
            const ssize_t n = ::read(master_, buf, sizeof buf);
            if (n > 0)
                takeInput(buf, std::size_t(n), t);
        }
        // Every complete frame is parsed first, so its reply is queued before this turn's flush.
        while (parseOne(Clock::now())) {
        }
        flushOutput(Clock::now());
    }
}

// Without wire speed each byte is stamped with the read time. With it, bytes are spaced one
// byteTime apart from the later of now and lineFree_. A 4104-byte block read at once therefore
// completes about 4104 × 86805 ns ≈ 356 ms later.
void RadioSim::takeInput(const std::uint8_t *data, std::size_t n, Clock::time_point now)
{
    for (std::size_t i = 0; i < n; ++i) {
        Clock::time_point at = now;
        if (opt_.wireSpeed) {
            at = std::max(now, lineFree_) + byteTime();
            lineFree_ = at;
        }
        in_.push_back(data[i]);
        inAt_.push_back(at);
    }
}

bool RadioSim::parseOne(Clock::time_point now)
{
    if (in_.empty())
        return false;
    std::size_t need = 0;
    // During a picture transfer every frame is picture data, whatever its first byte. Otherwise
    // the first byte fixes the length: 'P' covers both 8-byte PROGRAM and Picture frames.
    if (pictureBlocks_ >= 0) {
        need = kPictureFrame;
    } else {
        switch (in_.front()) {
        case 'P': need = 8; break;
        case 0x02: need = 1; break;
        case 'R': need = 6; break;
        case 'W': need = kBlockFrame; break;
        case 'E': need = 4; break;
        // An unknown byte is logged and dropped on its own, so the parser resyncs on the next
        // byte. Returning true keeps run() parsing.
        default: {
            char text[64];
            std::snprintf(text, sizeof text, "unexpected byte %02X", in_.front());
            error(text);
            in_.pop_front();
            inAt_.pop_front();
            return true;
        }
        }
    }
    // The input is discarded once 2 s have passed since the last byte arrived.
    if (in_.size() < need) {
        // A frame cut short on the line is dropped after a while.
        if (now - inAt_.back() > std::chrono::seconds(2)) {
            error("incomplete frame dropped");
            in_.clear();
            inAt_.clear();
        }
        return false;
    }
    const auto done = inAt_[need - 1];
    // With wire speed, a frame is held until its last byte's wire time.
    if (done > now)
        return false;
    Bytes frame(in_.begin(), in_.begin() + std::ptrdiff_t(need));
    in_.erase(in_.begin(), in_.begin() + std::ptrdiff_t(need));
    inAt_.erase(inAt_.begin(), inAt_.begin() + std::ptrdiff_t(need));
    handleFrame(std::move(frame), done);
    return true;
}

void RadioSim::handleFrame(Bytes frame, Clock::time_point at)
{
    Fault fault = Fault::None;
    int lateMs = 0;
    {
        std::lock_guard lock(mutex_);
        // The index counts every frame received, refused ones too, which matches addFault's
        // numbering. lateMs is copied under the lock because setLateMs may run on another thread.
        const std::size_t index = frames_.size();
        if (auto it = faults_.find(index); it != faults_.end())
            fault = it->second;
        frames_.push_back({frame, at, fault});
        lateMs = opt_.lateMs;
    }
    Bytes reply = answer(frame, fault);
    switch (fault) {
    case Fault::NoReply: reply.clear(); break;
    // Short keeps the first half, so a 4104-byte block reply becomes 2052 bytes.
    case Fault::Short: reply.resize(reply.size() / 2); break;
    case Fault::Extra: reply.insert(reply.end(), {0x00, 0x55, 0xAA}); break;
    case Fault::WrongFirstByte:
        if (!reply.empty())
            reply[0] ^= 0x20;
        break;
    case Fault::BadChecksum:
        // On a full block reply the checksum byte at 4102 is flipped. On any other reply the last
        // byte is flipped.
        if (reply.size() == kBlockFrame)
            reply[kBlockFrame - 2] ^= 0x5A;
        else if (!reply.empty())
            reply.back() ^= 0x01;
        break;
    case Fault::Nak:
        if (!reply.empty())
            reply.back() = kNak;
        break;
    default: break;
    }
    // Late only moves the start time. queueReply may then let later replies go out first.
    if (fault == Fault::Late)
        at += std::chrono::milliseconds(lateMs);
    queueReply(std::move(reply), at);
    changed_.notify_all();
}

Bytes RadioSim::blockReply(std::uint32_t addr) const
{
    // Bytes past the end of memory are sent as 0xFF, which matters for WrongAddress on the last
    // block. Byte 5 stays 0.
    Bytes r(kBlockFrame, 0);
    r[0] = 'W';
    r[1] = std::uint8_t(addr >> 24);
    r[2] = std::uint8_t(addr >> 16);
    r[3] = std::uint8_t(addr >> 8);
    r[4] = std::uint8_t(addr);
    for (std::size_t i = 0; i < 4096; ++i)
        r[6 + i] = addr + i < memory_.size() ? memory_[addr + i] : 0xFF;
    r[kBlockFrame - 2] = sum8(r, 1, kBlockFrame - 3);
    r[kBlockFrame - 1] = 0x06;
    return r;
}

Bytes RadioSim::answer(const Bytes &f, Fault fault)
{
    std::lock_guard lock(mutex_);
    const Bytes ack{opt_.ackByte};
    auto refuse = [&](const std::string &why) {
        errors_.push_back(why);
        return Bytes{};
    };
    // Ten 4096-byte blocks fill the 40960-byte picture. The tenth block ends the transfer and
    // counts a session.
    if (pictureBlocks_ >= 0) {
        if (f.size() != kPictureFrame)
            return refuse("picture frame of wrong size");
        if (f[4096] | f[4097] | f[4098] | f[4099])
            errors_.push_back("picture frame without its four zero bytes");
        std::copy_n(f.begin(), 4096, picture_.begin() + std::ptrdiff_t(pictureBlocks_) * 4096);
        if (++pictureBlocks_ == 10) {
            pictureBlocks_ = -1;
            ++sessions_;
        }
        return ack;
    }
    // The handshake reply is fixed; ackByte does not apply to it.
    if (f == kProgram) {
        programming_ = true;
        return {'L', 'W', 0x06};
    }
    // A picture transfer may start without the PROGRAM handshake.
    if (f == kPicture) {
        pictureBlocks_ = 0;
        return ack;
    }
    // A repeated END is acknowledged again but not counted again. With no session yet, it falls
    // through to the refusal below.
    if (f == kEnd && !programming_ && sessions_ > 0)
        return ack; // the end frame again after its acknowledge was lost
    if (!programming_)
        return refuse("frame before the handshake");
    // The identification reply is 16 bytes: 'I', then up to seven model characters, zero-padded.
    if (f.size() == 1 && f[0] == 0x02) {
        Bytes r(16, 0);
        r[0] = 'I';
        const std::string &model = fault == Fault::OtherModel ? opt_.otherModel : opt_.model;
        for (std::size_t i = 0; i < model.size() && i < 7; ++i)
            r[1 + i] = static_cast<std::uint8_t>(model[i]);
        return r;
    }
    if (f.size() == 6 && f[0] == 'R') {
        if (f[5] != 0x06)
            return refuse("read request without 06");
        std::uint32_t a = address(f);
        // The address must be 4096-aligned and inside memory, so 0x51000 is the last valid block.
        if (a % 0x1000 || a >= memory_.size())
            return refuse("read request outside the memory");
        if (fault == Fault::WrongAddress)
            a += 0x1000;
        Bytes r = blockReply(a);
        // The area byte is bumped within 7 bits, so 0x7F becomes 0x00 and the high bit is dropped.
        // The checksum is recomputed so that only the content is wrong.
        if (fault == Fault::OtherArea && a == 0) {
            r[6 + kAreaByte] = static_cast<std::uint8_t>(((r[6 + kAreaByte] & 0x7F) + 1) & 0x7F);
            r[kBlockFrame - 2] = sum8(r, 1, kBlockFrame - 3);
        }
        return r;
    }
    if (f.size() == kBlockFrame && f[0] == 'W') {
        const std::uint32_t a = address(f);
        if (f[5] != 0x00 || f[kBlockFrame - 1] != 0x06)
            return refuse("block write with wrong framing");
        // A bad checksum gets a bare NAK rather than an empty reply.
        if (sum8(f, 1, kBlockFrame - 3) != f[kBlockFrame - 2]) {
            errors_.push_back("block write with bad checksum");
            return {kNak};
        }
        if (a % 0x1000 || a >= memory_.size())
            return refuse("block write outside the memory");
        // kMemorySize is a multiple of 0x1000, so an aligned a below it always leaves room for all
        // 4096 bytes.
        std::copy_n(f.begin() + 6, 4096, memory_.begin() + a);
        return ack;
    }
    // END ends the programming mode, and a later END is handled by the repeat check above.
    if (f == kEnd) {
        programming_ = false;
        ++sessions_;
        return ack;
    }
    return refuse("unknown frame");
}

void RadioSim::queueReply(Bytes reply, Clock::time_point at)
{
    // Refusals and NoReply send nothing.
    if (reply.empty())
        return;
    Pending p;
    p.start = at;
    // With wire speed, replies are laid back to back through outFree_, so one never starts before
    // the previous one ends.
    if (opt_.wireSpeed) {
        p.start = std::max(at, outFree_);
        outFree_ = p.start + byteTime() * std::int64_t(reply.size());
    }
    p.bytes = std::move(reply);
    // A late reply may be overtaken by later ones.
    auto it = std::find_if(out_.begin(), out_.end(), [&](const Pending &q) { return q.start > p.start; });
    out_.insert(it, std::move(p));
}

void RadioSim::flushOutput(Clock::time_point now)
{
    while (!out_.empty()) {
        Pending &p = out_.front();
        if (p.start > now)
            return;
        std::size_t due = p.bytes.size();
        // Only the bytes whose time has come are sent. 1 ms after start, 1000000 / 86805 = 11,
        // plus 1, gives 12 bytes.
        if (opt_.wireSpeed)
            due = std::min<std::size_t>(due, std::size_t((now - p.start) / byteTime()) + 1);
        if (due > p.sent) {
            const ssize_t n = ::write(master_, p.bytes.data() + p.sent, due - p.sent);
            if (n < 0)
                return; // line full: try again at the next turn
            p.sent += std::size_t(n);
        }
        // A partly sent reply blocks the ones behind it, so replies never interleave.
        if (p.sent < p.bytes.size())
            return;
        out_.pop_front();
    }
}

} // namespace radiosim
