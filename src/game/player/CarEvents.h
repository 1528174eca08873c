#pragma once
// What the car does that the views show: the sparkle of a collected coin and the car's
// upgrade sparkle. They live on the battle controller, not on the car, because a change of
// car skin replaces the car object and its subscribers would be lost with it; the car finds
// them there and raises them where it used to play the effect itself.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine { class GameObject; }

namespace game {

/// A coin the car collected: where it was and the picture its sparkle is made of.
struct CoinGained {
    engine::Vec3 at;
    engine::SpriteId image = 0;
};

class CarEvents : public engine::Cloneable<CarEvents, engine::Behaviour> {
public:
    engine::Event<const CoinGained&> coinGained;
    /// The car looked its parts up again (set-up, or a new body); the argument is the car.
    engine::Event<engine::GameObject&> dressed;
    /// The car shows an upgrade (bought or rewarded); the argument is the car.
    engine::Event<engine::GameObject&> upgraded;
};

} // namespace game
