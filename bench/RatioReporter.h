#pragma once

// Console output of Google Benchmark plus, for each measured run, one line
// with its time as a ratio against a floor run measured earlier in the same
// program (floors are registered first, so they run first).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Runs of benchmark measured are compared with the last run of benchmark
    // floor (names without their "/..." arguments); against says what the
    // floor is.
    RatioReporter &compare(std::string measured, std::string floor, std::string against)
    {
        rules_.push_back({std::move(measured), std::move(floor), std::move(against)});
        return *this;
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.iterations == 0 || run.error_occurred)
                continue;
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            const std::string name = run.benchmark_name();
            for (const Rule &rule : rules_) {
                if (startsWith(name, rule.floor))
                    floors_[rule.floor] = seconds;
                const auto floor = floors_.find(rule.floor);
                if (startsWith(name, rule.measured) && floor != floors_.end() && floor->second > 0)
                    std::printf("%s: %.2f x %s (%.3f ms against %.3f ms)\n", name.c_str(),
                                seconds / floor->second, rule.against.c_str(), seconds * 1e3,
                                floor->second * 1e3);
            }
        }
        std::fflush(stdout);
    }

private:
    struct Rule {
        std::string measured, floor, against;
    };
    static bool startsWith(const std::string &name, const std::string &base)
    {
        return name.rfind(base, 0) == 0 && (name.size() == base.size() || name[base.size()] == '/');
    }

    std::vector<Rule> rules_;
    std::map<std::string, double> floors_;
};
