// One full volley cycle of 14 bullets: fired from the pool across the cannon mouth, flown
// frame by frame toward their lanes, tested against a stone each frame and returned on a
// hit or at the top line; against a plain loop over arrays doing the same arithmetic.
// The ratio of the two is the price of bullets as pooled scene objects. Bullets have no
// physics body (the stone registry tests them itself), but a battle steps its world every
// frame all the same; a third run leaves that step out, so the two sides show apart.
//
//     ./build/bench/volley_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/SceneContract.h"
#include "game/battle/StoneManager.h"
#include "game/player/Bullet.h"
#include "game/player/BulletManager.h"
#include "game/player/BulletsPool.h"
#include "game/player/CoinPools.h"
#include "game/scenes/PlayerSceneBuilder.h"
#include "game/progress/AddGamePoorManager.h"

namespace {

constexpr int VOLLEY = 14;
constexpr float DT = 1.0f / 45.0f;
constexpr float EMIT_X = 0.0f, EMIT_Y = -2.2f;
// A large stone over the cannon: the middle lanes hit it, the outer ones fly past to the top.
constexpr engine::Vec2 STONE{0.2f, 4.0f};
constexpr float STONE_R = 0.6f;

// The game's bullet template, or (withWorld false) the same bullet built by hand.
std::unique_ptr<engine::App> VolleyApp(bool withWorld) {
    engine::AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    def.logLevel = engine::ELogLevel::Warning;
    def.scenes.push_back({"volley", [withWorld](engine::Scene& s) {
        engine::GameObject& gameManager = s.CreateObject(game::contract::GAME_MANAGER_NAME);
        game::AddGamePoorManager(gameManager);
        gameManager.AddComponent<game::CoinPools>();
        engine::GameObject* bullet = nullptr;
        if (withWorld) {
            bullet = &game::BuildBulletTemplate(s);
        } else {
            bullet = &s.CreateTemplate("Bullet");
            bullet->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{.sprite = "car_bullet"});
            bullet->AddComponent<game::Bullet>();
        }
        auto& pool = s.CreateObject("BulletsPool").AddComponent<game::BulletsPool>();
        pool.bulletObj = bullet;
        pool.pooledAmount = VOLLEY;
        s.CreateObject(game::contract::EMIT_POS_NAME).GetTransform().SetPosition({EMIT_X, EMIT_Y, 0.0f});
        s.CreateObject(game::contract::BATTLE_CONTROLLER_NAME).AddComponent<game::BulletManager>().bulletTemplate = bullet;
    }});
    auto app = std::make_unique<engine::App>(std::move(def));
    app->RunFrame();
    return app;
}

void VolleyCycles(benchmark::State& state, bool withWorld) {
    auto app = VolleyApp(withWorld);
    engine::Time::State().deltaTime = DT;
    game::BulletManager& manager =
        *engine::GameObject::Find(game::contract::BATTLE_CONTROLLER_NAME)->GetComponent<game::BulletManager>();
    game::BulletsPool& pool = *game::BulletsPool::bulletsPoolInstance.Get();
    game::CoinPools& gm = *game::CoinPools::Live();
    std::vector<game::Bullet*> flying;
    flying.reserve(VOLLEY);
    long frames = 0;
    for (auto _ : state) {
        manager.EmitBullets(VOLLEY);
        while (!pool.aLiveBullets.empty()) {
            flying.assign(pool.aLiveBullets.begin(), pool.aLiveBullets.end());
            for (game::Bullet* b : flying)
                if (b->GetGameObject().IsActiveSelf()) b->Update();
            // The battle's world steps every frame whatever flies.
            if (withWorld) engine::Physics2D::Simulate(0.017f);
            // The registry's scan by position: a hit removes the bullet from the live list.
            for (size_t j = 0; j < pool.aLiveBullets.size(); ++j) {
                game::Bullet* b = pool.aLiveBullets[j];
                const engine::Vec3 p = b->GetTransform().Position();
                if (game::StoneManager::IsCollistion(STONE, STONE_R, {p.x, p.y})) gm.SaveBullet(*b);
            }
            ++frames;
        }
    }
    state.counters["frames/cycle"] = benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
}

void BM_VolleyCycle_PooledBullets(benchmark::State& state) { VolleyCycles(state, true); }
BENCHMARK(BM_VolleyCycle_PooledBullets);

void BM_VolleyCycle_PooledBulletsWithoutWorldStep(benchmark::State& state) { VolleyCycles(state, false); }
BENCHMARK(BM_VolleyCycle_PooledBulletsWithoutWorldStep);

void BM_VolleyCycle_PlainLoop(benchmark::State& state) {
    struct Shot { float x, y, speed, lane; };
    std::array<Shot, VOLLEY> shots{};
    const float pitch = 0.04f + 0.01f * 14.0f;
    long frames = 0;
    for (auto _ : state) {
        int live = 0;
        for (int k = 0; k < VOLLEY / 2; ++k) {
            const float off = (static_cast<float>(k) + 0.5f) * pitch;
            shots[static_cast<size_t>(live++)] = {EMIT_X, EMIT_Y, 10.575f, EMIT_X + off};
            shots[static_cast<size_t>(live++)] = {EMIT_X, EMIT_Y, 10.575f, EMIT_X - off};
        }
        while (live > 0) {
            for (int i = 0; i < live;) {
                Shot& s = shots[static_cast<size_t>(i)];
                s.speed += 0.2f;
                if (s.y >= 9.0f) { s = shots[static_cast<size_t>(--live)]; continue; }
                s.x = engine::Lerp(s.x, s.lane, engine::Clamp01(DT * 15.0f));
                s.y += s.speed * DT;
                ++i;
            }
            for (int i = 0; i < live;) {
                const float dx = STONE.x - shots[static_cast<size_t>(i)].x, dy = STONE.y - shots[static_cast<size_t>(i)].y;
                const float cx = std::max(std::min(dx, STONE_R - 0.4f), 0.4f - STONE_R);
                const float cy = std::max(std::min(dy, 0.002f), -0.002f);
                if ((cx - dx) * (cx - dx) + (cy - dy) * (cy - dy) <= STONE_R * STONE_R) shots[static_cast<size_t>(i)] = shots[static_cast<size_t>(--live)];
                else ++i;
            }
            ++frames;
        }
        benchmark::DoNotOptimize(shots);
    }
    state.counters["frames/cycle"] = benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_VolleyCycle_PlainLoop);

} // namespace

BENCHMARK_MAIN();
