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

namespace {
volatile std::sig_atomic_t gStop = 0;
void onSignal(int) { gStop = 1; }

int usage()
{
    std::fprintf(stderr,
                 "usage: radio-sim [--model NAME] [--area N] [--image FILE] [--save FILE] [--wire]\n");
    return 2;
}
} // namespace

int main(int argc, char **argv)
{
    radiosim::Options options;
    std::string image, save;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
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
        } else {
            return usage();
        }
    }
    const int area = options.area;
    radiosim::RadioSim sim(options);
    std::string error;
    if (!image.empty() && !sim.loadImage(image, &error)) {
        std::fprintf(stderr, "radio-sim: %s\n", error.c_str());
        return 1;
    }
    if (area >= 0)
        sim.poke(radiosim::kAreaByte, std::uint8_t(area));
    if (!sim.start(&error)) {
        std::fprintf(stderr, "radio-sim: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", sim.slavePath().c_str());
    std::fflush(stdout);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    int saved = 0;
    while (!gStop) {
        ::usleep(100000);
        const int s = sim.sessions();
        if (s != saved) {
            saved = s;
            if (!save.empty() && !sim.saveImage(save, &error))
                std::fprintf(stderr, "radio-sim: %s\n", error.c_str());
        }
    }
    sim.stop();
    for (const auto &e : sim.errors())
        std::fprintf(stderr, "radio-sim: %s\n", e.c_str());
    if (!save.empty() && !sim.saveImage(save, &error)) {
        std::fprintf(stderr, "radio-sim: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
