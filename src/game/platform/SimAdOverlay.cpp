/*
 * Draws the simulated advertisement as a dimmed screen with a ring that empties, the seconds left,
 * a title and, for a rewarded one, a reward line. The constructor fixes the text styles, Awake
 * makes sure there is a panel to draw in, and Build refreshes the texts and emits the items. The
 * countdown is only read here, from remainingSeconds and totalSeconds.
 */
#include "game/platform/SimAdOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIPanel.h"

namespace game {
namespace {

// Far larger than any window's visible design area, so the dimming covers tall screens too.
constexpr float COVER = 4000.0f;

void AddText(engine::DrawList& list, const engine::DrawItem& base, engine::TextBlock& block, engine::Vec2 center) {
    const engine::Texture* picture = block.Picture();
    if (!picture) return; // no font: the ring alone still counts down
    engine::DrawItem item = base;
    item.kind = engine::EDrawKind::Texture;
    item.texture = picture;
    item.center = center;
    // Scaling the whole size keeps the proportions: a picture twice as wide as MAX_TEXT_WIDTH is
    // drawn at half its width and half its height.
    item.size = block.DesignSize();
    // A word too long to wrap is drawn smaller rather than past the screen's edges.
    if (item.size.x > SimAdOverlay::MAX_TEXT_WIDTH) item.size = item.size * (SimAdOverlay::MAX_TEXT_WIDTH / item.size.x);
    // Dimming uses the base order, the ring one more and texts two more, so the seconds stay
    // readable over the ring.
    item.order = base.order + 2;
    list.Add(item);
}

} // namespace

SimAdOverlay::SimAdOverlay() {
    width = height = COVER;
    raycastTarget = true;
    engine::TextStyle title;
    title.fontSize = 44.0f;
    title.bold = true;
    title.color = engine::Color::FromBytes(255, 255, 255);
    title.wrapWidth = MAX_TEXT_WIDTH;
    title_.SetStyle(title);
    // The other styles start as copies of the title's, so its colour and wrap width must be set
    // before this point.
    engine::TextStyle reward = title;
    reward.fontSize = 34.0f;
    reward.bold = false;
    reward_.SetStyle(reward);
    engine::TextStyle count = title;
    count.fontSize = 96.0f;
    count.color = engine::Color::FromBytes(255, 214, 90);
    seconds_.SetStyle(count);
}

std::vector<std::string> SimAdOverlay::Captions() const {
    // These are the texts set by the latest Build; the seconds are left out.
    std::vector<std::string> words{title_.Text()};
    if (rewarded) words.push_back(reward_.Text());
    return words;
}

void SimAdOverlay::Awake() {
    // A panel already on the object keeps its own depth.
    if (!GetGameObject().GetComponent<engine::UIPanel>()) GetGameObject().AddComponent<engine::UIPanel>().depth = PANEL_DEPTH;
}

void SimAdOverlay::Build(engine::DrawList& list, const engine::DrawItem& base) {
    const engine::Vec2 middle{375.0f, 667.0f}; // design screen centre, screen pixels
    engine::DrawItem dim = base;
    dim.kind = engine::EDrawKind::Rect;
    dim.center = middle;
    dim.size = {COVER, COVER};
    dim.color = engine::Color::FromBytes(8, 10, 16, 235);
    list.Add(dim);

    // The share of time left, held between 0 and 1: 2 of 5 seconds fills 0.4 of the ring. A total
    // of zero gives an empty ring and avoids the division.
    const float left = totalSeconds > 0.0f ? std::clamp(remainingSeconds / totalSeconds, 0.0f, 1.0f) : 0.0f;
    engine::DrawItem ring = base;
    ring.kind = engine::EDrawKind::Sprite;
    ring.sprite = engine::InternSprite(RING_SPRITE);
    ring.center = middle;
    ring.size = {240.0f, 240.0f};
    ring.color = engine::Color::FromBytes(255, 214, 90);
    ring.fill = engine::EFillMethod::Radial360;
    ring.fillAmount = left;
    ring.order = base.order + 1;
    list.Add(ring);

    title_.SetText(engine::Localization::Get("screens.simAd"));
    // Rounds up, so 2.1 seconds shows as 3 and 0 appears only when the time has run out; negative
    // values count as 0.
    seconds_.SetText(std::to_string(static_cast<int>(std::ceil(std::max(0.0f, remainingSeconds)))));
    AddText(list, base, seconds_, middle);
    AddText(list, base, title_, {middle.x, middle.y - 220.0f});
    if (rewarded) {
        reward_.SetText(engine::Localization::Get("platform.simAd.reward"));
        AddText(list, base, reward_, {middle.x, middle.y + 220.0f});
    }
}

} // namespace game
