#include "engine/app/FrameTimes.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

FrameTimes::FrameTimes(double budgetMs) : budgetMs_(budgetMs), buckets_(BUCKETS, 0) {}

void FrameTimes::Add(double ms) {
    if (!(ms >= 0.0)) ms = 0.0; // a clock that stepped back, or NaN
    const auto bucket = static_cast<size_t>(std::min<double>(BUCKETS - 1, std::floor(ms / BUCKET_MS)));
    ++buckets_[bucket];
    ++count_;
    if (ms > budgetMs_) ++over_;
    max_ = std::max(max_, ms);
}

double FrameTimes::Percentile(double percent) const {
    if (count_ == 0) return 0.0;
    const auto rank = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(percent / 100.0 * static_cast<double>(count_))));
    std::int64_t seen = 0;
    for (size_t i = 0; i < buckets_.size(); ++i) {
        seen += buckets_[i];
        if (seen < rank) continue;
        // The last bucket is open-ended: the frames in it are only known by the slowest.
        return i + 1 == buckets_.size() ? max_ : std::min(max_, static_cast<double>(i + 1) * BUCKET_MS);
    }
    return max_;
}

nlohmann::json FrameTimes::ToJson() const {
    // Two decimals: a bucket's width, finer would only look precise.
    auto round = [](double v) { return std::round(v * 100.0) / 100.0; };
    return {{"count", count_},
            {"p50", round(Percentile(50))},
            {"p90", round(Percentile(90))},
            {"p99", round(Percentile(99))},
            {"max", round(max_)},
            {"budget", round(budgetMs_)},
            {"overBudget", over_}};
}

} // namespace engine
