#pragma once
// Drains the revival panel's countdown ring: full at the start, empty after fillTime.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine { class UISprite; }

namespace game {

class FillContro : public engine::Cloneable<FillContro, engine::Behaviour> {
public:
    float fillTime = 5.0f;         ///< seconds for a full drain
    float fillFrameCounter = 0.0f; ///< seconds drained so far
    bool showFillAnim = false;     ///< true while draining

    /// Starts a drain from full.
    void ShowFillAnimation();
    /// Back to full and not draining.
    void ReserFillParms();
    /// The fill amount shown now (1 when there is no ring sprite).
    float FillAmount() const;

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::UISprite> fillSprite;
};

} // namespace game
