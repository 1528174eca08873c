// Battle feedback: a played effect goes back to its pool by its kind, the camera and the
// floor shake by the stone's size and settle, and a shadow fades as its stone rises.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/pool/ObjectPool.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/SceneContract.h"
#include "game/presentation/effects/CameraController.h"
#include "game/presentation/effects/FloorShake.h"
#include "game/presentation/effects/ParticleController.h"
#include "game/presentation/effects/ShadonContro.h"
#include "game/progress/AddGamePoorManager.h"
#include "game/progress/EffectPools.h"
#include "support/TestApp.h"

namespace {

using game::EStoneSizeType;

// One scene holds every effect, each on its own object, so a test can start one and leave the
// others idle.
class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = test::MakeApp([](engine::Scene& s) {
            engine::GameObject& gameManager = s.CreateObject(game::contract::GAME_MANAGER_NAME);
            game::AddGamePoorManager(gameManager);
            auto& m = *gameManager.GetComponent<game::EffectPools>();
            engine::GameObject& dust = s.CreateTemplate("Dust");
            dust.AddComponent<game::ParticleController>().particleType = game::EParticleType::Dust_particle;
            // The cycle length feeds the return time checked below. With playOnAwake off, the
            // effect waits for ShowEffect.
            dust.AddComponent<engine::ParticleSystem>(engine::ParticleSystemDef{.duration = 0.4f, .playOnAwake = false});
            // The pool is registered under the manager's own name for it, because that name is how
            // the test finds it again.
            s.CreateObject("DustPool").AddComponent<engine::ObjectPool>(engine::ObjectPoolDef{.name = m.dustEffectPoolName, .prefab = &dust});
            engine::GameObject& camera = s.CreateObject(game::contract::MAIN_CAMERA_NAME);
            camera.AddComponent<engine::Camera>();
            camera.AddComponent<game::CameraController>();
            engine::GameObject& floor = s.CreateObject("BattleFloor");
            // The floor starts at its rest position, the place it must come back to after a shake.
            floor.GetTransform().SetLocalPosition(game::FloorShake::REST_POSITION);
            floor.AddComponent<game::FloorShake>();
            engine::GameObject& shadow = s.CreateObject("Shadow");
            shadow.AddComponent<engine::SpriteRenderer>();
            shadow.AddComponent<game::ShadonContro>();
        });
        app->RunFrame();
    }
    void Run(int frames) { test::RunFrames(*app, frames); }

    std::unique_ptr<engine::App> app;
};

TEST_F(EffectsTest, APlayedEffectReturnsToItsPoolHalfASecondAfterItsCycle) {
    game::EffectPools& m = *game::EffectPools::Live();
    engine::Transform* dust = m.GetDustEffect();
    ASSERT_NE(dust, nullptr);
    auto& effect = *dust->GetGameObject().GetComponent<game::ParticleController>();
    effect.ShowEffect();
    // The 0.4 s cycle plus half a second.
    EXPECT_FLOAT_EQ(effect.durationTime, 0.9f);
    engine::ObjectPool& pool = *engine::PoolManager::Find(m.dustEffectPoolName);
    Run(39); // 0.87 s
    EXPECT_EQ(pool.CountSpawned(), 1);
    // 42 frames are 0.93 s, just past the 0.9 s limit.
    Run(3);
    EXPECT_EQ(pool.CountSpawned(), 0);
}

TEST_F(EffectsTest, TheCameraShakesByTheStoneSizeAndFadesToNothing) {
    const struct { EStoneSizeType size; float a; } sizes[] = {
        {EStoneSizeType::E_Small, 0.035f}, {EStoneSizeType::E_Center, 0.055f},
        {EStoneSizeType::E_Large, 0.075f}, {EStoneSizeType::E_Huge, 0.092f},
        {static_cast<EStoneSizeType>(7), 0.0f}};
    for (const auto& s : sizes) EXPECT_FLOAT_EQ(game::ShakeSize(s.size), s.a);

    game::CameraController& shake = *game::CameraController::_instance.Get();
    engine::Transform& camera = engine::Camera::Main()->GetTransform();
    shake.Shaking(EStoneSizeType::E_Small);
    Run(1);
    shake.Shaking(EStoneSizeType::E_Huge); // a second break restarts with its own size
    // One frame has left about 0.013 s of the small shake. Exactly 0.092 shows that the new shake
    // replaces that rest and does not add to it. The same number serves as length in seconds and
    // as greatest offset.
    EXPECT_FLOAT_EQ(shake.currentTime, 0.092f);
    float largest = 0.0f;
    for (int i = 0; i < 4; ++i) {
        // The fraction is taken before the frame runs, because the step scales its offset by the
        // time left at its start. Over the four frames it falls from 1 to about 0.76, 0.52 and
        // 0.28, and the allowed offset shrinks with it.
        const float f = shake.currentTime / shake.totalTime;
        Run(1);
        const engine::Vec3 p = camera.Position();
        EXPECT_LE(std::fabs(p.x), f * 0.092f + 1e-6f);
        EXPECT_LE(std::fabs(p.y), f * 0.092f + 1e-6f);
        largest = std::max(largest, std::fabs(p.x) + std::fabs(p.y));
    }
    // The upper bounds alone would also pass for a camera that never moved.
    EXPECT_GT(largest, 0.0f);
    Run(1); // 0.092 s cover five frames at 45 a second; the sixth stops the shake
    // Five frames take 0.111 s from 0.092 s, leaving about -0.019. The time may thus drop below
    // zero by less than one frame until the next step clears it.
    EXPECT_GT(shake.currentTime, -1.0f / 45.0f);
    Run(1);
    EXPECT_FLOAT_EQ(shake.currentTime, 0.0f);
    EXPECT_FLOAT_EQ(shake.totalTime, 0.0f);
    const engine::Vec3 rest = camera.Position();
    Run(3);
    // Exact equality is meant: once the time is zero, the position is no longer written, not even
    // to centre it.
    EXPECT_EQ(camera.Position(), rest) << "the camera stays where the last step put it";
}

TEST_F(EffectsTest, TheFloorSettlesBackAfterAShake) {
    game::FloorShake& floor = *game::FloorShake::instance.Get();
    floor.Shaking(EStoneSizeType::E_Large);
    Run(2);
    EXPECT_NE(floor.GetTransform().LocalPosition(), game::FloorShake::REST_POSITION);
    // Ninety frames are two seconds. Unlike the camera, the floor has to return to its rest
    // position, within a small tolerance.
    Run(90);
    const engine::Vec3 p = floor.GetTransform().LocalPosition();
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_NEAR(p.y, -0.55f, 1e-3f);
}

TEST_F(EffectsTest, AShadowLiesOnTheGroundAndFadesAsItsStoneRises) {
    auto& shadow = *engine::GameObject::Find("Shadow")->GetComponent<game::ShadonContro>();
    // Alpha falls evenly over six units above the ground line at -4.7: a stone at -1.7 is three
    // units up and gives 0.5, and one at 1.3 is six up and gives 0.
    const struct { float y; float alpha; } heights[] = {{-4.7f, 1.0f}, {-1.7f, 0.5f}, {1.3f, 0.0f}};
    for (const auto& h : heights) {
        shadow.UpdateShadowPos({2.0f, h.y});
        EXPECT_FLOAT_EQ(shadow.GetTransform().Position().x, 2.0f);
        // Only x follows the stone; its height goes into the alpha alone.
        EXPECT_FLOAT_EQ(shadow.GetTransform().Position().y, -4.7f);
        EXPECT_NEAR(shadow.spriteRenderer->GetColor().a, h.alpha, 1e-5f) << "stone at " << h.y;
    }
    shadow.SetScale(EStoneSizeType::E_Center);
    EXPECT_FLOAT_EQ(shadow.GetTransform().LocalScale().x, 0.5f);
}

} // namespace
