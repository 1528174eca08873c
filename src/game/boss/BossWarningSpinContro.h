#pragma once
// The warning shown for 1.5 seconds of game time when a boss or hidden-stone level
// begins; a pause holds it on screen.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

class BossWarningSpinContro : public engine::Cloneable<BossWarningSpinContro, engine::Behaviour> {
public:
    static constexpr float SHOW_SECONDS = 1.5f;

    void Start() override;

    void ShowWarningAnim();
    /// True while the warning is on screen.
    bool IsShown() const;

private:
    engine::Routine HideLater();
    void SetShown(bool shown);
    engine::RoutineId running_ = 0;
};

} // namespace game
