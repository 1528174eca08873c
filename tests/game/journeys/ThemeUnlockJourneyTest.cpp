// The theme that the win reaching level 10 unlocks: its panel covers the screen, and the
// player's tap on it must close it and lead on to the next level.

#include "game/battle/BattleManager.h"
#include "game/journeys/JourneyFixture.h"
#include "game/progress/SavedKeys.h"

namespace saved = game::saved;

namespace {

namespace contract = game::contract;

class ThemeUnlockJourney : public test::JourneyTest {};

TEST_F(ThemeUnlockJourney, ATapClosesTheUnlockPanelAndTheNextLevelStarts) {
    // A player at level 9.
    Start(contract::SCENE_MAIN);
    app->Prefs().SetInt(saved::LV_INDEX.name, 9);
    engine::SceneManager::LoadScene(contract::SCENE_MAIN);
    hand->Wait(30);
    const engine::Vec2 field = OverWorld(0.0f, -3.3f);
    ASSERT_TRUE(test::PlayerHand::OnTheField(field));
    hand->Drag(field, {field.x + 60.0f, field.y}, 8, /*hold=*/true);
    auto& battle = *engine::GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER)->GetComponent<game::BattleManager>();
    ASSERT_EQ(battle.GameState(), game::EGameState::GameBattle);
    battle.Win(); // the level's last stone breaks
    hand->Release(field);

    ASSERT_TRUE(WaitReachable(contract::UNLOCK_THEME_PANEL_PATH, 90)) << "the unlock panel comes and takes a press";
    EXPECT_FALSE(test::PlayerHand::OnTheField(field)) << "it covers the field";
    EXPECT_EQ(SavedInt(saved::THEM.Name(1)), 1);
    ASSERT_TRUE(hand->Tap(contract::UNLOCK_THEME_PANEL_PATH));
    EXPECT_EQ(SavedInt(saved::BACK_THEMS_INDEX.name), 1) << "the new theme is worn";
    ASSERT_TRUE(WaitFor("the field to be free again", [&] { return test::PlayerHand::OnTheField(field); }, 90));

    // Past the result with a press, into level 10 with a drag, and its stones come.
    hand->Wait(20);
    hand->Drag(field, {field.x + 60.0f, field.y}, 8, /*hold=*/true);
    ASSERT_TRUE(WaitFor("the stones of level 10", [] {
        engine::GameObject* b = engine::GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER);
        const auto* stones = b ? b->GetComponent<game::StoneManager>() : nullptr;
        return stones && !stones->ALiveStones().empty();
    }, 45 * 4));
    EXPECT_EQ(SavedInt(saved::LV_INDEX.name), 10);
    hand->Release(field);
}

} // namespace
