// What a player hears in a battle played with a finger on the real game scene: the shot of
// every volley, the hit of a bullet on a stone that survives it, and the win volley's
// fireworks once the level is won and the finger stays down.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/os/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UIRouter.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Stone.h"
#include "game/battle/StoneManager.h"
#include "game/presentation/AudioManager.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/MainScene.h"

namespace {

// Counts the sound player's one-shots as they appear (each lives for its clip's length,
// longer than a frame), by clip name and volume ("hit@0.3"): a bullet's hit and a floor
// bounce are the same clip at different volumes.
class Ears {
public:
    void Listen() {
        const game::AudioManager* audio = game::AudioManager::Instance.Get();
        if (!audio) return;
        const engine::GameObject& o = audio->GetGameObject();
        for (int i = 0; i < o.ChildCount(); ++i) {
            engine::GameObject& shot = o.Child(i);
            bool known = false;
            for (const auto& r : seen_) known = known || r.Get() == &shot;
            if (known) continue;
            seen_.emplace_back(&shot);
            ++heard[shot.Name()];
            if (const auto* source = shot.GetComponent<engine::AudioSource>()) {
                char volume[16];
                std::snprintf(volume, sizeof volume, "%g", source->Volume());
                ++heard[shot.Name() + "@" + volume];
            }
        }
        std::erase_if(seen_, [](const engine::Ref<engine::GameObject>& r) { return !r.Get(); });
    }
    std::map<std::string, int> heard;

private:
    std::vector<engine::Ref<engine::GameObject>> seen_;
};

// The game scene as the composer builds it, over a store saved at level `level`.
std::unique_ptr<engine::App> StartAtLevel(int level, std::uint32_t seed) {
    engine::AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    def.seed = seed;
    def.scene = game::contract::SCENE_MAIN;
    def.scenes = game::BuildList();
    def.logLevel = engine::ELogLevel::Warning;
    for (engine::SceneDef& scene : def.scenes)
        if (scene.name == game::contract::SCENE_MAIN)
            scene.build = [level](engine::Scene& s) {
                engine::PlayerPrefs::SetInt("lvIndex", level);
                game::BuildMainScene(s);
            };
    auto app = std::make_unique<engine::App>(std::move(def));
    EXPECT_TRUE(app->Ok()) << app->ErrorText();
    return app;
}

game::BattleManager& Battle() {
    return *engine::GameObject::FindWithTag(game::contract::TAG_BATTLE_CONTROLLER)->GetComponent<game::BattleManager>();
}

// A finger on the screen at design pixel `p`: the pointer state a platform event leaves
// (the car reads the finger's place from it) and the event through the pointer router.
void Finger(engine::App& app, engine::EPointerPhase phase, engine::Vec2 p) {
    engine::InputState& in = app.GetEngine().GetInput();
    in.screen = app.GetPlatform().Mapping().ToWindow(p);
    in.design = p;
    if (phase == engine::EPointerPhase::Down) in.held = true;
    if (phase == engine::EPointerPhase::Up) in.held = false;
    app.GetUIRouter().OnPointer(engine::PointerEvent{.phase = phase, .screen = in.screen, .design = p});
}

// The design-pixel x under the stone lowest on the field (the one about to land).
float UnderTheLowestStone() {
    float x = 0.0f, lowest = 1e9f;
    for (const auto& ref : Battle().stoneManager->ALiveStones()) {
        const game::Stone* stone = ref.Get();
        if (!stone || stone->willMoveTo) continue;
        const engine::Vec3 at = stone->GetTransform().Position();
        if (at.y < lowest) {
            lowest = at.y;
            x = at.x;
        }
    }
    return 375.0f + x * 100.0f;
}

constexpr float FINGER_Y = 1000.0f;

// The finger goes down in the menu and then chases the lowest stone, firing all the while,
// until `done` holds, the car is hit or `frames` pass.
template <class Done> void Chase(engine::App& app, Ears& ears, int frames, Done done) {
    Finger(app, engine::EPointerPhase::Down, {375.0f, FINGER_Y});
    for (int frame = 0; frame < frames && !done() && !Battle().isLosed; ++frame) {
        Finger(app, engine::EPointerPhase::Drag, {UnderTheLowestStone(), FINGER_Y});
        app.RunFrame();
        ears.Listen();
    }
}

TEST(BattleSoundsTest, AFingerThatWinsLevelOneHearsItsVolleysAndThenTheWinVolley) {
    auto app = StartAtLevel(1, 3);
    app->RunFrame();
    Ears ears;
    Chase(*app, ears, 4000, [] { return Battle().GameState() == game::EGameState::GameWin; });
    ASSERT_EQ(Battle().GameState(), game::EGameState::GameWin) << (Battle().isLosed ? "a stone reached the car" : "no win");
    EXPECT_GT(ears.heard["shoot@0.2"], 10) << "a shot for the volleys of a whole level";
    EXPECT_EQ(ears.heard["gunfirework"], 0) << "no win volley before the win";

    // The finger stays down on the win: the cannon's recoils fire the win volley.
    for (int i = 0; i < 90; ++i) {
        Finger(*app, engine::EPointerPhase::Drag, {375.0f, FINGER_Y});
        app->RunFrame();
        ears.Listen();
    }
    EXPECT_GT(ears.heard["gunfirework@0.3"], 0);
}

// Level 1's stones break at the first bullet; later ones take several.
TEST(BattleSoundsTest, AFingerOnALaterLevelHearsTheBulletsThatStonesSurvive) {
    auto app = StartAtLevel(4, 3);
    app->RunFrame();
    Ears ears;
    Chase(*app, ears, 2000, [&] { return ears.heard["hit@0.3"] > 0; });
    EXPECT_GT(ears.heard["hit@0.3"], 0) << "a bullet's hit is the hit clip at 0.3; a floor bounce is the same clip at 1";
}

} // namespace
