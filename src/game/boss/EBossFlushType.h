#pragma once
// Why the boss selection panel was opened.

#include <cstdint>

namespace game {

enum class EBossFlushType : std::int32_t {
    OpenFlush = 0,     ///< from the boss entrance
    NewPhotoFlush = 1, ///< after a new photo has been stored
};

} // namespace game
