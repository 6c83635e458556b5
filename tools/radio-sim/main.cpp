// radio-sim: a simulated radio on a pseudo-terminal. Prints the device path
// for the program to open, answers until interrupted, and saves the memory
// after every completed session and at exit.

#include "tools/radio-sim/RadioSim.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
// Set by the SIGINT/SIGTERM handler. The main loop checks it about every 100 ms.
volatile std::sig_atomic_t gStop = 0;
void onSignal(int) { gStop = 1; }

int usage()
{
    std::fprintf(stderr,
                 "usage: radio-sim [--model NAME] [--area N] [--image FILE] [--save FILE] [--wire]\n"
                 "                 [--fault FRAME:KIND[:COUNT]]...\n"
                 "  FRAME counts the frames received from 0, resends included; KIND is one of\n"
                 "  no-reply short late extra wrong-first-byte bad-checksum wrong-address nak\n"
                 "  other-model other-area\n");
    // The status is 2, so each bad-argument branch can simply return usage().
    return 2;
}

// "FRAME:KIND[:COUNT]" into its parts; false when it is not of that form.
bool parseFault(const std::string &text, std::size_t &first, radiosim::Fault &fault, std::size_t &count)
{
    const auto c1 = text.find(':');
    if (c1 == std::string::npos)
        return false;
    const auto c2 = text.find(':', c1 + 1);
    // KIND is the text between the first and second colons, or to the end when there is no second
    // colon.
    const std::string kind = text.substr(c1 + 1, c2 == std::string::npos ? std::string::npos : c2 - c1 - 1);
    auto number = [](const std::string &t, std::size_t &out) {
        // Only up to nine plain digits are taken, so the value fits and stoul does not throw.
        if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos || t.size() > 9)
            return false;
        out = std::stoul(t);
        return true;
    };
    // COUNT defaults to 1, so "12:late:3" gives frames 12..14 while "12:late" gives frame 12
    // alone.
    count = 1;
    if (!number(text.substr(0, c1), first) || (c2 != std::string::npos && !number(text.substr(c2 + 1), count)))
        return false;
    // The loop walks the enum in its declared order from NoReply, so "none" is not accepted as a
    // KIND.
    for (int f = int(radiosim::Fault::NoReply); f <= int(radiosim::Fault::OtherArea); ++f) {
        if (kind == radiosim::FaultName(radiosim::Fault(f))) {
            fault = radiosim::Fault(f);
            return true;
        }
    }
    return false;
}

struct FaultSpec {
    std::size_t first, count;
    radiosim::Fault fault;
};
} // namespace

int main(int argc, char **argv)
{
    radiosim::Options options;
    std::string image, save;
    std::vector<FaultSpec> faults;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // value() consumes the next argument by advancing i. It returns null when none is left.
        auto value = [&]() -> const char * { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--model") {
            const char *v = value();
            if (!v)
                return usage();
            options.model = v;
        } else if (a == "--area") {
            const char *v = value();
            if (!v)
                return usage();
            char *end = nullptr;
            // Base 0 accepts 0x70, octal 0160 or decimal. Trailing text or a value outside 0..255
            // is rejected.
            const long n = std::strtol(v, &end, 0);
            if (*end || n < 0 || n > 255)
                return usage();
            options.area = int(n);
        } else if (a == "--image") {
            const char *v = value();
            if (!v)
                return usage();
            image = v;
        } else if (a == "--save") {
            const char *v = value();
            if (!v)
                return usage();
            save = v;
        } else if (a == "--wire") {
            options.wireSpeed = true;
        } else if (a == "--fault") {
            const char *v = value();
            FaultSpec f{};
            if (!v || !parseFault(v, f.first, f.fault, f.count))
                return usage();
            faults.push_back(f);
        } else {
            return usage();
        }
    }
    // The area is poked again after loadImage, because setMemory would otherwise overwrite the
    // byte the constructor set.
    const int area = options.area;
    radiosim::RadioSim sim(options);
    std::string error;
    if (!image.empty() && !sim.loadImage(image, &error)) {
        std::fprintf(stderr, "radio-sim: %s\n", error.c_str());
        return 1;
    }
    if (area >= 0)
        sim.poke(radiosim::kAreaByte, std::uint8_t(area));
    for (const FaultSpec &f : faults)
        sim.addFault(f.first, f.fault, f.count);
    if (!sim.start(&error)) {
        std::fprintf(stderr, "radio-sim: %s\n", error.c_str());
        return 1;
    }
    // The path is flushed at once, so a caller reading stdout can open the line.
    std::printf("%s\n", sim.slavePath().c_str());
    std::fflush(stdout);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    int saved = 0;
    while (!gStop) {
        ::usleep(100000);
        const int s = sim.sessions();
        // The image is saved each time the session count changes.
        if (s != saved) {
            saved = s;
            if (!save.empty() && !sim.saveImage(save, &error))
                std::fprintf(stderr, "radio-sim: %s\n", error.c_str());
        }
    }
    // stop joins the thread first, so the error list and the final save include the last frames.
    sim.stop();
    for (const auto &e : sim.errors())
        std::fprintf(stderr, "radio-sim: %s\n", e.c_str());
    if (!save.empty() && !sim.saveImage(save, &error)) {
        std::fprintf(stderr, "radio-sim: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
