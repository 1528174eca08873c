#include "game/presentation/CarPoolPanelContro.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/PartAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "game/MessageNames.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/BattleSkinManager.h"
#include "game/presentation/CollectionSnap.h"
#include "game/progress/PlayerEconomy.h"

namespace game {

using namespace engine;

namespace {
template <class T> T* At(const GameObject& panel, const char* path) {
    Transform* t = panel.GetTransform().Find(path);
    return t ? t->GetGameObject().GetComponent<T>() : nullptr;
}
bool Owned(const PlayerEconomy& m, int index) {
    return index >= 0 && index < static_cast<int>(m.carPool.size()) && m.carPool[static_cast<size_t>(index)] == 1;
}
} // namespace

void CarPoolPanelContro::Awake() {
    GameObject& panel = GetGameObject();
    carScorollView = At<UIScrollView>(panel, SCROLL_VIEW_PATH);
    okBtn = At<UIButton>(panel, OK_PATH);
    buyBtn = At<UIButton>(panel, BUY_PATH);
    quitBtn = At<UIButton>(panel, QUIT_PATH);
    carNumberLabel = At<UILabel>(panel, CAR_NUMBER_PATH);
    if (Transform* frame = panel.GetTransform().Find("Sprite-CarBg")) {
        leftBtn = At<UIButton>(frame->GetGameObject(), ARROW_LEFT_PATH);
        rightBtn = At<UIButton>(frame->GetGameObject(), ARROW_RIGHT_PATH);
    }
    if (Transform* sign = panel.GetTransform().Find(IN_USE_PATH)) inUseSign = &sign->GetGameObject();
    if (UIButton* buy = buyBtn.Get()) costLabel = buy->GetGameObject().GetComponentInChildren<UILabel>(true);
    animations.clear();
    particleControllers.clear();
    if (UIScrollView* view = carScorollView.Get()) {
        for (PartAnimator* a : view->GetGameObject().GetComponentsInChildren<PartAnimator>(true)) animations.emplace_back(a);
        for (ParticleSystem* p : view->GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
            particleControllers.emplace_back(p);
        Ref<CarPoolPanelContro> self(this);
        view->onDragStarted.Add([self] { if (auto* p = self.Get()) p->onDragStart(); });
        view->onDragFinished.Add([self] { if (auto* p = self.Get()) p->OnDragFinished(); });
    }
    Ref<CarPoolPanelContro> self(this);
    if (UIButton* b = okBtn.Get()) b->onClick.Add([self] { if (auto* p = self.Get()) p->OKBtnClick(); });
    if (UIButton* b = buyBtn.Get()) {
        b->onClick.Add([self] { if (auto* p = self.Get()) p->BuyBtnClick(); });
        b->GetGameObject().SetActive(false);
    }
    if (UIButton* b = quitBtn.Get()) b->onClick.Add([self] { if (auto* p = self.Get()) p->QuitClick(); });
    if (UIButton* b = leftBtn.Get()) b->onClick.Add([self] { if (auto* p = self.Get()) p->StepBy(-1); });
    if (UIButton* b = rightBtn.Get()) b->onClick.Add([self] { if (auto* p = self.Get()) p->StepBy(1); });
}

void CarPoolPanelContro::Start() {
    const float x0 = carScorollView ? carScorollView->GetTransform().LocalPosition().x : 0.0f;
    carCellPosXArray = CollectionCells(x0, CELL_PITCH, carNumber);
    HidenPanel();
    FlushCars();
}

void CarPoolPanelContro::Update() {
    if (!shown_) return;
    if (const int step = keys_.Step()) StepBy(step);
    UIScrollView* view = carScorollView.Get();
    if (!isFinished || !view || carCellPosXArray.empty()) return;
    SnapCollectionView(view->GetTransform(), carCellPosXArray[static_cast<size_t>(currentIndex)], Time::DeltaTime(), 10.0f);
}

void CarPoolPanelContro::ShowPanel() {
    ShowCollection(GetGameObject(), true);
    shown_ = true;
    keys_.Reset();
    FlushCars();
    FlushBtnStateShow();
}

void CarPoolPanelContro::HidenPanel() {
    ShowCollection(GetGameObject(), false);
    shown_ = false;
}

void CarPoolPanelContro::StepBy(int step) {
    currentIndex = StepCollectionCell(currentIndex, step, carNumber);
    if (UIScrollView* view = carScorollView.Get()) view->StopMomentum();
    isFinished = true;
    FlushBtnStateShow();
}

void CarPoolPanelContro::OnDragFinished() {
    if (UIScrollView* view = carScorollView.Get()) {
        currentIndex = NearestCollectionCell(carCellPosXArray, view->GetTransform().LocalPosition().x);
        // The snap takes over from the view's own momentum and spring-back.
        view->StopMomentum();
    }
    isFinished = true;
    FlushBtnStateShow();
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
    // Choosing the car already on the field again would change nothing: say it is in use.
    // A saved index out of range drives car 0, so car 0 is the one in use then.
    int used = m->CarIndex();
    if (used < 0 || used >= carNumber) used = 0;
    const bool inUse = owned && currentIndex == used;
    if (UIButton* ok = okBtn.Get()) ok->GetGameObject().SetActive(owned && !inUse);
    if (GameObject* sign = inUseSign.Get()) sign->SetActive(inUse);
    if (UIButton* buy = buyBtn.Get()) buy->GetGameObject().SetActive(!owned);
    if (UIButton* left = leftBtn.Get()) left->GetGameObject().SetActive(currentIndex > 0);
    if (UIButton* right = rightBtn.Get()) right->GetGameObject().SetActive(currentIndex < carNumber - 1);
    if (!owned)
        if (UILabel* cost = costLabel.Get()) cost->SetText(PlayerEconomy::GetNumberToString(m->CarCost()));
}

void CarPoolPanelContro::OKBtnClick() {
    if (PlayerEconomy* m = PlayerEconomy::Live()) {
        m->SetCarIndex(currentIndex);
        if (BattleSkinManager* skins = skinManager.Get()) skins->SpawnNormalCar(m->carIndex);
    }
    HidenPanel();
}

void CarPoolPanelContro::BuyBtnClick() {
    PlayerEconomy* m = PlayerEconomy::Live();
    if (!m) return;
    const int cost = m->CarCost();
    if (m->CouldPay(cost) && currentIndex >= 0 && currentIndex < static_cast<int>(m->carPool.size())) {
        m->SaveCarUnLock(currentIndex);
        m->carPool[static_cast<size_t>(currentIndex)] = 1;
        m->ReduceCoin(cost);
        m->SetCarCost(cost * 2);
        const int burst = currentIndex - 1;
        if (burst >= 0 && burst < static_cast<int>(particleControllers.size()))
            if (ParticleSystem* p = particleControllers[static_cast<size_t>(burst)].Get()) p->Play();
        if (NativePlantformCallHelper* bridge = NativePlantformCallHelper::_instance.Get())
            bridge->LogEvent("buy_car", std::to_string(currentIndex) + "|" + std::to_string(m->GetCarNumber()));
        if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayNormalSound(AudioManager::Sound_Buy, 1.0f);
    }
    FlushBtnStateShow();
    FlushCars();
}

const MessageMap& CarPoolPanelContro::Messages() const {
    static const MessageMap map = MessageMap::Of({
        {msg::SHOW_PANEL, Op(&CarPoolPanelContro::ShowPanel)},
        {msg::HIDEN_PANEL, Op(&CarPoolPanelContro::HidenPanel)},
    });
    return map;
}

} // namespace game
