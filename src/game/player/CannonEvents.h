#pragma once
// The cannon's flashes that the views show: the muzzle flash of a volley and the fireworks
// of the won level's volley. BulletManager owns them; the schedule that decides when a
// flash is due stays with it.

#include "engine/core/Event.h"

namespace engine { class Transform; }

namespace game {

struct CannonEvents {
    /// A volley's muzzle flash is due at the emit point (nullptr when the car has none).
    engine::Event<engine::Transform*> muzzleFlash;
    /// The won level's volley: fireworks at the emit point (nullptr when the car has none).
    engine::Event<engine::Transform*> winVolley;
};

} // namespace game
