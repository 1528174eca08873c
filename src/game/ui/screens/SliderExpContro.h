#pragma once
// The level progress strip of the battle header and the result screens: a bar with its
// percentage, four numbered level cells and the boss mark of every fifth level. It shows
// only what its callers hand it and reads no saved state.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine { class UILabel; class UIProgressBar; class UISprite; }

namespace game {

class LevelCellContro;

class SliderExpContro : public engine::Cloneable<SliderExpContro, engine::Behaviour> {
public:
    static constexpr const char* PERCENT_LABEL_PATH = "Label-PercentValue";
    static constexpr const char* BOSS_SPRITE_PATH = "Sprite-Boss";

    /// The bar's value and the percentage ("0%" at exactly 0, else the whole percent).
    void UpdateSlider(float value);
    /// Numbers and states the four cells for level `currentIndex` (see the .cpp).
    void SetLevelCellData(int currentIndex);
    void HidenAllElemes();
    void ShowAllElemes();

    void Awake() override;
    /// The cells in hierarchy order (tests, the header).
    const std::vector<LevelCellContro*>& Cells();

private:
    void FindParts();
    void ShowElemes(bool on);

    engine::Ref<engine::UIProgressBar> sliderExp;
    engine::Ref<engine::UILabel> percentlabel;
    engine::Ref<engine::UISprite> bossSprite;
    std::vector<LevelCellContro*> levelCellContros;
    bool found_ = false;
};

} // namespace game
