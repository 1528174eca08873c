#pragma once
// The few behaviours the sandbox needs beyond the engine's own components.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/image/Texture.h"

namespace engine {
class UILocalize;
class UIProgressBar;
class UISprite;
} // namespace engine

namespace game {

/// Runs a fill from empty to full again and again: a filled sprite's fill amount or a
/// progress bar's value, with the percentage handed to a localised label.
class SandboxFillCycle : public engine::Cloneable<SandboxFillCycle, engine::Behaviour> {
public:
    engine::Ref<engine::UISprite> fill;     ///< a filled sprite to drive (may be empty)
    engine::Ref<engine::UIProgressBar> bar; ///< a bar to drive (may be empty)
    engine::Ref<engine::UILocalize> text;   ///< gets the percentage as its parameter "percent" (may be empty)
    float period = 3.0f;                    ///< seconds from empty to full
    float phase = 0.0f;                     ///< 0..1 where the cycle starts

    /// Advances the fill on real time, so the bench keeps moving at a time scale of 0.
    void Update() override;

private:
    float elapsed_ = 0.0f;
};

/// A stone of the sandbox: a press on its collider kicks it upwards.
class SandboxStone : public engine::Cloneable<SandboxStone, engine::Behaviour> {
public:
    /// Throws the stone up with a little sideways spin of the generator.
    void Kick();
    /// The press reached this stone's collider through the router.
    void OnMouseDown() override { Kick(); }
    /// Number of kicks so far.
    int Kicks() const { return kicks_; }

private:
    int kicks_ = 0;
};

/// A colour wheel picture (hue round the rim, white at the centre, soft edge), `size`
/// pixels square: the sandbox's generated texture.
engine::TexturePtr MakeColorWheel(int size);

} // namespace game
