/*
 * Runs the player's choice of a boss face, from opening the gallery to starting the boss level. A
 * refresh fills the list, whose cells report back by operation name as they load; those reports
 * restore the saved choice or pick a new photo. Choosing a cell writes its index and the use flag
 * to the save, and starting passes its picture and the level type to the play state before the
 * battle begins. HidenPanel is the shared way out and drops the selection, delete mode and a
 * pending reward request. Advertisement results pay only against a request made here.
 */
#include "game/boss/BossSelectPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/MessageNames.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/boss/GalleryItemContro.h"
#include "game/boss/GalleryListController.h"
#include "game/boss/OpenCameraPanel.h"
#include "game/platform/HostResultText.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/progress/OfflineClock.h"
#include "game/progress/PlayState.h"

namespace game {

using engine::UIFind;

namespace {

#if defined(__APPLE__)
constexpr bool RUNS_ON_IOS = true; // the advertisement pauses the game there
#else
constexpr bool RUNS_ON_IOS = false;
#endif

// The gallery's cells in hierarchy order; cells already on their way out take no place.
std::vector<GalleryItemContro*> CellsUnder(const engine::GameObject& panel) {
    std::vector<GalleryItemContro*> out;
    for (GalleryItemContro* c : panel.GetComponentsInChildren<GalleryItemContro>(true))
        if (!c->GetGameObject().IsDestroying()) out.push_back(c);
    return out;
}

// Compares by object, not by name. A null or unknown cell gives -1, and SelectedItem then leaves
// the saved index alone.
int IndexOf(const std::vector<GalleryItemContro*>& cells, const engine::GameObject* cell) {
    for (size_t i = 0; i < cells.size(); ++i)
        if (&cells[i]->GetGameObject() == cell) return static_cast<int>(i);
    return -1;
}

} // namespace

void BossSelectPanel::Awake() {
    engine::GameObject& self = GetGameObject();
    closeBtn = UIFind::Get<engine::UIButton>(self, CLOSE_PATH);
    startBtn = UIFind::Get<engine::UIButton>(self, START_PATH);
    garbegeBtn = UIFind::Get<engine::UIButton>(self, GARBEGE_PATH);
    useBossToggle = UIFind::Get<engine::UIToggle>(self, TOGGLE_PATH);
    if (engine::UIButton* b = startBtn.Get()) startAnim = b->GetGameObject().GetComponent<engine::TweenScale>();
    galleryListContro = self.GetComponentInChildren<GalleryListController>(true);
    // A missing widget is reported but does not stop the panel: later uses check their reference
    // and skip what is not there.
    if (!closeBtn || !startBtn || !garbegeBtn || !useBossToggle || !galleryListContro)
        engine::Log::Error("boss selection panel: a widget of its contract is missing");

    if (auto* b = closeBtn.Get()) b->onClick.Subscribe(this, [this] { HidenPanel(); });
    if (auto* b = startBtn.Get()) b->onClick.Subscribe(this, [this] { StartBossGame(); });
    if (auto* b = garbegeBtn.Get()) b->onClick.Subscribe(this, [this] { GarbegeClick(); });
    if (auto* t = useBossToggle.Get()) t->onChange.Subscribe(this, [this](bool) { OnToggleChange(); });
    if (auto* b = startBtn.Get()) {
        b->SetIsEnabled(false);
        b->SetState(engine::EButtonState::Disabled, true);
    }
}

// Looks up the other objects here, not in Awake, because BuildBoss creates the camera panel after
// this one.
void BossSelectPanel::Start() {
    engine::Scene& scene = GetGameObject().GetScene();
    if (engine::GameObject* camera = scene.FindByPath(contract::OPEN_GALLERY_PANEL_PATH, false))
        openCameraPanel = camera->GetComponent<OpenCameraPanel>();
    if (engine::GameObject* battle = engine::GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER)) battleManager = battle;
    if (!joined_) {
        // Once for the life of the scene; a new scene brings a new manager and bridge.
        joined_ = true;
        // The callbacks hold a Ref, not a bare this, so one that fires after the panel is gone
        // finds null and does nothing.
        engine::Ref<BossSelectPanel> me(this);
        if (PlayState* manager = PlayState::Live())
            manager->updateDelegate.Subscribe(this, [me] {
                if (BossSelectPanel* p = me.Get()) p->CreatePhotoFlushPanel();
            });
        if (NativePlantformCallHelper* bridge = NativePlantformCallHelper::_instance.Get()) {
            bridge->mRewardAdFinishEvent.Add(this, [me](const std::string& msg) {
                if (BossSelectPanel* p = me.Get()) p->WatchAdFinished(msg);
            });
            bridge->mRewardAdCloseEvent.Add(this, [me](const std::string& msg) {
                if (BossSelectPanel* p = me.Get()) p->WatchAdClosed(msg);
            });
        }
    }
    // Hiding comes last. The callbacks above are plain calls, so they still reach the hidden
    // panel, and a new photo opens it again.
    HidenPanel();
}

const engine::MessageMap& BossSelectPanel::Messages() const {
    static const engine::MessageMap map = engine::MessageMap::Of({
        {"CreatePhotoFlushPanel", engine::Op(&BossSelectPanel::CreatePhotoFlushPanel)},
        {"FlushPanel", engine::Op(&BossSelectPanel::FlushPanel)},
        {msg::SELECTED_ITEM, engine::Op(&BossSelectPanel::SelectedItem)},
        {msg::SELECTED_TAIL_ITEM, engine::Op(&BossSelectPanel::SelectedTailItem)},
        {msg::ON_SET_UN_LOCKED_ITEM_COUNT, engine::Op(&BossSelectPanel::OnSetUnLockedItemCount)},
        {msg::DELETE_FINISHED, engine::Op(&BossSelectPanel::DeleteFinished)},
        {msg::TURN_TO_CAMERA_PANEL, engine::Op(&BossSelectPanel::TurnToCameraPanel)},
        {msg::TURN_TO_PHOTO_REWAD, engine::Op(&BossSelectPanel::TurnToPhotoRewad)},
    });
    return map;
}

void BossSelectPanel::Show() { GetGameObject().SetActive(true); }

void BossSelectPanel::ShowPanel() {
    // Set before the refresh, since SelectedTailItem reads it as the cells report in: OpenFlush
    // restores the saved choice, NewPhotoFlush picks the new photo.
    flushType = EBossFlushType::OpenFlush;
    Show();
    FlushPanel();
}

void BossSelectPanel::CreatePhotoFlushPanel() {
    flushType = EBossFlushType::NewPhotoFlush;
    Show();
    FlushPanel();
}

// The common way out for closing, starting a level and changing to the camera panel. It clears the
// selection, so a caller has to read what it needs from the chosen cell before calling.
void BossSelectPanel::HidenPanel() {
    GetGameObject().SetActive(false);
    ForgetSelection();
    isGarbegeState = false;
    SetDeleteHint(false);
    ShowGarbegeIcon(garbegeNormalIcon);
    // A new-photo offer the player walked away from grants nothing when it reports late.
    newPhotoReward_.Cancel();
}

void BossSelectPanel::FlushPanel() {
    PlayerSave* manager = PlayerSave::Live();
    if (auto* t = useBossToggle.Get()) t->SetValue(manager && manager->IsCheckedBoss());
    if (auto* list = galleryListContro.Get()) list->FlushList();
    // A refresh after a closed advertisement can come while a photo is chosen; the start button
    // then stays on.
    if (!selectedItemContro) DisableStartBtn();
}

void BossSelectPanel::StartBossGame() {
    PlayState* manager = PlayState::Live();
    GalleryItemContro* selected = selectedItemContro.Get();
    if (selected && manager && selected->ItemModel()) manager->SetCurrentSelectedBossTexure(selected->ItemModel()->ItemImage());
    else engine::Log::Info("StartBossGame: no photo selected; the boss keeps its face");
    if (NativePlantformCallHelper* bridge = NativePlantformCallHelper::_instance.Get()) bridge->LogEvent("boss_start", "boss_start");
    // Set before GameStartState, so the level that starts there is already a boss level.
    if (manager) manager->SetCurrentLevelType(ELevelType::Boss);
    engine::GameObject* battle = battleManager.Get();
    // A switched-off battle plays no level now; like a missing one, it leaves the start to
    // the player's next drag.
    BattleManager* flow = battle && battle->IsActiveInHierarchy() ? battle->GetComponent<BattleManager>() : nullptr;
    if (flow) {
        flow->GameStartState();
    } else {
        // Without the battle the menu still starts the level on the player's next drag,
        // and the level type above makes it a boss level.
        engine::Log::Warning("StartBossGame: the battle takes no GameStartState; the boss level starts with the next drag");
    }
    HidenPanel();
}

void BossSelectPanel::SelectedItem(engine::GameObject* cell) {
    if (!cell) return;
    GalleryItemContro* item = cell->GetComponent<GalleryItemContro>();
    if (!item) return;
    const int position = IndexOf(CellsUnder(GetGameObject()), cell);
    PlayerSave* manager = PlayerSave::Live();
    // Photo cells come first and in file-number order, so the position is the file number.
    if (manager && position >= 0) manager->SetCheckBossIndex(position);
    engine::Log::Info("SelectedItem ", cell->Name());
    // The old cell is released before the new one is marked, so a second press on the same cell
    // leaves it selected.
    if (GalleryItemContro* previous = selectedItemContro.Get()) previous->UnSelectItem();
    selectedItemContro = item;
    item->SeletItem();
    if (manager) manager->SetIsCheckedBoss(true);
    if (auto* t = useBossToggle.Get()) t->SetValue(manager && manager->IsCheckedBoss());
    ShowStartBtn();
    if (auto* list = galleryListContro.Get()) list->UpdateGrid();
}

// Takes a report from a loaded photo cell and counts it in itemFlushIndex against
// unLockedItemCount. With a count of 3 the first two reports only raise the index; the third
// restores the saved choice, if the panel was opened for that, and sets the index back to 0 for
// the next refresh.
void BossSelectPanel::SelectedTailItem(engine::GameObject* cell) {
    // A photo that loads after the player entered delete mode joins it and chooses nothing:
    // a choice now would turn the face back on behind the player's back.
    if (isGarbegeState) {
        if (GalleryItemContro* item = cell ? cell->GetComponent<GalleryItemContro>() : nullptr) item->SetToGarbegeModel();
        if (++itemFlushIndex >= unLockedItemCount) itemFlushIndex = 0;
        return;
    }
    const std::vector<GalleryItemContro*> cells = CellsUnder(GetGameObject());
    if (cells.size() < 3) return;
    // The newest photo is taken to be third from the end, with two other cells after it: of 5
    // cells it is index 2. Fewer than 3 cells can hold no such photo.
    if (flushType == EBossFlushType::NewPhotoFlush && &cells[cells.size() - 3]->GetGameObject() == cell) SelectedItem(cell);
    ++itemFlushIndex;
    if (itemFlushIndex < unLockedItemCount) return;
    PlayerSave* manager = PlayerSave::Live();
    const int chosen = manager ? manager->CheckBossIndex() : -1;
    // The saved index can be out of date after a deletion, so it is checked against the number of
    // cells. With 3 photos in 5 cells an index of 3 passes that, and the state check below then
    // rejects it because that cell holds no unlocked photo.
    if (flushType == EBossFlushType::OpenFlush && chosen >= 0 && chosen < static_cast<int>(cells.size())) {
        GalleryItemContro* c = cells[static_cast<size_t>(chosen)];
        if (c->ItemModel() && c->ItemModel()->ItemState() == EGalleryItemState::UnLocked) SelectedItem(&c->GetGameObject());
    }
    itemFlushIndex = 0;
}

// The number of reports SelectedTailItem waits for. It has to arrive before the first of them, or
// the old count decides when the round ends.
void BossSelectPanel::OnSetUnLockedItemCount(int count) { unLockedItemCount = count; }

void BossSelectPanel::GarbegeClick() {
    GalleryListController* list = galleryListContro.Get();
    // Leaving delete mode brings back neither the selection nor the use flag; the player chooses
    // again or sets the toggle.
    if (isGarbegeState) {
        if (list) list->ResetGarbegeClick();
        isGarbegeState = false;
        SetDeleteHint(false);
        ShowGarbegeIcon(garbegeNormalIcon);
        return;
    }
    if (list) list->GarbegeClick();
    ForgetSelection();
    DisableStartBtn();
    isGarbegeState = true;
    SetDeleteHint(true);
    PlayerSave* manager = PlayerSave::Live();
    if (manager) manager->SetIsCheckedBoss(false);
    if (auto* t = useBossToggle.Get()) t->SetValue(manager && manager->IsCheckedBoss());
    ShowGarbegeIcon(garbegeOpenlIcon);
}

// The panel's own delete-mode flag stays as it was: the next press of the delete button
// only leaves the mode that the list has already left.
void BossSelectPanel::DeleteFinished() {
    SetDeleteHint(false);
    ShowGarbegeIcon(garbegeNormalIcon);
}

void BossSelectPanel::OnToggleChange() {
    PlayerSave* manager = PlayerSave::Live();
    const bool on = useBossToggle && useBossToggle->Value();
    if (manager) manager->SetIsCheckedBoss(on);
    engine::Log::Info("OnToggleChange ", on ? "True" : "False");
}

void BossSelectPanel::TurnToCameraPanel() {
    HidenPanel();
    if (OpenCameraPanel* camera = openCameraPanel.Get()) camera->ShowPanel();
}

void BossSelectPanel::TurnToPhotoRewad() {
    NativePlantformCallHelper* bridge = NativePlantformCallHelper::_instance.Get();
    // With no advertisement loaded nothing changes: no request is noted and the game is not
    // paused.
    if (!bridge || !bridge->isRewardAdLoaded(REWARD_NEW_PHOTO)) return;
    // Noted before the advertisement is shown, so a result that comes back at once finds its
    // request.
    newPhotoReward_.Ask();
    bridge->CallShowRewardAd(REWARD_NEW_PHOTO);
    // Undone in WatchAdClosed, so the pause lasts until the close message, not the finished one.
    if (RUNS_ON_IOS)
        if (OfflineClock* manager = OfflineClock::Live()) manager->PauseGame();
}

void BossSelectPanel::WatchAdFinished(const std::string& msg) {
    const HostResultText result(msg);
    if (result.Empty()) {
        engine::Log::Info("BossSelectPanel.WatchAdFinished: empty result");
        return;
    }
    if (!result.IsFor(REWARD_NEW_PHOTO)) return;
    // One slot per advertisement the player asked for, however often the host reports.
    if (!newPhotoReward_.Redeem()) {
        engine::Log::Warning("BossSelectPanel: a REWARD_NEW_PHOTO result nobody asked for; no slot granted");
        return;
    }
    if (PlayerSave* manager = PlayerSave::Live()) manager->IncreaseReadyPhotoTimes();
    // HidenPanel cancels the pending request, so it has to follow Redeem; the other way round the
    // reward would be refused.
    HidenPanel();
    if (OpenCameraPanel* camera = openCameraPanel.Get()) camera->ShowPanel();
}

void BossSelectPanel::WatchAdClosed(const std::string& msg) {
    const HostResultText result(msg);
    if (result.Empty()) {
        engine::Log::Info("BossSelectPanel.WatchAdClosed: empty result");
        return;
    }
    if (!result.IsFor(REWARD_NEW_PHOTO)) return;
    // The request ends with its advertisement: a finished message after this one pays nothing.
    newPhotoReward_.Cancel();
    // After a paid reward the camera panel has taken over, so only a panel that is still open is
    // refreshed.
    if (GetGameObject().IsActiveSelf()) FlushPanel();
    if (RUNS_ON_IOS)
        if (OfflineClock* manager = OfflineClock::Live()) manager->CancelPauseGame();
}

void BossSelectPanel::ShowStartBtn() {
    if (auto* b = startBtn.Get()) {
        b->SetIsEnabled(true);
        b->SetState(engine::EButtonState::Normal, true);
    }
    if (auto* list = galleryListContro.Get()) list->UpdateGrid();
    if (auto* anim = startAnim.Get()) anim->PlayForward();
}

void BossSelectPanel::DisableStartBtn() {
    if (auto* b = startBtn.Get()) {
        b->SetIsEnabled(false);
        b->SetState(engine::EButtonState::Disabled, true);
    }
    if (auto* anim = startAnim.Get()) {
        // Stopped first, then put back to factor 0, which is the scale 1.0 that the pulse starts
        // from; otherwise the button would freeze at some size up to 1.06.
        anim->SetEnabled(false);
        anim->SetFactor(0.0f);
    }
}

void BossSelectPanel::ShowGarbegeIcon(const char* sprite) {
    if (auto* b = garbegeBtn.Get()) {
        // Both are set: the sprite shows the change at once, and the button's normal sprite keeps
        // a later change of state from bringing the old icon back.
        if (auto* s = b->GetGameObject().GetComponent<engine::UISprite>()) s->SetSpriteName(sprite);
        b->SetNormalSprite(sprite);
    }
}

void BossSelectPanel::ForgetSelection() {
    if (GalleryItemContro* previous = selectedItemContro.Get()) previous->UnSelectItem();
    selectedItemContro.Reset();
}

void BossSelectPanel::SetDeleteHint(bool on) {
    if (engine::GameObject* hint = UIFind::Object(GetGameObject(), DELETE_HINT_PATH)) hint->SetActive(on);
}

} // namespace game
