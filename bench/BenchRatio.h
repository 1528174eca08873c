#pragma once
// A benchmark main that also prints the ratio of each pair of benchmarks that do the same
// work two ways (ours against a plain library loop), from medians when the runs repeat.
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

// Keeps every run's real time per benchmark (and the median aggregate when there is one)
// while printing as usual.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const std::string name = r.run_name.str();
            if (r.run_type == Run::RT_Aggregate) {
                if (r.aggregate_name == "median") medians_[name] = r.GetAdjustedRealTime();
            } else {
                times_[name].push_back(r.GetAdjustedRealTime());
            }
        }
    }

    // The median time of `name` (a prefix of the full run name), or a negative value.
    double Median(const std::string& name) const {
        for (const auto& [full, m] : medians_)
            if (full.rfind(name, 0) == 0) return m;
        for (auto [full, t] : times_) {
            if (full.rfind(name, 0) != 0 || t.empty()) continue;
            std::sort(t.begin(), t.end());
            return t.size() % 2 ? t[t.size() / 2] : (t[t.size() / 2 - 1] + t[t.size() / 2]) / 2.0;
        }
        return -1.0;
    }

private:
    std::map<std::string, double> medians_;
    std::map<std::string, std::vector<double>> times_;
};

inline int RunWithRatios(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& pairs) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [ours, theirs] : pairs) {
        const double a = reporter.Median(ours), b = reporter.Median(theirs);
        if (a > 0.0 && b > 0.0) std::printf("ratio %s / %s = %.3f\n", ours.c_str(), theirs.c_str(), a / b);
    }
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
