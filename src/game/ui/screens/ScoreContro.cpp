/*
 * Writes the score into the label on its own object and pops the label's scale. UpdateScore sets
 * the text and starts the pop, and Update moves it on by one step per frame.
 */
#include "game/ui/screens/ScoreContro.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"

namespace game {

void ScoreContro::Awake() { scoreText = GetGameObject().GetComponent<engine::UILabel>(); }

void ScoreContro::Update() { ShowScoreScaleAnim(); }

void ScoreContro::UpdateScore(long scoreToSet) {
    if (engine::UILabel* label = scoreText.Get()) label->SetText(std::to_string(scoreToSet));
    ShowScaleAnim();
}

void ScoreContro::ShowScaleAnim() {
    if (currentAnimFrame >= 0) return; // a pop is running
    SetScale(1.0f + SCALE_FACTORY);
    currentAnimFrame = 4;
}

// The score's pop grows while it runs (the coin counter's shrinks): 1, 2, 3, 4 steps.
void ScoreContro::ShowScoreScaleAnim() {
    currentAnimFrame -= 1;
    // Counting down from 4, the values 3, 2 and 1 give scales of 1.115, 1.1725 and 1.23.
    if (currentAnimFrame >= 1) SetScale(1.0f + static_cast<float>(5 - currentAnimFrame) * SCALE_FACTORY);
}

void ScoreContro::SetScale(float scale) {
    engine::Transform& t = GetTransform();
    const engine::Vec3 s = t.LocalScale();
    // Only x and y are scaled; z keeps its value.
    t.SetLocalScale({scale, scale, s.z});
}

} // namespace game
