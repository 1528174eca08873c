// The screens around the battle: the main menu's top, the "drag to play" prompt, the
// battle header, the pause screen and the language dialog.

#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILanguageSwitch.h"
#include "engine/ui/UISprite.h"
#include "game/SceneContract.h"
#include "game/ui/screens/BattleUpperUIController.h"
#include "game/ui/screens/DragToPlayCue.h"
#include "game/ui/screens/LanguageSettingPanel.h"
#include "game/ui/screens/MainRunPanelUIController.h"
#include "game/ui/screens/MainUpperUIController.h"
#include "game/ui/screens/PausePanelContro.h"
#include "game/ui/screens/ScoreContro.h"
#include "game/ui/screens/ScreensLayout.h"
#include "game/ui/screens/SettingToggles.h"

namespace game::screens {
namespace {

using engine::Color;
using engine::Vec2;

// Builds the menu's top under the path constants of its controller, so a rename there carries over
// to the objects made here.
MainUpperUIController& BuildMainUpper(kit::Kit& ui) {
    kit::Kit panel = ui.Panel(LastName(contract::MAIN_UPPER_PANEL_PATH), {0, 0},
                              {.depth = 20, .keepToEdge = true, .edge = engine::EAnchorSide::Top});
    panel.Button(MainUpperUIController::SETTING_PATH, {-300, 520}, IconButton("screens_settings", 100, 4));
    // The back holds the two toggles the menu shows, with even margins (the language button
    // below them stays hidden in the menu).
    panel.Sprite(MainUpperUIController::BACK_PATH, {-300, 332}, "ui_panel_dark", {.size = {124, 260}, .depth = 1, .slice = {40, 40}});
    // The back spans y from 202 to 462 and the two toggles together span 224 to 440, which leaves
    // 22 above and below. Moving or resizing a toggle means adjusting the back as well.
    panel.Button(MainUpperUIController::VIBRATION_PATH, {-300, 392}, IconButton(VIBRATION_ON_SPRITE, 96, 4));
    panel.Button(MainUpperUIController::SOUND_PATH, {-300, 272}, IconButton(SOUND_ON_SPRITE, 96, 4));
    // Spans y from 104 to 200, just under the back's lower edge at 202.
    panel.Button(MainUpperUIController::LANGUAGE_PATH, {-300, 152}, IconButton("screens_language", 96, 4));
    panel.Button(MainUpperUIController::CAR_PATH, {300, 520}, IconButton("screens_car", 100, 4));
    panel.Button(MainUpperUIController::THEMES_PATH, {185, 520}, IconButton("screens_themes", 100, 4));

    engine::UISprite& logo = panel.Sprite(MainUpperUIController::LOGO_PATH, {0, 420}, "screens_logo", {.size = {230, 184}, .depth = 3});
    // The name is a child of the logo and follows it: its offset of -118 puts it at y = 302 on the
    // panel.
    panel.Into(logo).Label("Label-Name", {0, -118}, {.text = "Splitstone", .size = 70, .color = Color::FromBytes(255, 214, 90), .depth = 5,
                                                     .effect = engine::ETextEffect::Outline, .effectColor = PLUM, .effectDistance = 6});
    engine::UISprite& crown = panel.Sprite(MainUpperUIController::CROWN_PATH, {0, 190}, "screens_crown", {.size = {84, 67}, .depth = 3});
    // Hangs under the crown in the same way, so hiding or moving the crown takes the best score
    // with it.
    panel.Into(crown).Label("Label-BestScore", {0, -64}, {.text = "0", .size = 48, .depth = 5, .effect = engine::ETextEffect::Outline,
                                                          .effectColor = PLUM, .effectDistance = 4});
    auto& controller = panel.Object().AddComponent<MainUpperUIController>();
    // The direction is the reverse of the run panel and the battle header, where forward brings
    // the panel in. Swapping the two ends here would turn the meaning of every forward and
    // backward play round.
    kit::Slide(panel.Object(), {0, 0}, {0, 760}, {.duration = 0.3f}); // forward slides it away
    return controller;
}

void BuildRunPanel(kit::Kit& ui) {
    kit::Kit panel = ui.Panel(LastName(contract::RUN_PANEL_PATH), {0, 0}, {.depth = 15});
    engine::UISprite& hand = panel.Sprite("Sprite-Hand", {-70, -150}, "screens_hand", {.size = {86, 108}, .depth = 3});
    // The hand swings from x = -70 to 70, evenly about the middle. It starts by itself and goes
    // back and forth without end, so no other code has to drive it.
    kit::Slide(hand.GetGameObject(), {0, 0}, {140, 0}, {.duration = 0.9f, .method = engine::EEaseMethod::EaseInOut,
                                                        .style = engine::ETweenStyle::PingPong, .play = true});
    kit::LabelDef hint = Title("screens.run.hint", 52);
    // A long translation shrinks into the 660 by 70 box instead of running off the sides.
    hint.overflow = engine::ELabelOverflow::ShrinkContent;
    hint.box = {660, 70};
    panel.Label("Label-Hint", {0, -40}, hint);
    panel.Object().AddComponent<MainRunPanelUIController>();
    panel.Object().AddComponent<DragToPlayCue>();
    // This tween moves the whole panel in from 900 to the left. The hand's tween is on the hand's
    // own object, so the two run together without disturbing each other.
    kit::Slide(panel.Object(), {-900, 0}, {0, 0}, {.duration = 0.3f});
}

BattleUpperUIController& BuildBattleUpper(kit::Kit& ui) {
    kit::Kit panel = ui.Panel(LastName(contract::BATTLE_UPPER_PANEL_PATH), {0, 0},
                              {.depth = 25, .keepToEdge = true, .edge = engine::EAnchorSide::Top});
    panel.Button(BattleUpperUIController::PAUSE_PATH, {-318, 610}, IconButton("screens_pause", 84, 4));
    // With a width of 400 the cells and the boss stand 80 apart, from x = -160 to 160, at y = 532
    // - 44 = 488. That leaves the score at 412 clear below them.
    BuildStrip(panel, BattleUpperUIController::EXP_PATH, {0, 532}, 400, 2);
    engine::UILabel& score = panel.Label(BattleUpperUIController::SCORE_PATH, {0, 412},
                                         {.text = "0", .size = 76, .depth = 4, .effect = engine::ETextEffect::Outline, .effectColor = PLUM,
                                          .effectDistance = 5});
    // Placed on the label's own object, not on the panel, so the pop belongs to the number and
    // leaves the strip and the pause button alone.
    score.GetGameObject().AddComponent<ScoreContro>();
    auto& controller = panel.Object().AddComponent<BattleUpperUIController>();
    // Forward drops the header in from 640 above its place.
    kit::Slide(panel.Object(), {0, 640}, {0, 0}, {.duration = 0.3f});
    return controller;
}

PausePanelContro& BuildPause(kit::Kit& ui) {
    // The constant is already a bare object name, so it needs no LastName, unlike the path
    // constants of the other panels.
    kit::Kit panel = ui.Panel(contract::PAUSE_PANEL_NAME, {0, 0}, {.depth = 60});
    // The whole screen is the resume button. Its area draws nothing: the dim is a sprite of
    // its own below the rest, since a widget's alpha also fades everything under its object
    // and would leave the title and the toggles see-through.
    panel.Object().AddComponent<engine::UISprite>("", COVER.x, COVER.y);
    // PausePanelContro takes its resume button from the panel's own object, so the button must be
    // on this object and in place before the controller is added below.
    auto& resume = panel.Object().AddComponent<engine::UIButton>();
    // Both tints are the plain default colour, so pressing or pointing anywhere on the screen does
    // not recolour it.
    resume.hover = resume.pressed = Color{};
    // Backdrop is not used here because it blocks input: this dim must let taps through to the
    // full-screen button, or the game could not be resumed by tapping beside the toggles.
    panel.Sprite("Sprite-Dim", {0, 0}, "ui_white", {.size = COVER, .depth = 0, .color = DIM, .coversWindow = true});
    panel.Label("Label-Title", {0, 220}, Title("screens.pause.title", 84));
    // The three buttons are 120 wide and 140 apart, which leaves gaps of 20 between them.
    panel.Button(PausePanelContro::VIBRATION_PATH, {-140, 20}, IconButton(VIBRATION_ON_SPRITE, 120, 4));
    panel.Button(PausePanelContro::SOUND_PATH, {0, 20}, IconButton(SOUND_ON_SPRITE, 120, 4));
    panel.Button(PausePanelContro::LANGUAGE_PATH, {140, 20}, IconButton("screens_language", 120, 4));
    // The hint lies on a dark band of its own, above the car: over the dimmed sea and the
    // cannon a fading white text got lost. It breathes, but never fades below legible.
    panel.Sprite("Sprite-HintBack", {0, -150}, "ui_panel_dark", {.size = {680, 84}, .depth = 2, .slice = {34, 34}});
    kit::LabelDef hint = Title("screens.pause.resume", 40);
    hint.overflow = engine::ELabelOverflow::ShrinkContent;
    // The box leaves 30 at each side and 12 above and below inside the 680 by 84 band.
    hint.box = {620, 60};
    engine::UILabel& tap = panel.Label("Label-Hint", {0, -150}, hint);
    // The fade is on the label alone, so the dark band behind it keeps its full strength.
    kit::Fade(tap.GetGameObject(), 1.0f, 0.75f, {.duration = 0.8f, .method = engine::EEaseMethod::EaseInOut,
                                                  .style = engine::ETweenStyle::PingPong, .play = true});
    // The controller goes on last because its Awake looks the buttons up by path; a button added
    // after it would get no handler.
    return panel.Object().AddComponent<PausePanelContro>();
}

LanguageSettingPanel& BuildLanguage(kit::Kit& ui) {
    kit::Kit holder = ui.Panel(contract::LANGUAGE_PANEL_NAME, {0, 0}, {.depth = 70});
    // The visible dialog is a group of its own inside the holder, so it can be hidden while the
    // holder, which carries the two components, stays active.
    kit::Kit dialog = holder.Into(holder.Group(LanguageSettingPanel::DIALOG_PATH));
    // Unlike the pause screen's dim, this backdrop does block input: a tap beside the dialog must
    // not reach the pause screen at depth 60 below and resume the game.
    Backdrop(dialog, 0);
    Card(dialog, {0, 0}, {640, 800}, "screens.language.title", 1);
    // Each language is written in its own script, whatever language is shown.
    static constexpr const char* NATIVE[] = {"中文", "English", "Italiano", "Español", "Français", "Português",
                                             "Nederlands", "Deutsch", "Русский", "日本語", "Türkçe"};
    // Two columns of 280 stand at x = -140 and 140. Eleven names fill six rows, from y = 265 down
    // to 265 - 5 * 112 = -295, and the last row holds one button. Another row would reach past the
    // card's lower edge at -400.
    kit::GridParts grid = dialog.Grid("Grid", {-140, 265}, {.cell = {280, 112}, .perLine = 2});
    // The index runs over LANGUAGES but also reads NATIVE, so both lists need the same order and
    // the same length. A language added to one alone would mislabel the buttons or read past the
    // end.
    for (size_t i = 0; i < LanguageSettingPanel::LANGUAGES.size(); ++i) {
        kit::ButtonDef def = BlueButton("", {260, 96}, 4);
        // The name is set as text, not as a translation key, so it stays the same when the
        // language changes.
        def.caption.text = NATIVE[i];
        // The position is left at zero because the grid places its cells.
        grid.cells.Button(LanguageSettingPanel::LANGUAGES[i].button, {0, 0}, def);
    }
    // Centred near the card's corner at {320, 400} and reaching 4 past it. Depth 6 keeps it above
    // the title, which Card puts at 4.
    dialog.Button("Button-Close", {282, 362}, IconButton("screens_close", 84, 6));
    holder.Object().AddComponent<engine::UILanguageSwitch>();
    return holder.Object().AddComponent<LanguageSettingPanel>();
}

} // namespace

// Builds all the panels first and joins them afterwards, because the menu and the pause screen
// both need the language dialog, which is made last. Setting the pointers this late is fine for
// the pause screen, which reads its own only when the language button is pressed.
BuiltScreens BuildMenuScreens(kit::Kit& ui) {
    MainUpperUIController& menu = BuildMainUpper(ui);
    BuildRunPanel(ui);
    BattleUpperUIController& header = BuildBattleUpper(ui);
    PausePanelContro& pause = BuildPause(ui);
    LanguageSettingPanel& language = BuildLanguage(ui);
    menu.langSettingPanel = &language;
    header.pausePanelContro = &pause;
    pause.langSettingPanel = &language;
    return {.pause = &pause, .language = &language};
}

} // namespace game::screens
