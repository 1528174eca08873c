#pragma once
// The four stone sizes. A size weighs 1, 2, 4 or 8 small stones; the battle counts its
// target, its live weight and its broken weight in that unit.

#include <cstdint>

namespace game {

enum class EStoneSizeType : std::int32_t {
    E_Small = 0,
    E_Center = 1,
    E_Large = 2,
    E_Huge = 3,
};

/// The weight of a size in small stones (0 for a value outside the four sizes).
constexpr int StoneWeight(int size) {
    return size >= 0 && size <= 3 ? 1 << size : 0;
}

} // namespace game
