#pragma once
// One numbered cell of the level progress strip: a level already played, the one being
// played (drawn larger) or one still to come.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Math.h"

namespace engine { class UILabel; class UISprite; }

namespace game {

enum class ELevelCellState { HadPlay = 0, Playing = 1, WillPlay = 2 };

class LevelCellContro : public engine::Cloneable<LevelCellContro, engine::Behaviour> {
public:
    static constexpr const char* playingImagePath = "main_b_link03";
    static constexpr const char* hadPlayImagePath = "main_b_link02";
    static constexpr const char* willPlayImagePath = "main_b_link01";
    static constexpr float sizeMinWidth = 45.0f;
    static constexpr float sizeMaxWidth = 60.0f;
    static constexpr engine::Vec2 minSize{38.0f, 24.0f};
    static constexpr engine::Vec2 maxSize{76.0f, 48.0f};
    static constexpr const char* LEVEL_LABEL_PATH = "Label-Level";

    ELevelCellState CellState() const { return cellState; }
    /// Stores the state and gives the cell its look.
    void SetCellState(ELevelCellState state);
    void SetToHadPlay();
    void SetToPlaying();
    void SetToWillPlay();
    void SetLevelIndex(int levelIndex);

    void Awake() override;

private:
    void SetSmall();
    void SetLarge();

    ELevelCellState cellState = ELevelCellState::WillPlay;
    engine::Ref<engine::UISprite> cellSprite;
    engine::Ref<engine::UILabel> cellLevelLabel;
};

} // namespace game
