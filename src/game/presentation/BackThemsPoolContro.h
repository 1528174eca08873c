#pragma once
// The theme collection: swipe through the themes (or step with the arrows or the keys); an
// unlocked one can be chosen, a locked one waits for the levels that unlock it, and the
// theme in use says so.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/presentation/CollectionSnap.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UIScrollView;
} // namespace engine

namespace game {

class BackThemItem;
class BattleSkinManager;

class BackThemsPoolContro : public engine::Cloneable<BackThemsPoolContro, engine::Behaviour> {
public:
    static constexpr int backThemNumber = 11;
    /// Design pixels between two themes.
    static constexpr float CELL_PITCH = 400.0f;
    static constexpr const char* SCROLL_VIEW_PATH = "Sprite-ThemsBg/Scroll View";
    static constexpr const char* OK_PATH = "Button-Ok";
    static constexpr const char* QUIT_PATH = "Button-Quit";
    static constexpr const char* NUMBER_PATH = "Container-Upper/Sprite/Label-Number";
    static constexpr const char* ARROW_LEFT_PATH = "Arrows/Button-ArrowLeft";
    static constexpr const char* ARROW_RIGHT_PATH = "Arrows/Button-ArrowRight";
    /// Where OK would be, for the theme already in use.
    static constexpr const char* IN_USE_PATH = "Sprite-InUse";

    engine::Ref<BattleSkinManager> skinManager;
    engine::Ref<engine::UIScrollView> carScorollView;
    engine::Ref<engine::UIButton> okBtn, quitBtn;
    engine::Ref<engine::UIButton> leftBtn, rightBtn;
    engine::Ref<engine::GameObject> inUseSign;
    engine::Ref<engine::UILabel> themNumberLabel;
    /// One cell per theme, in order.
    std::vector<engine::Ref<BackThemItem>> backThemItems;
    std::vector<float> themCellPosXArray;
    int currentIndex = 0;
    bool isFinished = true;

    void ShowPanel();
    /// Open: its widgets are shown (the panel object itself stays active, so it can be found).
    bool IsShown() const { return shown_; }
    void HidenPanel();
    /// Puts the theme under the centre into use and closes the panel.
    void OKBtnClick();
    void QuitBtnClick() { HidenPanel(); }
    /// One theme to the left (−1) or right (+1), as the arrows and the keys step.
    void StepBy(int step);
    void onDragStart() { isFinished = false; }
    void OnDragFinished();
    /// Locks and unlocks the cells from the saved state; the unlocked count.
    void FlushThems();
    /// OK only for an unlocked theme.
    void FlushBtnStateShow();

    void Awake() override;
    void Start() override;
    void Update() override;
    const engine::MessageMap& Messages() const override;

private:
    bool shown_ = true;
    CollectionKeys keys_;
};

} // namespace game
