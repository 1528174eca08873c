#pragma once
// Enumerations that several subsystems share through the game manager.

#include <cstdint>

namespace game {

/// The kind of the level being played.
enum class ELevelType : std::int32_t {
    Normal = 0,
    Boss = 1,
    Brask = 2,
    BossAndBrask = 3,
};

/// The upgrade container that may show the advertisement offer. The manager's field starts
/// at 0 (no container) before the saved value is loaded.
enum class ECurrentShpwPanel_Type : std::int32_t {
    SpeedPanel = 1,
    DamagePanel = 2,
    OnLine = 3,
    OffLine = 4,
};

/// The combo grade of consecutive quick breaks.
enum class EComboType : std::int32_t {
    Combo_One = 0,
    ComBo_Two = 1,
    Combo_Three = 2,
    Combo_Four = 3,
    Combo_Five = 4,
    Combo_Six = 5,
};

} // namespace game
