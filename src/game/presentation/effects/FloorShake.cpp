/*
 * Turns each landed stone into random offsets added to the floor's local position, then eases the
 * floor back to REST_POSITION on frames without a shake.
 */
#include "game/presentation/effects/FloorShake.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/StoneEvents.h"

namespace game {

void FloorShake::Awake() {
    if (!instance) instance = this;
}

void FloorShake::Watch(StoneEvents& stones) {
    stones.landed.Subscribe(this, [this](const StoneLanded& landed) { Shaking(landed.size); });
}

void FloorShake::OnDestroy() {
    if (instance == this) instance.Reset();
}

void FloorShake::Jolt(float x, float y) {
    engine::Transform& t = GetTransform();
    t.SetLocalPosition(t.LocalPosition() + engine::Vec3{x, y, 0.0f});
}

void FloorShake::Settle() {
    engine::Transform& t = GetTransform();
    // Covers part of the remaining way: a tenth in a 0.02 s frame. Clamp01 keeps frames over 0.2 s
    // from overshooting.
    t.SetLocalPosition(engine::Lerp(t.LocalPosition(), REST_POSITION, engine::Clamp01(engine::Time::DeltaTime() * 5.0f)));
}

} // namespace game
