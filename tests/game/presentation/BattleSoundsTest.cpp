// What a player hears in a battle played with a finger on the real game scene: the shot of
// every volley, the hit of a bullet on a stone that survives it, and the win volley's
// fireworks once the level is won and the finger stays down.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/FingerPlay.h"
#include "game/progress/SavedKeys.h"

namespace saved = game::saved;

namespace {

using test::Battle;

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

TEST(BattleSoundsTest, AFingerThatWinsLevelOneHearsItsVolleysAndThenTheWinVolley) {
    auto app = test::StartGameScene(game::contract::SCENE_MAIN, {});
    app->RunFrame();
    Ears ears;
    test::Chase(*app, 4000, [&] {
        ears.Listen();
        return Battle().GameState() == game::EGameState::GameWin;
    });
    ASSERT_EQ(Battle().GameState(), game::EGameState::GameWin) << (Battle().isLosed ? "a stone reached the car" : "no win");
    EXPECT_GT(ears.heard["shoot@0.2"], 10) << "a shot for the volleys of a whole level";
    EXPECT_EQ(ears.heard["gunfirework"], 0) << "no win volley before the win";

    // The finger stays down on the win: the cannon's recoils fire the win volley.
    test::PlayerHand hand(*app);
    for (int i = 0; i < 90; ++i) {
        hand.MoveTo({375.0f, test::FINGER_Y});
        ears.Listen();
    }
    EXPECT_GT(ears.heard["gunfirework@0.3"], 0);
}

// Level 1's stones break at the first bullet; later ones take several.
TEST(BattleSoundsTest, AFingerOnALaterLevelHearsTheBulletsThatStonesSurvive) {
    auto app = test::StartGameScene(game::contract::SCENE_MAIN, [] { engine::PlayerPrefs::SetInt(saved::LV_INDEX.name, 4); });
    app->RunFrame();
    Ears ears;
    test::Chase(*app, 2000, [&] {
        ears.Listen();
        return ears.heard["hit@0.3"] > 0;
    });
    EXPECT_GT(ears.heard["hit@0.3"], 0) << "a bullet's hit is the hit clip at 0.3; a floor bounce is the same clip at 1";
}

} // namespace
