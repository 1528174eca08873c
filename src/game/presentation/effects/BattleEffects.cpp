/*
 * Turns battle events into visible effects. Each Watch overload subscribes to one source, and its
 * handlers take an effect from the live pools, place it, set its look and start it through its
 * ParticleController. Shadows and the upgrade sparkle bypass the pools: the shadow arrives with
 * the event, and the sparkle is remembered from the car. When the pools, the effect or its
 * controller is missing, that effect is left out and the event passes quietly.
 */
#include "game/presentation/effects/BattleEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/StoneEvents.h"
#include "game/player/CannonEvents.h"
#include "game/player/CarEvents.h"
#include "game/presentation/effects/ParticleController.h"
#include "game/presentation/effects/ShadonContro.h"
#include "game/progress/EffectPools.h"

namespace game {
namespace {

ParticleController* Particles(engine::Transform& effect) { return effect.GetGameObject().GetComponent<ParticleController>(); }

// Asked anew for every event instead of being stored, so handlers use whichever pools are live at
// that moment and get null when there are none.
EffectPools* Pools() { return EffectPools::Live(); }

// Clears the rotation as well as setting the place, so an effect used before does not keep its old
// angle.
void ShowAt(engine::Transform& effect, engine::Vec3 at) {
    effect.SetPosition(at);
    effect.SetRotation(0.0f);
    if (ParticleController* particles = Particles(effect)) particles->ShowEffect();
}

} // namespace

void BattleEffects::Watch(StoneEvents& stones) {
    stones.hit.Subscribe(this, [](const StoneHit& hit) {
        EffectPools* pools = Pools();
        engine::Transform* effect = pools ? pools->GetHitEffectFromPoor() : nullptr;
        if (!effect) return;
        effect->SetPosition(hit.at);
        if (ParticleController* particles = Particles(*effect)) {
            // The colour goes in before ShowEffect so that this burst starts with the colour of
            // the stone hit.
            particles->SetParticleColor(hit.color);
            particles->ShowEffect();
        }
    });
    stones.broken.Subscribe(this, [](const StoneBroken& broken) {
        EffectPools* pools = Pools();
        engine::Transform* effect = pools ? pools->GetExplodeEffectFromPoor() : nullptr;
        if (!effect) return;
        effect->SetPosition(broken.at);
        if (ParticleController* particles = Particles(*effect)) {
            particles->SetParticleSize(broken.size);
            particles->ShowEffect();
        }
    });
    stones.landed.Subscribe(this, [](const StoneLanded& landed) {
        EffectPools* pools = Pools();
        engine::Transform* dust = pools ? pools->GetDustEffect() : nullptr;
        if (!dust) return;
        // Without a contact point the dust plays where it last stood.
        if (landed.hasContact) dust->SetPosition({landed.contact.x, landed.contact.y, 0.0f});
        if (ParticleController* particles = Particles(*dust)) particles->ShowEffect();
    });
    stones.shadowCast.Subscribe(this, [](const StoneShadow& cast) {
        // The size is set by this event alone; shadowMoved passes on only a position.
        if (auto* shadow = cast.shadow.GetGameObject().GetComponent<ShadonContro>()) shadow->SetScale(cast.size);
    });
    stones.shadowMoved.Subscribe(this, [](const StoneShadow& moved) {
        if (auto* shadow = moved.shadow.GetGameObject().GetComponent<ShadonContro>()) shadow->UpdateShadowPos(moved.at);
    });
}

void BattleEffects::Watch(CarEvents& car) {
    car.coinGained.Subscribe(this, [](const CoinGained& coin) {
        EffectPools* pools = Pools();
        engine::Transform* effect = pools ? pools->GetMoneyEffect() : nullptr;
        if (!effect) return;
        effect->SetPosition(coin.at);
        effect->SetRotation(0.0f);
        if (ParticleController* particles = Particles(*effect)) {
            particles->SetParticleImage(coin.image);
            particles->ShowEffect();
        }
    });
    // The sparkle is the first effect under the car when the car sets itself up; a muzzle
    // flash that rides the cannon later is not taken for it.
    car.dressed.Subscribe(this, [this](engine::GameObject& body) {
        // A later dressing replaces the remembered sparkle. Until the first one, upgradeSparkle_
        // is empty and an upgrade shows nothing.
        upgradeSparkle_ = body.GetComponentInChildren<ParticleController>(true);
    });
    car.upgraded.Subscribe(this, [this](engine::GameObject&) {
        if (ParticleController* sparkle = upgradeSparkle_.Get()) sparkle->ShowEffect();
    });
}

void BattleEffects::Watch(CannonEvents& cannon) {
    cannon.muzzleFlash.Subscribe(this, [](engine::Transform* emit) {
        EffectPools* pools = Pools();
        engine::Transform* effect = pools ? pools->GetFireEffect() : nullptr;
        // Either pointer may be null: the event can come without an emit point, and the pools can
        // yield no effect.
        if (!emit || !effect) return;
        // A child of the emit point, so the flash rides along with the car.
        effect->SetParent(emit, true);
        // Placed after the change of parent, so the final position and rotation are set with the
        // emit point already as parent.
        ShowAt(*effect, emit->Position());
    });
    cannon.winVolley.Subscribe(this, [](engine::Transform* emit) {
        EffectPools* pools = Pools();
        engine::Transform* effect = pools ? pools->GetMatchEffectFromPoor() : nullptr;
        // Only x and y come from the emit point: one at (1.5, -2, 4) puts the effect at (1.5, -2,
        // 0). Unlike the muzzle flash, it is not attached to the emit point here.
        if (emit && effect) ShowAt(*effect, {emit->Position().x, emit->Position().y, 0.0f});
    });
}

} // namespace game
