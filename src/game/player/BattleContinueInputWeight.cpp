/*
 * Keeps the object's box collider off from Awake until EnableInput switches it on, and loads scene
 * 1 on a press. Without a collider both switches do nothing.
 */
#include "game/player/BattleContinueInputWeight.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"

namespace game {

void BattleContinueInputWeight::Awake() {
    boxCollider = GetGameObject().GetComponent<engine::BoxCollider2D>();
    if (boxCollider) boxCollider->SetEnabled(false);
}

void BattleContinueInputWeight::EnableInput() {
    if (boxCollider) boxCollider->SetEnabled(true);
}

void BattleContinueInputWeight::OnMouseDown() { engine::SceneManager::LoadScene(1); }

// Lets EnableInput be called by name; the map is built once, on first use.
const engine::MessageMap& BattleContinueInputWeight::Messages() const {
    static const engine::MessageMap map = engine::MessageMap::Of({
        {"EnableInput", engine::Op(&BattleContinueInputWeight::EnableInput)},
    });
    return map;
}

} // namespace game
