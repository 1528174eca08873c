#include "game/boss/BossShowPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UITexture.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/boss/BossSelectPanel.h"
#include "game/boss/OpenCameraPanel.h"
#include "game/boss/PhotoFolder.h"
#include "game/boss/SpinRenderQueueContro.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/progress/PlayState.h"

namespace game {

using engine::UIFind;

void BossShowPanel::Awake() {
    engine::GameObject& self = GetGameObject();
    hitBossBtn = UIFind::Get<engine::UIButton>(self, HIT_BOSS_PATH);
    handParent = UIFind::Object(self, HAND_PATH);
    bgObj = UIFind::Object(self, BG_PATH);
    spinRenderQueueContro = UIFind::Get<SpinRenderQueueContro>(self, SPIN_FACE_PATH);
    moveTween = self.GetComponent<engine::TweenPosition>();
    if (!hitBossBtn) engine::Log::Error("boss entrance: no ", HIT_BOSS_PATH);
    if (engine::UIButton* b = hitBossBtn.Get()) b->onClick.Subscribe(this, [this] { OnHitBossClick(); });
}

void BossShowPanel::Start() {
    // The guide parts are hidden first because FlushHitBossState may show them at once; the other
    // way round, a guide that had just started would be wiped out.
    HidenHandParent();
    HidenBg();
    FlushHitBossState();
}

const engine::MessageMap& BossShowPanel::Messages() const {
    static const engine::MessageMap map = engine::MessageMap::Of({
        {"OnHitBossClick", engine::Op(&BossShowPanel::OnHitBossClick)},
        {"FlushHitBossState", engine::Op(&BossShowPanel::FlushHitBossState)},
        {"ShowBossGuide", engine::Op(&BossShowPanel::ShowBossGuide)},
    });
    return map;
}

void BossShowPanel::Update() {
    engine::GameObject* battle = engine::GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER);
    BattleManager* manager = battle ? battle->GetComponent<BattleManager>() : nullptr;
    const bool menu = !manager || manager->GameState() == EGameState::GameStart;
    // The selection panel opens over the menu: a photo chosen there shows once it is chosen.
    if (menu && (!faceShown_ || CurrentFaceChoice() != shownFace_)) FlushFace();
    if (menu == inMenu_) return;
    inMenu_ = menu;
    if (menu) {
        FlushHitBossState();
        MoveIn();
    } else {
        MoveOut();
    }
}

void BossShowPanel::OnHitBossClick() {
    engine::Log::Info("OnHitBossClick");
    PlayState* manager = PlayState::Live();
    engine::Scene& scene = GetGameObject().GetScene();
    if (manager && manager->IsFirstBossOpen() != 0) {
        if (engine::GameObject* o = scene.FindByPath(contract::BOSS_SELECT_PANEL_PATH, false))
            if (auto* panel = o->GetComponent<BossSelectPanel>()) panel->ShowPanel();
    } else if (engine::GameObject* o = scene.FindByPath(contract::OPEN_GALLERY_PANEL_PATH, false)) {
        // The first visit starts with taking a photo.
        if (auto* panel = o->GetComponent<OpenCameraPanel>()) panel->ShowPanel();
    }
    HidenHandParent();
    HidenBg();
    if (NativePlantformCallHelper* bridge = NativePlantformCallHelper::_instance.Get())
        bridge->LogEvent("boss_entrance_click", "boss_entance");
}

void BossShowPanel::FlushHitBossState() {
    PlayState* manager = PlayState::Live();
    const bool shown = manager && manager->CurrentLevelIndex() >= FIRST_BOSS_LEVEL;
    if (engine::UIButton* b = hitBossBtn.Get()) b->GetGameObject().SetActive(shown);
    // The first time the entrance is there for a player who never opened it, a hand points at it.
    if (shown && !guided_ && manager->IsFirstBossOpen() == 0) {
        guided_ = true;
        ShowBossGuide();
    }
}

void BossShowPanel::ShowBossGuide() {
    ShowBg();
    ShowHandParent();
    SetFaceOrder(true);
}

void BossShowPanel::MoveIn() {
    if (engine::TweenPosition* t = moveTween.Get()) t->PlayForward();
}

void BossShowPanel::MoveOut() {
    if (engine::TweenPosition* t = moveTween.Get()) t->PlayReverse();
    // The guide must not stay over a running level, and MoveIn does not bring it back.
    HidenHandParent();
    HidenBg();
}

void BossShowPanel::ShowBg() {
    if (engine::GameObject* o = bgObj.Get()) o->SetActive(true);
}

void BossShowPanel::HidenBg() {
    if (engine::GameObject* o = bgObj.Get()) o->SetActive(false);
}

void BossShowPanel::ShowHandParent() {
    if (engine::GameObject* o = handParent.Get()) o->SetActive(true);
}

// Also lowers the face preview, so the hand and the raised draw order end together.
void BossShowPanel::HidenHandParent() {
    if (engine::GameObject* o = handParent.Get()) o->SetActive(false);
    SetFaceOrder(false);
}

void BossShowPanel::SetFaceOrder(bool top) {
    // Lifted over the guide's dimming backdrop while the hand points at it; back in the
    // panel's order otherwise, so the panels that open over the menu cover it.
    if (SpinRenderQueueContro* face = spinRenderQueueContro.Get()) {
        if (top) face->SetToTop();
        else face->SetToBottom();
    }
}

engine::UITexture* BossShowPanel::FaceWidget() const {
    const SpinRenderQueueContro* face = spinRenderQueueContro.Get();
    return face ? face->GetGameObject().GetComponent<engine::UITexture>() : nullptr;
}

BossShowPanel::FaceChoice BossShowPanel::CurrentFaceChoice() const {
    const PlayState* manager = PlayState::Live();
    if (!manager) return {};
    return {.checked = manager->IsCheckedBoss(), .index = manager->CheckBossIndex(),
            .selected = manager->CurrentSelectedBossTexure().get()};
}

void BossShowPanel::FlushFace() {
    engine::UITexture* face = FaceWidget();
    if (!face) return;
    shownFace_ = CurrentFaceChoice();
    faceShown_ = true;
    const std::uint64_t request = ++faceRequest_;
    PlayState* manager = PlayState::Live();
    // The face of a boss level under way comes first; then the photo chosen for the fifth
    // levels, which the selection panel also opens on.
    if (manager && manager->CurrentSelectedBossTexure()) {
        face->SetMainTexture(manager->CurrentSelectedBossTexure());
        return;
    }
    const std::string photo = PhotoFolder::NameOf(shownFace_.index);
    NativePlantformCallHelper* bridge = NativePlantformCallHelper::_instance.Get();
    if (shownFace_.checked && bridge && PhotoFolder::Persistent().Files().Exists(photo)) {
        // The picture shown so far stays until the photo is in.
        engine::Ref<BossShowPanel> me(this);
        bridge->LoadImage(photo, this, [me, request](engine::TexturePtr picture) {
            BossShowPanel* panel = me.Get();
            if (!panel || panel->faceRequest_ != request) return;
            if (engine::UITexture* w = panel->FaceWidget()) w->SetMainTexture(std::move(picture));
        });
        return;
    }
    // No photo: the entrance art's own face shows through.
    face->SetMainTexture(nullptr);
}

} // namespace game
