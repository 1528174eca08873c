// The upgrade panel in the game scene: buying each upgrade, the advertisement offer and its
// results, tab unlocking and highlights, and the saturated price.

#include <climits>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UITexture.h"
#include "game/platform/SimulatedHostActivity.h"
#include "game/progress/SavedKeys.h"
#include "game/progress/UpgradeKinds.h"
#include "game/ui/upgrade/UpgradeButtonContro.h"
#include "game/ui/UpgradeFixture.h"
#include "game/progress/UpgradeKindCases.h"
#include "game/battle/BattleManager.h"
#include "support/PlayerHand.h"

namespace saved = game::saved;

using namespace test;
namespace contract = game::contract;

namespace {

using Member = UpgradeKindCase;
// Bound by reference, so the table keeps its array type: std::size can count it, and Buy can
// subtract its address from that of an element. The tests rely on its order too: entry 0 is the
// speed upgrade and entry 1 the damage upgrade.
constexpr const auto& MEMBERS = UPGRADE_KIND_CASES;

std::string In(const Member& m, const std::string& child) {
    return std::string(contract::BATTLE_UPGRADE_PANEL_PATH) + "/" + m.container + "/" + child;
}

/// The player's purchase: choose the tab, then press its pay button (by its handler, so a
/// disabled button is pressed too).
void Buy(const Member& m) {
    // Looked up with hidden objects included, since the panel may not be on screen yet. Neither
    // lookup is checked for null, so Start must have loaded the scene first.
    auto& panel = *engine::SceneManager::GetActiveScene().FindByPath(contract::BATTLE_UPGRADE_PANEL_PATH, false)
                       ->GetComponent<game::BattleUpgradePanelController>();
    // The tab index is the element's distance from the start of the table: for MEMBERS[2] it is 2.
    // So m must be a reference into MEMBERS; a copy would make the subtraction meaningless.
    panel.ChooseTab(static_cast<int>(&m - MEMBERS));
    // The handler is sent by name to the container, not to the button, so the button's enabled
    // state has no say in whether it runs.
    engine::SceneManager::GetActiveScene()
        .FindByPath(std::string(contract::BATTLE_UPGRADE_PANEL_PATH) + "/" + m.container, false)
        ->SendMessage(m.payHandler);
}

} // namespace

// Runs each upgrade twice, with exactly the price in coins and with one less. Every run calls
// Start again, which makes a new app on an in-memory store, so one run's coins, prices and saved
// keys don't reach the next.
TEST_F(UpgradeTest, EachUpgradeIsBoughtWithEnoughCoinsAndRefusedWithOneCoinTooFew) {
    struct Case {
        int coins;
        bool bought;
    };
    for (size_t member = 0; member < std::size(MEMBERS); ++member) {
        for (const Case c : {Case{24, true}, Case{23, false}}) {
            Start();
            const Member& m = MEMBERS[member];
            SCOPED_TRACE(std::string(m.payHandler) + " with " + std::to_string(c.coins) + " coins");
            // Each kind gets the same price through its pointer to member, so one set of coins and
            // expected texts serves whichever upgrade is under test.
            for (const game::UpgradeKindDef& kind : game::UPGRADE_KINDS) manager->*kind.price = 24;
            manager->playerCoinNumber = c.coins;
            // The fields above were written directly, so the panel is brought in only afterwards,
            // to show the new price and coins.
            Panel().MoveIn();
            EXPECT_EQ(Text(In(m, contract::UPGRADE_PAY_BUTTON)), "24");
            EXPECT_EQ(Button(In(m, contract::UPGRADE_PAY_BUTTON))->GetIsEnabled(), c.bought);

            Buy(m);

            // A purchase takes 24 - 24 and leaves 0; a refusal must leave the 23 untouched.
            EXPECT_EQ(manager->playerCoinNumber, c.bought ? 0 : 23);
            EXPECT_EQ(Text(In(m, m.valueLabel)), c.bought ? m.valueAfter : m.valueBefore);
            // 24 is where the price starts growing by 8 %: the next one is 25 either way.
            EXPECT_EQ(Text(In(m, contract::UPGRADE_PAY_BUTTON)), c.bought ? "25" : "24");
            // The default of -1 stands for a key that was not stored. After a refusal only the
            // grown price is ruled out, whether or not the key exists.
            if (c.bought) EXPECT_EQ(engine::PlayerPrefs::GetInt(m.priceKey, -1), 25);
            else EXPECT_NE(engine::PlayerPrefs::GetInt(m.priceKey, -1), 25);
            // Both outcomes end short of the price: 0 coins against 25 after a purchase, 23
            // against 24 after a refusal.
            engine::UIButton* pay = Button(In(m, contract::UPGRADE_PAY_BUTTON));
            EXPECT_FALSE(pay->GetIsEnabled()) << "nothing left to pay the next one with";
            EXPECT_EQ(pay->State(), engine::EButtonState::Disabled);
            EXPECT_EQ(host->EventCount(m.purchaseEvent), 1) << "the event is sent whether or not it was bought";
        }
    }
}

// At INT_MAX any growth of the price would overflow an int, so the price has to stay where it is,
// and so does its shortened text: 2147483647 reads as 2.1B.
TEST_F(UpgradeTest, APriceAtTheTopOfTheRangeStaysSaturatedAfterAPurchase) {
    Start();
    manager->speedUpCoser = INT_MAX;
    // The coins equal the price, so the purchase can be afforded and the growth of the price is
    // really reached.
    manager->playerCoinNumber = INT_MAX;
    Panel().MoveIn();
    const std::string cost = UnderPanel(std::string(contract::UPGRADE_SPEED_CONTAINER) + "/" + contract::UPGRADE_PAY_BUTTON);
    EXPECT_EQ(Text(cost), "2.1B");
    Buy(MEMBERS[0]);
    EXPECT_EQ(manager->speedUpCoser, INT_MAX);
    EXPECT_EQ(Text(cost), "2.1B");
}

// Walks through the conditions of the offer one at a time, then checks what a plain refresh does
// to an offer that is already up.
TEST_F(UpgradeTest, TheAdvertisementOfferShowsOnlyOnTheCurrentTabWhenAllowedAndLoaded) {
    struct Case {
        int stillLevel;
        int fireRate;
        bool loaded;
        bool offered;
        const char* logged; ///< the value of "will_upgrade_reward", "" for none
    };
    // The first row meets each condition and every other row breaks just one: nothing loaded, 4
    // instead of 5 in stillPlayLevel, or a fire rate of 6 instead of 7. When only the loading
    // fails the event is still sent, with False; when the offer isn't allowed at all, no event is
    // expected.
    const Case cases[] = {
        {5, 7, true, true, "True"},
        {5, 7, false, false, "False"},
        {4, 7, true, false, ""},
        {5, 6, true, false, ""},
    };
    for (const Case& c : cases) {
        Start();
        SCOPED_TRACE("still " + std::to_string(c.stillLevel) + ", rate " + std::to_string(c.fireRate) + (c.loaded ? ", loaded" : ""));
        manager->stillPlayLevel = c.stillLevel;
        manager->bulletNumberPerSecond = c.fireRate;
        // The offer belongs to the tab named by this field, so it is set to the same tab that is
        // clicked below.
        manager->currentPanelType = game::ECurrentShpwPanel_Type::DamagePanel;
        host->loaded = c.loaded;
        // Drops what the start of the scene sent, so the count below covers the click alone.
        host->events.clear();
        Panel().DamageUpClick();
        for (size_t i = 0; i < std::size(MEMBERS); ++i) {
            // Index 1 is the damage upgrade, the tab clicked above. On each tab exactly one of the
            // two buttons is active, so the pay button is expected wherever the offer is not.
            const bool offerHere = i == 1 && c.offered;
            EXPECT_EQ(Object(In(MEMBERS[i], contract::UPGRADE_AD_BUTTON))->IsActiveSelf(), offerHere) << MEMBERS[i].container;
            EXPECT_EQ(Object(In(MEMBERS[i], contract::UPGRADE_PAY_BUTTON))->IsActiveSelf(), !offerHere) << MEMBERS[i].container;
        }
        const int logged = host->EventCount(std::string("will_upgrade_reward ") + c.logged);
        EXPECT_EQ(logged, *c.logged ? 1 : 0);
    }

    // A refresh while the offer is up and still loaded leaves it alone and logs nothing; one
    // that finds no advertisement loaded takes it down.
    Start();
    manager->stillPlayLevel = 5;
    manager->bulletNumberPerSecond = 7;
    manager->currentPanelType = game::ECurrentShpwPanel_Type::DamagePanel;
    Panel().DamageUpClick();
    // Cleared after the offer came up, as its appearance sends an event of its own; what follows
    // must come from the refresh.
    host->events.clear();
    Panel().UpdateChildPanel();
    EXPECT_TRUE(Shown(In(MEMBERS[1], contract::UPGRADE_AD_BUTTON)));
    EXPECT_TRUE(host->events.empty());
    host->loaded = false;
    Panel().UpdateChildPanel();
    EXPECT_FALSE(Shown(In(MEMBERS[1], contract::UPGRADE_AD_BUTTON)));
    EXPECT_TRUE(Shown(In(MEMBERS[1], contract::UPGRADE_PAY_BUTTON)));
}

// Follows one advertisement from offer to reward. A result counts only after the button has asked
// for the advertisement, only when it names the right placement, and only once. All this runs
// without another frame, by calling the bridge and the handlers directly.
TEST_F(UpgradeTest, AFinishedUpgradeAdvertisementRewardsOnlyTheButtonThatOfferedIt) {
    Start();
    manager->stillPlayLevel = 5;
    manager->bulletNumberPerSecond = 7;
    manager->playerCoinNumber = 40;
    manager->currentPanelType = game::ECurrentShpwPanel_Type::DamagePanel;
    Panel().DamageUpClick();
    ASSERT_TRUE(Shown(In(MEMBERS[1], contract::UPGRADE_AD_BUTTON)));

    // Before anyone asked, a finished message grants nothing.
    bridge->OnRewardWatchFinished("sim,REWARD_UPGRADE_SPEED");
    EXPECT_FLOAT_EQ(manager->bulletDamage, 1.0f);

    // This click is what makes the button wait for a result: the same message that was ignored
    // above is rewarded further down.
    Object(UnderPanel(contract::UPGRADE_DAMAGE_CONTAINER))->SendMessage("OnAdBtnClick");
    ASSERT_EQ(host->Placements("showRewardAd"), std::vector<std::string>{"REWARD_UPGRADE_SPEED"});
    EXPECT_EQ(host->EventCount("click_upgrade_rw_btn click"), 1);

    // Results that are not this placement's, or not readable, change nothing.
    lines.clear();
    // Another placement, a text without the part before the comma, and the right name with one
    // letter too many. The last would slip through if only the beginning of the name were
    // compared.
    for (const char* text : {"sim,REWARD_REVIVAL", "", "REWARD_UPGRADE_SPEED", "sim,REWARD_UPGRADE_SPEEDX"})
        bridge->OnRewardWatchFinished(text);
    EXPECT_FLOAT_EQ(manager->bulletDamage, 1.0f);
    EXPECT_EQ(manager->stillPlayLevel, 5);
    // One per upgrade button for the empty text (the other panels that listen write it too).
    EXPECT_GE(LinesWith(game::UpgradeButtonContro::EMPTY_RESULT_LINE), 4);

    bridge->OnRewardWatchFinished("sim,REWARD_UPGRADE_SPEED");
    EXPECT_FLOAT_EQ(manager->bulletDamage, 1.1f);
    // The other upgrades keep their values, although their buttons hear the same result: only the
    // one that asked may take it.
    EXPECT_EQ(manager->bulletNumberPerSecond, 7);
    EXPECT_FLOAT_EQ(manager->onLineCoinGainDegreen, 1.0f);
    EXPECT_FLOAT_EQ(manager->offLineCoinGainDegreen, 1.0f);
    EXPECT_EQ(manager->playerCoinNumber, 40) << "the advertisement paid";
    EXPECT_EQ(manager->damageUpCoser, 3) << "the price still grows";
    // Back at 0, the count is below the 5 the offer needs, which is why the pay button returns
    // below.
    EXPECT_EQ(manager->stillPlayLevel, 0);
    EXPECT_EQ(host->EventCount("upgrade_rw_finish REWARD_UPGRADE_SPEED"), 1);
    // Asked before another frame runs, while the delayed call is still waiting.
    EXPECT_TRUE(Object(UnderPanel(contract::UPGRADE_DAMAGE_CONTAINER))->GetComponent<game::UpgradeButtonContro>()->IsInvoking("LateSpeedUpgrade"));
    EXPECT_FALSE(Shown(In(MEMBERS[1], contract::UPGRADE_AD_BUTTON)));
    EXPECT_TRUE(Shown(In(MEMBERS[1], contract::UPGRADE_PAY_BUTTON)));

    // One advertisement, one upgrade, however often the host repeats itself.
    bridge->OnRewardWatchFinished("sim,REWARD_UPGRADE_SPEED");
    EXPECT_FLOAT_EQ(manager->bulletDamage, 1.1f);
}

// The highlight needs both conditions, so the test first has coins with locked tabs and ends with
// open tabs and no coins.
TEST_F(UpgradeTest, TabsOpenOneAfterAnotherAndWearTheHighlightOnlyWhenOpenAndAffordable) {
    Start();
    manager->playerCoinNumber = 100;
    // Coins written straight into the field need this call before the tabs and highlights are
    // checked.
    Panel().OnGuidCheck();
    auto open = [&](const char* tab) { return Button(UnderPanel(tab))->GetIsEnabled(); };
    auto lit = [&](int index) { return Panel().TabPicture(index)->material == Panel().highLighMaterial; };
    EXPECT_TRUE(open(contract::UPGRADE_TAB_SPEED));
    EXPECT_FALSE(open(contract::UPGRADE_TAB_FIRE));
    EXPECT_TRUE(lit(0));
    EXPECT_FALSE(lit(1)) << "affordable, but the tab is still locked";

    // Each purchase opens the next tab: after buying upgrade i, the tabs up to i + 1.
    for (size_t i = 0; i + 1 < std::size(MEMBERS); ++i) {
        // No refresh is called by hand here: the purchase itself has to open the next tab and
        // light it. The 100 coins last for all the purchases of the loop.
        Buy(MEMBERS[i]);
        // Starts at 1 because the first tab is open from the beginning. After upgrade 0, tab 1
        // must be open and tabs 2 and 3 still shut.
        for (size_t j = 1; j < std::size(MEMBERS); ++j)
            EXPECT_EQ(open(MEMBERS[j].tab), j <= i + 1) << "after buying upgrade " << i << ", tab " << MEMBERS[j].tab;
        EXPECT_TRUE(lit(static_cast<int>(i) + 1)) << MEMBERS[i + 1].tab;
    }
    manager->playerCoinNumber = 0;
    Panel().OnUpgradeHightLightStateUpdate();
    for (int i = 0; i < game::UPGRADE_KIND_COUNT; ++i) EXPECT_FALSE(lit(i)) << i;
}

// The stored panel type says where an offer may appear. It follows the chosen tab until an offer
// is allowed, then stays put while the player looks at other tabs.
TEST_F(UpgradeTest, ChoosingATabMovesTheOfferOnlyWhileNoOfferIsAllowed) {
    Start();
    Panel().DamageUpClick();
    EXPECT_EQ(manager->CurrentPanelType(), game::ECurrentShpwPanel_Type::DamagePanel);
    // The stored numbers start at 1, so the damage tab, index 1, is saved as 2.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(saved::CURRENT_PANEL_TYPE.name, -1), 2);
    EXPECT_TRUE(Shown(UnderPanel(contract::UPGRADE_DAMAGE_CONTAINER)));
    EXPECT_FALSE(Shown(UnderPanel(contract::UPGRADE_SPEED_CONTAINER)));
    EXPECT_EQ(Panel().TabPicture(1)->depth, Panel().targetorder);

    // 5 and 7 are the values that allow an offer, so from here on the panel type must hold still.
    manager->stillPlayLevel = 5;
    manager->bulletNumberPerSecond = 7;
    Panel().OffLineCoinGainClick();
    EXPECT_EQ(manager->CurrentPanelType(), game::ECurrentShpwPanel_Type::DamagePanel);
    // The visible container and the raised tab picture still follow the click; only the panel type
    // stays behind.
    EXPECT_TRUE(Shown(UnderPanel(contract::UPGRADE_OFFLINE_CONTAINER)));
    EXPECT_NE(Panel().TabPicture(1)->depth, Panel().targetorder);
}

TEST_F(UpgradeTest, CoinsArrivingWhileThePanelIsUpEnableTheButtonTheyPayFor) {
    Start();
    manager->playerCoinNumber = 0;
    Panel().MoveIn();
    const std::string pay = In(MEMBERS[0], contract::UPGRADE_PAY_BUTTON);
    EXPECT_FALSE(Button(pay)->GetIsEnabled());
    // Unlike the direct writes elsewhere, the coin comes in through AddCoin and nobody refreshes
    // the panel: one frame has to be enough. A new player's first price is covered by a single
    // coin.
    manager->AddCoin(1);
    app->RunFrame();
    EXPECT_TRUE(Button(pay)->GetIsEnabled());
}

// The same path with no shortcuts: a real tap, a simulated host that takes time to load and play,
// and a result that arrives as a message during a frame.
TEST_F(UpgradeTest, WithTheSimulatedHostTheOfferPlaysItsAdvertisementAndThenUpgrades) {
    TempFolder folder;
    game::SimulatedHostDef def;
    def.dataFolder = folder.Path(); // its analytics file
    Start(nullptr, std::make_shared<game::SimulatedHostActivity>(def));
    // The offer is decided when the tab is clicked, so the loading must be over by then: 30 frames
    // at 45 a second are about 0.67 s.
    test::RunFrames(*app, 30); // the simulated advertisement loads in 0.5 s
    manager->stillPlayLevel = 5;
    manager->bulletNumberPerSecond = 7;
    manager->playerCoinNumber = 0;
    manager->currentPanelType = game::ECurrentShpwPanel_Type::DamagePanel;
    Panel().DamageUpClick();
    const std::string ad = In(MEMBERS[1], contract::UPGRADE_AD_BUTTON);
    ASSERT_TRUE(Shown(ad));
    Tap(ad);
    // 60 frames are about 1.3 s, well inside the 3 s of the advertisement, so the damage must not
    // have grown yet.
    test::RunFrames(*app, 60);
    EXPECT_FLOAT_EQ(manager->bulletDamage, 1.0f) << "the advertisement is still playing";
    test::RunFrames(*app, 100); // 3 s at 45 frames a second, and the messages' frame
    EXPECT_FLOAT_EQ(manager->bulletDamage, 1.1f);
    EXPECT_EQ(manager->playerCoinNumber, 0);
    EXPECT_FALSE(Shown(ad));
    EXPECT_TRUE(Shown(In(MEMBERS[1], contract::UPGRADE_PAY_BUTTON)));
}

// A stored 7 matches no tab. It is kept as it was read, and since no tab gets chosen, the
// containers stay as the scene set them up and no tab picture is raised.
TEST_F(UpgradeTest, ASavedPanelTypeOutsideOneToFourOpensNoTab) {
    TempFolder folder;
    Start(&folder);
    // Written while the first app is alive, as PlayerPrefs works on its store. The second Start
    // destroys that app before it opens the same folder again.
    engine::PlayerPrefs::SetInt(saved::CURRENT_PANEL_TYPE.name, 7);
    Start(&folder);
    ASSERT_EQ(static_cast<int>(manager->CurrentPanelType()), 7);
    for (const Member& m : MEMBERS) EXPECT_TRUE(Shown(UnderPanel(m.container))) << m.container << " as the scene left it";
    for (int i = 0; i < game::UPGRADE_KIND_COUNT; ++i) EXPECT_NE(Panel().TabPicture(i)->depth, Panel().targetorder) << i;
}

// The percentage is what lies above 1.0. For 1.2999999 truncation gives 29, and one more makes 30;
// 1.25 gives 25, which is no multiple of ten either, so it reads 26.
TEST_F(UpgradeTest, ValuesReadAsShotsPerSecondAndWholePercentages) {
    struct Case {
        float value;
        int percent;
    };
    // Truncation, then one more when that is not a multiple of ten (1.3f is stored as 1.2999999).
    for (const Case c : {Case{1.0f, 0}, Case{1.1f, 10}, Case{1.3f, 30}, Case{1.2999999f, 30}, Case{1.25f, 26}, Case{2.0f, 100}})
        EXPECT_EQ(game::UpgradePercent(c.value), c.percent) << c.value;

    Start();
    // Set after Start, which switches the language to English itself.
    engine::Localization::SetLanguage("Chinese");
    manager->bulletNumberPerSecond = 12;
    manager->bulletDamage = 1.3f;
    Panel().MoveIn();
    EXPECT_EQ(Text(In(MEMBERS[0], contract::UPGRADE_SPEED_VALUE)), "12发/秒");
    EXPECT_EQ(Text(In(MEMBERS[1], contract::UPGRADE_DAMAGE_VALUE)), "30%");
    Panel().DamageUpClick();
    // No refresh is called after the switch: the frame alone has to rewrite the label, including
    // the percent sign that Turkish puts in front.
    engine::Localization::SetLanguage("Türkçe");
    app->RunFrame();
    EXPECT_EQ(Text(In(MEMBERS[1], contract::UPGRADE_DAMAGE_VALUE)), "%30");
}

// A locked tab takes the press itself: a tap on it (a finger rests a few frames) must not
// fall through to the field, where a press and a drag start the next level, and it says
// which upgrade opens it.
TEST_F(UpgradeTest, ATapOnALockedTabStartsNoLevelAndSaysWhatUnlocksIt) {
    struct Case {
        game::EGameState waiting; ///< the menu, or after a win before the drag to the next level
        const char* tab;
        const char* hint;
    };
    // The first two rows differ only in the state, the rest in the tab. Each hint names the
    // upgrade before the locked tab, as that purchase opens it.
    const Case cases[] = {
        {game::EGameState::GameStart, contract::UPGRADE_TAB_FIRE, "Buy a Fire Rate upgrade to unlock"},
        {game::EGameState::PlayInsti, contract::UPGRADE_TAB_FIRE, "Buy a Fire Rate upgrade to unlock"},
        {game::EGameState::GameStart, contract::UPGRADE_TAB_ONLINE, "Buy a Damage upgrade to unlock"},
        {game::EGameState::GameStart, contract::UPGRADE_TAB_OFFLINE, "Buy a Coin Bonus upgrade to unlock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tab) + " in state " + std::to_string(static_cast<int>(c.waiting)));
        Start(); // a new player: only the fire-rate tab is open
        test::PlayerHand hand(*app);
        auto& battle = *engine::GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER)->GetComponent<game::BattleManager>();
        // Set after Start and followed by a frame, so the scene has already run in this state when
        // the finger comes down.
        battle.SetGameState(c.waiting);
        app->RunFrame();
        ASSERT_FALSE(Button(UnderPanel(c.tab))->GetIsEnabled());
        EXPECT_FALSE(Shown(UnderPanel(contract::UPGRADE_LOCKED_HINT)));

        const engine::Rect r = Object(UnderPanel(c.tab))->GetComponent<engine::UIWidget>()->ScreenRect();
        const engine::Vec2 at{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        hand.Drag(at, at, 6); // a resting finger: press, six frames held still, release
        hand.Wait(3);

        // Had the press reached the field, the battle would have left the waiting state.
        EXPECT_EQ(battle.GameState(), c.waiting) << "no level starts";
        EXPECT_TRUE(Shown(UnderPanel(contract::UPGRADE_SPEED_CONTAINER))) << "the open tab stays chosen";
        EXPECT_FALSE(Shown(UnderPanel(contract::UPGRADE_DAMAGE_CONTAINER)));
        EXPECT_TRUE(Shown(UnderPanel(contract::UPGRADE_LOCKED_HINT)));
        EXPECT_EQ(Text(UnderPanel(contract::UPGRADE_LOCKED_HINT)), c.hint);
        // 135 frames, or 3 s at 45 frames a second.
        hand.Wait(3 * 45);
        EXPECT_FALSE(Shown(UnderPanel(contract::UPGRADE_LOCKED_HINT))) << "the hint goes after a moment";
    }
}
