// The game manager seen through its parts: every part's way in finds the one live manager,
// and the operations other objects send it by name reach the part that does the work.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/ManagerFixture.h"
#include "game/progress/SavedKeys.h"

namespace saved = game::saved;

using engine::PlayerPrefs;

namespace test {
namespace {

class ManagerPartsTest : public ManagerTest {};

// A part reached by Live() or by GetComponent must be the manager's own, not a copy or a
// neighbour in memory; and once the scene is gone none of them may still answer.
TEST_F(ManagerPartsTest, EveryPartLeadsToTheOneLiveManagerAndNoneOutlivesIt) {
    game::GamePoorManager& m = Make();
    engine::GameObject& object = m.GetGameObject();
    ASSERT_EQ(game::PlayerSave::Live(), static_cast<game::PlayerSave*>(&m));
    ASSERT_EQ(game::PlayerEconomy::Live(), static_cast<game::PlayerEconomy*>(&m));
    ASSERT_EQ(game::OfflineClock::Live(), static_cast<game::OfflineClock*>(&m));
    ASSERT_EQ(game::PlayState::Live(), static_cast<game::PlayState*>(&m));
    ASSERT_EQ(game::EffectPools::Live(), static_cast<game::EffectPools*>(&m));
    ASSERT_EQ(object.GetComponent<game::PlayerSave>(), static_cast<game::PlayerSave*>(&m));
    ASSERT_EQ(object.GetComponent<game::PlayState>(), static_cast<game::PlayState*>(&m));
    ASSERT_EQ(object.GetComponent<game::EffectPools>(), static_cast<game::EffectPools*>(&m));

    // A write through one part is read through every other: there is one saved state.
    game::PlayerEconomy::Live()->AddCoin(7);
    EXPECT_EQ(game::PlayState::Live()->playerCoinNumber, m.playerCoinNumber);
    EXPECT_EQ(game::OfflineClock::Live()->playerCoinNumber, m.playerCoinNumber);

    app.reset();
    EXPECT_EQ(game::PlayerSave::Live(), nullptr);
    EXPECT_EQ(game::PlayerEconomy::Live(), nullptr);
    EXPECT_EQ(game::OfflineClock::Live(), nullptr);
    EXPECT_EQ(game::PlayState::Live(), nullptr);
    EXPECT_EQ(game::EffectPools::Live(), nullptr);
}

TEST_F(ManagerPartsTest, OperationsSentByNameReachTheirParts) {
    game::GamePoorManager& m = Make({.withPanels = true, .seed = [] { PlayerPrefs::SetInt(saved::PLAYER_COIN_NUMBER.name, 40); }});
    engine::GameObject& object = m.GetGameObject();

    object.SendMessage("AddCoin", 5);
    object.SendMessage("ReduceCoin", 2);
    EXPECT_EQ(m.playerCoinNumber, 43);
    EXPECT_EQ(PlayerPrefs::GetInt(saved::PLAYER_COIN_NUMBER.name, 0), 43);

    m.bulletNumberPerSecond = 8; // changed in memory only, until SaveAll writes it
    object.SendMessage("SaveAll");
    EXPECT_EQ(PlayerPrefs::GetInt(saved::BULLET_NUMBER_PER_SECOND.name, 0), 8);

    PlayerPrefs::SetString(saved::QUIT_TIME.name, "0");
    object.SendMessage("SaveTime");
    EXPECT_EQ(PlayerPrefs::GetString(saved::QUIT_TIME.name, ""), std::to_string(game::OfflineClock::NowSeconds()));

    audio->calls.clear();
    object.SendMessage("PauseGame");
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    object.SendMessage("CancelPauseGame");
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(audio->calls, (std::vector<std::string>{"StopBgSound", "PlayBgSound bgm"}));
}

} // namespace
} // namespace test
