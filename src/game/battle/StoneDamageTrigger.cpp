/*
 * Looks up the parent's stone once on waking, then passes trigger contacts to it through that
 * reference.
 */
#include "game/battle/StoneDamageTrigger.h"

#include "engine/core/GameObject.h"
#include "game/battle/Stone.h"

namespace game {

void StoneDamageTrigger::Awake() {
    if (engine::GameObject* parent = GetGameObject().Parent()) parentStone = parent->GetComponent<Stone>();
}

void StoneDamageTrigger::Update() { GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f}); }

void StoneDamageTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    Stone* stone = parentStone.Get();
    // Without a parent the reference stays null, and the contact is dropped.
    if (stone && stone->willMoveTo) stone->OnTriggerEnterReceive(other);
}

} // namespace game
