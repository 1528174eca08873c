#pragma once
// A benchmark main that also prints the ratio of each pair of benchmarks that do the same
// work two ways (ours against a plain library loop), from medians when the runs repeat, of
// the real time and of the CPU time (steadier on a shared machine; real time is what counts
// where a GPU works while the CPU waits).
// Use in place of BENCHMARK_MAIN():
//
//   int main(int argc, char** argv) { return bench::RunWithRatios(argc, argv, {{"BM_Engine", "BM_Raw"}}); }

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// Keeps every run's real and CPU time per benchmark (and the median aggregates when there
// are some) while printing as usual.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const std::string name = r.run_name.str();
            for (int cpu = 0; cpu < 2; ++cpu) {
                const double t = cpu ? r.GetAdjustedCPUTime() : r.GetAdjustedRealTime();
                if (r.run_type == Run::RT_Aggregate) {
                    if (r.aggregate_name == "median") medians_[cpu][name] = t;
                } else {
                    times_[cpu][name].push_back(t);
                }
            }
        }
    }

    // The median real (or CPU) time of `name` (a prefix of the full run name), or a negative value.
    double Median(const std::string& name, bool cpu) const {
        for (const auto& [full, m] : medians_[cpu])
            if (full.rfind(name, 0) == 0) return m;
        for (auto [full, t] : times_[cpu]) {
            if (full.rfind(name, 0) != 0 || t.empty()) continue;
            std::sort(t.begin(), t.end());
            return t.size() % 2 ? t[t.size() / 2] : (t[t.size() / 2 - 1] + t[t.size() / 2]) / 2.0;
        }
        return -1.0;
    }

private:
    std::map<std::string, double> medians_[2];
    std::map<std::string, std::vector<double>> times_[2];
};

inline int RunWithRatios(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& pairs) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [ours, theirs] : pairs) {
        const double a = reporter.Median(ours, false), b = reporter.Median(theirs, false);
        const double ac = reporter.Median(ours, true), bc = reporter.Median(theirs, true);
        if (a > 0.0 && b > 0.0 && ac > 0.0 && bc > 0.0)
            std::printf("ratio %s / %s = %.3f real, %.3f CPU\n", ours.c_str(), theirs.c_str(), a / b, ac / bc);
    }
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
