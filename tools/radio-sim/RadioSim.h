#pragma once

// A simulated radio on a pseudo-terminal. It answers the block protocol the
// way the radio does (handshake, identification, block read and write, end,
// picture and satellite writes), keeps a memory image, can spend the real
// 115200-baud byte time on the line, and can spoil the reply to any frame.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace radiosim {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kMemorySize = 0x52000;
constexpr std::size_t kPictureSize = 40960;
constexpr int kAreaByte = 0x70;

enum class Fault {
    None,
    NoReply,        // the frame is taken, no reply
    Short,          // only the first half of the reply
    Late,           // the reply after lateMs
    Extra,          // three bytes more after the reply
    WrongFirstByte, // the reply's first byte changed
    BadChecksum,    // a block reply whose checksum does not match
    WrongAddress,   // the block of the next address instead
    Nak,            // 0x15 where the reply has its 0x06
    OtherModel,     // the identification names otherModel
    OtherArea,      // block 0 with another area byte
};

const char *FaultName(Fault f);

struct Options {
    std::string model = "KEL7";
    std::string otherModel = "KEL8";
    int area = -1;          // >= 0: the area byte 0x70 is set to this value
    bool wireSpeed = false; // spend 115200-baud byte times in both directions
    int lateMs = 1000;
    std::uint8_t ackByte = 0x06; // 'A' is accepted too
};

struct Frame {
    Bytes bytes;
    std::chrono::steady_clock::time_point at; // when its last byte was taken
    Fault fault = Fault::None;
};

class RadioSim {
public:
    explicit RadioSim(Options options = {});
    ~RadioSim();
    RadioSim(const RadioSim &) = delete;
    RadioSim &operator=(const RadioSim &) = delete;

    bool start(std::string *error = nullptr);
    void stop();
    // The radio goes away: the line hangs up for the program. The line's
    // number stays taken until stop(), so no other line gets it while the
    // program may still hold its claim on this one.
    void unplug();
    std::string slavePath() const { return slavePath_; }

    // Memory (0x00000 .. 0x51FFF), all 0xFF at start.
    Bytes memory() const;
    void setMemory(const Bytes &image);
    std::uint8_t at(std::size_t address) const;
    void poke(std::size_t address, std::uint8_t value);
    bool loadImage(const std::string &path, std::string *error = nullptr);
    bool saveImage(const std::string &path, std::string *error = nullptr) const;
    Bytes picture() const;

    void setModel(const std::string &model);
    void setLateMs(int ms);
    // Spoil the replies to frames first .. first+count-1, counted from 0 in
    // the order received, resends included.
    void addFault(std::size_t first, Fault fault, std::size_t count = 1);
    void clearFaults();

    std::vector<Frame> frames() const;
    std::size_t frameCount() const;
    // Protocol errors seen: frames a radio would refuse.
    std::vector<std::string> errors() const;
    int sessions() const; // completed END exchanges and picture transfers
    bool waitSessions(int n, int timeoutMs) const;

    // Time of one byte on the line at 115200 baud (10 bits).
    static std::chrono::nanoseconds byteTime();

private:
    void run();
    void takeInput(const std::uint8_t *data, std::size_t n, std::chrono::steady_clock::time_point now);
    bool parseOne(std::chrono::steady_clock::time_point now);
    void handleFrame(Bytes frame, std::chrono::steady_clock::time_point at);
    Bytes answer(const Bytes &frame, Fault fault);
    Bytes blockReply(std::uint32_t address) const;
    void queueReply(Bytes reply, std::chrono::steady_clock::time_point at);
    void flushOutput(std::chrono::steady_clock::time_point now);
    void error(const std::string &text);

    Options opt_;
    int master_ = -1;
    int slave_ = -1;
    int wake_[2] = {-1, -1};
    std::string slavePath_;
    std::thread thread_;
    bool running_ = false;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    Bytes memory_;
    Bytes picture_;
    std::map<std::size_t, Fault> faults_;
    std::vector<Frame> frames_;
    std::vector<std::string> errors_;
    int sessions_ = 0;

    // thread state
    std::deque<std::uint8_t> in_;
    std::deque<std::chrono::steady_clock::time_point> inAt_; // wire arrival of each byte
    std::chrono::steady_clock::time_point lineFree_{};       // input line busy until
    bool programming_ = false;
    int pictureBlocks_ = -1; // >= 0 while a picture transfer runs
    struct Pending {
        std::chrono::steady_clock::time_point start;
        Bytes bytes;
        std::size_t sent = 0;
    };
    std::deque<Pending> out_;
    std::chrono::steady_clock::time_point outFree_{};
};

} // namespace radiosim
