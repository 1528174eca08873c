/*
 * Runs the two guided upgrades, fire rate first and damage second, as a chain of taps on an
 * overlay. A setup method lays out one tab with its hand; the tab's click handler passes the tap
 * to the real upgrade panel and brings up the overlay's upgrade button; that button's handler runs
 * the real controller's guide upgrade, closes the overlay and moves the battle on. No field
 * records the progress: which widgets are visible is the state, so each handler must leave exactly
 * what the next tap needs. The setup methods do not switch the overlay on; ShowPanel does.
 */
#include "game/ui/guide/UpgradeGuideManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UILocalize.h"
#include "engine/ui/UISprite.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/ui/upgrade/BattleUpgradePanelController.h"
#include "game/ui/upgrade/DamageUpController.h"
#include "game/ui/upgrade/SpeedUpContro.h"

namespace game {

namespace {

// An empty reference is skipped, so one missing child does not stop the rest of a step from being
// laid out.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetShown(const engine::Ref<engine::UIButton>& button, bool shown) {
    if (engine::UIButton* b = button.Get()) b->GetGameObject().SetActive(shown);
}

// The hand that points at the upgrade button hangs below the fire-rate upgrade button and
// must stay visible over the damage upgrade button in the damage step, so that button is
// hidden by its look and its input, not by switching its object off.
void SetLookShown(const engine::Ref<engine::UIButton>& button, bool shown) {
    engine::UIButton* b = button.Get();
    if (!b) return;
    // Only the component is disabled. The object stays active, because an inactive object would
    // take its child hand with it.
    b->SetEnabled(shown);
    engine::GameObject& o = b->GetGameObject();
    if (auto* sprite = o.GetComponent<engine::UISprite>()) sprite->SetEnabled(shown);
    // The caption is a child with a look of its own, so it is switched separately. The hand is
    // another child and is left alone here.
    if (engine::GameObject* caption = engine::UIFind::Object(o, "Label")) caption->SetActive(shown);
}

} // namespace

void UpgradeGuideManager::Awake() {
    using engine::UIFind;
    engine::GameObject& self = GetGameObject();
    speedUpBtn = UIFind::Get<engine::UIButton>(self, contract::UPGRADE_TAB_SPEED);
    // The names Fire and Damage mean the same tab here: ShowFireBtn and HidenFireBtn act on
    // damageUpBtn, not on the fire-rate tab.
    damageUpBtn = UIFind::Get<engine::UIButton>(self, contract::UPGRADE_TAB_FIRE);
    upgradeSpeedBtn = UIFind::Get<engine::UIButton>(self, contract::GUIDE_UPGRADE_SPEED_BUTTON);
    upgradeDamageBtn = UIFind::Get<engine::UIButton>(self, contract::GUIDE_UPGRADE_DAMAGE_BUTTON);
    upgradeHand = UIFind::Object(self, contract::GUIDE_UPGRADE_HAND);
    damageBtnHand = UIFind::Object(self, contract::GUIDE_FIRE_HAND);
    speedBtnHand = UIFind::Object(self, contract::GUIDE_SPEED_HAND);
    // A missing child is only logged. The step is still laid out, but without its tab or upgrade
    // button there is nothing to tap at that stage.
    if (!speedUpBtn || !damageUpBtn || !upgradeSpeedBtn || !upgradeDamageBtn || !upgradeHand || !damageBtnHand || !speedBtnHand)
        engine::Log::Warning("upgrade tutorial: the overlay lacks a tab, an upgrade button or a hand");

    // References set beforehand are kept. The two controllers are looked up only inside this
    // branch, so whoever sets the panel beforehand has to set them as well.
    if (!upgradePanelContro)
        if (engine::GameObject* panel = self.GetScene().FindByPath(contract::BATTLE_UPGRADE_PANEL_PATH, false)) {
            upgradePanelContro = panel->GetComponent<BattleUpgradePanelController>();
            if (!speedUpContro) speedUpContro = UIFind::Get<SpeedUpContro>(*panel, contract::UPGRADE_SPEED_CONTAINER);
            if (!damageUpController) damageUpController = UIFind::Get<DamageUpController>(*panel, contract::UPGRADE_DAMAGE_CONTAINER);
        }
    if (!upgradePanelContro) engine::Log::Warning("upgrade tutorial: no upgrade panel to teach");

    if (engine::GameObject* battle = engine::GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER))
        battleManager = battle->GetComponent<BattleManager>();

    if (engine::UIButton* b = speedUpBtn.Get()) b->onClick.Subscribe(this, [this] { OnSpeedClick(); });
    if (engine::UIButton* b = damageUpBtn.Get()) b->onClick.Subscribe(this, [this] { OnDamageClick(); });
    if (engine::UIButton* b = upgradeSpeedBtn.Get()) b->onClick.Subscribe(this, [this] { OnSpeedGuidUpgradeClick(); });
    if (engine::UIButton* b = upgradeDamageBtn.Get()) b->onClick.Subscribe(this, [this] { OnDamageGuidUpgradeClick(); });
}

void UpgradeGuideManager::Start() { HidenPanel(); }

void UpgradeGuideManager::ShowPanel() { GetGameObject().SetActive(true); }
void UpgradeGuideManager::HidenPanel() { GetGameObject().SetActive(false); }

// ---- the fire-rate step ---------------------------------------------------------------------------

void UpgradeGuideManager::ShowFirstUpgradeGuide() {
    // Both steps share one set of widgets, so each setup method sets all seven of them and relies
    // on nothing left over.
    HidenSpeedUpgradeBtn();
    HidenDamageUpgradeBtn();
    HidenUpgradeHand();
    ShowSpeedHand();
    ShowSpeedBtn();
    HidenFireBtn();
    HidenDamageHand();
    if (SpeedUpContro* speed = speedUpContro.Get()) speed->HidenSpeedUpBtn();
    SetTip("guide.tapSpeedTab");
}

void UpgradeGuideManager::OnSpeedClick() {
    // The overlay takes the tap in place of the real tab, so the tab change has to be passed on by
    // hand.
    if (BattleUpgradePanelController* panel = upgradePanelContro.Get()) panel->OnSpeedUpClick();
    // Choosing the tab refreshes its container, which brings the pay button back.
    if (SpeedUpContro* speed = speedUpContro.Get()) speed->HidenSpeedUpBtn();
    HidenDamageHand();
    HidenFireBtn();
    HidenSpeedHand();
    // The fire-rate tab stays visible here; another tap on it runs this handler again and ends in
    // the same layout.
    ShowUpgradeHand();
    ShowSpeedUpgradeBtn();
    SetTip("guide.tapFreeUpgrade");
}

void UpgradeGuideManager::OnSpeedGuidUpgradeClick() {
    // Without a controller the upgrade is skipped, yet the overlay still closes and the battle
    // still moves on, so the player is not held in the step.
    if (SpeedUpContro* speed = speedUpContro.Get()) speed->OnGuideSpeedUpClick();
    HidenPanel();
    // Undoes the hiding done during the step, so the real pay button is back once the overlay is
    // gone.
    if (SpeedUpContro* speed = speedUpContro.Get()) speed->ShowSpeedUpBtn();
    FinishStep();
}

// ---- the damage step ---------------------------------------------------------------------------

void UpgradeGuideManager::ShowSecondUpgreadeGuide() {
    // The fire-rate step closes the overlay with its upgrade button and hand still showing.
    // Without these calls they would reappear beside the damage tab.
    HidenSpeedUpgradeBtn();
    HidenDamageUpgradeBtn();
    HidenUpgradeHand();
    ShowFireBtn();
    ShowDamageHand();
    HidenSpeedBtn();
    HidenSpeedHand();
    if (DamageUpController* damage = damageUpController.Get()) damage->HidenDamageUpBtn();
    SetTip("guide.tapDamageTab");
}

void UpgradeGuideManager::OnDamageClick() {
    if (BattleUpgradePanelController* panel = upgradePanelContro.Get()) panel->OnDamageUpClick();
    // Hidden after the tab change, in the same order as in OnSpeedClick; the call made during
    // setup came before that change.
    if (DamageUpController* damage = damageUpController.Get()) damage->HidenDamageUpBtn();
    HidenDamageHand();
    HidenFireBtn();
    // This shows the hand only because HidenSpeedUpgradeBtn left the hand's parent object active.
    ShowUpgradeHand();
    ShowDamageUpgradeBtn();
    SetTip("guide.tapFreeUpgrade");
}

void UpgradeGuideManager::OnDamageGuidUpgradeClick() {
    if (DamageUpController* damage = damageUpController.Get()) damage->OnGuideDamageUpClick();
    HidenPanel();
    if (DamageUpController* damage = damageUpController.Get()) damage->ShowDamageUpBtn();
    FinishStep();
}

// Shared end of both steps: each leads to the same battle state. Without a battle manager the
// state stays as it is.
void UpgradeGuideManager::FinishStep() {
    if (BattleManager* battle = battleManager.Get()) battle->SetGameState(EGameState::CollectBossIcon);
}

// Takes a localisation key, not the text itself. The label is looked up by name on each call, and
// nothing happens if the overlay has none.
void UpgradeGuideManager::SetTip(const char* key) {
    if (auto* tip = engine::UIFind::Get<engine::UILocalize>(GetGameObject(), "Label-Tip")) tip->SetKey(key);
}

// ---- one object each ---------------------------------------------------------------------------

void UpgradeGuideManager::ShowSpeedHand() { SetShown(speedBtnHand, true); }
void UpgradeGuideManager::HidenSpeedHand() { SetShown(speedBtnHand, false); }
void UpgradeGuideManager::ShowDamageHand() { SetShown(damageBtnHand, true); }
void UpgradeGuideManager::HidenDamageHand() { SetShown(damageBtnHand, false); }
void UpgradeGuideManager::ShowUpgradeHand() { SetShown(upgradeHand, true); }
void UpgradeGuideManager::HidenUpgradeHand() { SetShown(upgradeHand, false); }
void UpgradeGuideManager::ShowSpeedBtn() { SetShown(speedUpBtn, true); }
void UpgradeGuideManager::HidenSpeedBtn() { SetShown(speedUpBtn, false); }
void UpgradeGuideManager::ShowFireBtn() { SetShown(damageUpBtn, true); }
void UpgradeGuideManager::HidenFireBtn() { SetShown(damageUpBtn, false); }
void UpgradeGuideManager::ShowSpeedUpgradeBtn() { SetLookShown(upgradeSpeedBtn, true); }
void UpgradeGuideManager::HidenSpeedUpgradeBtn() { SetLookShown(upgradeSpeedBtn, false); }
// No hand hangs below this button, so its whole object can be switched, unlike the fire-rate one.
void UpgradeGuideManager::ShowDamageUpgradeBtn() { SetShown(upgradeDamageBtn, true); }
void UpgradeGuideManager::HidenDamageUpgradeBtn() { SetShown(upgradeDamageBtn, false); }

const engine::MessageMap& UpgradeGuideManager::Messages() const {
    // Built once, on the first call, and shared by all instances. The strings are separate from
    // the method names, so renaming a method does not rename its message.
    static const engine::MessageMap map = engine::MessageMap::Of({
        {"OnSpeedClick", engine::Op(&UpgradeGuideManager::OnSpeedClick)},
        {"OnDamageClick", engine::Op(&UpgradeGuideManager::OnDamageClick)},
        {"OnSpeedGuidUpgradeClick", engine::Op(&UpgradeGuideManager::OnSpeedGuidUpgradeClick)},
        {"OnDamageGuidUpgradeClick", engine::Op(&UpgradeGuideManager::OnDamageGuidUpgradeClick)},
    });
    return map;
}

} // namespace game
