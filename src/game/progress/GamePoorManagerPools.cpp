// The pools half of the game manager: effect pools by name, the coin and match queues,
// the return of bullets, the level's stone kind and skin, and two small geometry helpers
// the stones use while they roll in.

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/image/WebRequest.h"
#include "engine/os/Files.h"
#include "engine/app/Application.h"
#include "engine/pool/ObjectPool.h"
#include "engine/pool/PoolManager.h"
#include "game/MessageNames.h"
#include "game/battle/EStoneType.h"
#include "game/player/Bullet.h"
#include "game/player/BulletsPool.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/player/Coin.h"
#include "game/progress/GamePoorManager.h"

namespace game {
namespace {

// Where freshly made or spawned objects wait until their caller places them: off screen.
constexpr engine::Vec3 OFF_SCREEN{-100.0f, -100.0f, -100.0f};
constexpr engine::Vec3 OFF_SCREEN_COIN{-100.0f, -100.0f, 0.0f};

} // namespace

// ---- effect pools --------------------------------------------------------------------------

void GamePoorManager::InitPool() {
    // Caches all six effect pools in one go, so later spawns skip the search by name. Running it
    // first is not a condition for spawning: SpawnEffect and DespawnEffect repeat the lookup for a
    // reference that is still empty. A pool the scene lacks causes no error here; the error is
    // logged when an effect is first asked for.
    hitEffectPool = engine::PoolManager::Find(hitEffectPoolName);
    explodeEffectPool = engine::PoolManager::Find(explodeEffectPoolName);
    moneyEffectPool = engine::PoolManager::Find(moneyEffectPoolName);
    dustEffectPool = engine::PoolManager::Find(dustEffectPoolName);
    shadowEffectPool = engine::PoolManager::Find(shadowEffectPoolName);
    fireEffectPool = engine::PoolManager::Find(fireEffectPoolName);
}

// Shared path of the effect getters. The pool comes in as a reference to the manager's own field,
// so a lookup made here is remembered for the next call. The result is null when the scene has no
// pool of that name, and callers have to check for it before placing the effect.
engine::Transform* GamePoorManager::SpawnEffect(engine::Ref<engine::ObjectPool>& pool, const std::string& name) {
    // A battle that starts before InitPool ran (a test, a scene without a battle) still
    // finds its pools.
    if (!pool) pool = engine::PoolManager::Find(name);
    if (!pool) {
        engine::Log::Error("GamePoorManager: no pool named ", name, " in the scene");
        return nullptr;
    }
    // The effect starts off screen, so it cannot show up at a stale position before the caller
    // moves it to where it belongs.
    return pool->Spawn(engine::SpawnDef{.position = OFF_SCREEN});
}

// Counterpart of SpawnEffect, with the same late lookup. Without a pool it does nothing and logs
// nothing, so the effect stays in the scene as it is.
void GamePoorManager::DespawnEffect(engine::Ref<engine::ObjectPool>& pool, const std::string& name,
                                    engine::Transform& effect) {
    if (!pool) pool = engine::PoolManager::Find(name);
    if (pool) pool->Despawn(effect);
}

engine::Transform* GamePoorManager::GetHitEffectFromPoor() { return SpawnEffect(hitEffectPool, hitEffectPoolName); }
engine::Transform* GamePoorManager::GetExplodeEffectFromPoor() {
    // Every explosion request puts the combo back to Combo_One, and it does so before the spawn,
    // so the reset happens even when no pool is found and null is returned.
    eComboType = EComboType::Combo_One;
    return SpawnEffect(explodeEffectPool, explodeEffectPoolName);
}
engine::Transform* GamePoorManager::GetMoneyEffect() { return SpawnEffect(moneyEffectPool, moneyEffectPoolName); }
engine::Transform* GamePoorManager::GetDustEffect() { return SpawnEffect(dustEffectPool, dustEffectPoolName); }
engine::Transform* GamePoorManager::GetShadowEffect() { return SpawnEffect(shadowEffectPool, shadowEffectPoolName); }
engine::Transform* GamePoorManager::GetFireEffect() { return SpawnEffect(fireEffectPool, fireEffectPoolName); }

// Each of these six returns must name the same pool field and pool name as its getter above,
// because the effect goes to whichever pool is passed here and nothing checks where it came from.
void GamePoorManager::SaveHitEffectParticle(engine::Transform& e) { DespawnEffect(hitEffectPool, hitEffectPoolName, e); }
void GamePoorManager::SaveExplodeEffectParticle(engine::Transform& e) { DespawnEffect(explodeEffectPool, explodeEffectPoolName, e); }
void GamePoorManager::SaveMoneyEffect(engine::Transform& e) { DespawnEffect(moneyEffectPool, moneyEffectPoolName, e); }
void GamePoorManager::SaveDustEffect(engine::Transform& e) { DespawnEffect(dustEffectPool, dustEffectPoolName, e); }
void GamePoorManager::SaveShadowFeect(engine::Transform& e) { DespawnEffect(shadowEffectPool, shadowEffectPoolName, e); }
void GamePoorManager::SaveFireEffect(engine::Transform& e) { DespawnEffect(fireEffectPool, fireEffectPoolName, e); }

// ---- match effects -----------------------------------------------------------------------

engine::Transform* GamePoorManager::GetMatchEffectFromPoor() {
    // Match effects use a plain queue instead of an ObjectPool: the one returned longest ago is
    // reused first, and a new one is made just when the queue is empty. With neither a queued
    // effect nor a template the result is null.
    engine::GameObject* effect = nullptr;
    if (!matchFirePoor.empty()) {
        effect = matchFirePoor.front();
        matchFirePoor.pop_front();
    } else if (_matchEffectPrefab) {
        effect = &engine::Instantiate(*_matchEffectPrefab, {.placed = true, .position = OFF_SCREEN});
        // Counts objects made, not requests, so reuse leaves it alone. PoolSizes reports this
        // figure.
        ++matchEffectsMade_;
    } else {
        engine::Log::Error("GamePoorManager: no match effect template");
        return nullptr;
    }
    // Done for reused and new effects alike, so the caller gets an active object whatever state it
    // was queued in.
    effect->SetActive(true);
    return &effect->GetTransform();
}

// Queues the object without changing its active state or position. Hand an effect back once per
// use: a second push of the same object would let two later callers receive it at the same time.
void GamePoorManager::SaveMatchEffectParticle(engine::Transform& effect) {
    matchFirePoor.push_back(&effect.GetGameObject());
}

// ---- coins -----------------------------------------------------------------------------------

std::deque<engine::GameObject*>* GamePoorManager::CoinQueue(ECoinType type) {
    // There is no default branch, so a value outside the five kinds, such as a bad cast from an
    // int, falls through to the null below. Callers must test for that.
    switch (type) {
    case ECoinType::E_CoinType_A: return &coinA_Poor;
    case ECoinType::E_CoinType_B: return &coinB_Poor;
    case ECoinType::E_CoinType_C: return &coinC_Poor;
    case ECoinType::E_CoinType_D: return &coinD_Poor;
    case ECoinType::E_CoinType_E: return &coinE_Poor;
    }
    return nullptr;
}

// Has to list the same kinds as CoinQueue. Null here means either an unknown kind or a template
// that is not set; GetCoinPrefabFromPoor tells the two apart by checking the queue first.
engine::GameObject* GamePoorManager::CoinTemplate(ECoinType type) const {
    switch (type) {
    case ECoinType::E_CoinType_A: return _coinAPrefab.Get();
    case ECoinType::E_CoinType_B: return _coinBPrefab.Get();
    case ECoinType::E_CoinType_C: return _coinCPrefab.Get();
    case ECoinType::E_CoinType_D: return _coinDPrefab.Get();
    case ECoinType::E_CoinType_E: return _coinEPrefab.Get();
    }
    return nullptr;
}

engine::GameObject* GamePoorManager::GetCoinPrefabFromPoor(ECoinType eCoinType) {
    std::deque<engine::GameObject*>* queue = CoinQueue(eCoinType);
    engine::GameObject* prefab = CoinTemplate(eCoinType);
    // An unknown kind is turned away before anything else, which also keeps coinsMade_ below from
    // being indexed with a value that has no slot. A missing template is no error yet, since a
    // queued coin can still serve the request.
    if (!queue) {
        engine::Log::Error("GamePoorManager: no coin kind ", static_cast<int>(eCoinType));
        return nullptr;
    }
    engine::GameObject* coin = nullptr;
    if (!queue->empty()) {
        coin = queue->front();
        queue->pop_front();
    } else if (prefab) {
        coin = &engine::Instantiate(*prefab, {.placed = true, .position = OFF_SCREEN_COIN});
        ++coinsMade_[static_cast<int>(eCoinType)];
    } else {
        engine::Log::Error("GamePoorManager: no template for coin kind ", static_cast<int>(eCoinType));
        return nullptr;
    }
    coin->SetActive(true);
    // Counts every coin handed out, reused or new, while coinsMade_ counts new objects only. Drop
    // one coin, return it, then drop two more of its kind: coinsDropped rises by 3 and coinsMade_
    // by 2.
    ++coinsDropped;
    return coin;
}

// The coin is switched off first, so it leaves the scene even when it cannot be queued. An object
// without a Coin component, or with an unknown kind, is just hidden and will not be reused. The
// coin's own coinType picks the queue, so it must still hold the kind it was handed out as.
void GamePoorManager::SaveCoinToPoor(engine::GameObject& coinToSave) {
    coinToSave.SetActive(false);
    Coin* coin = coinToSave.GetComponent<Coin>();
    if (!coin) return;
    if (auto* queue = CoinQueue(coin->coinType)) queue->push_back(&coinToSave);
}

void GamePoorManager::ClearAllCoins() {
    // Forgets the queued pointers without destroying the objects behind them. The coinsMade_
    // counters keep their totals, and the next request for any kind makes a new coin from its
    // template.
    coinA_Poor.clear();
    coinB_Poor.clear();
    coinC_Poor.clear();
    coinD_Poor.clear();
    coinE_Poor.clear();
}

// ---- bullets -----------------------------------------------------------------------------------

void GamePoorManager::SaveBullet(Bullet& bulletToSave) {
    // With a live BulletsPool the bullet goes back for reuse. Without one it is only hidden, so it
    // still disappears from play.
    if (BulletsPool* pool = BulletsPool::bulletsPoolInstance.Get()) pool->Recycle(bulletToSave);
    else bulletToSave.GetGameObject().SetActive(false);
}

void GamePoorManager::RecycleAllBullets() {
    // Deliberately empty: bullets in flight after a loss return themselves on their next
    // frame, when they see the battle is lost.
}

// ---- stone kind and skin of the level ----------------------------------------------------------

EStoneType GamePoorManager::GetStoneType() const {
    // The boss test comes first, so a boss level whose number is a multiple of five still gets
    // Boss stones. Otherwise level 10 gives HidenBoth and level 11 gives Normal.
    if (currentLevelType == ELevelType::Boss) return EStoneType::Boss;
    if (currentLevelIndex % 5 == 0) return EStoneType::HidenBoth;
    return EStoneType::Normal;
}

void GamePoorManager::CheckChangeLevelStoneSkin() {
    // Only levels 5, 10, 15 and so on are handled; on the others neither the level type nor the
    // skin is touched. A level already marked Boss keeps its type.
    if (currentLevelIndex % 5 != 0) return;
    if (currentLevelType != ELevelType::Boss) {
        ELevelType type = ELevelType::Brask;
        if (isCheckedBoss) {
            const engine::Files folder = engine::Files::Persistent();
            // The folder is listed only if it exists; a missing one counts as zero photos, which
            // leaves the level a plain Brask one.
            const int photos = folder.FolderExists() ? static_cast<int>(folder.List("*jpg").size()) : 0;
            // Photos are numbered from 0, so the index must be below the count. With three photos,
            // index 2 loads image2.jpg, while index 3 starts no load and the type stays Brask.
            if (checkBossIndex < photos) {
                StartCoroutine(LoadImage("image" + std::to_string(checkBossIndex) + ".jpg"));
                type = ELevelType::BossAndBrask;
            }
        }
        currentLevelType = type;
    }
    // The skin manager dresses the stones; reached by name so a scene without one plays on.
    // Its ChangeStoneSkin also takes a theme index, so the level-type form has a name of its
    // own here: a plain 2 would otherwise read as theme 2.
    if (engine::GameObject* skins = engine::GameObject::Find(contract::SKIN_MANAGER_NAME))
        skins->SendMessage(msg::CHANGE_STONE_SKIN_FOR_LEVEL_TYPE, static_cast<int>(ELevelType::Brask));
}

// The name is taken by value because the coroutine outlives the caller's expression: it is read
// again for the log after the wait, when a reference to the caller's temporary string would
// dangle.
engine::Routine GamePoorManager::LoadImage(std::string imageName) {
    const std::string url = "file://" + engine::Application::PersistentDataPath().string() + "/" + imageName;
    // The face is drawn in a circle: the worker keeps the photo's centred square at the size
    // the boss panels use, so a camera-sized photo neither stretches nor fills video memory.
    auto request = engine::WebRequest::GetTexture(
        url, {}, {.maxSide = NativePlantformCallHelper::PHOTO_SIDE, .squareCrop = true});
    // Suspends until the request is done; its error and texture are read only after this point.
    co_await *request;
    // A request can end without an error text and still have no texture, so both are tested. On
    // failure the level drops back to Brask, as there is no photo to show, and the previously
    // selected boss texture is left in place.
    if (!request->Error().empty() || !request->Texture()) {
        engine::Log::Error("加载图片失败: ", request->Error());
        currentLevelType = ELevelType::Brask;
        co_return;
    }
    engine::Log::Info("加载图片成功: ", imageName);
    currentSelectedBossTexure = request->Texture();
}

// ---- geometry helpers --------------------------------------------------------------------------

bool GamePoorManager::MoveTo(engine::GameObject& object, engine::Vec2 target, float speed, bool isVertical) {
    // The distance covered per call. No frame time enters, so the pace depends on how often the
    // caller calls.
    const float step = PARAMS_UNIT * speed;
    engine::Transform& t = object.GetTransform();
    const engine::Vec3 at = t.Position();
    const float dx = at.x - target.x, dy = at.y - target.y;
    // Compares squared distances: 1e-10 means within 0.00001 units. Such an object counts as
    // arrived and is not moved.
    if (dx * dx + dy * dy < 1e-10f) return true;

    // The moving axis steps toward the target and snaps when it passes it; the other
    // axis jumps to the target at once.
    auto stepAxis = [step](float from, float to, bool& arrived) {
        // With step 0.4, a start at 1.0 and a target of 0, the calls give 0.6, then 0.2, then
        // -0.2, which is past the target and so becomes 0 with arrived set. A step that lands
        // exactly on the target does not set it; the distance check at the top reports arrival on
        // the next call.
        if (to < from) {
            const float next = from - step;
            if (next < to) { arrived = true; return to; }
            return next;
        }
        if (to > from) {
            const float next = from + step;
            if (next > to) { arrived = true; return to; }
            return next;
        }
        return from;
    };
    bool arrived = false;
    engine::Vec2 next;
    if (!isVertical) next = {stepAxis(at.x, target.x, arrived), target.y};
    else next = {target.x, stepAxis(at.y, target.y, arrived)};
    // Depth is forced to 0, so any z the object had is lost on the first step.
    t.SetPosition({next.x, next.y, 0.0f});
    return arrived;
}

// Finds where the line through pos and center crosses the circle of radius length around center.
// isPositive picks the crossing with the larger y; on a horizontal line, the one with the larger
// x.
engine::Vec2 GamePoorManager::CalculatePos(engine::Vec2 pos, engine::Vec2 center, float length, bool isPositive) {
    // A vertical line is answered directly, because the general formula divides by the x
    // difference. This also covers pos equal to center.
    if (pos.x == center.x) return {center.x, isPositive ? center.y + length : center.y - length};
    const float dx = pos.x - center.x, dy = pos.y - center.y;
    // The horizontal offset of the crossing, by similar triangles. For center (0,0), pos (3,-4)
    // and length 5, b is sqrt(25 * 9 / 25) = 3. The product dx * dy is negative, so isPositive
    // selects x = -3, and the line equation then gives y = 4.
    const float b = std::sqrt(length * length * dx * dx / (dx * dx + dy * dy));
    const float x = ((dx * dy >= 0.0f) == isPositive) ? center.x + b : center.x - b;
    const float y = pos.y + (center.y - pos.y) * (x - pos.x) / (center.x - pos.x);
    return {x, y};
}

engine::Vec2 GamePoorManager::CalculatePos(engine::Vec2 pos, engine::Vec2 center, float length) {
    return CalculatePos(pos, center, length, true);
}

// ---- figures -----------------------------------------------------------------------------------

std::vector<std::pair<std::string, int>> GamePoorManager::PoolSizes() const {
    std::vector<std::pair<std::string, int>> sizes;
    // Pairs of pointers, so the names and references are read in place and nothing is copied.
    const std::pair<const std::string*, const engine::Ref<engine::ObjectPool>*> pools[] = {
        {&hitEffectPoolName, &hitEffectPool},   {&explodeEffectPoolName, &explodeEffectPool},
        {&moneyEffectPoolName, &moneyEffectPool}, {&dustEffectPoolName, &dustEffectPool},
        {&shadowEffectPoolName, &shadowEffectPool}, {&fireEffectPoolName, &fireEffectPool},
    };
    for (auto [name, ref] : pools) {
        // As a const method it cannot store a late lookup in the field, so it uses the found pool
        // for this count only. A pool that is absent still gets a row, with 0.
        engine::ObjectPool* pool = ref->Get() ? ref->Get() : engine::PoolManager::Find(*name);
        sizes.emplace_back(*name, pool ? pool->CountCreated() : 0);
    }
    sizes.emplace_back("matchFirePoor", matchEffectsMade_);
    const char* coinNames[] = {"coinA_Poor", "coinB_Poor", "coinC_Poor", "coinD_Poor", "coinE_Poor"};
    // The names must stay in the numeric order of ECoinType, since coinsMade_ is indexed by the
    // enum's value.
    for (int i = 0; i < 5; ++i) sizes.emplace_back(coinNames[i], coinsMade_[i]);
    // This row is left out altogether when no bullet pool is alive, so the length of the list can
    // differ between scenes.
    if (BulletsPool* bullets = BulletsPool::bulletsPoolInstance.Get())
        sizes.emplace_back("BulletsPool", static_cast<int>(bullets->pooledObjects.size()));
    return sizes;
}

} // namespace game
