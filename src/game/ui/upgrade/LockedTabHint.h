#pragma once
// The short note over the upgrade tabs that says what opens a locked tab. A locked tab
// takes its tap (so the tap cannot reach the field and start a level) and shows this note
// for a moment instead of doing nothing the player can see.

#include "engine/core/Behaviour.h"

namespace game {

class LockedTabHint : public engine::Cloneable<LockedTabHint, engine::Behaviour> {
public:
    /// Seconds the note stays up after the last tap.
    static constexpr float SHOW_SECONDS = 2.0f;

    /// Shows the localised term `key` and starts the clock again.
    void Show(const char* key);
    /// Takes the note down.
    void Hide();

    /// Counts the note down while it is up.
    void Update() override;

private:
    float left_ = 0.0f;
};

} // namespace game
