// The three panels that close a level: revival offer, lose panel and win panel.

#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/SceneContract.h"
#include "game/ui/screens/DiePanelContro.h"
#include "game/ui/screens/FillContro.h"
#include "game/ui/screens/LosePanelController.h"
#include "game/ui/screens/ScreenBurst.h"
#include "game/ui/screens/ScreenCalls.h"
#include "game/ui/screens/ScreensLayout.h"
#include "game/ui/screens/SliderExpContro.h"
#include "game/ui/screens/WinPanelController.h"

namespace game::screens {
namespace {

using engine::Color;
using engine::Vec2;

// One revival offer: the countdown ring with its seconds, and the again button.
void BuildOffer(kit::Kit& panel, const char* name, const std::string& captionKey, bool boost) {
    // Both offers are built at the same spot with the same child names. Only the group name, the
    // caption key and the ring colour differ, so a child must be looked up through its group.
    kit::Kit offer = panel.Into(panel.Group(name, {0, 40}));
    offer.Sprite("Sprite-RingTrack", {0, 80}, "ui_ring", {.size = {230, 230}, .depth = 4, .color = Color::FromBytes(214, 220, 240)});
    // The ring has the place and size of the track and lies one depth above it. Its radial fill
    // lets a part of the circle be drawn, and the track shows where the fill is gone.
    engine::UISprite& ring = offer.Sprite(DiePanelContro::COUNTDOWN_RING_PATH, {0, 80}, "ui_ring",
                                          {.size = {230, 230}, .depth = 5, .color = boost ? GOLD : Color::FromBytes(90, 212, 90),
                                           .fill = engine::EFillMethod::Radial360});
    ring.GetGameObject().AddComponent<FillContro>();
    // The seconds are a child of the ring, so they are placed from its centre and not from the
    // group's.
    offer.Into(ring).Label("Label-CountDown", {0, 4}, {.text = "5", .size = 110, .color = PLUM, .depth = 6, .bold = true});
    kit::ButtonDef again = GreenButton(captionKey, {440, 120}, 6);
    // The caption moves right to leave room for the ad picture. Measured from the button's centre,
    // a 320 wide box at 36 begins at -124, and the 64 wide picture at -160 ends at -128.
    again.captionAt = {36, 4};
    again.caption.box = {320, 84};
    engine::UIButton& button = offer.Button(DiePanelContro::AGAIN_BUTTON_PATH, {0, -150}, again);
    offer.Into(button).Sprite("Sprite-Ad", {-160, 4}, "screens_ad", {.size = {64, 52}, .depth = 8});
    AddShake(button.GetGameObject());
}

void BuildDiePanel(kit::Kit& ui) {
    kit::Kit panel = ui.Panel(LastName(contract::DIE_PANEL_PATH), {0, 0}, {.depth = 40});
    Backdrop(panel, 0);
    Card(panel, {0, 30}, {620, 760}, "screens.revival.title", 1);
    // This text lies over the same part of the card as the two offers. Nothing is hidden here, so
    // what is seen is left to the controller.
    panel.Label("Label-NoOffer", {0, 60}, CardText("screens.revival.noAd", 34));
    BuildOffer(panel, DiePanelContro::AGAIN_REWARD_PATH, "screens.revival.boost", true);
    BuildOffer(panel, DiePanelContro::AGAIN_NO_MULTI_PATH, "screens.revival.plain", false);
    // The button must stay inside the card, which reaches from 410 down to -350. It covers -224 to
    // -316, clear of the again button, which ends at -170 (40 - 150 - 60).
    panel.Button(DiePanelContro::CONTINUE_BUTTON_PATH, {0, -270}, BlueButton("screens.noThanks", {300, 92}, 6));
    // The controller is added once the parts named by its path constants exist.
    panel.Object().AddComponent<DiePanelContro>();
    kit::Slide(panel.Object(), {0, -OFF_SCREEN}, {0, 0}, {.duration = 0.35f});
}

void BuildLosePanel(kit::Kit& ui) {
    kit::Kit panel = ui.Panel(LastName(contract::LOSE_PANEL_PATH), {0, 0}, {.depth = 41});
    Backdrop(panel, 0);
    Card(panel, {0, 60}, {640, 860}, "screens.lose.title", 1);
    panel.Label("Label-ScoreCaption", {0, 340}, CardText("screens.lose.score", 32));
    panel.Label(LosePanelController::SCORE_PATH, {0, 270},
                {.text = "0", .size = 92, .color = Color::FromBytes(255, 122, 40), .depth = 6, .effect = engine::ETextEffect::Outline,
                 .effectColor = PLUM, .effectDistance = 5});
    panel.Label(LosePanelController::BEST_SCORE_PATH, {0, 195},
                {.key = "screens.lose.best", .params = {{"score", "0"}}, .size = 32, .color = PLUM, .depth = 6});
    BuildStrip(panel, LosePanelController::EXP_PATH, {0, 115}, 460, 6);
    panel.Label(LosePanelController::COMPLETE_PATH, {0, 62},
                {.key = "screens.lose.complete", .params = {{"progress", "0"}}, .size = 30, .color = PLUM, .depth = 6});

    // The dark box spans 5 down to -225 and lies at depth 3, behind the bonus title and the gain
    // button at depth 6. The continue button begins at -242, just below it.
    panel.Sprite(LosePanelController::BACK_BOTTOM_PATH, {0, -110}, "ui_panel_dark", {.size = {540, 230}, .depth = 3, .slice = CARD});
    panel.Label(LosePanelController::BOUNS_PATH, {0, -30}, Title("screens.lose.bonus", 34));
    // The key is empty because the caption is a number and not a translated text. The next
    // assignment replaces the whole caption, so a setting GreenButton made in it does not survive.
    kit::ButtonDef gain = GreenButton("", {380, 116}, 6);
    gain.caption = {.text = "36", .size = 48, .depth = 8, .effect = engine::ETextEffect::Outline, .effectColor = GREEN_DARK, .effectDistance = 3};
    gain.captionAt = {20, 4};
    engine::UIButton& button = panel.Button(LosePanelController::GAIN_COIN_PATH, {0, -130}, gain);
    kit::Kit inside = panel.Into(button);
    inside.Sprite("Sprite-Coin", {-62, 4}, "screens_coin", {.size = {54, 54}, .depth = 8});
    inside.Sprite("Sprite-Ad", {-140, 4}, "screens_ad", {.size = {58, 48}, .depth = 8});
    AddShake(button.GetGameObject());

    panel.Button(LosePanelController::CONTINUE_PATH, {0, -290}, BlueButton("screens.continue", {320, 96}, 6));
    auto& lose = panel.Object().AddComponent<LosePanelController>();
    // Both bursts are made with the root kit and not the panel's, so their places are root
    // coordinates: 490 is the card's top edge (60 + 430), and -130 is the height of the gain
    // button.
    lose.colorTailController = &StarBurst(ui, "Effect-LoseTail", {0, 490});
    lose.gainCoinParticle = &CoinBurst(ui, "Effect-LoseCoins", {0, -130});
    kit::Slide(panel.Object(), {0, -OFF_SCREEN}, {0, 0}, {.duration = 0.35f});
}

void BuildWinPanel(kit::Kit& ui) {
    // The win panel shares the screen with the upgrade panel below it: no backdrop, top half.
    kit::Kit panel = ui.Panel(LastName(contract::WIN_PANEL_PATH), {0, 0}, {.depth = 35});
    // The card ends a margin below the bar: the panel has no buttons of its own.
    Card(panel, {0, 250}, {640, 330}, "screens.win.title", 1);
    // The names in this group are written out by hand and must match the "Win/..." paths that
    // WinPanelController::Awake looks up. Positions count from the group: the score at 30 stands
    // at 245 on the panel, inside the card's 85 to 415.
    kit::Kit win = panel.Into(panel.Group("Win", {0, 215}));
    win.Label("Label-LevelInfo", {0, 110}, {.key = "screens.win.level", .params = {{"level", "1"}}, .size = 40, .color = PLUM, .depth = 6,
                                           .bold = true});
    // The boss line takes the same place as the level line. WinPanelController::ShowPanel switches
    // one on and the other off.
    win.Label("Label-BossLevelInfo", {0, 110}, {.key = "screens.win.boss", .size = 40, .color = Color::FromBytes(200, 38, 46), .depth = 6,
                                               .bold = true});
    win.Label("Label-Score", {0, 30}, {.text = "0", .size = 84, .color = Color::FromBytes(255, 122, 40), .depth = 6,
                                       .effect = engine::ETextEffect::Outline, .effectColor = PLUM, .effectDistance = 5});
    // The strip can be set at once, even before its Awake, because UpdateSlider finds its parts
    // itself.
    SliderExpContro& strip = BuildStrip(win, "Progress-Exp", {0, -70}, 460, 6);
    strip.UpdateSlider(1.0f); // a won level is a whole bar
    panel.Object().AddComponent<WinPanelController>().fireworkPaticle = &StarBurst(ui, "Effect-WinFireworks", {0, 435});
    // This panel drops in from above, while the other two rise from below.
    kit::Slide(panel.Object(), {0, OFF_SCREEN}, {0, 0}, {.duration = 0.35f, .method = engine::EEaseMethod::BounceOut});
}

} // namespace

// The panels get rising depths in the order they are built: 35, 40 and 41.
void BuildResultScreens(kit::Kit& ui) {
    BuildWinPanel(ui);
    BuildDiePanel(ui);
    BuildLosePanel(ui);
}

} // namespace game::screens
