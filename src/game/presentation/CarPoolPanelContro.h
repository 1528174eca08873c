#pragma once
// The car collection: swipe to a car (or step with the arrows or the keys), buy it at the
// doubling price, or choose an owned one to drive. Cars the player does not own show as
// dark shapes; the car in use says so instead of offering itself again.

#include <vector>

#include "engine/core/Ref.h"
#include "game/presentation/CollectionPanel.h"

namespace engine {
class ParticleSystem;
class PartAnimator;
class UILabel;
} // namespace engine

namespace game {

class CarPoolPanelContro : public engine::Cloneable<CarPoolPanelContro, CollectionPanel> {
public:
    static constexpr int carNumber = 13;
    /// Design pixels between two cars.
    static constexpr float CELL_PITCH = 300.0f;
    static constexpr const char* SCROLL_VIEW_PATH = "Sprite-CarBg/Scroll View";
    static constexpr const char* BUY_PATH = "Button-Buy";
    static constexpr const char* CAR_NUMBER_PATH = "Container-Upper/Sprite/Label-CarNumber";

    engine::Ref<engine::UIButton> buyBtn;
    /// The first label inside the buy button: the price.
    engine::Ref<engine::UILabel> costLabel;
    engine::Ref<engine::UILabel> carNumberLabel;
    /// One preview per car, in order.
    std::vector<engine::Ref<engine::PartAnimator>> animations;
    /// Entry i − 1 is the purchase burst of car i (cars 1 to 12).
    std::vector<engine::Ref<engine::ParticleSystem>> particleControllers;
    /// The scroll view's local x at which each car is centred.
    std::vector<float> carCellPosXArray;

    /// Buys the car under the centre when the coins allow; the price doubles.
    void BuyBtnClick();
    /// Closes the panel.
    void QuitClick() { HidenPanel(); }
    /// Owned cars in colour, the others dark; the owned count.
    void FlushCars();
    /// OK for an owned car (or the sign that it is in use), the price for one to buy; no
    /// arrow past either end.
    void FlushBtnStateShow() override;

    /// Finds the shared parts, then the buy button, the counter, the previews and bursts.
    void Awake() override;

protected:
    const CollectionShape& Shape() const override;
    std::vector<float>& CellXs() override { return carCellPosXArray; }
    void FlushCells() override { FlushCars(); }
    /// Drives the car under the centre.
    void UseCurrent() override;
};

} // namespace game
