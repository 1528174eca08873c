// The main menu's top, the pause screen and the language dialog in the whole game scene.

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/presentation/AudioManager.h"
#include "game/progress/SavedKeys.h"
#include "game/ui/screens/LanguageSettingPanel.h"
#include "game/ui/screens/SettingToggles.h"
#include "game/ui/upgrade/UpgradeTour.h"
#include "ScreensFixture.h"
#include "engine/os/ScreenMapping.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UIWidget.h"
#include "support/PlayerHand.h"

namespace saved = game::saved;

namespace {

using game::contract::LANGUAGE_PANEL_PATH;
using game::contract::MAIN_UPPER_PANEL_PATH;
using game::contract::PAUSE_PANEL_PATH;

// A label on the lose panel, well away from the dialog, stands for every label. Find reaches it
// although that panel is not up.
const std::string CONTINUE_LABEL = std::string(game::contract::LOSE_PANEL_PATH) + "/Button-Continue/Label";
const std::string GRID = std::string(LANGUAGE_PANEL_PATH) + "/Dialog-LanguageSetting/Grid/";

class LanguageTest : public test::ScreensTest {};

// Each text is read right after Click, which runs a single frame, so a switch has to reach labels
// that already exist without a reload of the scene.
TEST_F(LanguageTest, AButtonSwitchesEveryLabelAtOnceAndIsSaved) {
    // The language is seeded so that the first expected text does not hang on a default.
    Start(game::contract::SCENE_MAIN, [] { engine::PlayerPrefs::SetString(saved::LANGUAGE.name, "English"); });
    EXPECT_EQ(Find<engine::UILabel>(CONTINUE_LABEL)->Text(), "Continue");
    Find<game::LanguageSettingPanel>(LANGUAGE_PANEL_PATH)->ShowPanel();
    app->RunFrame();
    const std::pair<const char*, const char*> cases[] = {{"Button-TR", "Devam"}, {"Button-JP", "つづける"}, {"Button-DT", "Weiter"}};
    for (const auto& [button, text] : cases) {
        Click(GRID + button);
        EXPECT_EQ(Find<engine::UILabel>(CONTINUE_LABEL)->Text(), text) << button;
    }
    // The loop ends on Button-DT, so German is what must be stored. The stored value is the
    // language's own key, not the button's suffix: TR stores "Türkçe" in its own spelling. Reading
    // with an empty default makes a missing key fail here.
    EXPECT_EQ(engine::PlayerPrefs::GetString(saved::LANGUAGE.name, ""), "German");
    Click(GRID + "Button-TR");
    EXPECT_EQ(engine::PlayerPrefs::GetString(saved::LANGUAGE.name, ""), "Türkçe");
    EXPECT_TRUE(Find<game::LanguageSettingPanel>(LANGUAGE_PANEL_PATH)->IsShown()) << "the dialog stays open";
    Click(std::string(LANGUAGE_PANEL_PATH) + "/Dialog-LanguageSetting/Button-Close");
    EXPECT_FALSE(Find<game::LanguageSettingPanel>(LANGUAGE_PANEL_PATH)->IsShown());
}

// The seed runs before the scene is built, so the label must already be Russian after the two
// frames of Start, with no press in the dialog.
TEST_F(LanguageTest, TheSavedLanguageTakesEffectAtStart) {
    Start(game::contract::SCENE_MAIN, [] { engine::PlayerPrefs::SetString(saved::LANGUAGE.name, "Russian"); });
    EXPECT_EQ(Find<engine::UILabel>(CONTINUE_LABEL)->Text(), "Дальше");
    EXPECT_FALSE(Find<game::LanguageSettingPanel>(LANGUAGE_PANEL_PATH)->IsShown());
}

class PauseTest : public test::ScreensTest {};

TEST_F(PauseTest, PauseStopsTimeAndATapResumesTheBattle) {
    Start();
    // The state is set directly in place of the drag that would start the level.
    Battle().SetGameState(game::EGameState::GameBattle);
    Battle().spawnStoneTimer = 50;
    Click(std::string(game::contract::BATTLE_UPPER_PANEL_PATH) + "/Button-Pause");
    EXPECT_EQ(Battle().GameState(), game::EGameState::GamePause);
    // Frames still run at time scale 0, and the tap below is handled in one of them, so resuming
    // must not depend on scaled time.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Shown(PAUSE_PANEL_PATH));
    // The dim behind them leaves the title and the toggles solid.
    for (const char* part : {"/Label-Title", "/Button-Language"})
        EXPECT_FLOAT_EQ(Find<engine::UIWidget>(std::string(PAUSE_PANEL_PATH) + part)->FinalAlpha(), 1.0f) << part;
    // Anywhere away from the toggles.
    test::Pointer(*app, engine::EPointerPhase::Down, test::At(0, -450));
    // The release lands where the press did, so the pair is a tap. Click cannot be used here
    // because it aims at a widget, and this tap must miss them.
    test::Pointer(*app, engine::EPointerPhase::Up, test::At(0, -450));
    // Click runs a frame by itself; raw pointer events need this one before their effect can be
    // read.
    app->RunFrame();
    EXPECT_EQ(Battle().GameState(), game::EGameState::GameBattle);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Shown(PAUSE_PANEL_PATH));
}

// Both presses go through the real widgets, the second while the game is paused, so this covers
// which of two overlapping targets gets the press.
TEST_F(PauseTest, ThePauseScreenOpensTheLanguageDialogOnTheDesktop) {
    Start();
    Battle().SetGameState(game::EGameState::GameBattle);
    Click(std::string(game::contract::BATTLE_UPPER_PANEL_PATH) + "/Button-Pause");
    Click(std::string(PAUSE_PANEL_PATH) + "/Button-Language");
    EXPECT_TRUE(Find<game::LanguageSettingPanel>(LANGUAGE_PANEL_PATH)->IsShown());
    EXPECT_EQ(Battle().GameState(), game::EGameState::GamePause) << "the press did not reach the resume button behind";
    EXPECT_FALSE(Shown(std::string(MAIN_UPPER_PANEL_PATH) + "/Button-Language")) << "the menu keeps its own hidden";
}

class MainMenuTest : public test::ScreensTest {};

TEST_F(MainMenuTest, TheCrownShowsAPositiveBestScoreOnly) {
    for (const auto& [best, shown] : {std::pair{0, false}, {900, true}}) {
        // The init-capture copies the value because a structured binding cannot be captured by
        // name before C++20. Start builds a new app on each pass, so each best score is read from
        // its own seed.
        Start(game::contract::SCENE_MAIN, [best = best] { engine::PlayerPrefs::SetInt(saved::BEST_SCORE.name, best); });
        EXPECT_EQ(Shown(std::string(MAIN_UPPER_PANEL_PATH) + "/Sprite-Crown"), shown) << best;
        if (shown) {
            EXPECT_EQ(Find<engine::UILabel>(std::string(MAIN_UPPER_PANEL_PATH) + "/Sprite-Crown/Label-BestScore")->Text(), "900");
            // The crown does not take the logo's place: both are up together.
            EXPECT_TRUE(Shown(std::string(MAIN_UPPER_PANEL_PATH) + "/Sprite-Logo"));
        }
    }
}

TEST_F(MainMenuTest, SettingsOpenTheTogglesAndVibrationOnSendsOneSample) {
    // Vibration is seeded on, so the first press below switches it off and the second switches it
    // on again.
    Start(game::contract::SCENE_MAIN, [] { engine::PlayerPrefs::SetInt(saved::VEBRATING_STATE.name, 1); });
    const std::string vibration = std::string(MAIN_UPPER_PANEL_PATH) + "/Button-NoVabreting";
    EXPECT_FALSE(Shown(vibration));
    Click(std::string(MAIN_UPPER_PANEL_PATH) + "/Button-Setting");
    // The button's sprite says nothing if the group failed to open, so the test stops here in that
    // case.
    ASSERT_TRUE(Shown(vibration));
    // One pointer serves for all the presses because nothing here reloads the scene.
    auto* button = Find<engine::UIButton>(vibration);
    EXPECT_EQ(button->NormalSprite(), game::screens::VIBRATION_ON_SPRITE);
    Click(vibration);
    EXPECT_EQ(button->NormalSprite(), game::screens::VIBRATION_OFF_SPRITE);
    // The host counts from the start of the test, so zero also means that loading the saved state
    // and opening the settings sent no sample.
    EXPECT_EQ(host->Count("Vibrating -2"), 0) << "switching off sends none";
    Click(vibration);
    EXPECT_EQ(button->NormalSprite(), game::screens::VIBRATION_ON_SPRITE);
    EXPECT_EQ(host->Count("Vibrating -2"), 1);
    const std::string sound = std::string(MAIN_UPPER_PANEL_PATH) + "/Button-SoundOff";
    Click(sound);
    EXPECT_EQ(Find<engine::UIButton>(sound)->NormalSprite(), game::screens::SOUND_OFF_SPRITE);
    // Sound is not seeded, so ending at 0 after one press relies on it being on by default.
    EXPECT_EQ(Manager().SoundOn(), 0);
}

// The sound button reaches the music itself: off stops it, on starts it again.
TEST_F(MainMenuTest, TheSoundButtonStopsAndRestartsTheMusic) {
    // Sound is seeded on, so the first press is the one that must stop the music.
    Start(game::contract::SCENE_MAIN, [] { engine::PlayerPrefs::SetInt(saved::SOUND_ON.name, 1); });
    // The instance belongs to the running scene, so it is fetched after Start.
    game::AudioManager* audio = game::AudioManager::Instance.Get();
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(audio->bgAudioSource);
    Click(std::string(MAIN_UPPER_PANEL_PATH) + "/Button-Setting");
    const std::string sound = std::string(MAIN_UPPER_PANEL_PATH) + "/Button-SoundOff";
    Click(sound);
    // The audio source itself is asked, since a changed sprite or saved value would not prove that
    // the music stopped.
    EXPECT_FALSE(audio->bgAudioSource->IsPlaying());
    Click(sound);
    EXPECT_EQ(Manager().SoundOn(), 1);
    EXPECT_TRUE(audio->bgAudioSource->IsPlaying());
    EXPECT_TRUE(audio->bgAudioSource->Clip());
}

// Two widgets that are up at the same time each keep their own place: the open settings
// group and the boss entrance with its first-time hand, the first hint card and the score.
TEST_F(MainMenuTest, WidgetsUpTogetherDoNotCoverEachOther) {
    // EXPECT is used because ASSERT returns without a value and cannot stand in a lambda that
    // returns a rectangle. A missing widget is reported and yields an empty rectangle in place of
    // a null dereference.
    auto rect = [](const std::string& path) {
        auto* widget = Find<engine::UIWidget>(path);
        EXPECT_NE(widget, nullptr) << path;
        return widget ? widget->ScreenRect() : engine::Rect{};
    };
    // Two rectangles are apart when a gap or a shared edge separates them on at least one axis.
    // With a at x 0 and 100 wide, b at x 100 is apart, while b at x 99 is apart only if their
    // heights do not meet.
    auto apart = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
    };
    const std::string boss = game::contract::BOSS_SHOW_PANEL_PATH;
    // FIRST_BOSS_OPEN is left unseeded, since the hand at the entrance belongs to a player who has
    // not opened the boss mode.
    Start(game::contract::SCENE_MAIN, [] { engine::PlayerPrefs::SetInt(saved::LV_INDEX.name, 11); });
    Click(std::string(MAIN_UPPER_PANEL_PATH) + "/Button-Setting");
    // The slides need time to finish; rectangles taken on the way would compare passing positions.
    Frames(30);
    // The rect helper does not check visibility, so without this a hidden hand could pass the
    // comparison below.
    ASSERT_TRUE(Shown(boss + "/HandParent")) << "the entrance's first-time hand is up";
    const engine::Rect settings = rect(std::string(MAIN_UPPER_PANEL_PATH) + "/Sprite-Back");
    EXPECT_TRUE(apart(settings, rect(boss + "/Button-HitBoss")));
    EXPECT_TRUE(apart(settings, rect(boss + "/HandParent/Sprite-Hand")));

    // The second pair needs a fresh scene. The rectangles taken above are plain copies, so nothing
    // from the old app is used after it goes.
    Start(game::contract::SCENE_MAIN);
    ASSERT_TRUE(game::upgrade::OpenTourState("guide-card"));
    Frames(30);
    const std::string card = std::string(game::contract::UI_ROOT_NAME) + "/" + game::contract::GUIDE_MANAGER_NAME + "/" +
                             game::contract::GUIDE_PANEL_NAMES[0] + "/Sprite-Back";
    EXPECT_TRUE(apart(rect(card), rect(std::string(game::contract::BATTLE_UPPER_PANEL_PATH) + "/Label-Score")));
}

} // namespace

namespace {

// The cue is judged by both activity and position, because a panel that has slid away can still be
// active.
class DragCueTest : public test::ScreensTest {
protected:
    /// Whether the "drag to play" cue stands on screen: its text inside the picture and
    /// its panel's slide at rest there.
    static bool CueShown() {
        auto* label = Find<engine::UIWidget>(std::string(game::contract::RUN_PANEL_PATH) + "/Label-Hint");
        // Find also returns inactive objects, so activity is a separate condition.
        if (!label || !label->GetGameObject().IsActiveInHierarchy()) return false;
        const engine::Rect r = label->ScreenRect();
        // The middle of the text is tested, so an edge hanging over the border does not matter.
        // SlidIn then demands a finished tween, so a cue still moving counts as not shown.
        const float middle = r.x + r.w * 0.5f;
        return middle > 0.0f && middle < engine::DESIGN_WIDTH && SlidIn(game::contract::RUN_PANEL_PATH);
    }
};

// The menu and the screen after a win wait for a drag that starts the level; both show the
// cue until the player's drag, which takes it away.
TEST_F(DragCueTest, TheMenuAndTheWinScreenShowTheCueUntilThePlayerDrags) {
    Start(game::contract::SCENE_MAIN, [] {
        engine::PlayerPrefs::SetInt(saved::LV_INDEX.name, 7); // no cards, no tutorial
        // This marks the boss mode as already opened. Otherwise the entrance's hand would be up
        // and hold the cue back.
        engine::PlayerPrefs::SetInt(saved::FIRST_BOSS_OPEN.name, 1);
    });
    // The hand is bound to the running app, so it is made after Start, which replaces the app.
    test::PlayerHand hand(*app);
    const engine::Vec2 field{375.0f, 640.0f};
    Frames(20);
    EXPECT_EQ(Battle().GameState(), game::EGameState::GameStart);
    EXPECT_TRUE(CueShown()) << "the menu shows the cue";

    // The finger stays down after this drag and is lifted only after the win below.
    hand.Drag(field, {field.x + 120.0f, field.y}, 8, true);
    EXPECT_EQ(Battle().GameState(), game::EGameState::GameBattle);
    Frames(20);
    EXPECT_FALSE(CueShown()) << "the drag took it away";

    // The level is won with the finger still down. Lifting it afterwards must not count as the
    // drag that starts the next level.
    Battle().Win();
    hand.Release({field.x + 120.0f, field.y});
    Frames(20);
    EXPECT_NE(Battle().GameState(), game::EGameState::GameBattle);
    EXPECT_TRUE(CueShown()) << "after the win the cue shows while the game waits for the drag";

    // This drag goes left where the first went right: either direction starts a level.
    hand.Drag(field, {field.x - 120.0f, field.y}, 8, true);
    Frames(20);
    EXPECT_EQ(Battle().GameState(), game::EGameState::GameBattle) << "the drag started the next level";
    EXPECT_FALSE(CueShown());
}

// The boss entrance's first-visit guide points its own hand at the entrance: the cue waits
// until that hand has gone, so the menu never asks for two things at once.
TEST_F(DragCueTest, TheCueStaysAwayWhileTheBossEntrancePointsItsHand) {
    // The level is the same as in the test above, so the unseeded FIRST_BOSS_OPEN alone makes the
    // difference.
    Start(game::contract::SCENE_MAIN, [] { engine::PlayerPrefs::SetInt(saved::LV_INDEX.name, 7); }); // never opened the boss mode
    Frames(20);
    ASSERT_TRUE(Shown(std::string(game::contract::BOSS_SHOW_PANEL_PATH) + "/HandParent"));
    EXPECT_FALSE(CueShown());
    // Using the entrance is what ends its hand. The gallery this opens is closed again, so that
    // the cue is looked for on the menu.
    Click(std::string(game::contract::BOSS_SHOW_PANEL_PATH) + "/Button-HitBoss");
    Click(std::string(game::contract::OPEN_GALLERY_PANEL_PATH) + "/Sprite-Bg/Button-Close");
    Frames(20);
    EXPECT_FALSE(Shown(std::string(game::contract::BOSS_SHOW_PANEL_PATH) + "/HandParent"));
    EXPECT_TRUE(CueShown());
}

} // namespace

// A price the player cannot pay yet is greyed and does nothing: the tap on it neither buys
// nor falls through to the field behind and starts the level. A drag on the field still does.
TEST_F(MainMenuTest, ATapOnAGreyedPriceNeitherBuysNorStartsTheLevel) {
    Start(game::contract::SCENE_MAIN, [] {
        engine::PlayerPrefs::SetInt(saved::LV_INDEX.name, 3);
        engine::PlayerPrefs::SetInt(saved::PLAYER_COIN_NUMBER.name, 0);
    });
    test::PlayerHand hand(*app);
    hand.Wait(30);
    const std::string pay = std::string(game::contract::BATTLE_UPGRADE_PANEL_PATH) + "/" + game::contract::UPGRADE_SPEED_CONTAINER +
                            "/" + game::contract::UPGRADE_PAY_BUTTON;
    auto* button = Find<engine::UIButton>(pay);
    ASSERT_TRUE(Shown(pay));
    // The button is active yet disabled: it is still there to take the tap, which is the case
    // under test.
    ASSERT_FALSE(button->GetIsEnabled()) << "no coins: the price is greyed";
    const engine::Rect r = Find<engine::UIWidget>(pay)->ScreenRect();
    // The centre and a point 12 units inside the left edge are both tried, so the whole face must
    // hold the tap back. A price at x 200 and 100 wide is tapped at x 250 and x 212.
    for (const engine::Vec2 at : {engine::Vec2{r.x + r.w * 0.5f, r.y + r.h * 0.5f}, engine::Vec2{r.x + 12.0f, r.y + r.h * 0.5f}}) {
        hand.TapAt(at);
        hand.Wait(20);
        EXPECT_EQ(Battle().GameState(), game::EGameState::GameStart) << "the tap on the price started the level";
    }
    // The coins were already at zero, so the unchanged speed is what shows that nothing was
    // bought.
    EXPECT_EQ(Find<engine::UILabel>(std::string(game::contract::BATTLE_UPGRADE_PANEL_PATH) + "/" + game::contract::UPGRADE_SPEED_CONTAINER +
                                    "/" + game::contract::UPGRADE_SPEED_VALUE)->Text(),
              "3 shots/s");
    // The same hand now drags on the open field, which proves that the level could have started
    // all along.
    hand.Drag({300, 760}, {420, 760}, 10);
    hand.Wait(10);
    EXPECT_NE(Battle().GameState(), game::EGameState::GameStart) << "the field's drag starts it";
}
