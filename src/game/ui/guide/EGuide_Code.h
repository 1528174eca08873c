#pragma once
// Which hint card GuideManager shows; the battle passes the code as an int.

#include <cstdint>

namespace game {

enum class EGuide_Code : std::int32_t {
    One_Start = 0,
    Two_Start = 1,
    Three_Start = 2,
    Four_Start = 3,
    Five_End = 4,
};

} // namespace game
