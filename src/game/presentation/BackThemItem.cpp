#include "game/presentation/BackThemItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UISprite.h"

namespace game {

using namespace engine;

void BackThemItem::Awake() {
    if (Transform* t = GetTransform().Find("Sprite-Back")) backSprite = t->GetGameObject().GetComponent<UISprite>();
    if (Transform* t = GetTransform().Find("Sprite-Clock")) clockSprite = t->GetGameObject().GetComponent<UIWidget>();
}

void BackThemItem::Lock() {
    if (UIWidget* clock = clockSprite.Get()) clock->GetGameObject().SetActive(true);
    if (UISprite* back = backSprite.Get()) back->color = Color{0.5f, 0.5f, 0.5f, 1.0f};
    isLocked = true;
}

void BackThemItem::UnLock() {
    if (UIWidget* clock = clockSprite.Get()) clock->GetGameObject().SetActive(false);
    if (UISprite* back = backSprite.Get()) back->color = Color{};
    isLocked = false;
}

} // namespace game
