#pragma once
// What a soak run measured, written as the run's JSON summary.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace soak {

/// One finished level: which level index it was and how it ended.
struct LevelResult {
    int levelIndex = 0;
    bool won = false;
    int revivals = 0;
    long long frames = 0; ///< frames from the level's start to its end
    float progress = 0.0f; ///< weight broken over the level's total weight at the end
    long long coins = 0;   ///< coins earned from the level's start to its end
    float hurt = 0.0f;     ///< hurt per second the attempt's stone HP was drawn for
    float hpScale = 0.0f;  ///< the attempt's HP scale (tuning × difficulty multiplier)
    /// The saved upgrade values the attempt was played with, by their report names
    /// ("fireRate", "damage": the kinds of UPGRADE_KINDS that report a value).
    nlohmann::json upgrades = nlohmann::json::object();
};

/// Wall-clock time between frame ends, in 0.1 ms buckets (constant memory over any run).
class FrameIntervals {
public:
    /// One interval of a frame meant to take `budgetMs` (the game's target frame rate).
    void Add(double ms, double budgetMs);
    /// The interval below which `percent` of the frames ended (bucket upper bound).
    double Percentile(double percent) const;
    nlohmann::json ToJson() const;

private:
    static constexpr int BUCKETS = 5000; // 0 .. 500 ms, the last open-ended
    std::vector<long long> buckets_ = std::vector<long long>(BUCKETS, 0);
    long long count_ = 0;
    double max_ = 0.0;
    double sum_ = 0.0;
    double budgetMs_ = 0.0;
    long long over_ = 0;      // longer than the budget
    long long overBy2_ = 0;   // more than 2 ms longer: what a player starts to notice
};

struct SoakSummary {
    std::uint32_t seed = 0;
    int levelsAsked = 0;
    int levelsWon = 0;
    int levelsLost = 0;
    int revivalsOffered = 0;
    int revivalsAccepted = 0;
    int revivalsDeclined = 0;
    long long coinsEarned = 0;
    long long coinsSpent = 0;
    int upgradesBought = 0;
    int carsBought = 0;
    long long frames = 0;
    double wallSeconds = 0.0;
    long peakRssKb = 0;
    long rssAfterLevel10Kb = 0; ///< 0 when fewer levels ran
    long rssEndKb = 0;
    int warnings = 0;
    int errors = 0;
    int unheardMessages = 0; ///< (operation, receiver) pairs sent by name that nothing took
    std::vector<std::string> firstProblems; ///< the first warning and error lines, for a look
    std::string stopReason;                 ///< "done", "stuck", "frame limit"
    std::vector<LevelResult> levels;
    FrameIntervals intervals;
    nlohmann::json frameWork; ///< the app's per-frame work times (FrameTimes)

    /// The summary, with wins and losses per ten levels for the difficulty curve.
    nlohmann::json ToJson() const;
};

/// The resident set size now, from /proc/self/status (0 where unreadable).
long CurrentRssKb();
/// The peak resident set size so far.
long PeakRssKb();

} // namespace soak
