// The coin counter and the welcome-back panel.

#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "game/SceneContract.h"
#include "game/ui/screens/CoinPanelContro.h"
#include "game/ui/screens/OffLineCoinShowPanel.h"
#include "game/ui/screens/ScreenBurst.h"
#include "game/ui/screens/ScreenCalls.h"
#include "game/ui/screens/ScreensLayout.h"

namespace game::screens {
namespace {

using engine::Color;
using engine::Vec2;

CoinPanelContro& BuildCoinPanel(kit::Kit& ui) {
    // The counter sits at the top edge of any phone; sliding away moves it up past the edge.
    kit::Kit panel = ui.Panel(LastName(contract::COIN_PANEL_PATH), {0, 612},
                              {.depth = 45, .keepToEdge = true, .edge = engine::EAnchorSide::Top});
    panel.Sprite("Sprite-Back", {0, 0}, "ui_panel_dark", {.size = {230, 72}, .depth = 1, .slice = {34, 34}});
    // The "0" only holds the place until the counter's component writes an amount.
    panel.Label("Label-Coin", {22, 0}, {.text = "0", .size = 40, .color = GOLD, .depth = 3, .effect = engine::ETextEffect::Outline,
                                        .effectColor = PLUM, .effectDistance = 3});
    // CoinBurst aims at {-80, 612}, which is this coin's place: the panel's {0, 612} plus -82. If
    // the panel or the coin moves, COUNTER_AT must follow.
    panel.Sprite("Sprite-Coin", {-82, 0}, "screens_coin", {.size = {62, 62}, .depth = 2});
    CoinPanelContro& counter = panel.Object().AddComponent<CoinPanelContro>();
    // Forward slides the counter in from 180 above its place, backward slides it out; factor 1 is
    // the shown end.
    engine::TweenPosition& slide = kit::Slide(panel.Object(), {0, 180}, {0, 0}, {.duration = 0.25f});
    slide.SetFactor(1.0f); // on screen at start
    return counter;
}

OffLineCoinShowPanel& BuildOfflinePanel(kit::Kit& ui) {
    // Depth 50 lies over the coin counter at 45, so the backdrop dims the counter too, while the
    // coin burst at 90 flies above both.
    kit::Kit panel = ui.Panel(LastName(contract::OFFLINE_PANEL_PATH), {0, 0}, {.depth = 50});
    Backdrop(panel, 0);
    engine::UISprite& back = panel.Sprite("Sprite-OffLineCoinBg", {0, 0}, "ui_panel", {.size = {620, 760}, .depth = 1, .slice = CARD});
    // Everything below is placed from the card's centre; the ribbon at 380 is therefore on the top
    // edge of a card 760 high.
    kit::Kit card = panel.Into(back);
    card.Sprite("Sprite-Ribbon", {0, 380}, "screens_ribbon", {.size = {500, 110}, .depth = 3, .slice = RIBBON});
    kit::LabelDef title = Title("screens.offline.title", 46);
    title.overflow = engine::ELabelOverflow::ShrinkContent;
    title.box = {340, 56};
    card.Label("Label-Title", {0, 394}, title);
    kit::LabelDef away = CardText("screens.offline.earned", 32);
    // The width stays at 520 and a longer translation grows in height instead of shrinking.
    away.overflow = engine::ELabelOverflow::ResizeHeight;
    away.box = {520, 80};
    card.Label("Label-Away", {0, 262}, away);
    card.Sprite("Sprite-Pile", {0, 120}, "screens_coins_pile", {.size = {240, 170}, .depth = 3});
    card.Sprite("Sprite-Coin", {-120, 0}, "screens_coin", {.size = {70, 70}, .depth = 4});
    card.Label("Label-OffLineCoin", {30, 0}, {.text = "0", .size = 80, .color = GOLD, .depth = 4, .effect = engine::ETextEffect::Outline,
                                              .effectColor = PLUM, .effectDistance = 5});
    kit::ButtonDef twice = GreenButton("screens.offline.double", {420, 116}, 5);
    // Makes room for the ad icon. The icon covers x from -181 to -119, and a caption 300 wide
    // centred on 34 begins at -116, so they do not touch. The box from GreenButton, 360 wide,
    // would run under the icon.
    twice.captionAt = {34, 4};
    twice.caption.box = {300, 80};
    engine::UIButton& doubleBtn = card.Button("Button-Double", {0, -140}, twice);
    // A child of the button, so the icon wiggles along with it.
    card.Into(doubleBtn).Sprite("Sprite-Ad", {-150, 4}, "screens_ad", {.size = {62, 50}, .depth = 7});
    // This only attaches the animator; the wiggle waits until SetShake turns the bool on.
    AddShake(doubleBtn.GetGameObject());
    card.Button("Button-Collection", {0, -280}, BlueButton("screens.offline.collect", {320, 96}, 5));
    OffLineCoinShowPanel& offline = panel.Object().AddComponent<OffLineCoinShowPanel>();
    // The burst is built under the root, not under this panel, so the coins neither slide with the
    // panel nor disappear when it is hidden.
    offline.gainCoinParticle = &CoinBurst(ui, "Effect-OfflineCoins", {0, 0});
    // The backdrop slides along with the panel: it is 3400 high, so its top edge starts at 1700 -
    // 3200 = -1500.
    kit::Slide(panel.Object(), {0, -OFF_SCREEN}, {0, 0}, {.duration = 0.35f});
    return offline;
}

} // namespace

CoinScreens BuildCoinScreens(kit::Kit& ui) {
    OffLineCoinShowPanel& offline = BuildOfflinePanel(ui);
    CoinPanelContro& counter = BuildCoinPanel(ui);
    // Both pointers are non-null, since the builders return references.
    return {.counter = &counter, .offline = &offline};
}

} // namespace game::screens
