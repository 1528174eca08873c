#include "game/player/AutopilotMenuPlay.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/player/PlayerController.h"
#include "game/player/UserInput.h"

namespace game {

void AutopilotMenuPlay::Awake() {
    pc = GetGameObject().GetComponent<PlayerController>();
    if (engine::GameObject* battle = engine::GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER))
        battleManager = battle->GetComponent<BattleManager>();
}

void AutopilotMenuPlay::Begin(EGesture gesture) {
    if (gesture_ != EGesture::None || !pc || !pc->pi) return;
    gesture_ = gesture;
    gestureFrame_ = 0;
    StepGesture();
}

void AutopilotMenuPlay::StepGesture() {
    UserInput* input = pc && pc->pi ? pc->pi : nullptr;
    if (gesture_ == EGesture::None || !input) return;
    const engine::Vec2 at{pc->GetTransform().Position().x, 0.0f};
    const int last = gesture_ == EGesture::Drag ? DRAG_FRAMES : 1;
    if (gestureFrame_ == 0) input->PressAt(at);
    else if (gestureFrame_ < last) input->DragTo(at);
    else {
        input->Release();
        gesture_ = EGesture::None;
        return;
    }
    ++gestureFrame_;
}

void AutopilotMenuPlay::Update() {
    BattleManager* bm = battleManager.Get();
    if (!bm) return;
    StepGesture();

    const EGameState state = bm->GameState();
    if (state != seen_ || bm->isLosed != lostSeen_) {
        seen_ = state;
        lostSeen_ = bm->isLosed;
        framesInState_ = 0;
    }
    ++framesInState_;
    const bool due = framesInState_ >= REACT_FRAMES && (framesInState_ - REACT_FRAMES) % REPEAT_FRAMES == 0;

    if (bm->isLosed) {
        if (due) PlayLoss(*bm);
        return;
    }
    if (!due) return;
    switch (state) {
    case EGameState::GameStart:
    case EGameState::GamePre:
    case EGameState::ReGame:
        Begin(EGesture::Drag);
        break;
    case EGameState::BossEndToStart:
    case EGameState::GameWin:
    case EGameState::PlayInsti:
        Begin(EGesture::Tap);
        break;
    case EGameState::GameGuideEnd:
        PassUpgradeTutorial(*bm);
        break;
    default:
        break;
    }
}

void AutopilotMenuPlay::PassUpgradeTutorial(BattleManager& bm) {
    // The upgrade tutorial waits for its button; press it by name, as a finger would: after
    // level 1 it offers the fire rate, after level 2 the damage.
    const char* button = bm.currentLevelIndex == 2 ? "OnDamageGuidUpgradeClick" : "OnSpeedGuidUpgradeClick";
    if (engine::GameObject* guide = engine::GameObject::Find(contract::UPGRADE_GUIDE_PATH))
        for (const auto& c : guide->Components())
            if (c->ReceiveMessage(button)) return;
    // Without the tutorial screen in the scene its button's only effect on the battle is
    // to move the state on.
    engine::Log::Info("autopilot: no upgrade tutorial in the scene; moving on");
    bm.SetGameState(EGameState::CollectBossIcon);
}

void AutopilotMenuPlay::PlayLoss(BattleManager& bm) {
    // The autopilot never watches advertisements: it declines the revival, then continues
    // from the lose panel, which reloads the game scene. It declines with the revival
    // panel's own button, as a finger would: going round the panel would leave its countdown
    // running, and the countdown would decline the same loss a second time.
    if (!declined_) {
        declined_ = true;
        if (engine::GameObject* panel = engine::GameObject::Find(contract::DIE_PANEL_PATH))
            for (const auto& c : panel->Components())
                if (c->ReceiveMessage("OnContinueClick")) return;
        bm.ShowOverPage();
        return;
    }
    const std::string& scene = engine::SceneManager::GetActiveScene().Name();
    engine::SceneManager::LoadScene(scene == contract::SCENE_MAIN02 ? contract::SCENE_MAIN02 : contract::SCENE_MAIN03_AI);
}

} // namespace game
