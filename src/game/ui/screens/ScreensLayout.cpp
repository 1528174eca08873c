/*
 * Builds the looks and compound parts that the screen builders share. The small functions return
 * definitions of captions and buttons, which a caller may still adjust before handing them to the
 * kit. The larger ones create objects at once under the given kit: a backdrop, a titled card, the
 * level strip and two bursts. Positions are centres with y growing upward, and depths are offsets
 * from the depth the caller passes, so a part keeps its inner layering wherever it is placed.
 */
#include "game/ui/screens/ScreensLayout.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UIProgressBar.h"
#include <cmath>

#include "engine/ui/TweenAlpha.h"
#include "game/ui/screens/LevelCellContro.h"
#include "game/ui/screens/ScreenBurst.h"
#include "game/ui/screens/SliderExpContro.h"

namespace game::screens {

using engine::Color;
using engine::Vec2;

std::string LastName(const char* path) {
    const std::string p = path;
    // For "UI Root/Panel-Coin" the slash is at 7 and the name starts at 8. With no slash rfind
    // gives npos, npos + 1 wraps to 0 and the whole string is returned.
    return p.substr(p.rfind('/') + 1);
}

// The comparison is strict: a size of 46 gets an outline of 5, a size of exactly 40 gets 3.
kit::LabelDef Title(const std::string& key, float size) {
    return {.key = key, .size = size, .depth = 6, .effect = engine::ETextEffect::Outline, .effectColor = PLUM,
            .effectDistance = size > 40 ? 5.0f : 3.0f};
}

kit::LabelDef CardText(const std::string& key, float size) { return {.key = key, .size = size, .color = PLUM, .depth = 6}; }

// The caption box is 60 narrower and 30 lower than the button, so {420, 116} leaves {360, 86} and
// a long translation shrinks into it. The size must stay above 60 by 30, or no room is left for
// the text.
kit::ButtonDef GreenButton(const std::string& key, Vec2 size, int depth) {
    return {.art = "ui_button_green", .size = size, .depth = depth, .slice = ROUND,
            .caption = {.key = key, .size = 38, .effect = engine::ETextEffect::Outline, .effectColor = GREEN_DARK, .effectDistance = 3,
                        .overflow = engine::ELabelOverflow::ShrinkContent, .box = {size.x - 60, size.y - 30}}};
}

// Works like GreenButton with slightly tighter margins: {320, 96} leaves a caption box of {270,
// 68}.
kit::ButtonDef BlueButton(const std::string& key, Vec2 size, int depth) {
    return {.art = "ui_button_blue", .size = size, .depth = depth, .slice = ROUND,
            .caption = {.key = key, .size = 34, .effect = engine::ETextEffect::Outline, .effectColor = BLUE_DARK, .effectDistance = 3,
                        .overflow = engine::ELabelOverflow::ShrinkContent, .box = {size.x - 50, size.y - 28}}};
}

kit::ButtonDef IconButton(const std::string& art, float size, int depth) {
    return {.art = art, .size = {size, size}, .depth = depth};
}

void Backdrop(kit::Kit& panel, int depth) {
    panel.Sprite("Sprite-Dim", {0, 0}, "ui_white", {.size = COVER, .depth = depth, .color = DIM, .blocksInput = true, .coversWindow = true});
}

void Card(kit::Kit& panel, Vec2 at, Vec2 size, const std::string& titleKey, int depth) {
    panel.Sprite("Sprite-Card", at, "ui_panel", {.size = size, .depth = depth, .slice = CARD});
    // The ribbon is centred on the card's top edge: a card 800 high at {0, 0} puts it at y = 400,
    // and the title sits 14 above that.
    const Vec2 top{at.x, at.y + size.y * 0.5f};
    panel.Sprite("Sprite-Ribbon", top, "screens_ribbon", {.size = {480, 110}, .depth = depth + 2, .slice = RIBBON});
    kit::LabelDef title = Title(titleKey, 46);
    // Replaces the fixed depth from Title, so the text stays one above the ribbon whatever depth
    // the card has; with depth 1 the card is at 1, the ribbon at 3 and the title at 4.
    title.depth = depth + 3;
    title.overflow = engine::ELabelOverflow::ShrinkContent;
    title.box = {330, 56};
    panel.Label("Label-Title", {top.x, top.y + 14}, title);
}

SliderExpContro& BuildStrip(kit::Kit& parent, const std::string& name, Vec2 at, float width, int depth) {
    engine::UIProgressBar& bar = parent.Bar(name, at, {.track = "ui_bar_track", .fill = "ui_bar_fill", .size = {width, 34},
                                                       .depth = depth, .slice = {17, 15}, .value = 0.0f});
    // The label, cells and boss become children of the bar, so the strip moves as one and their
    // positions count from the bar's centre.
    kit::Kit strip = parent.Into(bar);
    strip.Label(SliderExpContro::PERCENT_LABEL_PATH, {0, 1},
                {.text = "0%", .size = 24, .depth = depth + 3, .effect = engine::ETextEffect::Outline, .effectColor = PLUM,
                 .effectDistance = 2});
    // Four cells spread over the bar, the boss mark at its right end.
    const float step = width / 5.0f;
    for (int i = 0; i < 4; ++i) {
        // The width is cut into five slots and each mark sits in the middle of its own. For a
        // width of 400 the step is 80, the cells land at -160, -80, 0 and 80, and the boss takes
        // the fifth slot at 160.
        const float x = -width * 0.5f + step * static_cast<float>(i + 1) - step * 0.5f;
        // Object names count from 0 while the caption counts from 1, so "Cell0" shows "1".
        engine::UISprite& cell = strip.Sprite("Cell" + std::to_string(i), {x, -44}, LevelCellContro::willPlayImagePath,
                                              {.size = {45, 45}, .depth = depth + 4});
        strip.Into(cell).Label(LevelCellContro::LEVEL_LABEL_PATH, {0, 1},
                               {.text = std::to_string(i + 1), .size = 40, .color = PLUM, .depth = depth + 5, .bold = true,
                                .overflow = engine::ELabelOverflow::ShrinkContent, .box = {38, 24}});
        cell.GetGameObject().AddComponent<LevelCellContro>();
    }
    strip.Sprite(SliderExpContro::BOSS_SPRITE_PATH, {width * 0.5f - step * 0.5f, -44}, "screens_boss",
                 {.size = {58, 58}, .depth = depth + 4});
    // Added last, when the label, the cells and the boss already exist under the bar.
    return bar.GetGameObject().AddComponent<SliderExpContro>();
}

namespace {
// Where the coin counter sits: the coins fly there.
constexpr Vec2 COUNTER_AT{-80, 612};
// Draws the bursts over the welcome-back panel at 50, the pause screen at 60 and the language
// dialog at 70.
constexpr int BURST_DEPTH = 90;

// A piece of a burst: visible from the start of its flight, fading over its last part.
void Piece(kit::Kit& burst, int i, const char* art, Vec2 size, Color tint, Vec2 from, Vec2 to, const kit::TweenDef& flight) {
    engine::UISprite& s = burst.Sprite("Piece" + std::to_string(i), from, art, {.size = size, .depth = 1, .color = tint});
    // Slide takes offsets from the piece's own place, not positions, so the flight runs from {0,
    // 0} to the difference and ends at `to`.
    kit::Slide(s.GetGameObject(), {0, 0}, to - from, flight);
    // The fade waits 65% of the flight and takes the last 35%. A flight of 0.8 s with no delay
    // fades from 0.52 s to 0.8 s, so the piece vanishes just as it arrives.
    kit::Fade(s.GetGameObject(), 1.0f, 0.0f, {.duration = flight.duration * 0.35f, .delay = flight.delay + flight.duration * 0.65f})
        .SetFactor(1.0f); // unseen until shown
}
} // namespace

ScreenBurst& CoinBurst(kit::Kit& ui, const std::string& name, Vec2 from) {
    // The panel sits at the parent's origin, so `from` and COUNTER_AT can be used in the parent's
    // coordinates unchanged.
    kit::Kit burst = ui.Panel(name, {0, 0}, {.depth = BURST_DEPTH});
    for (int i = 0; i < 9; ++i) {
        // A fixed fan, not random draws: the game's seeded sequence stays the game's.
        const float spread = static_cast<float>(i - 4);
        // The spread runs from -4 to 4, so the coins start in a flat arch: the middle one at
        // `from`, the outer ones 104 to the side and 32 lower.
        const Vec2 start{from.x + spread * 26.0f, from.y + std::fabs(spread) * -8.0f};
        // Coins leave from left to right, 0.04 s apart. The last one starts at 0.32 s and flies
        // 0.61 s, so the burst is over after 0.93 s.
        Piece(burst, i, "screens_coin", {48, 48}, WHITE, start, COUNTER_AT,
              {.duration = 0.55f + 0.03f * static_cast<float>(i % 3), .method = engine::EEaseMethod::EaseIn,
               .delay = 0.04f * static_cast<float>(i)});
    }
    // The burst component replays the pieces' tweens, so it goes on after they have been made.
    return burst.Object().AddComponent<ScreenBurst>();
}

ScreenBurst& StarBurst(kit::Kit& ui, const std::string& name, Vec2 at) {
    static constexpr Color COLOURS[] = {Color::FromBytes(255, 201, 40), Color::FromBytes(255, 90, 95), Color::FromBytes(62, 193, 211),
                                        Color::FromBytes(142, 108, 255), Color::FromBytes(90, 212, 90), Color::FromBytes(255, 122, 198)};
    kit::Kit burst = ui.Panel(name, {0, 0}, {.depth = BURST_DEPTH});
    for (int i = 0; i < 14; ++i) {
        // Fourteen even steps round the circle, turned by 0.2 radians so that the first sparkle
        // does not fly level.
        const float angle = 6.2831853f * static_cast<float>(i) / 14.0f + 0.2f;
        const float reach = 250.0f + 60.0f * static_cast<float>(i % 3);
        // The factor 0.7 flattens the circle into an ellipse: a reach of 370 is at most 259 up or
        // down.
        const Vec2 to{at.x + std::cos(angle) * reach, at.y + std::sin(angle) * reach * 0.7f};
        const float side = 30.0f + 8.0f * static_cast<float>(i % 4);
        // The 6 is the number of entries in COLOURS and must change with it. Reach, size, colour
        // and delay repeat after 3, 4, 6 and 5 pieces, so neighbours differ.
        Piece(burst, i, "screens_sparkle", {side, side}, COLOURS[i % 6], at, to,
              {.duration = 0.8f, .method = engine::EEaseMethod::EaseOut, .delay = 0.03f * static_cast<float>(i % 5)});
    }
    return burst.Object().AddComponent<ScreenBurst>();
}

} // namespace game::screens
