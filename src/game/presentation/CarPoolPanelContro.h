#pragma once
// The car collection: swipe to a car (or step with the arrows or the keys), buy it at the
// doubling price, or choose an owned one to drive. Cars the player does not own show as
// dark shapes; the car in use says so instead of offering itself again.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/presentation/CollectionSnap.h"

namespace engine {
class GameObject;
class ParticleSystem;
class PartAnimator;
class UIButton;
class UILabel;
class UIScrollView;
} // namespace engine

namespace game {

class BattleSkinManager;

class CarPoolPanelContro : public engine::Cloneable<CarPoolPanelContro, engine::Behaviour> {
public:
    static constexpr int carNumber = 13;
    /// Design pixels between two cars.
    static constexpr float CELL_PITCH = 300.0f;
    static constexpr const char* SCROLL_VIEW_PATH = "Sprite-CarBg/Scroll View";
    static constexpr const char* OK_PATH = "Button-Ok";
    static constexpr const char* BUY_PATH = "Button-Buy";
    static constexpr const char* QUIT_PATH = "Button-Quit";
    static constexpr const char* CAR_NUMBER_PATH = "Container-Upper/Sprite/Label-CarNumber";
    static constexpr const char* ARROW_LEFT_PATH = "Arrows/Button-ArrowLeft";
    static constexpr const char* ARROW_RIGHT_PATH = "Arrows/Button-ArrowRight";
    /// Where OK would be, for the car already in use.
    static constexpr const char* IN_USE_PATH = "Sprite-InUse";

    engine::Ref<BattleSkinManager> skinManager;
    engine::Ref<engine::UIScrollView> carScorollView;
    engine::Ref<engine::UIButton> okBtn, buyBtn, quitBtn;
    engine::Ref<engine::UIButton> leftBtn, rightBtn;
    engine::Ref<engine::GameObject> inUseSign;
    /// The first label inside the buy button: the price.
    engine::Ref<engine::UILabel> costLabel;
    engine::Ref<engine::UILabel> carNumberLabel;
    /// One preview per car, in order.
    std::vector<engine::Ref<engine::PartAnimator>> animations;
    /// Entry i − 1 is the purchase burst of car i (cars 1 to 12).
    std::vector<engine::Ref<engine::ParticleSystem>> particleControllers;
    /// The scroll view's local x at which each car is centred.
    std::vector<float> carCellPosXArray;
    /// The car under the centre.
    int currentIndex = 0;
    /// No drag in progress; snapping allowed.
    bool isFinished = true;

    /// Opens the panel on the car last looked at.
    void ShowPanel();
    /// Open: its widgets are shown (the panel object itself stays active, so it can be found).
    bool IsShown() const { return shown_; }
    /// Closes it.
    void HidenPanel();
    /// Drives the car under the centre and closes the panel.
    void OKBtnClick();
    /// Buys the car under the centre when the coins allow; the price doubles.
    void BuyBtnClick();
    /// Closes the panel.
    void QuitClick() { HidenPanel(); }
    /// One car to the left (−1) or right (+1), as the arrows and the keys step; the strip
    /// glides there.
    void StepBy(int step);
    /// A swipe began: snapping waits.
    void onDragStart() { isFinished = false; }
    /// A swipe ended: settle on the nearest car.
    void OnDragFinished();
    /// Owned cars in colour, the others dark; the owned count.
    void FlushCars();
    /// OK for an owned car (or the sign that it is in use), the price for one to buy; no
    /// arrow past either end.
    void FlushBtnStateShow();

    /// Finds the widgets, previews and bursts, and wires the buttons and the swipe.
    void Awake() override;
    /// Lays out the cells, then hides the panel.
    void Start() override;
    /// Steps on a key, then snaps toward the current car.
    void Update() override;
    const engine::MessageMap& Messages() const override;

private:
    bool shown_ = true;
    CollectionKeys keys_;
};

} // namespace game
