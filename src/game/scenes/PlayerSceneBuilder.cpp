#include "game/scenes/PlayerSceneBuilder.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/app/Report.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/CollisionLayers.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/battle/PlayerAIController.h"
#include "game/player/BattleFloorController.h"
#include "game/player/Bullet.h"
#include "game/player/CarEvents.h"
#include "game/player/BulletManager.h"
#include "game/player/BulletsPool.h"
#include "game/player/CarBuilder.h"
#include "game/player/Coin.h"
#include "game/player/CoinPools.h"
#include "game/player/DeviceFinger.h"
#include "game/player/PlayerController.h"
#include "game/player/UserInput.h"
#include "game/presentation/effects/BattleEffects.h"
#include "game/presentation/effects/CameraController.h"
#include "game/presentation/effects/EffectTemplates.h"
#include "game/presentation/effects/FloorShake.h"
#include "game/progress/EffectPools.h"
#include "game/progress/GameConstants.h"
#include "game/progress/RunFigures.h"

namespace game {
namespace {

// ---- where the car stands --------------------------------------------------------------
// The floor rests at y = -0.55 (where its shake settles); the car's axles sit one wheel
// radius above the ground line (-4.7), so the wheels touch it in battle position.
constexpr float GROUND_Y = -4.7f;
constexpr float CAR_LOCAL_Y = GROUND_Y + 0.32f - FloorShake::REST_POSITION.y;

// ---- pools ---------------------------------------------------------------------------------
// Preloaded so that a first level already finds what a busy battle needs; they still grow
// if a battle needs more (the sizes are in the exit report's poolSizes).
constexpr int HIT_PRELOAD = 16, EXPLODE_PRELOAD = 8, MONEY_PRELOAD = 12, DUST_PRELOAD = 10;
constexpr int SHADOW_PRELOAD = 24, FIRE_PRELOAD = 4, BULLET_PRELOAD = 48;

// ---- coins ---------------------------------------------------------------------------------
// Coins are light and lively: they bounce off the floor a few times (bounciness 0.45, and
// the coin's own bounce rule takes 70% / 30% of the speed at every contact) and then roll
// along it until the car drives through them.
constexpr float COIN_RADIUS = 0.2f;

engine::GameObject& BuildCoinTemplate(engine::Scene& scene, ECoinType type, const char* sprite, float scale) {
    engine::GameObject& coin = scene.CreateTemplate(std::string("Coin-") + sprite);
    coin.SetTag(contract::TAG_COIN);
    coin.GetTransform().SetLocalScale({scale, scale, 1.0f});
    coin.AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{.sprite = sprite, .sortingOrder = 12});
    coin.AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.gravityScale = 1.0f, .mass = 0.2f, .angularDrag = 0.5f});
    coin.AddComponent<engine::CircleCollider2D>(engine::CircleCollider2DDef{
        .radius = COIN_RADIUS, .collider = {.material = {.friction = 0.3f, .bounciness = 0.45f}, .filter = layers::COIN}});
    Coin& c = coin.AddComponent<Coin>();
    c.coinType = type;
    c.particleImage = engine::InternSprite(sprite);
    AddCoinGlint(scene, coin);
    return coin;
}

void AddPool(engine::Scene& scene, engine::GameObject& pools, const std::string& name, const engine::GameObject* prefab, int preload) {
    engine::GameObject& o = scene.CreateObject(name, &pools.GetTransform());
    o.AddComponent<engine::ObjectPool>(engine::ObjectPoolDef{.name = name, .prefab = prefab, .preload = preload});
}

CameraController& BuildCamera(engine::Scene& scene) {
    engine::GameObject& camera = scene.CreateObject(contract::MAIN_CAMERA_NAME);
    // The whole field width in view on any phone: a taller screen shows more sky and ground,
    // never less of the sides (where the car and the stones go).
    camera.AddComponent<engine::Camera>().FitToScreen();
    return camera.AddComponent<CameraController>();
}

// The effects follow what the battle, the car and the cannon raise; they are joined here,
// while the scene is built, so no event of the first frame finds them missing.
void WatchTheBattle(MainSceneRefs& refs, BattleEffects& effects, CameraController& camera, FloorShake& floor) {
    if (!refs.battleController) return;
    if (auto* battle = refs.battleController->GetComponent<BattleManager>()) {
        camera.Watch(battle->stoneEvents);
        floor.Watch(battle->stoneEvents);
        effects.Watch(battle->stoneEvents);
    }
    if (auto* car = refs.battleController->GetComponent<CarEvents>()) effects.Watch(*car);
    if (auto* cannon = refs.battleController->GetComponent<BulletManager>()) effects.Watch(cannon->events);
}

void SetReport() {
    engine::Report::SetContributor("game.player", [](nlohmann::json& report) {
        nlohmann::json& game = report["game"];
        BulletsPool* bullets = BulletsPool::bulletsPoolInstance.Get();
        EffectPools* manager = EffectPools::Live();
        CoinPools* coins = CoinPools::Live();
        engine::GameObject* car = engine::GameObject::FindWithTag(contract::TAG_PLAYER);
        PlayerController* pc = car ? car->GetComponent<PlayerController>() : nullptr;
        // The scenes this run has left, plus this one.
        const RunFigures* run = RunFigures::Find();
        const long long fired = (run ? run->bulletsFired : 0) + (bullets ? bullets->bulletsFired : 0);
        const long long cameBack = (run ? run->bulletsLeftField : 0) + (bullets ? bullets->bulletsLeftField : 0);
        const long long inFlight = bullets ? static_cast<long long>(bullets->aLiveBullets.size()) : 0;
        game["bulletsFired"] = fired;
        game["bulletHits"] = fired - cameBack - inFlight;
        game["coinsDropped"] = (run ? run->coinsDropped : 0) + (coins ? coins->coinsDropped : 0);
        game["coinsPicked"] = (run ? run->coinsPicked : 0) + (pc ? pc->coinsPicked : 0);
        nlohmann::json sizes = nlohmann::json::object();
        if (manager)
            for (const auto& [name, count] : manager->PoolSizes()) sizes[name] = count;
        if (coins)
            for (const auto& [name, count] : coins->PoolSizes()) sizes[name] = count;
        game["poolSizes"] = sizes;
    });
}

} // namespace

engine::GameObject& BuildBulletTemplate(engine::Scene& scene) {
    engine::GameObject& bullet = scene.CreateTemplate("Bullet");
    bullet.SetTag(contract::TAG_BULLET);
    bullet.AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{.sprite = "car_bullet", .sortingOrder = 8});
    // No body and no collider: the stone registry tests every bullet in flight against every
    // stone itself, once a frame. A trigger as well would hand most bullets' damage over twice
    // (its box touches the stone a frame before the registry's flat box does), and a crowd of
    // bullets moved by code would cost the physics step more than everything else in it.
    bullet.AddComponent<Bullet>();
    return bullet;
}

void BuildPlayer(engine::Scene& scene, MainSceneRefs& refs) {
    EffectPools* manager = refs.gameManager ? refs.gameManager->GetComponent<EffectPools>() : nullptr;
    CoinPools* coinPools = refs.gameManager ? refs.gameManager->GetComponent<CoinPools>() : nullptr;
    CameraController& camera = BuildCamera(scene);

    // ---- templates and pools ----
    const BattleEffectTemplates fx = BuildBattleEffectTemplates(scene);
    engine::GameObject& bulletTemplate = BuildBulletTemplate(scene);
    engine::GameObject* coins[] = {
        &BuildCoinTemplate(scene, ECoinType::E_CoinType_A, "car_coin_a", 1.0f),
        &BuildCoinTemplate(scene, ECoinType::E_CoinType_B, "car_coin_b", 1.0f),
        &BuildCoinTemplate(scene, ECoinType::E_CoinType_C, "car_coin_c", 1.0f),
        &BuildCoinTemplate(scene, ECoinType::E_CoinType_D, "car_coin_d", 1.1f),
        &BuildCoinTemplate(scene, ECoinType::E_CoinType_E, "car_coin_e", 1.15f),
    };
    engine::GameObject& pools = scene.CreateObject(contract::POOLS_NAME);
    BattleEffects& effects = pools.AddComponent<BattleEffects>();
    if (manager) {
        AddPool(scene, pools, manager->hitEffectPoolName, fx.hit, HIT_PRELOAD);
        AddPool(scene, pools, manager->explodeEffectPoolName, fx.explode, EXPLODE_PRELOAD);
        AddPool(scene, pools, manager->moneyEffectPoolName, fx.money, MONEY_PRELOAD);
        AddPool(scene, pools, manager->dustEffectPoolName, fx.dust, DUST_PRELOAD);
        AddPool(scene, pools, manager->shadowEffectPoolName, fx.shadow, SHADOW_PRELOAD);
        AddPool(scene, pools, manager->fireEffectPoolName, fx.fire, FIRE_PRELOAD);
        manager->_hitEffectPrefab = fx.hit;
        manager->_explodeEffectPrefab = fx.explode;
        manager->_moneyPrefab = fx.money;
        manager->_dustPrefab = fx.dust;
        manager->_shadowPrefab = fx.shadow;
        manager->_firePrefab = fx.fire;
        manager->_matchEffectPrefab = fx.match;
        manager->_bulletPrefab = &bulletTemplate;
    }
    if (coinPools) {
        coinPools->_coinAPrefab = coins[0];
        coinPools->_coinBPrefab = coins[1];
        coinPools->_coinCPrefab = coins[2];
        coinPools->_coinDPrefab = coins[3];
        coinPools->_coinEPrefab = coins[4];
    }
    engine::GameObject& bulletPool = scene.CreateObject("BulletsPool", &pools.GetTransform());
    BulletsPool& pool = bulletPool.AddComponent<BulletsPool>();
    pool.bulletObj = &bulletTemplate;
    pool.pooledAmount = BULLET_PRELOAD;
    if (refs.battleController) {
        refs.battleController->AddComponent<BulletManager>().bulletTemplate = &bulletTemplate;
        refs.battleController->AddComponent<CarEvents>();
    }

    // ---- the input area: the whole window, in front of every other collider ----
    // Wider than the field, so a finger that slides into the side bars of a wide window
    // still drives the car (to the field's edge) instead of letting go of it.
    engine::GameObject& input = scene.CreateObject(contract::INPUT_NAME);
    input.SetTag(contract::TAG_INPUT);
    input.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    input.AddComponent<engine::BoxCollider2D>(
        engine::BoxCollider2DDef{.size = {40.0f, 40.0f}, .collider = {.isTrigger = true, .filter = layers::INPUT}});
    input.AddComponent<UserInput>();
    input.AddComponent<DeviceFinger>();

    // ---- the floor and the car on it ----
    engine::GameObject& floor = scene.CreateObject(contract::BATTLE_FLOOR_NAME);
    floor.SetTag(contract::TAG_BATTLE_FLOOR);
    floor.GetTransform().SetLocalPosition(FloorShake::REST_POSITION);
    floor.AddComponent<engine::Animator>(FloorAnimatorController());
    floor.AddComponent<BattleFloorController>();
    FloorShake& floorShake = floor.AddComponent<FloorShake>();
    engine::GameObject& lift = scene.CreateObject("CarLift", &floor.GetTransform());
    // The ground picture rides with the car: it shakes when a stone lands and rises with
    // the car for the menu, so the car never floats. (The floor's collider stays put.)
    // It reaches the lift's height further down than the screen, so the raised floor
    // leaves no gap at the bottom.
    if (engine::GameObject* ground = scene.FindByPath(contract::GROUND_SPRITE_PATH, false)) {
        ground->GetTransform().SetParent(&lift.GetTransform(), true);
        if (auto* picture = ground->GetComponent<engine::SpriteRenderer>()) {
            const engine::Vec2 size = picture->Size();
            const float top = ground->GetTransform().Position().y + size.y * 0.5f;
            const float height = std::max(size.y, top - (-GameConstants::SCREEN_SAFE_HEIGHT * GameConstants::PARAMS_UNIT * 0.5f) + MENU_LIFT);
            picture->SetSize({size.x, height});
            const engine::Vec3 at = ground->GetTransform().Position();
            ground->GetTransform().SetPosition({at.x, top - height * 0.5f, at.z});
        }
    }
    engine::GameObject& car = scene.CreateObject(contract::PLAYER_NAME, &lift.GetTransform());
    car.GetTransform().SetLocalPosition({0.0f, CAR_LOCAL_Y, 0.0f});
    DressCar(scene, car, CarLook{});
    AddUpgradeSparkle(scene, car);
    AddAutopilotIfAsked(car);
    refs.player = &car;
    WatchTheBattle(refs, effects, camera, floorShake);
    SetReport();
}

} // namespace game
