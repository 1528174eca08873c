#pragma once
/// How long each frame of a run took to compute, for the exit report: a soak or a windowed
/// run shows its frame distribution, not only its average.

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Frame times kept as a histogram of fine buckets (200 kB), so a day-long soak takes the
/// same memory as a short run; percentiles are exact to a bucket, the maximum is exact.
class FrameTimes {
public:
    /// Width of one bucket in milliseconds.
    static constexpr double BUCKET_MS = 0.01;
    /// Frames slower than the last bucket (500 ms) are counted there.
    static constexpr int BUCKETS = 50000;

    /// Counts frames slower than `budgetMs` as over the budget.
    explicit FrameTimes(double budgetMs);

    /// Changes the budget for the frames added from now on.
    void SetBudgetMs(double budgetMs) { budgetMs_ = budgetMs; }
    /// Adds one frame that took `ms` milliseconds.
    void Add(double ms);
    /// Frames added.
    std::int64_t Count() const { return count_; }
    /// The time `percent` of the frames stayed within (nearest rank, the upper edge of its
    /// bucket, never above the maximum); 0 without frames.
    double Percentile(double percent) const;
    /// The slowest frame.
    double Max() const { return max_; }
    /// Frames slower than the budget.
    std::int64_t OverBudget() const { return over_; }
    /// The current budget in milliseconds.
    double BudgetMs() const { return budgetMs_; }
    /// {"count", "p50", "p90", "p99", "max", "budget", "overBudget"}, times in milliseconds.
    nlohmann::json ToJson() const;

private:
    double budgetMs_;
    std::vector<std::uint32_t> buckets_;
    std::int64_t count_ = 0;
    std::int64_t over_ = 0;
    double max_ = 0.0;
};

} // namespace engine
