// The seam between the battle and what shows it: stones broken by a player's finger on the
// game scene as the composer builds it reach the subscribers of the battle's stone events
// (the camera's shake among them), and a subscriber that is gone is never called.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/battle/BattleManager.h"
#include "game/battle/StoneEvents.h"
#include "game/presentation/FingerPlay.h"
#include "game/presentation/effects/CameraController.h"
#include "game/presentation/effects/StoneShake.h"

namespace {

TEST(StoneEventsTest, AStoneBrokenByTheFingerReachesLiveSubscribersOnly) {
    auto app = test::StartGameScene(game::contract::SCENE_MAIN, nullptr);
    app->RunFrame();
    engine::Scene& scene = engine::Engine::Current().ActiveScene();
    game::StoneEvents& events = test::Battle().stoneEvents;

    engine::GameObject& gone = scene.CreateObject("GoneWatcher");
    int callsOfTheGone = 0;
    events.broken.Subscribe(&gone, [&](const game::StoneBroken&) { ++callsOfTheGone; });
    events.hit.Subscribe(&gone, [&](const game::StoneHit&) { ++callsOfTheGone; });
    engine::Destroy(gone);
    app->RunFrame();

    engine::GameObject& watcher = scene.CreateObject("Watcher");
    int hits = 0;
    std::vector<game::EStoneSizeType> broken;
    std::vector<float> shakeAtBreak;
    events.hit.Subscribe(&watcher, [&](const game::StoneHit&) { ++hits; });
    events.broken.Subscribe(&watcher, [&](const game::StoneBroken& e) {
        broken.push_back(e.size);
        // The camera joined while the scene was built, so it has already started its shake.
        const game::CameraController* camera = game::CameraController::_instance.Get();
        shakeAtBreak.push_back(camera ? camera->totalTime : -1.0f);
    });

    test::Chase(*app, 60 * 60, [&] { return !broken.empty(); });

    ASSERT_FALSE(broken.empty()) << "the finger broke no stone";
    EXPECT_GT(hits, 0) << "bullets hit before the break";
    EXPECT_FLOAT_EQ(shakeAtBreak.front(), game::ShakeSize(broken.front())) << "the camera shakes for the broken stone's size";
    EXPECT_EQ(callsOfTheGone, 0) << "a destroyed subscriber was called";
}

} // namespace
