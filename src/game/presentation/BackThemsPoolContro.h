#pragma once
// The theme collection: swipe through the themes (or step with the arrows or the keys); an
// unlocked one can be chosen, a locked one waits for the levels that unlock it, and the
// theme in use says so.

#include <vector>

#include "engine/core/Ref.h"
#include "game/presentation/CollectionPanel.h"

namespace engine {
class UILabel;
} // namespace engine

namespace game {

class BackThemItem;

class BackThemsPoolContro : public engine::Cloneable<BackThemsPoolContro, CollectionPanel> {
public:
    static constexpr int backThemNumber = 11;
    /// Design pixels between two themes.
    static constexpr float CELL_PITCH = 400.0f;
    static constexpr const char* SCROLL_VIEW_PATH = "Sprite-ThemsBg/Scroll View";
    static constexpr const char* NUMBER_PATH = "Container-Upper/Sprite/Label-Number";

    engine::Ref<engine::UILabel> themNumberLabel;
    /// One cell per theme, in order.
    std::vector<engine::Ref<BackThemItem>> backThemItems;
    std::vector<float> themCellPosXArray;

    void QuitBtnClick() { HidenPanel(); }
    /// Locks and unlocks the cells from the saved state; the unlocked count.
    void FlushThems();
    /// OK only for an unlocked theme.
    void FlushBtnStateShow() override;

    /// Finds the shared parts, then the counter and the theme cells.
    void Awake() override;

protected:
    const CollectionShape& Shape() const override;
    std::vector<float>& CellXs() override { return themCellPosXArray; }
    void FlushCells() override { FlushThems(); }
    /// Dresses the battle in the theme under the centre.
    void UseCurrent() override;
};

} // namespace game
