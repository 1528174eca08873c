#pragma once
// The battle's pooled particle effects and the stones' shadows: takes an effect from its
// pool and plays it where a stone, the car or the cannon says something happened. The
// simulation only raises its events; this is the one place that turns them into pictures.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

struct CannonEvents;
class CarEvents;
class ParticleController;
struct StoneEvents;

class BattleEffects : public engine::Cloneable<BattleEffects, engine::Behaviour> {
public:
    /// Shows the hit sparks, bursts and dust of the stones, and moves their shadows.
    void Watch(StoneEvents& stones);
    /// Shows the collected coins' sparkles and the car's upgrade sparkle.
    void Watch(CarEvents& car);
    /// Shows the cannon's muzzle flashes and the won level's fireworks.
    void Watch(CannonEvents& cannon);

private:
    /// The car's upgrade sparkle, as the car's last set-up found it.
    engine::Ref<ParticleController> upgradeSparkle_;
};

} // namespace game
