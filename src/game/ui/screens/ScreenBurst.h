#pragma once
// A burst of sprites drawn over the screens: coins flying to the coin counter, stars
// bursting from a title. Each piece is a child sprite with a position and an alpha tween;
// ShowEffect replays every piece from its start. (World particles would be hidden under
// the panels' backdrops.)

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine { class UITweener; }

namespace game {

class ScreenBurst : public engine::Cloneable<ScreenBurst, engine::Behaviour> {
public:
    /// Plays the burst from the start (again, when it is still running).
    void ShowEffect();
    /// How many times it was shown (tests).
    int ShownCount() const { return shown_; }

    void Awake() override;
    const engine::MessageMap& Messages() const override;

private:
    std::vector<engine::UITweener*> tweens_;
    int shown_ = 0;
};

} // namespace game
