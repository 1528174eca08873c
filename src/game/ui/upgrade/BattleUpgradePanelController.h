#pragma once
// The upgrade panel at the bottom of the screen between levels: four tabs over one shared
// background, one upgrade container shown at a time. The chosen tab is drawn above the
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

    static constexpr std::array<float, 4> COLOR_R{95 / 255.0f, 255 / 255.0f, 255 / 255.0f, 141 / 255.0f};
    static constexpr std::array<float, 4> COLOR_G{195 / 255.0f, 102 / 255.0f, 189 / 255.0f, 255 / 255.0f};
    static constexpr std::array<float, 4> COLOR_B{255 / 255.0f, 95 / 255.0f, 95 / 255.0f, 95 / 255.0f};
    static constexpr std::array<float, 4> COLOR_L_R{21 / 255.0f, 21 / 255.0f, 82 / 255.0f, 39 / 255.0f};
    static constexpr std::array<float, 4> COLOR_L_G{59 / 255.0f, 24 / 255.0f, 57 / 255.0f, 82 / 255.0f};
    static constexpr std::array<float, 4> COLOR_L_B{82 / 255.0f, 21 / 255.0f, 21 / 255.0f, 21 / 255.0f};

    std::array<int, 4> order{};                      ///< each tab's own depth, taken at set-up
    std::array<engine::UIMaterialPtr, 4> beginMaterals{}; ///< each tab's own material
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
    /// Refreshes all four containers.
    void UpdateChildPanel();

    void SetNomalorder();
    void SetTargetOrder(engine::UIButton* tab);
    void InVisibleContianer();
    void SetImageColor(float c_r, float c_g, float c_b);
    void SetLineColor(float c_r, float c_g, float c_b);
    void SetLogoColor(float c_r, float c_g, float c_b);
    void SetBestSocreColor(float c_r, float c_g, float c_b);

    /// The tab picture of tab `index` (0 speed, 1 fire, 2 online, 3 offline), or nullptr.
    engine::UITexture* TabPicture(int index) const;
    /// Whether the panel is on screen (or sliding there).
    bool IsMovedIn() const { return movedIn_; }

    void Awake() override;
    void Start() override;
    /// Keeps the containers right when coins arrive while the panel is on screen.
    void Update() override;
    const engine::MessageMap& Messages() const override;

private:
    engine::UIButton* Tab(int index) const;
    UpgradeButtonContro* Container(int index) const;
    void ChooseTab(int index);
    void OnLockedTabClick(int index);
    void FindMenuWidgets();

    bool movedIn_ = true;
    int seenCoins_ = -1;
};

} // namespace game
