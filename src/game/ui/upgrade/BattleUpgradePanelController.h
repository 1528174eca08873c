#pragma once
// The upgrade panel at the bottom of the screen between levels: one tab per upgrade kind
// (UPGRADE_KINDS) over one shared background, one upgrade container shown at a time. The chosen tab is drawn above the
// others and colours the background, its line, the menu's logo and best-score label; tabs
// unlock one after another as the upgrades before them are bought; every tab whose upgrade
// the player can afford wears the highlight material.
//
// Lifecycle: Awake finds the tabs, containers and sprites by their paths and wires the tab
// clicks; Start takes the slide tween (from where the panel stands, forward = off screen),
// refreshes all containers, unlocks tabs and opens the tab of CurrentPanelType. The
// containers talk back with the messages "OnGuidCheck" and "OnUpgradeHightLightStateUpdate".

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIMaterial.h"
#include "game/progress/UpgradeKinds.h"

namespace engine {
class TweenPosition;
class UIButton;
class UILabel;
class UISprite;
class UITexture;
} // namespace engine

namespace game {

class BattleManager;
class DamageUpController;
class LockedTabHint;
class OffLineCoinUpContro;
class OnLineCoinUpContro;
class SpeedUpContro;
class UpgradeButtonContro;

/// One channel of the rows' colours, as fractions, by tab index.
constexpr std::array<float, UPGRADE_KIND_COUNT> UpgradeColorChannel(std::array<int, 3> UpgradeLook::*color, int channel) {
    std::array<float, UPGRADE_KIND_COUNT> out{};
    for (int i = 0; i < UPGRADE_KIND_COUNT; ++i)
        out[static_cast<size_t>(i)] = static_cast<float>((UPGRADE_KINDS[i].look.*color)[static_cast<size_t>(channel)]) / 255.0f;
    return out;
}

class BattleUpgradePanelController : public engine::Cloneable<BattleUpgradePanelController, engine::Behaviour> {
public:
    engine::UIMaterialPtr highLighMaterial;   ///< drawn on an affordable tab (set by the builder)
    engine::Ref<engine::UISprite> logoSprite;  ///< the menu's logo (found by path when not set)
    engine::Ref<engine::UILabel> bestSocreText; ///< the menu's best-score label (likewise)
    engine::Ref<engine::TweenPosition> moveTween;
    engine::Ref<engine::UIButton> speedUpBtn;
    engine::Ref<engine::UIButton> damageUpBtn;
    engine::Ref<engine::UIButton> onLineCoinGainDegreenBtn;
    engine::Ref<engine::UIButton> offLineCoinGainDegreenBtn;
    engine::Ref<SpeedUpContro> speedUpContro;
    engine::Ref<DamageUpController> damageUpController;
    engine::Ref<OnLineCoinUpContro> onLineCoinUpContro;
    engine::Ref<OffLineCoinUpContro> offLineCoinUpContro;
    engine::Ref<engine::UISprite> spriteLine;
    engine::Ref<engine::UISprite> spriteBg;
    engine::Ref<BattleManager> battleManager;
    engine::Ref<LockedTabHint> lockedHint; ///< says what opens a locked tab when it is tapped

    /// Each tab's colours as fractions, by tab index (the rows of UPGRADE_KINDS).
    static constexpr auto COLOR_R = UpgradeColorChannel(&UpgradeLook::color, 0);
    static constexpr auto COLOR_G = UpgradeColorChannel(&UpgradeLook::color, 1);
    static constexpr auto COLOR_B = UpgradeColorChannel(&UpgradeLook::color, 2);
    static constexpr auto COLOR_L_R = UpgradeColorChannel(&UpgradeLook::lineColor, 0);
    static constexpr auto COLOR_L_G = UpgradeColorChannel(&UpgradeLook::lineColor, 1);
    static constexpr auto COLOR_L_B = UpgradeColorChannel(&UpgradeLook::lineColor, 2);

    std::array<int, UPGRADE_KIND_COUNT> order{};                       ///< each tab's own depth, taken at set-up
    std::array<engine::UIMaterialPtr, UPGRADE_KIND_COUNT> beginMaterals{}; ///< each tab's own material
    int targetorder = 30;                            ///< depth of the chosen tab

    // ---- called by the battle flow -----------------------------------------------------------
    /// Slides the panel on screen and refreshes the containers and highlights.
    void MoveIn();
    /// Slides the panel off screen.
    void MoveOut();

    // ---- the tabs ------------------------------------------------------------------------------
    void SpeedUpClick();
    void DamageUpClick();
    void OnLineCoinGainClick();
    void OffLineCoinGainClick();
    /// The tutorial's tab choices (the same as a tap on the tab).
    void OnSpeedUpClick() { SpeedUpClick(); }
    void OnDamageUpClick() { DamageUpClick(); }

    // ---- messages of the containers ---------------------------------------------------------------
    /// Unlocks the tabs whose previous upgrade has been bought, then the highlights.
    void OnGuidCheck();
    /// The highlight material on every tab whose upgrade can be paid.
    void OnUpgradeHightLightStateUpdate();
    /// Refreshes every container.
    void UpdateChildPanel();

    void SetNomalorder();
    void SetTargetOrder(engine::UIButton* tab);
    void InVisibleContianer();
    void SetImageColor(float c_r, float c_g, float c_b);
    void SetLineColor(float c_r, float c_g, float c_b);
    void SetLogoColor(float c_r, float c_g, float c_b);
    void SetBestSocreColor(float c_r, float c_g, float c_b);

    /// The tab picture of tab `index` (the row of UPGRADE_KINDS: 0 speed, 1 fire, 2 online,
    /// 3 offline), or nullptr.
    engine::UITexture* TabPicture(int index) const;
    /// Whether the panel is on screen (or sliding there).
    bool IsMovedIn() const { return movedIn_; }

    void Awake() override;
    void Start() override;
    /// Keeps the containers right when coins arrive while the panel is on screen.
    void Update() override;
    const engine::MessageMap& Messages() const override;

    /// Chooses tab `index` (what the named tab choices do).
    void ChooseTab(int index);

private:
    engine::UIButton* Tab(int index) const;
    UpgradeButtonContro* Container(int index) const;
    void OnLockedTabClick(int index);
    void FindMenuWidgets();

    std::array<engine::Ref<engine::UIButton>, UPGRADE_KIND_COUNT> tabs_;
    std::array<engine::Ref<UpgradeButtonContro>, UPGRADE_KIND_COUNT> containers_;
    bool movedIn_ = true;
    int seenCoins_ = -1;
};

} // namespace game
