// The effect half of the game manager's pools: the six effect pools by name and the match
// queue. The coin and bullet half is game/player/CoinPools.

#include "game/progress/EffectPools.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/pool/PoolManager.h"

namespace game {
namespace {

// Where freshly made or spawned objects wait until their caller places them: off screen.
constexpr engine::Vec3 OFF_SCREEN{-100.0f, -100.0f, -100.0f};

} // namespace

// ---- effect pools --------------------------------------------------------------------------

void EffectPools::InitPool() {
    // A pool that is not found leaves its reference empty without an error here; SpawnEffect and
    // DespawnEffect look for it again when it is first needed.
    hitEffectPool = engine::PoolManager::Find(hitEffectPoolName);
    explodeEffectPool = engine::PoolManager::Find(explodeEffectPoolName);
    moneyEffectPool = engine::PoolManager::Find(moneyEffectPoolName);
    dustEffectPool = engine::PoolManager::Find(dustEffectPoolName);
    shadowEffectPool = engine::PoolManager::Find(shadowEffectPoolName);
    fireEffectPool = engine::PoolManager::Find(fireEffectPoolName);
}

// The pool comes in by reference, so a late lookup is stored in the member and later calls skip
// the search. Callers must be ready for nullptr, and must move the effect themselves, since it
// appears off screen.
engine::Transform* EffectPools::SpawnEffect(engine::Ref<engine::ObjectPool>& pool, const std::string& name) {
    // A battle that starts before InitPool ran (a test, a scene without a battle) still
    // finds its pools.
    if (!pool) pool = engine::PoolManager::Find(name);
    if (!pool) {
        engine::Log::Error("GamePoorManager: no pool named ", name, " in the scene");
        return nullptr;
    }
    return pool->Spawn(engine::SpawnDef{.position = OFF_SCREEN});
}

void EffectPools::DespawnEffect(engine::Ref<engine::ObjectPool>& pool, const std::string& name,
                                    engine::Transform& effect) {
    // A missing pool is passed over without the error SpawnEffect logs, and the effect then stays
    // as it is in the scene.
    if (!pool) pool = engine::PoolManager::Find(name);
    if (pool) pool->Despawn(effect);
}

engine::Transform* EffectPools::GetHitEffectFromPoor() { return SpawnEffect(hitEffectPool, hitEffectPoolName); }
engine::Transform* EffectPools::GetExplodeEffectFromPoor() {
    // Taking a plain explosion also puts the shared combo state back to its first step. This
    // happens before the pool is asked, so it holds even when nullptr is returned.
    eComboType = EComboType::Combo_One;
    return SpawnEffect(explodeEffectPool, explodeEffectPoolName);
}
engine::Transform* EffectPools::GetMoneyEffect() { return SpawnEffect(moneyEffectPool, moneyEffectPoolName); }
engine::Transform* EffectPools::GetDustEffect() { return SpawnEffect(dustEffectPool, dustEffectPoolName); }
engine::Transform* EffectPools::GetShadowEffect() { return SpawnEffect(shadowEffectPool, shadowEffectPoolName); }
engine::Transform* EffectPools::GetFireEffect() { return SpawnEffect(fireEffectPool, fireEffectPoolName); }

void EffectPools::SaveHitEffectParticle(engine::Transform& e) { DespawnEffect(hitEffectPool, hitEffectPoolName, e); }
void EffectPools::SaveExplodeEffectParticle(engine::Transform& e) { DespawnEffect(explodeEffectPool, explodeEffectPoolName, e); }
void EffectPools::SaveMoneyEffect(engine::Transform& e) { DespawnEffect(moneyEffectPool, moneyEffectPoolName, e); }
void EffectPools::SaveDustEffect(engine::Transform& e) { DespawnEffect(dustEffectPool, dustEffectPoolName, e); }
// ParticleController::SaveEffect has no case for shadows, so a shadow is not returned by a timer;
// the code that took it has to hand it back here.
void EffectPools::SaveShadowFeect(engine::Transform& e) { DespawnEffect(shadowEffectPool, shadowEffectPoolName, e); }
void EffectPools::SaveFireEffect(engine::Transform& e) { DespawnEffect(fireEffectPool, fireEffectPoolName, e); }

// ---- match effects -----------------------------------------------------------------------

engine::Transform* EffectPools::GetMatchEffectFromPoor() {
    // Reuses the effect that has waited longest and makes a new one only when none is waiting.
    // Three taken in a row from an empty queue make three objects; once all are back, the next
    // call gets the first one returned.
    engine::GameObject* effect = nullptr;
    if (!matchFirePoor.empty()) {
        effect = matchFirePoor.front();
        matchFirePoor.pop_front();
    } else if (_matchEffectPrefab) {
        effect = &engine::Instantiate(*_matchEffectPrefab, {.placed = true, .position = OFF_SCREEN});
        // Counts objects made, not effects handed out, so taking one from the queue leaves it
        // unchanged.
        ++matchEffectsMade_;
    } else {
        engine::Log::Error("GamePoorManager: no match effect template");
        return nullptr;
    }
    effect->SetActive(true);
    return &effect->GetTransform();
}

void EffectPools::SaveMatchEffectParticle(engine::Transform& effect) {
    // The object is only queued: it is neither hidden nor moved. Hand each effect back once, as a
    // second entry would give the same object to two callers. The queue holds plain pointers, so
    // an object must not be destroyed while it waits.
    matchFirePoor.push_back(&effect.GetGameObject());
}

// ---- bullets -----------------------------------------------------------------------------------

void EffectPools::RecycleAllBullets() {
    // Deliberately empty: bullets in flight after a loss return themselves on their next
    // frame, when they see the battle is lost.
}

// ---- figures -----------------------------------------------------------------------------------

std::vector<std::pair<std::string, int>> EffectPools::PoolSizes() const {
    std::vector<std::pair<std::string, int>> sizes;
    const std::pair<const std::string*, const engine::Ref<engine::ObjectPool>*> pools[] = {
        {&hitEffectPoolName, &hitEffectPool},   {&explodeEffectPoolName, &explodeEffectPool},
        {&moneyEffectPoolName, &moneyEffectPool}, {&dustEffectPoolName, &dustEffectPool},
        {&shadowEffectPoolName, &shadowEffectPool}, {&fireEffectPoolName, &fireEffectPool},
    };
    for (auto [name, ref] : pools) {
        // This method is const and cannot fill an empty reference as SpawnEffect does, so the pool
        // found by name is used for this one figure only.
        engine::ObjectPool* pool = ref->Get() ? ref->Get() : engine::PoolManager::Find(*name);
        // A pool that does not exist is listed with 0 instead of being left out, so the result
        // keeps the same entries in the same order.
        sizes.emplace_back(*name, pool ? pool->CountCreated() : 0);
    }
    // The queue's length would miss the effects in play: with five made and two waiting, this
    // reports 5.
    sizes.emplace_back("matchFirePoor", matchEffectsMade_);
    return sizes;
}

} // namespace game
