#pragma once
// The "drag to play" prompt the battle slides in while it waits for the player.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine { class TweenPosition; }

namespace game {

class MainRunPanelUIController : public engine::Cloneable<MainRunPanelUIController, engine::Behaviour> {
public:
    void MoveIn();
    void MoveOut();

    void Awake() override;

private:
    engine::Ref<engine::TweenPosition> moveTween;
};

} // namespace game
