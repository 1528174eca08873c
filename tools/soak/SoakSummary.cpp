/*
 * Folds frame times into a fixed table of counts as they arrive, and turns a run's counters and
 * level results into one JSON document. Percentiles and the histogram are worked out from the
 * counts only when the JSON is built, so no single frame time is kept. Building it changes no
 * state. Two free functions read the process's memory use.
 */
#include "SoakSummary.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace soak {

void FrameIntervals::Add(double ms, double budgetMs) {
    // The negated test also catches NaN, which a plain `ms < 0.0` would let through to the index
    // cast below.
    if (!(ms >= 0.0)) ms = 0.0;
    // Only the latest budget is reported, while the over-budget counts judge each frame by its
    // own.
    budgetMs_ = budgetMs;
    over_ += ms > budgetMs;
    overBy2_ += ms > budgetMs + 2.0;
    // 16.67 ms lands in bucket 166. Clamping before the cast keeps a huge interval inside the
    // table.
    ++buckets_[static_cast<size_t>(std::min<double>(BUCKETS - 1, std::floor(ms * 10.0)))];
    ++count_;
    sum_ += ms;
    max_ = std::max(max_, ms);
}

double FrameIntervals::Percentile(double percent) const {
    // Nearest rank: 50% of 5 frames is 2.5, so the 3rd smallest. At least 1, or 0% would stop at
    // an empty first bucket.
    const long long rank = std::max<long long>(1, static_cast<long long>(std::ceil(percent / 100.0 * static_cast<double>(count_))));
    long long seen = 0;
    // Bucket 166 answers 16.7, capped at the real maximum; the last bucket has no upper edge, so
    // it answers the maximum itself.
    for (int i = 0; i < BUCKETS; ++i)
        if ((seen += buckets_[static_cast<size_t>(i)]) >= rank) return i + 1 == BUCKETS ? max_ : std::min(max_, (i + 1) / 10.0);
    return max_;
}

nlohmann::json FrameIntervals::ToJson() const {
    // Also keeps the mean from dividing by zero.
    if (count_ == 0) return nullptr;
    // The distribution in whole milliseconds, for a look at its shape.
    nlohmann::json histogram = nlohmann::json::object();
    // Row 499 also holds everything longer.
    for (int ms = 0; ms * 10 < BUCKETS; ++ms) {
        long long n = 0;
        for (int i = ms * 10; i < ms * 10 + 10 && i < BUCKETS; ++i) n += buckets_[static_cast<size_t>(i)];
        if (n) histogram[std::to_string(ms)] = n;
    }
    return {{"count", count_}, {"mean", sum_ / static_cast<double>(count_)}, {"p1", Percentile(1)}, {"p50", Percentile(50)},
            {"p90", Percentile(90)}, {"p99", Percentile(99)}, {"p999", Percentile(99.9)}, {"max", max_},
            {"budgetMs", budgetMs_}, {"overBudget", over_}, {"overBudgetBy2Ms", overBy2_}, {"histogramMs", histogram}};
}

nlohmann::json SoakSummary::ToJson() const {
    nlohmann::json bands = nlohmann::json::array();
    // 23 levels give the bands 1-10, 11-20 and 21-23.
    for (size_t start = 0; start < levels.size(); start += 10) {
        int won = 0, lost = 0, revived = 0;
        float lostProgress = 0.0f;
        for (size_t i = start; i < levels.size() && i < start + 10; ++i) {
            (levels[i].won ? won : lost) += 1;
            if (!levels[i].won) lostProgress += levels[i].progress;
            revived += levels[i].revivals;
        }
        bands.push_back({{"levels", std::to_string(start + 1) + "-" + std::to_string(std::min(start + 10, levels.size()))},
                         {"won", won}, {"lost", lost}, {"revivals", revived},
                         {"meanProgressOfLosses", lost ? lostProgress / static_cast<float>(lost) : 0.0f},
                         {"levelIndexFrom", levels[start].levelIndex},
                         {"levelIndexTo", levels[std::min(start + 10, levels.size()) - 1].levelIndex}});
    }
    nlohmann::json perLevel = nlohmann::json::array();
    for (const LevelResult& l : levels) {
        nlohmann::json level = {{"level", l.levelIndex}, {"won", l.won}, {"revivals", l.revivals}, {"frames", l.frames},
                                {"progress", l.progress}, {"coins", l.coins}, {"hurt", l.hurt}, {"hpScale", l.hpScale}};
        // Merges the upgrade values in beside the fixed fields; one sharing a field's name would
        // replace it.
        level.update(l.upgrades);
        perLevel.push_back(std::move(level));
    }
    return {
        {"seed", seed},
        {"levelsAsked", levelsAsked},
        {"levelsPlayed", levelsWon + levelsLost},
        {"levelsWon", levelsWon},
        {"levelsLost", levelsLost},
        {"revivals", {{"offered", revivalsOffered}, {"accepted", revivalsAccepted}, {"declined", revivalsDeclined}}},
        {"coinsEarned", coinsEarned},
        {"coinsSpent", coinsSpent},
        {"upgradesBought", upgradesBought},
        {"carsBought", carsBought},
        {"frames", frames},
        {"wallSeconds", wallSeconds},
        {"peakRssKb", peakRssKb},
        {"rssAfterLevel10Kb", rssAfterLevel10Kb},
        {"rssEndKb", rssEndKb},
        {"warnings", warnings},
        {"errors", errors},
        {"unheardMessages", unheardMessages},
        {"firstProblems", firstProblems},
        {"stopReason", stopReason},
        {"frameIntervalMs", intervals.ToJson()},
        {"frameWorkMs", frameWork},
        {"perTenLevels", bands},
        {"levels", perLevel},
    };
}

long CurrentRssKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    // The number follows the six-character label; strtol skips the blanks and stops at the unit.
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

long PeakRssKb() {
    rusage usage{};
    // Linux gives ru_maxrss in kilobytes, the same unit as VmRSS.
    return getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_maxrss : 0;
}

} // namespace soak
