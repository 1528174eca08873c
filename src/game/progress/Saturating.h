#pragma once
// Int arithmetic for totals and prices that stays defined at the ends of the int range.
// They only ever grow by small steps, but advertisement upgrades cost nothing, so a long
// enough play could push them past the range; they stop at its end instead.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

/// a + b, held to the int range.
inline int SaturatingAdd(int a, std::int64_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Truncation toward zero that stays defined for values outside the int range.
inline int TruncToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace game
