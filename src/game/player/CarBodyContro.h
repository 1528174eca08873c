#pragma once
// The cannon's recoil: each shoot-animation event pushes the body down and, at the bottom
// of the push, sends the "EmitingBullets" message that fires one volley.
//
// It sits on the car object, where the animator sends its events, and moves the car's body
// part (`body`), so the wheels stay on the ground while the body kicks back.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine { class GameObject; }

namespace game {

class CarBodyContro : public engine::Cloneable<CarBodyContro, engine::Behaviour> {
public:
    static constexpr float pingPongOffset = -0.2f;

    engine::Ref<engine::GameObject> body;
    float initPosY = 0.0f;
    float duration = 0.0f;
    /// Recoils started so far (tests read it).
    int recoils = 0;

    void PlayFireAnimation(float durationTime);
    void PlayBack();

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
    const engine::MessageMap& Messages() const override;
};

} // namespace game
