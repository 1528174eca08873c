/*
 * Switches one theme cell between a dimmed look under its lock and full colour. Awake has to run
 * first, since both switches work through the handles it fills and skip a part whose handle is
 * empty.
 */
#include "game/presentation/BackThemItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UISprite.h"

namespace game {

using namespace engine;

void BackThemItem::Awake() {
    if (Transform* t = GetTransform().Find("Sprite-Back")) backSprite = t->GetGameObject().GetComponent<UISprite>();
    if (Transform* t = GetTransform().Find("Sprite-Clock")) clockSprite = t->GetGameObject().GetComponent<UIWidget>();
}

namespace {
// The picture and whatever is drawn on it (the theme's floor) take the same tint.
void Tint(UISprite* back, Color c) {
    if (!back) return;
    // The tint is assigned, not multiplied, so locking a cell twice leaves it at the same half
    // grey.
    for (UISprite* s : back->GetGameObject().GetComponentsInChildren<UISprite>(true)) s->color = c;
}
} // namespace

void BackThemItem::Lock() {
    if (UIWidget* clock = clockSprite.Get()) clock->GetGameObject().SetActive(true);
    Tint(backSprite.Get(), Color{0.5f, 0.5f, 0.5f, 1.0f});
    isLocked = true;
}

void BackThemItem::UnLock() {
    if (UIWidget* clock = clockSprite.Get()) clock->GetGameObject().SetActive(false);
    Tint(backSprite.Get(), Color{});
    isLocked = false;
}

} // namespace game
