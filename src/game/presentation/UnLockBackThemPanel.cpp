/*
 * Runs the theme unlock announcement in two steps. ShowPanel brings the panel in, stores the theme
 * index in backIndex and records the unlock; QuitClick later reads that index to put the theme
 * into use, move the battle on and slide the panel out. Awake has to run first, since it finds the
 * parts both steps use and ties the button to QuitClick. Each part is checked before use, so a
 * missing one drops its own effect and the remaining steps still run.
 */
#include "game/presentation/UnLockBackThemPanel.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/BattleSkinManager.h"
#include "game/presentation/ThemeArt.h"
#include "game/progress/PlayerSave.h"

namespace game {

using namespace engine;

void UnLockBackThemPanel::Awake() {
    GameObject& panel = GetGameObject();
    moveTween = panel.GetComponent<TweenPosition>();
    quitBtn = panel.GetComponent<UIButton>();
    if (Transform* t = GetTransform().Find(PICTURE_PATH)) backThemSprite = t->GetGameObject().GetComponent<UISprite>();
    if (Transform* t = GetTransform().Find(SHAKE_PATH)) shakeAnim = t->GetGameObject().GetComponent<Animator>();
    particleController = panel.GetComponentInChildren<ParticleSystem>(true);
    // A manager assigned before set-up is kept; the tag search only fills an empty reference.
    if (!battleManager)
        if (GameObject* controller = GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER))
            battleManager = controller->GetComponent<BattleManager>();
    if (UIButton* b = quitBtn.Get()) b->onClick.Subscribe(this, [this] { QuitClick(); });
}

void UnLockBackThemPanel::ShowPanel(int index) {
    if (Animator* shake = shakeAnim.Get()) shake->SetBool("Shake", true);
    backIndex = index;
    if (TweenPosition* move = moveTween.Get()) {
        move->SetEnabled(true);
        move->PlayForward();
    }
    // The picture number is one above the index: index 3 shows "st_bg_04".
    if (UISprite* picture = backThemSprite.Get()) picture->SetSpriteName(ThemePicture(index));
    if (ParticleSystem* burst = particleController.Get()) burst->Play();
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayNormalSound(AudioManager::Sound_UnLock, 1.0f);
    // The unlock is recorded on showing, while the theme in use changes only on the press.
    if (PlayerSave* m = PlayerSave::Live()) m->SaveThemsUnLock(index);
}

void UnLockBackThemPanel::QuitClick() {
    if (BattleSkinManager* skins = battleSkinManager.Get()) skins->ChangeBackSkin(backIndex);
    if (PlayerSave* m = PlayerSave::Live()) m->SetBackThemsIndex(backIndex);
    if (ParticleSystem* burst = particleController.Get()) burst->Stop();
    // The battle waits in its unlock state until this press: on to GameGuideEnd.
    if (BattleManager* battle = battleManager.Get()) battle->SetGameState(EGameState::GameGuideEnd);
    if (TweenPosition* move = moveTween.Get()) move->PlayReverse();
}

} // namespace game
