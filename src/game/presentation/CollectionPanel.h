#pragma once
// What the car and theme collections share: a strip of cells browsed by swipe, by the
// arrows or by the keys, settling on the cell under the centre; OK puts that cell into use
// (where the cell in use shows a sign instead), and quit closes the panel. Each collection
// says how its strip is laid out, what the saved state makes of a cell, and what using one
// does.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/presentation/CollectionSnap.h"

namespace engine {
class GameObject;
class UIButton;
class UIScrollView;
} // namespace engine

namespace game {

class BattleSkinManager;

/// How a collection's strip is laid out and settles.
struct CollectionShape {
    int count = 0;                   ///< cells on the strip
    float pitch = 0.0f;              ///< design pixels between two cells
    float snapRate = 0.0f;           ///< how fast a released strip settles, per second
    const char* framePath = "";      ///< the frame that holds the strip and the arrows
    const char* scrollViewPath = ""; ///< the strip's scroll view
};

class CollectionPanel : public engine::Behaviour {
public:
    static constexpr const char* OK_PATH = "Button-Ok";
    static constexpr const char* QUIT_PATH = "Button-Quit";
    static constexpr const char* ARROW_LEFT_PATH = "Arrows/Button-ArrowLeft";
    static constexpr const char* ARROW_RIGHT_PATH = "Arrows/Button-ArrowRight";
    /// Where OK would be, for the cell already in use.
    static constexpr const char* IN_USE_PATH = "Sprite-InUse";

    engine::Ref<BattleSkinManager> skinManager;
    engine::Ref<engine::UIScrollView> carScorollView;
    engine::Ref<engine::UIButton> okBtn, quitBtn;
    engine::Ref<engine::UIButton> leftBtn, rightBtn;
    engine::Ref<engine::GameObject> inUseSign;
    /// The cell under the centre.
    int currentIndex = 0;
    /// No drag in progress; snapping allowed.
    bool isFinished = true;

    /// Opens the panel on the cell last looked at.
    void ShowPanel();
    /// Open: its widgets are shown (the panel object itself stays active, so it can be found).
    bool IsShown() const { return shown_; }
    /// Closes it.
    void HidenPanel();
    /// Puts the cell under the centre into use and closes the panel.
    void OKBtnClick();
    /// One cell to the left (−1) or right (+1), as the arrows and the keys step; the strip
    /// glides there.
    void StepBy(int step);
    /// A swipe began: snapping waits.
    void onDragStart() { isFinished = false; }
    /// A swipe ended: settle on the nearest cell.
    void OnDragFinished();
    /// The buttons for the cell under the centre.
    virtual void FlushBtnStateShow() = 0;

    /// Finds the strip, the buttons and the sign, and wires the buttons and the swipe.
    void Awake() override;
    /// Lays out the cells, then hides the panel.
    void Start() override;
    /// Steps on a key, then snaps toward the current cell.
    void Update() override;

protected:
    /// This collection's strip.
    virtual const CollectionShape& Shape() const = 0;
    /// The scroll view's local x at which each cell is centred.
    virtual std::vector<float>& CellXs() = 0;
    /// Every cell and the counter as the saved state has them.
    virtual void FlushCells() = 0;
    /// What choosing the cell under the centre does.
    virtual void UseCurrent() = 0;
    /// OK for a cell the player `has`, the sign in its place when that cell is the one in
    /// `used` (out of range: cell 0, which is what the battle then wears); no arrow past
    /// either end.
    void ShowChoice(bool has, int used);

private:
    bool shown_ = true;
    CollectionKeys keys_;
};

} // namespace game
