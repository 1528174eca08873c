#pragma once
// What a stone shows of itself: its HP colour and label, or neither, or a boss face.

#include <cstdint>

namespace game {

enum class EStoneType : std::int32_t {
    Normal = 0,     ///< HP colour and label, both follow the damage
    HidenColor = 1, ///< template colour; label shown, never updated
    HidenHp = 2,    ///< template colour; label shown, never updated
    HidenBoth = 3,  ///< template colour, no label; turns white when hit
    Boss = 4,       ///< template colour, no label, a face that reacts to hits
};

} // namespace game
