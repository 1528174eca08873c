// A newcomer's first three levels, played only by pressing what the screen shows: the splash,
// a tap on the title, level 1 with its hint card put away by "Got it!", the win, the
// upgrade tutorial followed where its hand points, level 2 and its card, the second
// tutorial step, and level 3.

#include <algorithm>

#include "game/battle/BattleManager.h"
#include "game/journeys/JourneyFixture.h"
#include "game/progress/SavedKeys.h"

namespace saved = game::saved;

namespace {

namespace contract = game::contract;

std::string Under(const char* root, const std::string& child) { return std::string(root) + "/" + child; }
std::string CardButton(int code) {
    return std::string(contract::UI_ROOT_NAME) + "/" + contract::GUIDE_MANAGER_NAME + "/" + contract::GUIDE_PANEL_NAMES[code] +
           "/Button-Ok";
}
std::string InGuide(const std::string& child) { return Under(contract::UPGRADE_GUIDE_PATH, child); }

class NewcomerJourney : public test::JourneyTest {
protected:
    /// A point on the field, as low on the screen as the screens leave free, over world x.
    engine::Vec2 FieldPoint(float x = 0.0f) {
        constexpr float HEIGHTS[] = {-3.3f, -2.5f, -1.5f, -4.0f, 0.0f, 1.5f};
        std::string inTheWay;
        for (float y : HEIGHTS) {
            const engine::Vec2 p = OverWorld(x, y);
            if (test::PlayerHand::OnTheField(p)) return p;
            inTheWay += " " + engine::UIRouter::WidgetAt(p)->Name();
        }
        ADD_FAILURE() << "no free spot on the field at x " << x << ":" << inTheWay;
        return OverWorld(x, HEIGHTS[0]);
    }

    /// With the finger down, steers the car under the lowest stone until the saved level
    /// index moves past `level`; then lifts the finger.
    ::testing::AssertionResult PlayToTheWin(int level) {
        engine::Vec2 at = FieldPoint();
        hand->Press(at);
        auto won = WaitFor("level " + std::to_string(level) + " to be won", [&] {
            if (SavedInt(saved::LV_INDEX.name) > level) return true;
            engine::GameObject* battle = engine::GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER);
            const game::StoneManager* stones = battle ? battle->GetComponent<game::StoneManager>() : nullptr;
            const game::Stone* target = nullptr;
            if (stones)
                for (const auto& ref : stones->ALiveStones())
                    if (const game::Stone* s = ref.Get(); s && (!target || s->GetTransform().Position().y < target->GetTransform().Position().y))
                        target = s;
            const float x = target ? std::clamp(target->GetTransform().Position().x, -3.4f, 3.4f) : 0.0f;
            const engine::Vec2 next = FieldPoint(x);
            if ((next - at).Length() > 0.5f) {
                at = next;
                engine::Input::Post(engine::EPointerPhase::Drag, at); // the next frame takes it
            }
            return false;
        }, 45 * 90);
        hand->Release(at);
        return won;
    }

    /// The card of `code` comes in, says something, and its own button puts it away.
    void PutAwayCard(int code) {
        const std::string card = std::string(contract::UI_ROOT_NAME) + "/" + contract::GUIDE_MANAGER_NAME + "/" +
                                 contract::GUIDE_PANEL_NAMES[code];
        ASSERT_TRUE(WaitReachable(CardButton(code), 90));
        EXPECT_FALSE(Text(card + "/Label-Hint").empty());
        EXPECT_EQ(Text(CardButton(code) + "/Label"), "Got it!");
        ASSERT_TRUE(hand->Tap(CardButton(code)));
    }

    /// The upgrade tutorial: the hand first points at `tab`, then at `upgrade`; each is tapped.
    void FollowTheHand(const char* tab, const char* tabHand, const char* upgrade) {
        ASSERT_TRUE(WaitFor("the upgrade tutorial", [] { return Shown(contract::UPGRADE_GUIDE_PATH); }, 45 * 4));
        ASSERT_TRUE(Shown(InGuide(tabHand))) << "the hand points at the tab";
        ASSERT_TRUE(WaitReachable(InGuide(tab), 90));
        ASSERT_TRUE(hand->Tap(InGuide(tab)));
        ASSERT_TRUE(Shown(InGuide(contract::GUIDE_UPGRADE_HAND))) << "then at the free upgrade";
        EXPECT_EQ(Text(InGuide(std::string(upgrade) + "/Label")), "FREE");
        ASSERT_TRUE(hand->Tap(InGuide(upgrade)));
        EXPECT_FALSE(Shown(contract::UPGRADE_GUIDE_PATH));
    }
};

TEST_F(NewcomerJourney, FromTheSplashThroughBothTutorialsIntoTheBattleOfLevelThree) {
    Start();
    ASSERT_EQ(SceneName(), contract::SCENE_SPLASH);
    ASSERT_TRUE(WaitFor("the title", [] { return SceneName() == contract::SCENE_TITLE; }, 45 * 3));
    hand->Wait(20);
    const engine::Vec2 title{375.0f, 1000.0f};
    ASSERT_TRUE(test::PlayerHand::OnTheField(title));
    hand->TapAt(title);
    ASSERT_TRUE(WaitFor("the game", [] { return SceneName() == contract::SCENE_MAIN; }, 10));
    EXPECT_EQ(SavedInt(saved::LV_INDEX.name, 1), 1);

    // Level 1: a drag starts it, the card explains, "Got it!" starts the battle.
    hand->Wait(30);
    const engine::Vec2 menu = FieldPoint();
    hand->Drag(menu, {menu.x + 60.0f, menu.y}, 8);
    PutAwayCard(0);
    ASSERT_TRUE(PlayToTheWin(1));
    EXPECT_NE(Text(Under(contract::WIN_PANEL_PATH, "Win/Label-LevelInfo")).find('1'), std::string::npos);
    FollowTheHand(contract::UPGRADE_TAB_SPEED, contract::GUIDE_SPEED_HAND, contract::GUIDE_UPGRADE_SPEED_BUTTON);
    EXPECT_EQ(SavedInt(saved::BULLET_NUMBER_PER_SECOND.name), 12);
    EXPECT_EQ(SavedInt(saved::SPEED_UP_COSER.name), 10);

    // Level 2: the press past the result and the drag into the level, then the second card.
    hand->Wait(20);
    const engine::Vec2 next = FieldPoint();
    hand->Drag(next, {next.x + 60.0f, next.y}, 8);
    PutAwayCard(1);
    ASSERT_TRUE(PlayToTheWin(2));
    FollowTheHand(contract::UPGRADE_TAB_FIRE, contract::GUIDE_FIRE_HAND, contract::GUIDE_UPGRADE_DAMAGE_BUTTON);
    EXPECT_FLOAT_EQ(SavedFloat(saved::BULLET_DAMAGE.name), 2.0f);
    EXPECT_EQ(SavedInt(saved::DAMAGE_UP_COSER.name), 50);

    // Level 3 has no card: the drag into it goes on into the battle, whose stones come in.
    hand->Wait(20);
    const engine::Vec2 third = FieldPoint();
    hand->Drag(third, {third.x + 60.0f, third.y}, 8, /*hold=*/true);
    EXPECT_EQ(SavedInt(saved::LV_INDEX.name), 3);
    ASSERT_TRUE(WaitFor("the stones of level 3", [] {
        engine::GameObject* battle = engine::GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER);
        const auto* stones = battle ? battle->GetComponent<game::StoneManager>() : nullptr;
        return stones && !stones->ALiveStones().empty();
    }, 45 * 4));
    for (int code = 0; code < 5; ++code) EXPECT_FALSE(hand->Reachable(CardButton(code))) << "card " << code << " on level 3";
    EXPECT_FALSE(Shown(contract::UPGRADE_GUIDE_PATH));
    hand->Release(third);
}

// A pause while the first card waits: the pause screen stands alone over the field, with
// no card text showing through it, and the card is back, in the language chosen meanwhile,
// when the tap resumes; its button still leads on into the battle.
TEST_F(NewcomerJourney, APauseOverTheFirstCardHidesItUntilTheResumeBringsItBack) {
    Start(contract::SCENE_MAIN);
    hand->Wait(30);
    const engine::Vec2 menu = FieldPoint();
    hand->Drag(menu, {menu.x + 60.0f, menu.y}, 8);
    const std::string card = Under(contract::UI_ROOT_NAME, Under(contract::GUIDE_MANAGER_NAME, contract::GUIDE_PANEL_NAMES[0]));
    ASSERT_TRUE(WaitReachable(CardButton(0), 90));

    ASSERT_TRUE(hand->Tap(Under(contract::BATTLE_UPPER_PANEL_PATH, "Button-Pause")));
    ASSERT_TRUE(Shown(contract::PAUSE_PANEL_PATH));
    EXPECT_FALSE(Shown(card)) << "the card shows through the pause screen";
    ASSERT_TRUE(hand->Tap(Under(contract::PAUSE_PANEL_PATH, "Button-Language")));
    ASSERT_TRUE(hand->Tap(Under(contract::LANGUAGE_PANEL_PATH, "Dialog-LanguageSetting/Grid/Button-RU")));
    ASSERT_TRUE(hand->Tap(Under(contract::LANGUAGE_PANEL_PATH, "Dialog-LanguageSetting/Button-Close")));
    EXPECT_FALSE(Shown(card));

    hand->TapAt({375.0f, 1150.0f}); // away from the toggles: the pause screen resumes
    EXPECT_FALSE(Shown(contract::PAUSE_PANEL_PATH));
    ASSERT_TRUE(WaitReachable(CardButton(0), 10)) << "the card came back with the resume";
    EXPECT_EQ(Text(CardButton(0) + "/Label"), "Понятно!");
    ASSERT_TRUE(hand->Tap(CardButton(0)));
    ASSERT_TRUE(WaitFor("the battle", [] {
        engine::GameObject* battle = engine::GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER);
        const auto* manager = battle ? battle->GetComponent<game::BattleManager>() : nullptr;
        return manager && manager->GameState() == game::EGameState::GameBattle;
    }, 10));
}

} // namespace
