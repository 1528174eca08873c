#pragma once
// The taps and timers that move the player from one scene to the next: the splash opens
// the title after a second, a tap on the title opens the game, a tap on the win screen
// opens the game again.

#include "engine/core/Behaviour.h"
#include "game/MessageNames.h"

namespace game {

/// On the splash scene: opens build index 1 one second after it starts.
class SpanshSceneContro : public engine::Cloneable<SpanshSceneContro, engine::Behaviour> {
public:
    /// Seconds the splash stays.
    static constexpr float SPLASH_SECONDS = 1.0f;
    void Start() override { Invoke(msg::CHANGE_SCENE, SPLASH_SECONDS); }
    /// Loads build index 1.
    void ChangeScene();
    const engine::MessageMap& Messages() const override;
};

/// The title's tap area: a press opens "main" and reports the start to analytics.
class StartInput : public engine::Cloneable<StartInput, engine::Behaviour> {
public:
    void OnMouseDown() override;
};

/// The win screen's tap area: a press opens "main".
class WinInput : public engine::Cloneable<WinInput, engine::Behaviour> {
public:
    void OnMouseDown() override;
};

} // namespace game
