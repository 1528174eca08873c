#pragma once
// What happens to the stones that the views show: the hit sparks, the break with its camera
// shake and burst, the floor's shake and dust, the car's shake when a stone reaches it, and
// the shadows. The battle controller owns them; a stone raises them at the moment it used
// to call the effect itself, so a frame's order is the same with or without a subscriber.

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/battle/EStoneSizeType.h"

namespace engine { class Transform; }

namespace game {

/// A bullet's hit that shows its sparks: where on the stone's rim, in which colour.
struct StoneHit {
    engine::Vec3 at;
    engine::Color color;
};

/// A stone broke (after its sound was asked for): where it stood and how big it was.
struct StoneBroken {
    engine::Vec3 at;
    EStoneSizeType size = EStoneSizeType::E_Small;
};

/// A stone bounced on the floor; `contact` is the first contact point when there was one.
struct StoneLanded {
    EStoneSizeType size = EStoneSizeType::E_Small;
    bool hasContact = false;
    engine::Vec2 contact;
};

/// A stone reached the car; `byBody` when the stone's own collider touched it (the slide
/// trigger's touch is not felt).
struct CarHit {
    EStoneSizeType size = EStoneSizeType::E_Small;
    bool byBody = false;
};

/// A stone's shadow on the ground line: the pooled object the stone holds, its size, and
/// where the stone is now.
struct StoneShadow {
    engine::Transform& shadow;
    EStoneSizeType size = EStoneSizeType::E_Small;
    engine::Vec2 at;
};

struct StoneEvents {
    engine::Event<const StoneHit&> hit;
    engine::Event<const StoneBroken&> broken;
    engine::Event<const StoneLanded&> landed;
    engine::Event<const CarHit&> carHit;
    /// A stone took its shadow from the pool (at its start).
    engine::Event<const StoneShadow&> shadowCast;
    /// A stone's per-frame update: its shadow follows it.
    engine::Event<const StoneShadow&> shadowMoved;
};

} // namespace game
