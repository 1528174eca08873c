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
#include "game/progress/GamePoorManager.h"

namespace game {

using namespace engine;

namespace {
template <class T> T* At(const GameObject& panel, const char* path) {
    Transform* t = panel.GetTransform().Find(path);
    return t ? t->GetGameObject().GetComponent<T>() : nullptr;
}
bool Unlocked(const GamePoorManager& m, int index) {
    return index >= 0 && index < static_cast<int>(m.themsPool.size()) && m.themsPool[static_cast<size_t>(index)] == 1;
}
} // namespace

void BackThemsPoolContro::Awake() {
    GameObject& panel = GetGameObject();
    carScorollView = At<UIScrollView>(panel, SCROLL_VIEW_PATH);
    okBtn = At<UIButton>(panel, OK_PATH);
    quitBtn = At<UIButton>(panel, QUIT_PATH);
    themNumberLabel = At<UILabel>(panel, NUMBER_PATH);
    backThemItems.clear();
    Ref<BackThemsPoolContro> self(this);
    if (UIScrollView* view = carScorollView.Get()) {
        for (BackThemItem* item : view->GetGameObject().GetComponentsInChildren<BackThemItem>(true)) backThemItems.emplace_back(item);
        view->onDragStarted.Add([self] { if (auto* p = self.Get()) p->onDragStart(); });
        view->onDragFinished.Add([self] { if (auto* p = self.Get()) p->OnDragFinished(); });
    }
    if (UIButton* b = okBtn.Get()) b->onClick.Add([self] { if (auto* p = self.Get()) p->OKBtnClick(); });
    if (UIButton* b = quitBtn.Get()) b->onClick.Add([self] { if (auto* p = self.Get()) p->QuitBtnClick(); });
}

void BackThemsPoolContro::Start() {
    const float x0 = carScorollView ? carScorollView->GetTransform().LocalPosition().x : 0.0f;
    themCellPosXArray = CollectionCells(x0, CELL_PITCH, backThemNumber);
    HidenPanel();
    FlushThems();
}

void BackThemsPoolContro::Update() {
    UIScrollView* view = carScorollView.Get();
    if (!shown_ || !isFinished || !view || themCellPosXArray.empty()) return;
    SnapCollectionView(view->GetTransform(), themCellPosXArray[static_cast<size_t>(currentIndex)], Time::DeltaTime(), 15.0f);
}

void BackThemsPoolContro::ShowPanel() {
    ShowCollection(GetGameObject(), true);
    shown_ = true;
    FlushThems();
    FlushBtnStateShow();
}

void BackThemsPoolContro::HidenPanel() {
    ShowCollection(GetGameObject(), false);
    shown_ = false;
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
    GamePoorManager* m = GamePoorManager::_instance.Get();
    if (!m) return;
    for (int i = 0; i < static_cast<int>(backThemItems.size()); ++i)
        if (BackThemItem* item = backThemItems[static_cast<size_t>(i)].Get()) Unlocked(*m, i) ? item->UnLock() : item->Lock();
    // The count covers every saved theme slot; the game shows it out of ten.
    if (UILabel* l = themNumberLabel.Get()) l->SetText(std::to_string(m->GetThemNumber()) + "/10");
}

void BackThemsPoolContro::FlushBtnStateShow() {
    GamePoorManager* m = GamePoorManager::_instance.Get();
    if (UIButton* ok = okBtn.Get()) ok->GetGameObject().SetActive(m && Unlocked(*m, currentIndex));
}

void BackThemsPoolContro::OKBtnClick() {
    if (GamePoorManager* m = GamePoorManager::_instance.Get()) m->SetBackThemsIndex(currentIndex);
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
