/*
 * Runs the car collection on top of CollectionPanel: the base handles the strip, the stepping and
 * opening or closing, while this code adds the look of owned cars, the purchase and the choice of
 * a car to drive. Player state is read afresh from PlayerEconomy::Live() on every call, and
 * without one the refreshes and the purchase do nothing. Previews and bursts are gathered once in
 * Awake and tied to cars by index alone, so their order in the hierarchy matters.
 */
#include "game/presentation/CarPoolPanelContro.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/PartAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/BattleSkinManager.h"
#include "game/progress/PlayerEconomy.h"

namespace game {

using namespace engine;

namespace {
constexpr CollectionShape SHAPE{.count = CarPoolPanelContro::carNumber,
                                .pitch = CarPoolPanelContro::CELL_PITCH,
                                .snapRate = 10.0f,
                                .framePath = "Sprite-CarBg",
                                .scrollViewPath = CarPoolPanelContro::SCROLL_VIEW_PATH};

// Only the value 1 counts as owned. An index outside the pool counts as not owned, so a pool
// shorter than the strip shows dark cars instead of being read past its end.
bool Owned(const PlayerEconomy& m, int index) {
    return index >= 0 && index < static_cast<int>(m.carPool.size()) && m.carPool[static_cast<size_t>(index)] == 1;
}
} // namespace

const CollectionShape& CarPoolPanelContro::Shape() const { return SHAPE; }

void CarPoolPanelContro::Awake() {
    // The base goes first: it finds the scroll view that the search for previews and bursts below
    // starts from.
    CollectionPanel::Awake();
    GameObject& panel = GetGameObject();
    buyBtn = UIFind::Get<UIButton>(panel, BUY_PATH);
    carNumberLabel = UIFind::Get<UILabel>(panel, CAR_NUMBER_PATH);
    if (UIButton* buy = buyBtn.Get()) costLabel = buy->GetGameObject().GetComponentInChildren<UILabel>(true);
    animations.clear();
    particleControllers.clear();
    if (UIScrollView* view = carScorollView.Get()) {
        for (PartAnimator* a : view->GetGameObject().GetComponentsInChildren<PartAnimator>(true)) animations.emplace_back(a);
        for (ParticleSystem* p : view->GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
            particleControllers.emplace_back(p);
    }
    if (UIButton* b = buyBtn.Get()) {
        b->onClick.Subscribe(this, [this] { BuyBtnClick(); });
        // Hidden until FlushBtnStateShow, run when the panel opens, finds a car that is not owned
        // under the centre.
        b->GetGameObject().SetActive(false);
    }
}

void CarPoolPanelContro::FlushCars() {
    PlayerEconomy* m = PlayerEconomy::Live();
    if (!m) return;
    for (int i = 0; i < static_cast<int>(animations.size()); ++i)
        if (PartAnimator* a = animations[static_cast<size_t>(i)].Get()) {
            const bool owned = Owned(*m, i);
            a->SetAnimation(owned ? "set_nor" : "set_shadow", owned);
        }
    if (UILabel* l = carNumberLabel.Get()) l->SetText(std::to_string(m->GetCarNumber()) + "/" + std::to_string(carNumber));
}

void CarPoolPanelContro::FlushBtnStateShow() {
    PlayerEconomy* m = PlayerEconomy::Live();
    if (!m) return;
    const bool owned = Owned(*m, currentIndex);
    ShowChoice(owned, m->CarIndex());
    if (UIButton* buy = buyBtn.Get()) buy->GetGameObject().SetActive(!owned);
    // The price is written only while the button shows; it changes with each purchase, so it is
    // read again here.
    if (!owned)
        if (UILabel* cost = costLabel.Get()) cost->SetText(PlayerEconomy::GetNumberToString(m->CarCost()));
}

void CarPoolPanelContro::UseCurrent() {
    if (PlayerEconomy* m = PlayerEconomy::Live()) {
        // Ownership is not tested here: ShowChoice offers OK only for an owned car that is not in
        // use. The index is stored first because the spawn reads it back from the economy.
        m->SetCarIndex(currentIndex);
        if (BattleSkinManager* skins = skinManager.Get()) skins->SpawnNormalCar(m->carIndex);
    }
}

void CarPoolPanelContro::BuyBtnClick() {
    PlayerEconomy* m = PlayerEconomy::Live();
    if (!m) return;
    // Read once before anything changes, so payment and doubling use the same figure: at a cost of
    // 500 the player pays 500 and the next car costs 1000.
    const int cost = m->CarCost();
    if (m->CouldPay(cost) && currentIndex >= 0 && currentIndex < static_cast<int>(m->carPool.size())) {
        m->SaveCarUnLock(currentIndex);
        m->carPool[static_cast<size_t>(currentIndex)] = 1;
        m->ReduceCoin(cost);
        m->SetCarCost(cost * 2);
        // Car 0 has no burst, so the list is shifted by one: car 3 plays entry 2, and car 0 gives
        // -1 and is skipped.
        const int burst = currentIndex - 1;
        if (burst >= 0 && burst < static_cast<int>(particleControllers.size()))
            if (ParticleSystem* p = particleControllers[static_cast<size_t>(burst)].Get()) p->Play();
        if (NativePlantformCallHelper* bridge = NativePlantformCallHelper::_instance.Get())
            bridge->LogEvent("buy_car", std::to_string(currentIndex) + "|" + std::to_string(m->GetCarNumber()));
        if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayNormalSound(AudioManager::Sound_Buy, 1.0f);
    }
    // Runs after a refused purchase too. After a successful one it swaps the buy button for OK,
    // and FlushCars then colours the car from the pool entry set above.
    FlushBtnStateShow();
    FlushCars();
}

} // namespace game
