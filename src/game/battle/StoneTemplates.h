#pragma once
// The eight stone templates (normal and boss, four sizes) and their animation clips.

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/battle/EStoneSizeType.h"

namespace game {

/// The circle radius of each size, world units: small, centre, large, huge.
inline constexpr std::array<float, 4> STONE_RADII{0.3f, 0.42f, 0.58f, 0.8f};

/// The art of a stone of `size`; `kind` is "", "hidden_" or "boss_".
std::string StoneArtName(EStoneSizeType size, const char* kind);

/// One stone template: picture, body, circle, the "Canvas/Text-Hp" label with its
/// "ShowFlash" animation, the "Damage-Trigger" child and, for boss stones, the "Spin-Face".
engine::GameObject& BuildStoneTemplate(engine::Scene& scene, EStoneSizeType size, bool boss);

} // namespace game
