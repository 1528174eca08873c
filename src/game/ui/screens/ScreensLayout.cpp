#include "game/ui/screens/ScreensLayout.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UIProgressBar.h"
#include "game/ui/screens/LevelCellContro.h"
#include "game/ui/screens/SliderExpContro.h"

namespace game::screens {

using engine::Color;
using engine::Vec2;

kit::LabelDef Title(const std::string& key, float size) {
    return {.key = key, .size = size, .depth = 6, .effect = engine::ETextEffect::Outline, .effectColor = PLUM,
            .effectDistance = size > 40 ? 5.0f : 3.0f};
}

kit::LabelDef CardText(const std::string& key, float size) { return {.key = key, .size = size, .color = PLUM, .depth = 6}; }

kit::ButtonDef GreenButton(const std::string& key, Vec2 size, int depth) {
    return {.art = "ui_button_green", .size = size, .depth = depth, .slice = ROUND,
            .caption = {.key = key, .size = 38, .effect = engine::ETextEffect::Outline, .effectColor = GREEN_DARK, .effectDistance = 3,
                        .overflow = engine::ELabelOverflow::ShrinkContent, .box = {size.x - 60, size.y - 30}}};
}

kit::ButtonDef BlueButton(const std::string& key, Vec2 size, int depth) {
    return {.art = "ui_button_blue", .size = size, .depth = depth, .slice = ROUND,
            .caption = {.key = key, .size = 34, .effect = engine::ETextEffect::Outline, .effectColor = BLUE_DARK, .effectDistance = 3,
                        .overflow = engine::ELabelOverflow::ShrinkContent, .box = {size.x - 50, size.y - 28}}};
}

kit::ButtonDef IconButton(const std::string& art, float size, int depth) {
    return {.art = art, .size = {size, size}, .depth = depth};
}

void Backdrop(kit::Kit& panel, int depth) {
    panel.Sprite("Sprite-Dim", {0, 0}, "ui_white", {.size = COVER, .depth = depth, .color = DIM, .blocksInput = true});
}

void Card(kit::Kit& panel, Vec2 at, Vec2 size, const std::string& titleKey, int depth) {
    panel.Sprite("Sprite-Card", at, "ui_panel", {.size = size, .depth = depth, .slice = CARD});
    const Vec2 top{at.x, at.y + size.y * 0.5f};
    panel.Sprite("Sprite-Ribbon", top, "screens_ribbon", {.size = {480, 110}, .depth = depth + 2, .slice = RIBBON});
    kit::LabelDef title = Title(titleKey, 46);
    title.depth = depth + 3;
    title.overflow = engine::ELabelOverflow::ShrinkContent;
    title.box = {330, 56};
    panel.Label("Label-Title", {top.x, top.y + 14}, title);
}

SliderExpContro& BuildStrip(kit::Kit& parent, const std::string& name, Vec2 at, float width, int depth) {
    engine::UIProgressBar& bar = parent.Bar(name, at, {.track = "ui_bar_track", .fill = "ui_bar_fill", .size = {width, 34},
                                                       .depth = depth, .slice = {17, 15}, .value = 0.0f});
    kit::Kit strip = parent.Into(bar);
    strip.Label(SliderExpContro::PERCENT_LABEL_PATH, {0, 1},
                {.text = "0%", .size = 24, .depth = depth + 3, .effect = engine::ETextEffect::Outline, .effectColor = PLUM,
                 .effectDistance = 2});
    // Four cells spread over the bar, the boss mark at its right end.
    const float step = width / 5.0f;
    for (int i = 0; i < 4; ++i) {
        const float x = -width * 0.5f + step * static_cast<float>(i + 1) - step * 0.5f;
        engine::UISprite& cell = strip.Sprite("Cell" + std::to_string(i), {x, -44}, LevelCellContro::willPlayImagePath,
                                              {.size = {45, 45}, .depth = depth + 4});
        strip.Into(cell).Label(LevelCellContro::LEVEL_LABEL_PATH, {0, 1},
                               {.text = std::to_string(i + 1), .size = 40, .color = PLUM, .depth = depth + 5, .bold = true,
                                .overflow = engine::ELabelOverflow::ShrinkContent, .box = {38, 24}});
        cell.GetGameObject().AddComponent<LevelCellContro>();
    }
    strip.Sprite(SliderExpContro::BOSS_SPRITE_PATH, {width * 0.5f - step * 0.5f, -44}, "screens_boss",
                 {.size = {58, 58}, .depth = depth + 4});
    return bar.GetGameObject().AddComponent<SliderExpContro>();
}

} // namespace game::screens
