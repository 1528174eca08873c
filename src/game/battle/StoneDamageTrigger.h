#pragma once
// The trigger child of a stone: while the stone slides in with its main collider off, this
// is what bullets and the car touch.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactListener2D.h"

namespace game {

class Stone;

class StoneDamageTrigger : public engine::Cloneable<StoneDamageTrigger, engine::Behaviour>,
                           public engine::ContactListener2D {
public:
    engine::Ref<Stone> parentStone;

    void Awake() override;
    /// Keeps the child centred on the stone.
    void Update() override;
    /// Forwarded to the stone only while it slides; afterwards the main collider handles it.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace game
