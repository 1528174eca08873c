#include "game/platform/SimAdOverlay.h"

#include <algorithm>

namespace game {

void SimAdOverlay::Submit(engine::DrawList& list) {
    list.Add(engine::DrawItem{
        .space = engine::EDrawSpace::Screen,
        .order = SORT_ORDER,
        .kind = engine::EDrawKind::Rect,
        .center = {375.0f, 667.0f},
        .size = {750.0f, 1334.0f},
        .color = engine::Color::FromBytes(8, 10, 16, 235),
    });
    const float left = totalSeconds > 0.0f ? std::clamp(remainingSeconds / totalSeconds, 0.0f, 1.0f) : 0.0f;
    list.Add(engine::DrawItem{
        .space = engine::EDrawSpace::Screen,
        .order = SORT_ORDER + 1,
        .kind = engine::EDrawKind::Sprite,
        .sprite = engine::InternSprite(RING_SPRITE),
        .center = {375.0f, 667.0f},
        .size = {240.0f, 240.0f},
        .color = engine::Color::FromBytes(255, 214, 90),
        .fill = engine::EFillMethod::Radial360,
        .fillAmount = left,
    });
    // Text label ("Advertisement — 3") goes here once the text module lands.
}

} // namespace game
