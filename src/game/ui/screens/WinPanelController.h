#pragma once
// The win panel: score, level number (or the boss level line) and the level progress strip.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine { class GameObject; class TweenPosition; class UILabel; class UILocalize; }

namespace game {

class ScreenBurst;
class SliderExpContro;

class WinPanelController : public engine::Cloneable<WinPanelController, engine::Behaviour> {
public:
    static constexpr const char* LEVEL_INFO_PATH = "Win/Label-LevelInfo";
    static constexpr const char* BOSS_LEVEL_INFO_PATH = "Win/Label-BossLevelInfo";
    static constexpr const char* SCORE_PATH = "Win/Label-Score";
    static constexpr const char* EXP_PATH = "Win/Progress-Exp";

    engine::Ref<ScreenBurst> fireworkPaticle; ///< played when the panel opens

    void ShowPanel(int score, int revivalTime);
    void UpdatePanel(int currentLevel);
    void HidenPanel();

    void Awake() override;

private:

    engine::Ref<engine::GameObject> lvInfoLabel, bossLvInfoLabel;
    engine::Ref<engine::UILabel> scoreLabel;
    engine::Ref<engine::UILocalize> lvInfoParams;
    engine::Ref<engine::TweenPosition> moveTween;
    engine::Ref<SliderExpContro> expContro;
};

} // namespace game
