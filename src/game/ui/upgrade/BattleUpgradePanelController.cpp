/*
 * Runs the upgrade panel, where tabs choose which upgrade's container is shown. UPGRADE_KINDS and
 * the per-tab arrays share one index, which ties a tab to its container, colours, depth and
 * material. Awake finds the widgets and remembers how the tabs look at first; Start then refreshes
 * the prices, unlocks tabs and chooses the saved one. Clicks and messages both lead to ChooseTab,
 * which raises the tab, shows its container and recolours the panel and the menu header. While the
 * panel is up, Update compares the player's coins with seenCoins_ and refreshes when they differ.
 */
#include "game/ui/upgrade/BattleUpgradePanelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/MessageNames.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/progress/PlayerEconomy.h"
#include "game/ui/upgrade/DamageUpController.h"
#include "game/ui/upgrade/LockedTabHint.h"
#include "game/ui/upgrade/OffLineCoinUpContro.h"
#include "game/ui/upgrade/OnLineCoinUpContro.h"
#include "game/ui/upgrade/SpeedUpContro.h"

namespace game {

// ---- set-up ---------------------------------------------------------------------------------

void BattleUpgradePanelController::Awake() {
    using engine::UIFind;
    engine::GameObject& self = GetGameObject();
    if (engine::GameObject* battle = engine::GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER))
        battleManager = battle->GetComponent<BattleManager>();
    // The loop only notes a missing container, so one warning is logged however many are absent.
    bool missing = false;
    for (int i = 0; i < UPGRADE_KIND_COUNT; ++i) {
        const UpgradeLook& look = UPGRADE_KINDS[i].look;
        const auto at = static_cast<size_t>(i);
        containers_[at] = UIFind::Get<UpgradeButtonContro>(self, look.container);
        tabs_[at] = UIFind::Get<engine::UIButton>(self, look.tab);
        if (!containers_[at]) missing = true;
        // The index is captured by value, so each tab's handler keeps its own number after the
        // loop has moved on.
        if (engine::UIButton* tab = Tab(i)) tab->onClick.Subscribe(this, [this, i] { ChooseTab(i); });
    }
    if (missing) engine::Log::Warning("upgrade panel: a container is missing; its tab shows nothing");
    speedUpContro = UIFind::Get<SpeedUpContro>(self, SPEED_UP_KIND.look.container);
    damageUpController = UIFind::Get<DamageUpController>(self, DAMAGE_UP_KIND.look.container);
    onLineCoinUpContro = UIFind::Get<OnLineCoinUpContro>(self, ON_LINE_UP_KIND.look.container);
    offLineCoinUpContro = UIFind::Get<OffLineCoinUpContro>(self, OFF_LINE_UP_KIND.look.container);
    // These numbers fix the order of the table: 0 speed, 1 damage, 2 online coins, 3 offline
    // coins. The click methods below and the colour arrays count on the same order, so they have
    // to change together.
    speedUpBtn = Tab(0);
    damageUpBtn = Tab(1);
    onLineCoinGainDegreenBtn = Tab(2);
    offLineCoinGainDegreenBtn = Tab(3);
    spriteLine = UIFind::Get<engine::UISprite>(self, contract::UPGRADE_LINE);
    spriteBg = UIFind::Get<engine::UISprite>(self, contract::UPGRADE_BOTTOM_BG);

    lockedHint = UIFind::Get<LockedTabHint>(self, contract::UPGRADE_LOCKED_HINT);
    // A locked tab is a disabled button, so its press is heard through a separate event trigger.
    // The trigger is also there on open tabs, where OnLockedTabClick returns early and leaves the
    // choice to the button's own handler.
    for (int i = 0; i < UPGRADE_KIND_COUNT; ++i)
        if (engine::UIButton* tab = Tab(i); tab && UPGRADE_KINDS[i].look.lockedKey)
            if (auto* press = tab->GetGameObject().GetComponent<engine::UIEventTrigger>())
                press->onClick.Subscribe(this, [this, i] { OnLockedTabClick(i); });

    // The first depths and materials must be taken before ChooseTab or a highlight changes them.
    // If they were read later, a raised depth could be stored as the normal one, and SetNomalorder
    // would not lower that tab again.
    for (int i = 0; i < UPGRADE_KIND_COUNT; ++i) {
        if (engine::UITexture* picture = TabPicture(i)) {
            order[static_cast<size_t>(i)] = picture->depth;
            beginMaterals[static_cast<size_t>(i)] = picture->material;
        }
    }
}

void BattleUpgradePanelController::Start() {
    // The tween is fetched only here, so a MoveIn or MoveOut before Start sets movedIn_ but slides
    // nothing.
    moveTween = GetGameObject().GetComponent<engine::TweenPosition>();
    // The place where the panel stands now becomes the start of the slide, which makes the start
    // the shown position.
    if (engine::TweenPosition* tween = moveTween.Get()) tween->SetStartToCurrentValue();
    UpdateChildPanel();
    OnGuidCheck();
    PlayerEconomy* manager = PlayerEconomy::Live();
    // Without a live economy the type is the enum's zero value. A negative index means that no tab
    // belongs to the type, and then no container is chosen.
    const auto type = manager ? manager->CurrentPanelType() : ECurrentShpwPanel_Type{};
    if (const int index = UpgradeKindIndex(type); index >= 0) ChooseTab(index);
    else engine::Log::Info("upgrade panel: no tab for the saved panel type ", static_cast<int>(type), "; none is chosen");
}

void BattleUpgradePanelController::Update() {
    // The manager never raises its coin notification, so coins that arrive while the panel
    // is up (the offline reward, the lose panel's bonus) would leave a button disabled that
    // the player can now afford.
    if (!movedIn_) return;
    PlayerEconomy* manager = PlayerEconomy::Live();
    // The comparison keeps the refresh from running on every frame. If 100 was seen and the player
    // now has 136, the calls below run once and store 136, and the next frame returns here.
    if (!manager || manager->playerCoinNumber == seenCoins_) return;
    UpdateChildPanel();
    OnUpgradeHightLightStateUpdate();
}

// ---- sliding ---------------------------------------------------------------------------------

void BattleUpgradePanelController::MoveIn() {
    movedIn_ = true;
    if (engine::TweenPosition* tween = moveTween.Get()) {
        tween->SetEnabled(true);
        // The slide starts at the shown position, so playing it in reverse brings the panel in and
        // playing it forward takes it away. The win panel's tween works the other way round.
        tween->PlayReverse();
    }
    // Update ignores coins while the panel is down, so prices and highlights are brought up to
    // date on the way in.
    UpdateChildPanel();
    OnUpgradeHightLightStateUpdate();
}

void BattleUpgradePanelController::MoveOut() {
    // Clearing the flag stops the coin check in Update at once, even while the panel is still
    // sliding.
    movedIn_ = false;
    if (engine::TweenPosition* tween = moveTween.Get()) {
        tween->SetEnabled(true);
        tween->PlayForward();
    }
}

// ---- tabs --------------------------------------------------------------------------------------

engine::UIButton* BattleUpgradePanelController::Tab(int index) const {
    // An index outside the table gives null instead of reading past the array, and callers treat
    // it like a missing tab.
    return index >= 0 && index < UPGRADE_KIND_COUNT ? tabs_[static_cast<size_t>(index)].Get() : nullptr;
}

UpgradeButtonContro* BattleUpgradePanelController::Container(int index) const {
    return index >= 0 && index < UPGRADE_KIND_COUNT ? containers_[static_cast<size_t>(index)].Get() : nullptr;
}

engine::UITexture* BattleUpgradePanelController::TabPicture(int index) const {
    engine::UIButton* tab = Tab(index);
    return tab ? tab->GetGameObject().GetComponent<engine::UITexture>() : nullptr;
}

// These four methods are also listed by name in Messages, so a tab can be chosen by a message as
// well as by a press.
void BattleUpgradePanelController::SpeedUpClick() { ChooseTab(0); }
void BattleUpgradePanelController::DamageUpClick() { ChooseTab(1); }
void BattleUpgradePanelController::OnLineCoinGainClick() { ChooseTab(2); }
void BattleUpgradePanelController::OffLineCoinGainClick() { ChooseTab(3); }

void BattleUpgradePanelController::ChooseTab(int index) {
    if (index < 0 || index >= UPGRADE_KIND_COUNT) return;
    // All tabs go back to their first depth before the chosen one is raised. In the other order
    // the reset would lower the chosen tab again.
    SetNomalorder();
    SetTargetOrder(Tab(index));
    // Every container is hidden first, so at most one of them is visible afterwards. If the chosen
    // container is missing, none is.
    InVisibleContianer();
    if (UpgradeButtonContro* container = Container(index)) {
        // Kinds marked in the table are refreshed once before their container is switched on and
        // again after it. The others are refreshed only after it.
        if (UPGRADE_KINDS[index].look.refreshedTwiceOnChoice) container->UpdatePanel(container->CurrentCost());
        container->GetGameObject().SetActive(true);
        container->UpdatePanel(container->CurrentCost());
    }
    const auto i = static_cast<size_t>(index);
    // The background, the logo and the best score share one colour per tab, while the line has a
    // colour table of its own.
    SetImageColor(COLOR_R[i], COLOR_G[i], COLOR_B[i]);
    SetLogoColor(COLOR_R[i], COLOR_G[i], COLOR_B[i]);
    SetBestSocreColor(COLOR_R[i], COLOR_G[i], COLOR_B[i]);
    SetLineColor(COLOR_L_R[i], COLOR_L_G[i], COLOR_L_B[i]);
    // While the offer is allowed it stays on the tab that had it when it became allowed.
    PlayerEconomy* manager = PlayerEconomy::Live();
    // The stored type is what Start turns back into an index with UpgradeKindIndex, so the two
    // mappings must agree.
    if (manager && !manager->CanShowAdUpgradebtn()) manager->SetCurrentPanelType(UpgradePanelType(index));
}

// Each tab opens with the upgrade of the tab before it (see OnGuidCheck).
void BattleUpgradePanelController::OnLockedTabClick(int index) {
    engine::UIButton* tab = Tab(index);
    // The tab is tested first. It is null for an index outside the table, so UPGRADE_KINDS is read
    // only with a valid one.
    if (!tab || tab->GetIsEnabled() || !UPGRADE_KINDS[index].look.lockedKey) return;
    if (LockedTabHint* hint = lockedHint.Get()) hint->Show(UPGRADE_KINDS[index].look.lockedKey);
}

void BattleUpgradePanelController::SetNomalorder() {
    for (int i = 0; i < UPGRADE_KIND_COUNT; ++i)
        if (engine::UITexture* picture = TabPicture(i)) picture->depth = order[static_cast<size_t>(i)];
}

void BattleUpgradePanelController::SetTargetOrder(engine::UIButton* tab) {
    // ChooseTab passes on whatever Tab returned, which is null when the tab was not found.
    if (!tab) return;
    if (auto* picture = tab->GetGameObject().GetComponent<engine::UITexture>()) picture->depth = targetorder;
}

void BattleUpgradePanelController::InVisibleContianer() {
    for (int i = 0; i < UPGRADE_KIND_COUNT; ++i)
        if (UpgradeButtonContro* container = Container(i)) container->GetGameObject().SetActive(false);
}

// Hidden containers are refreshed too, so a tab already has its current price when it is chosen.
// The coin count is stored afterwards as the one these buttons were drawn for.
void BattleUpgradePanelController::UpdateChildPanel() {
    for (int i = 0; i < UPGRADE_KIND_COUNT; ++i)
        if (UpgradeButtonContro* container = Container(i)) container->UpdatePanel(container->CurrentCost());
    if (PlayerEconomy* manager = PlayerEconomy::Live()) seenCoins_ = manager->playerCoinNumber;
}

// ---- colours -------------------------------------------------------------------------------------

void BattleUpgradePanelController::SetImageColor(float c_r, float c_g, float c_b) {
    // The alpha is set to 1 here and in the three setters below, so any transparency the widget
    // had is lost.
    if (engine::UISprite* bg = spriteBg.Get()) bg->color = {c_r, c_g, c_b, 1.0f};
}

void BattleUpgradePanelController::SetLineColor(float c_r, float c_g, float c_b) {
    if (engine::UISprite* line = spriteLine.Get()) line->color = {c_r, c_g, c_b, 1.0f};
}

void BattleUpgradePanelController::SetLogoColor(float c_r, float c_g, float c_b) {
    FindMenuWidgets();
    if (engine::UISprite* logo = logoSprite.Get()) logo->color = {c_r, c_g, c_b, 1.0f};
}

void BattleUpgradePanelController::SetBestSocreColor(float c_r, float c_g, float c_b) {
    FindMenuWidgets();
    if (engine::UILabel* label = bestSocreText.Get()) label->color = {c_r, c_g, c_b, 1.0f};
}

// The logo and the best score belong to the menu's header, which may be built after this
// panel or hidden; they are looked up (hidden ones too) until found.
void BattleUpgradePanelController::FindMenuWidgets() {
    const engine::Scene& scene = GetGameObject().GetScene();
    // Each widget is searched for only while its reference is empty, so the scene is not searched
    // again once both are found.
    if (!logoSprite)
        if (engine::GameObject* logo = scene.FindByPath(contract::MAIN_UPPER_LOGO_PATH, false))
            logoSprite = logo->GetComponent<engine::UISprite>();
    // The best score has no path of its own here: it is a label found under the crown object, so
    // another label added there could be picked instead.
    if (!bestSocreText)
        if (engine::GameObject* crown = scene.FindByPath(contract::MAIN_UPPER_CROWN_PATH, false))
            bestSocreText = crown->GetComponentInChildren<engine::UILabel>(true);
}

// ---- unlocking and highlights ----------------------------------------------------------------------

void BattleUpgradePanelController::OnGuidCheck() {
    PlayerEconomy* manager = PlayerEconomy::Live();
    if (!manager) return;
    auto unlock = [](engine::UIButton* tab, bool open) {
        if (!tab) return;
        tab->SetIsEnabled(open);
        tab->SetState(open ? engine::EButtonState::Normal : engine::EButtonState::Disabled, true);
    };
    // The loop starts at 1 because the first tab is never locked.
    for (int i = 1; i < UPGRADE_KIND_COUNT; ++i) unlock(Tab(i), UpgradeTabOpen(i, *manager));
    // The highlights depend on which tabs are enabled, so they are worked out after the unlocking.
    OnUpgradeHightLightStateUpdate();
}

void BattleUpgradePanelController::OnUpgradeHightLightStateUpdate() {
    PlayerEconomy* manager = PlayerEconomy::Live();
    if (!manager) return;
    seenCoins_ = manager->playerCoinNumber;
    std::array<int, UPGRADE_KIND_COUNT> costs{};
    for (int i = 0; i < UPGRADE_KIND_COUNT; ++i) costs[static_cast<size_t>(i)] = UpgradePrice(UPGRADE_KINDS[i], *manager);
    for (int i = 0; i < UPGRADE_KIND_COUNT; ++i) {
        engine::UITexture* picture = TabPicture(i);
        if (!picture) continue;
        const bool affordable = manager->CouldPay(costs[static_cast<size_t>(i)]);
        // A tab the player cannot pay for goes back to its first material, locked or not. One that
        // is affordable gets the highlight only if it is open.
        if (!affordable) picture->material = beginMaterals[static_cast<size_t>(i)];
        // The first tab is always open; a locked tab keeps whatever it wore.
        else if (i == 0 || Tab(i)->GetIsEnabled()) picture->material = highLighMaterial;
    }
}

const engine::MessageMap& BattleUpgradePanelController::Messages() const {
    // The map is built on the first call and shared by all panels, which works because it holds
    // member functions and no object. The keys are plain strings, so a renamed method must keep
    // its key for senders to reach it.
    static const engine::MessageMap map = engine::MessageMap::Of({
        {"SpeedUpClick", engine::Op(&BattleUpgradePanelController::SpeedUpClick)},
        {"DamageUpClick", engine::Op(&BattleUpgradePanelController::DamageUpClick)},
        {"OnLineCoinGainClick", engine::Op(&BattleUpgradePanelController::OnLineCoinGainClick)},
        {"OffLineCoinGainClick", engine::Op(&BattleUpgradePanelController::OffLineCoinGainClick)},
        {"OnSpeedUpClick", engine::Op(&BattleUpgradePanelController::OnSpeedUpClick)},
        {"OnDamageUpClick", engine::Op(&BattleUpgradePanelController::OnDamageUpClick)},
        {msg::ON_GUID_CHECK, engine::Op(&BattleUpgradePanelController::OnGuidCheck)},
        {msg::ON_UPGRADE_HIGHT_LIGHT_STATE_UPDATE, engine::Op(&BattleUpgradePanelController::OnUpgradeHightLightStateUpdate)},
        {"UpdateChildPanel", engine::Op(&BattleUpgradePanelController::UpdateChildPanel)},
    });
    return map;
}

} // namespace game
