#pragma once
// The engine's test bench ("--scene sandbox"): every widget kind, widget tweens, text in
// several scripts, a particle burst and a walled box of bouncing numbered stones that
// jump when pressed. It is also what the renderer's screenshot test looks at.

#include "engine/core/Scene.h"

namespace game {

/// Where the sandbox's physics box sits, in world units (the inner faces of its walls).
struct SandboxBox {
    static constexpr float LEFT = -3.45f;   ///< inner face of the left wall
    static constexpr float RIGHT = 3.45f;   ///< inner face of the right wall
    static constexpr float BOTTOM = -6.35f; ///< inner face of the floor
    static constexpr float TOP = -2.55f;    ///< inner face of the lid
};

/// Tag of the sandbox's bouncing stones.
inline constexpr const char* TAG_SANDBOX_STONE = "SandboxStone";

/// Builds the sandbox into `scene`.
void BuildSandboxScene(engine::Scene& scene);

} // namespace game
