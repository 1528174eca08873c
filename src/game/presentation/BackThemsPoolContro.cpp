#include "game/presentation/BackThemsPoolContro.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "game/MessageNames.h"
#include "game/presentation/BackThemItem.h"
#include "game/presentation/BattleSkinManager.h"
#include "game/presentation/CollectionSnap.h"
#include "game/progress/PlayerSave.h"

namespace game {

using namespace engine;

namespace {
template <class T> T* At(const GameObject& panel, const char* path) {
    Transform* t = panel.GetTransform().Find(path);
    return t ? t->GetGameObject().GetComponent<T>() : nullptr;
}
bool Unlocked(const PlayerSave& m, int index) {
    return index >= 0 && index < static_cast<int>(m.themsPool.size()) && m.themsPool[static_cast<size_t>(index)] == 1;
}
} // namespace

void BackThemsPoolContro::Awake() {
    GameObject& panel = GetGameObject();
    carScorollView = At<UIScrollView>(panel, SCROLL_VIEW_PATH);
    okBtn = At<UIButton>(panel, OK_PATH);
    quitBtn = At<UIButton>(panel, QUIT_PATH);
    themNumberLabel = At<UILabel>(panel, NUMBER_PATH);
    if (Transform* frame = panel.GetTransform().Find("Sprite-ThemsBg")) {
        leftBtn = At<UIButton>(frame->GetGameObject(), ARROW_LEFT_PATH);
        rightBtn = At<UIButton>(frame->GetGameObject(), ARROW_RIGHT_PATH);
    }
    if (Transform* sign = panel.GetTransform().Find(IN_USE_PATH)) inUseSign = &sign->GetGameObject();
    backThemItems.clear();
    Ref<BackThemsPoolContro> self(this);
    if (UIScrollView* view = carScorollView.Get()) {
        for (BackThemItem* item : view->GetGameObject().GetComponentsInChildren<BackThemItem>(true)) backThemItems.emplace_back(item);
        view->onDragStarted.Add([self] { if (auto* p = self.Get()) p->onDragStart(); });
        view->onDragFinished.Add([self] { if (auto* p = self.Get()) p->OnDragFinished(); });
    }
    if (UIButton* b = okBtn.Get()) b->onClick.Add([self] { if (auto* p = self.Get()) p->OKBtnClick(); });
    if (UIButton* b = quitBtn.Get()) b->onClick.Add([self] { if (auto* p = self.Get()) p->QuitBtnClick(); });
    if (UIButton* b = leftBtn.Get()) b->onClick.Add([self] { if (auto* p = self.Get()) p->StepBy(-1); });
    if (UIButton* b = rightBtn.Get()) b->onClick.Add([self] { if (auto* p = self.Get()) p->StepBy(1); });
}

void BackThemsPoolContro::Start() {
    const float x0 = carScorollView ? carScorollView->GetTransform().LocalPosition().x : 0.0f;
    themCellPosXArray = CollectionCells(x0, CELL_PITCH, backThemNumber);
    HidenPanel();
    FlushThems();
}

void BackThemsPoolContro::Update() {
    if (!shown_) return;
    if (const int step = keys_.Step()) StepBy(step);
    UIScrollView* view = carScorollView.Get();
    if (!isFinished || !view || themCellPosXArray.empty()) return;
    SnapCollectionView(view->GetTransform(), themCellPosXArray[static_cast<size_t>(currentIndex)], Time::DeltaTime(), 15.0f);
}

void BackThemsPoolContro::ShowPanel() {
    ShowCollection(GetGameObject(), true);
    shown_ = true;
    keys_.Reset();
    FlushThems();
    FlushBtnStateShow();
}

void BackThemsPoolContro::HidenPanel() {
    ShowCollection(GetGameObject(), false);
    shown_ = false;
}

void BackThemsPoolContro::StepBy(int step) {
    currentIndex = StepCollectionCell(currentIndex, step, backThemNumber);
    if (UIScrollView* view = carScorollView.Get()) view->StopMomentum();
    isFinished = true;
    FlushBtnStateShow();
}

void BackThemsPoolContro::OnDragFinished() {
    if (UIScrollView* view = carScorollView.Get()) {
        currentIndex = NearestCollectionCell(themCellPosXArray, view->GetTransform().LocalPosition().x);
        view->StopMomentum();
    }
    isFinished = true;
    FlushBtnStateShow();
}

void BackThemsPoolContro::FlushThems() {
    PlayerSave* m = PlayerSave::Live();
    if (!m) return;
    for (int i = 0; i < static_cast<int>(backThemItems.size()); ++i)
        if (BackThemItem* item = backThemItems[static_cast<size_t>(i)].Get()) Unlocked(*m, i) ? item->UnLock() : item->Lock();
    // Out of the themes on the strip, counting only those: the store keeps more slots than
    // the strip shows, and a count over all of them out of ten read "11/10" for a player
    // who had opened every theme.
    int open = 0;
    for (int i = 0; i < backThemNumber; ++i) open += Unlocked(*m, i) ? 1 : 0;
    if (UILabel* l = themNumberLabel.Get()) l->SetText(std::to_string(open) + "/" + std::to_string(backThemNumber));
}

void BackThemsPoolContro::FlushBtnStateShow() {
    PlayerSave* m = PlayerSave::Live();
    const bool unlocked = m && Unlocked(*m, currentIndex);
    // The theme on the battle already: say so rather than offer it again. A saved index
    // out of range dresses the battle in theme 0.
    int used = m ? m->BackThemsIndex() : 0;
    if (used < 0 || used >= backThemNumber) used = 0;
    const bool inUse = unlocked && currentIndex == used;
    if (UIButton* ok = okBtn.Get()) ok->GetGameObject().SetActive(unlocked && !inUse);
    if (GameObject* sign = inUseSign.Get()) sign->SetActive(inUse);
    if (UIButton* left = leftBtn.Get()) left->GetGameObject().SetActive(currentIndex > 0);
    if (UIButton* right = rightBtn.Get()) right->GetGameObject().SetActive(currentIndex < backThemNumber - 1);
}

void BackThemsPoolContro::OKBtnClick() {
    if (PlayerSave* m = PlayerSave::Live()) m->SetBackThemsIndex(currentIndex);
    if (BattleSkinManager* skins = skinManager.Get()) skins->ChangeBackSkin(currentIndex);
    HidenPanel();
}

const MessageMap& BackThemsPoolContro::Messages() const {
    static const MessageMap map = MessageMap::Of({
        {msg::SHOW_PANEL, Op(&BackThemsPoolContro::ShowPanel)},
        {msg::HIDEN_PANEL, Op(&BackThemsPoolContro::HidenPanel)},
    });
    return map;
}

} // namespace game
