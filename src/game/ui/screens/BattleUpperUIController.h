/*
 * Declares a behaviour whose public methods are thin forwards to widgets found by the paths below,
 * relative to its own object. Its pause handling also needs the pause panel, which is not looked
 * up here but set from outside.
 */
#pragma once
// The battle header: score, the level progress strip and the pause button.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine { class TweenPosition; class UIButton; }

namespace game {

class BattleManager;
class PausePanelContro;
class ScoreContro;
class SliderExpContro;

class BattleUpperUIController : public engine::Cloneable<BattleUpperUIController, engine::Behaviour> {
public:
    static constexpr const char* SCORE_PATH = "Label-Score";
    static constexpr const char* EXP_PATH = "Progress-Exp";
    static constexpr const char* PAUSE_PATH = "Button-Pause";

    engine::Ref<PausePanelContro> pausePanelContro; ///< assigned by the builder

    void ShowPanel();
    void HidenUpperUI();
    void UpdateScore(int score);
    void UpdateExpSlider(float value);
    void SetLvIndex(int currentLv);
    void PauseClick();

    void Awake() override;
    void Start() override;

private:
    // Filled in Awake, apart from battleManager, which Start sets and PauseClick looks up again
    // while it is empty.
    engine::Ref<engine::TweenPosition> moveTween;
    engine::Ref<ScoreContro> scoreContro;
    engine::Ref<SliderExpContro> expContro;
    engine::Ref<engine::UIButton> pauseBtn;
    engine::Ref<BattleManager> battleManager;
};

} // namespace game
