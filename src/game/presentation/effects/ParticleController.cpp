/*
 * Drives one pooled effect from show to return. Awake gathers the particle systems that the other
 * methods loop over; ShowEffect restarts them and schedules SaveEffect by message name, and
 * SaveEffect picks the pool from particleType. Colour, size and picture are separate settings on
 * the same object, so they stay with it when it is taken from the pool again, until they are set
 * anew.
 */
#include "game/presentation/effects/ParticleController.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/MessageNames.h"
#include "game/progress/EffectPools.h"

namespace game {

void ParticleController::Awake() {
    // Gathered once: a system added under this object later is neither played, stopped nor
    // coloured by the methods below.
    particleSystems = GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(true);
}

void ParticleController::Start() {
    switch (particleType) {
    case EParticleType::UseMoney_Particle:
    case EParticleType::FireWork_Particle:
    case EParticleType::MoneyBoom_Particle:
    case EParticleType::Upgrade_Particle:
    case EParticleType::GoodThing_Particle:
        // Shown later by the game with ShowEffect.
        GetGameObject().SetActive(false);
        break;
    default:
        break;
    }
}

void ParticleController::ShowEffect() {
    if (!GetGameObject().IsActiveSelf()) GetGameObject().SetActive(true);
    // Only the first system's duration counts: a 1 s cycle gives 1.5 s, and an effect without
    // systems goes back after 0.5 s. A longer system further down the list does not extend the
    // time.
    durationTime = (particleSystems.empty() ? 0.0f : particleSystems.front()->Def().duration) + LINGER_SECONDS;
    for (engine::ParticleSystem* system : particleSystems) {
        system->GetGameObject().SetActive(true);
        system->Stop(true);
        system->Play();
    }
    // A pooled effect can be shown again before its last return fired; only the newest counts.
    CancelInvoke(msg::SAVE_EFFECT);
    // Messages() binds this name to SaveEffect, so the entry there and the name used here must
    // stay the same.
    Invoke(msg::SAVE_EFFECT, durationTime);
}

// Stops the systems but leaves the object active and does not cancel a return that ShowEffect has
// already scheduled.
void ParticleController::HidenEffect() {
    for (engine::ParticleSystem* system : particleSystems) {
        system->GetGameObject().SetActive(true);
        system->Stop();
    }
}

void ParticleController::SetParticleColor(engine::Color color) {
    for (engine::ParticleSystem* system : particleSystems) {
        system->SetStartColor(color);
        system->Play();
    }
}

void ParticleController::SetParticleSize(EStoneSizeType size) {
    float s = 0.0f;
    switch (size) {
    case EStoneSizeType::E_Small: s = 0.6f; break;
    case EStoneSizeType::E_Center: s = 0.9f; break;
    case EStoneSizeType::E_Large: s = 1.2f; break;
    case EStoneSizeType::E_Huge: s = 1.7f; break;
    // An unlisted size keeps the current scale, which on a reused effect is the one from its last
    // use.
    default: return;
    }
    GetTransform().SetLocalScale({s, s, s});
}

void ParticleController::SetParticleImage(engine::SpriteId image) {
    // Only the effect's own system takes the picture; its children keep their sparkles.
    if (auto* own = GetGameObject().GetComponent<engine::ParticleSystem>()) own->SetSprite(image);
}

void ParticleController::SaveEffect() {
    // Both combo kinds share the explosion pool. Kinds without a case, among them all those Start
    // hides, go to no pool and simply stay where they are.
    switch (particleType) {
    case EParticleType::Hit_Particle: SaveHitEffect(); break;
    case EParticleType::Explode_Particle:
    case EParticleType::Combo_2_Particle:
    case EParticleType::Combo_3_Particle: SaveExplodeEffect(); break;
    case EParticleType::Money_Particle: SaveMoneyEffect(); break;
    case EParticleType::GunFire_Particle: SaveGunFireEffect(); break;
    case EParticleType::Dust_particle: SaveDustEffect(); break;
    case EParticleType::Match_Particle: SaveMatchEffect(); break;
    default: break;
    }
}

namespace {
// Asked for on every return rather than stored, because an effect's return can come due after the
// manager is gone; the effect is then left alone.
EffectPools* Manager() { return EffectPools::Live(); }
} // namespace

void ParticleController::SaveHitEffect() {
    if (auto* m = Manager()) m->SaveHitEffectParticle(GetTransform());
}
void ParticleController::SaveExplodeEffect() {
    if (auto* m = Manager()) m->SaveExplodeEffectParticle(GetTransform());
}
void ParticleController::SaveMoneyEffect() {
    if (auto* m = Manager()) m->SaveMoneyEffect(GetTransform());
}
void ParticleController::SaveDustEffect() {
    if (auto* m = Manager()) m->SaveDustEffect(GetTransform());
}
void ParticleController::SaveGunFireEffect() {
    if (auto* m = Manager()) m->SaveFireEffect(GetTransform());
}
void ParticleController::SaveMatchEffect() {
    if (auto* m = Manager()) m->SaveMatchEffectParticle(GetTransform());
}

const engine::MessageMap& ParticleController::Messages() const {
    static const engine::MessageMap map = engine::MessageMap::Of({
        {msg::SAVE_EFFECT, engine::Op(&ParticleController::SaveEffect)},
        {"ShowEffect", engine::Op(&ParticleController::ShowEffect)},
    });
    return map;
}

} // namespace game
