#pragma once
// The battle header's score label, which pops on every change.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine { class UILabel; }

namespace game {

class ScoreContro : public engine::Cloneable<ScoreContro, engine::Behaviour> {
public:
    static constexpr float SCALE_FACTORY = 0.0575f;
    int currentAnimFrame = 0; ///< countdown of the pop (negative when idle)

    void UpdateScore(long scoreToSet);
    void ShowScaleAnim();
    void ShowScoreScaleAnim();

    void Awake() override;
    void Update() override;

private:
    void SetScale(float scale);
    engine::Ref<engine::UILabel> scoreText;
};

} // namespace game
