/*
 * Drives a strip of cells that settles on one of them. Arrows, keys and swipes do not move the
 * strip to its cell themselves: they set currentIndex and isFinished, and Update glides the view
 * there frame by frame. Derived panels supply the layout, the cell positions, the refreshes and
 * the effect of OK through virtual calls.
 */
#include "game/presentation/CollectionPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UIScrollView.h"

namespace game {

using namespace engine;

void CollectionPanel::Awake() {
    GameObject& panel = GetGameObject();
    carScorollView = UIFind::Get<UIScrollView>(panel, Shape().scrollViewPath);
    okBtn = UIFind::Get<UIButton>(panel, OK_PATH);
    quitBtn = UIFind::Get<UIButton>(panel, QUIT_PATH);
    // The arrows are looked up under the frame, so without it both handles stay empty and the
    // later code skips them.
    if (GameObject* frame = UIFind::Object(panel, Shape().framePath)) {
        leftBtn = UIFind::Get<UIButton>(*frame, ARROW_LEFT_PATH);
        rightBtn = UIFind::Get<UIButton>(*frame, ARROW_RIGHT_PATH);
    }
    inUseSign = UIFind::Object(panel, IN_USE_PATH);
    if (UIScrollView* view = carScorollView.Get()) {
        view->onDragStarted.Subscribe(this, [this] { onDragStart(); });
        view->onDragFinished.Subscribe(this, [this] { OnDragFinished(); });
    }
    if (UIButton* b = okBtn.Get()) b->onClick.Subscribe(this, [this] { OKBtnClick(); });
    if (UIButton* b = quitBtn.Get()) b->onClick.Subscribe(this, [this] { HidenPanel(); });
    if (UIButton* b = leftBtn.Get()) b->onClick.Subscribe(this, [this] { StepBy(-1); });
    if (UIButton* b = rightBtn.Get()) b->onClick.Subscribe(this, [this] { StepBy(1); });
}

void CollectionPanel::Start() {
    const float x0 = carScorollView ? carScorollView->GetTransform().LocalPosition().x : 0.0f;
    // The positions are derived from the view's x before any snapping has moved it; Update leaves
    // the strip alone while this list is empty.
    CellXs() = CollectionCells(x0, Shape().pitch, Shape().count);
    HidenPanel();
    FlushCells();
}

void CollectionPanel::Update() {
    if (!shown_) return;
    // Comes before the isFinished test because StepBy sets that flag, so the glide starts in the
    // same frame as the key press.
    if (const int step = keys_.Step()) StepBy(step);
    UIScrollView* view = carScorollView.Get();
    const std::vector<float>& cells = CellXs();
    // During a drag isFinished is false, which keeps the snap from pulling against the finger. The
    // empty check guards the indexing below.
    if (!isFinished || !view || cells.empty()) return;
    SnapCollectionView(view->GetTransform(), cells[static_cast<size_t>(currentIndex)], Time::DeltaTime(), Shape().snapRate);
}

void CollectionPanel::ShowPanel() {
    ShowCollection(GetGameObject(), true);
    shown_ = true;
    keys_.Reset();
    // Coins, ownership and the cell in use may have changed while the panel was closed, so both
    // refreshes run on opening; currentIndex is kept.
    FlushCells();
    FlushBtnStateShow();
}

void CollectionPanel::HidenPanel() {
    ShowCollection(GetGameObject(), false);
    shown_ = false;
}

void CollectionPanel::OKBtnClick() {
    UseCurrent();
    HidenPanel();
}

void CollectionPanel::StepBy(int step) {
    currentIndex = StepCollectionCell(currentIndex, step, Shape().count);
    // Leftover swipe momentum would work against the glide to the new cell.
    if (UIScrollView* view = carScorollView.Get()) view->StopMomentum();
    isFinished = true;
    FlushBtnStateShow();
}

void CollectionPanel::OnDragFinished() {
    if (UIScrollView* view = carScorollView.Get()) {
        // Picks the cell from where the strip really is at release, however many cells the swipe
        // crossed.
        currentIndex = NearestCollectionCell(CellXs(), view->GetTransform().LocalPosition().x);
        // The snap takes over from the view's own momentum and spring-back.
        view->StopMomentum();
    }
    isFinished = true;
    FlushBtnStateShow();
}

// With `used` 3, an owned cell 3 shows the sign, an owned cell 5 shows OK, and a cell not owned
// shows neither, which leaves the spot free for a buy button. On 13 cells a `used` of 20 is
// treated as 0.
void CollectionPanel::ShowChoice(bool has, int used) {
    // Choosing the cell already in use again would change nothing: say it is in use.
    if (used < 0 || used >= Shape().count) used = 0;
    const bool inUse = has && currentIndex == used;
    if (UIButton* ok = okBtn.Get()) ok->GetGameObject().SetActive(has && !inUse);
    if (GameObject* sign = inUseSign.Get()) sign->SetActive(inUse);
    // With 13 cells the left arrow goes at cell 0 and the right one at cell 12.
    if (UIButton* left = leftBtn.Get()) left->GetGameObject().SetActive(currentIndex > 0);
    if (UIButton* right = rightBtn.Get()) right->GetGameObject().SetActive(currentIndex < Shape().count - 1);
}

} // namespace game
