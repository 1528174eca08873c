#pragma once
// The upgrade kinds, one row each: what the upgrade raises and by how much, its price and
// how the price grows, the keys both are stored under, the names the exit report gives
// them, and how the upgrade panel shows it. The economy, the panel and its builder, the
// soak and the fuzz target all walk this table. A new kind is a row here, two keys in
// SavedKeys.h, the two fields of PlayerSave the row points at, its line of expected
// cases in tests/game/progress/UpgradeKindCases.h, its icon and its texts; and whatever
// in play reads its value.
//
// The panel's part of a row (UpgradeLook) is plain names and numbers: keeping it in the
// same row means a kind is told in one place, and the rules never read it.

#include <array>
#include <cstddef>
#include <string_view>

#include "game/SceneContract.h"
#include "game/progress/PlayerSave.h"
#include "game/progress/GameTypes.h"
#include "game/progress/SavedKeys.h"

namespace game {

/// From this price on a step grows the price by PRICE_GROWTH of itself instead of the
/// kind's fixed step.
inline constexpr int PRICE_GROWTH_FROM = 24;
inline constexpr float PRICE_GROWTH = 0.08f;
/// What every upgrade step sets the difficulty multiplier back to.
inline constexpr float UPGRADE_MULTI_DIFFCULT = 1.1f;

/// How the panel shows one kind and how its button behaves where the buttons differ.
struct UpgradeLook {
    const char* tab = "";           ///< the tab button, below the panel
    const char* container = "";     ///< the container, below the panel
    const char* valueLabel = "";    ///< the value label, below the container
    const char* icon = "";          ///< the tab's and the container's icon art
    const char* titleKey = "";      ///< what the upgrade is called
    const char* valueKey = "";      ///< how its value reads
    const char* valueParam = "";    ///< the value's parameter in that text
    const char* lockedKey = nullptr; ///< what a tap on the locked tab says; none for a tab always open
    std::array<int, 3> color{};     ///< the tab, background, logo and best score (bytes)
    std::array<int, 3> lineColor{}; ///< the background's line (bytes)
    const char* payHandler = "";    ///< the pay button's named operation
    const char* purchaseEvent = ""; ///< analytics event of a paid upgrade
    const char* purchaseValue = ""; ///< and its value
    bool tellsGuideAfterPurchase = true; ///< "OnGuidCheck" before the highlight update
    bool disablesWhenTooPoor = false;    ///< a click without coins stills and disables
    bool refreshesAtStart = true;        ///< refresh at the first frame
    bool writesTextsFirst = false;       ///< texts before the offer check (else after every path)
    bool refreshTellsGuide = false;      ///< UpdatePanel() sends "OnGuidCheck" + highlight update
    bool refreshTellsHighlight = false;  ///< UpdatePanel() sends the highlight update
    bool refreshesOnOtherClosed = true;  ///< a closed message of another placement refreshes
    bool refreshedTwiceOnChoice = false; ///< the tab refreshes its container before showing it too
};

/// One upgrade kind. Its value is a whole number (wholeValue, shown as it is) or a factor
/// (partValue, shown as the percentage above 1); exactly one of the two is set.
struct UpgradeKindDef {
    const char* operation = "";                     ///< the manager's named step ("SpeedUp")
    int PlayerSave::*wholeValue = nullptr;
    float PlayerSave::*partValue = nullptr;
    const saved::IntKey* wholeKey = nullptr;
    const saved::FloatKey* partKey = nullptr;
    float start = 1.0f; ///< a new player's value; the next tab opens once it is passed
    float step = 0.1f;  ///< added at every upgrade (a single-precision addition)
    int PlayerSave::*price = nullptr;
    const saved::IntKey* priceKey = nullptr;
    int priceStepBelow = 2; ///< price growth below PRICE_GROWTH_FROM
    /// The value and the price through the properties that re-read the store, where the
    /// rules read them so (null: the field). The step charges and grows the price it reads
    /// through paidPrice; the panel shows and tests the one it reads through shownPrice.
    int (PlayerSave::*getWhole)() = nullptr;
    void (PlayerSave::*setWhole)(int) = nullptr; ///< saves the value as it sets it
    int (PlayerSave::*shownPrice)() = nullptr;
    int (PlayerSave::*paidPrice)() = nullptr;
    bool savesValueBeforePayment = false;  ///< stores the value before charging (the two coin gains)
    bool logsStep = false;                 ///< writes the new value and price to the log
    bool savesPriceAtLoad = false;         ///< loading stores the price back at once
    /// Loaded by LoadAll's own loaders (the rest are loaded straight from their keys).
    bool namedLoaders = false;
    const char* valueName = "";            ///< the value in the step's log line
    const char* priceName = "";            ///< the price in that line and in the exit report
    const char* reportValue = nullptr;     ///< the value's field in the exit report and the soak's levels
    UpgradeLook look;
};

inline constexpr UpgradeKindDef UPGRADE_KINDS[] = {
    {
        .operation = "SpeedUp",
        .wholeValue = &PlayerSave::bulletNumberPerSecond,
        .wholeKey = &saved::BULLET_NUMBER_PER_SECOND,
        .start = 3.0f,
        .step = 1.0f,
        .price = &PlayerSave::speedUpCoser,
        .priceKey = &saved::SPEED_UP_COSER,
        .priceStepBelow = 1,
        .getWhole = &PlayerSave::BulletNumberPerSecond,
        .setWhole = &PlayerSave::SetBulletNumberPerSecond,
        .shownPrice = &PlayerSave::SpeedUpCoser,
        .logsStep = true,
        .namedLoaders = true,
        .valueName = "bulletNumberPerSecond",
        .priceName = "speedUpCoser",
        .reportValue = "fireRate",
        .look = {.tab = contract::UPGRADE_TAB_SPEED,
                 .container = contract::UPGRADE_SPEED_CONTAINER,
                 .valueLabel = contract::UPGRADE_SPEED_VALUE,
                 .icon = "upgrade_icon_speed",
                 .titleKey = "upgrade.speedTitle",
                 .valueKey = "upgrade.speedValue",
                 .valueParam = "rate",
                 .color = {95, 195, 255},
                 .lineColor = {21, 59, 82},
                 .payHandler = "OnSpeedUpClick",
                 .purchaseEvent = "upgrade_speed",
                 .purchaseValue = "speedup",
                 .disablesWhenTooPoor = true,
                 .writesTextsFirst = true,
                 .refreshedTwiceOnChoice = true},
    },
    {
        .operation = "DamageUp",
        .partValue = &PlayerSave::bulletDamage,
        .partKey = &saved::BULLET_DAMAGE,
        .price = &PlayerSave::damageUpCoser,
        .priceKey = &saved::DAMAGE_UP_COSER,
        .shownPrice = &PlayerSave::DamageUpCoser,
        .paidPrice = &PlayerSave::DamageUpCoser,
        .namedLoaders = true,
        .valueName = "bulletDamage",
        .priceName = "damageUpCoser",
        .reportValue = "damage",
        .look = {.tab = contract::UPGRADE_TAB_FIRE,
                 .container = contract::UPGRADE_DAMAGE_CONTAINER,
                 .valueLabel = contract::UPGRADE_DAMAGE_VALUE,
                 .icon = "upgrade_icon_damage",
                 .titleKey = "upgrade.damageTitle",
                 .valueKey = "upgrade.percentValue",
                 .valueParam = "percent",
                 .lockedKey = "upgrade.lockedDamage",
                 .color = {255, 102, 95},
                 .lineColor = {21, 24, 21},
                 .payHandler = "OnDamageUpClick",
                 .purchaseEvent = "upgrade_damage",
                 .purchaseValue = "damageup",
                 .refreshesAtStart = false}, // the panel refreshes it
    },
    {
        .operation = "OnLineCoinGainUp",
        .partValue = &PlayerSave::onLineCoinGainDegreen,
        .partKey = &saved::ON_LINE_COIN_GAIN_DE_GREEN,
        .price = &PlayerSave::onLineUpCoser,
        .priceKey = &saved::ON_LINE_UP_COSER,
        .savesValueBeforePayment = true,
        .namedLoaders = true,
        .valueName = "onLineCoinGainDegreen",
        .priceName = "onLineUpCoser",
        .look = {.tab = contract::UPGRADE_TAB_ONLINE,
                 .container = contract::UPGRADE_ONLINE_CONTAINER,
                 .valueLabel = contract::UPGRADE_ONLINE_VALUE,
                 .icon = "upgrade_icon_online",
                 .titleKey = "upgrade.onlineTitle",
                 .valueKey = "upgrade.percentValue",
                 .valueParam = "percent",
                 .lockedKey = "upgrade.lockedOnline",
                 .color = {255, 189, 95},
                 .lineColor = {82, 57, 21},
                 .payHandler = "OnLineDegreenUp",
                 .purchaseEvent = "upgrade_online_degeen",
                 .purchaseValue = "onlinedgreenup",
                 .refreshTellsGuide = true,
                 .refreshesOnOtherClosed = false},
    },
    {
        .operation = "OffLineCoinGainUp",
        .partValue = &PlayerSave::offLineCoinGainDegreen,
        .partKey = &saved::OFF_LINE_COIN_GAIN_DE_GREEN,
        .price = &PlayerSave::offLineUpCoser,
        .priceKey = &saved::OFF_LINE_UP_COSER,
        .savesValueBeforePayment = true,
        .savesPriceAtLoad = true,
        .namedLoaders = true,
        .valueName = "offLineCoinGainDegreen",
        .priceName = "offLineUpCoser",
        .look = {.tab = contract::UPGRADE_TAB_OFFLINE,
                 .container = contract::UPGRADE_OFFLINE_CONTAINER,
                 .valueLabel = contract::UPGRADE_OFFLINE_VALUE,
                 .icon = "upgrade_icon_offline",
                 .titleKey = "upgrade.offlineTitle",
                 .valueKey = "upgrade.percentValue",
                 .valueParam = "percent",
                 .lockedKey = "upgrade.lockedOffline",
                 .color = {141, 255, 95},
                 .lineColor = {39, 82, 21},
                 .payHandler = "OnOffLineUpBtnClick",
                 .purchaseEvent = "upgrade_offline_degeen",
                 .purchaseValue = "offlinedegreen",
                 .tellsGuideAfterPurchase = false,
                 .refreshTellsHighlight = true},
    },
};

inline constexpr int UPGRADE_KIND_COUNT = static_cast<int>(std::size(UPGRADE_KINDS));

/// The rows of the first four kinds, by the names of their steps.
inline constexpr const UpgradeKindDef& SPEED_UP_KIND = UPGRADE_KINDS[0];
inline constexpr const UpgradeKindDef& DAMAGE_UP_KIND = UPGRADE_KINDS[1];
inline constexpr const UpgradeKindDef& ON_LINE_UP_KIND = UPGRADE_KINDS[2];
inline constexpr const UpgradeKindDef& OFF_LINE_UP_KIND = UPGRADE_KINDS[3];

/// The saved panel type of row `index`: the rows in order from 1 (SpeedPanel).
constexpr ECurrentShpwPanel_Type UpgradePanelType(int index) { return static_cast<ECurrentShpwPanel_Type>(index + 1); }
/// The row of a saved panel type, or -1 for a value no row has.
constexpr int UpgradeKindIndex(ECurrentShpwPanel_Type type) {
    const int index = static_cast<int>(type) - 1;
    return index >= 0 && index < UPGRADE_KIND_COUNT ? index : -1;
}
static_assert(UpgradePanelType(0) == ECurrentShpwPanel_Type::SpeedPanel && UpgradePanelType(1) == ECurrentShpwPanel_Type::DamagePanel &&
              UpgradePanelType(2) == ECurrentShpwPanel_Type::OnLine && UpgradePanelType(3) == ECurrentShpwPanel_Type::OffLine);

/// The kind's value as the panel reads it.
inline float UpgradeValue(const UpgradeKindDef& kind, PlayerSave& m) {
    if (kind.partValue) return m.*kind.partValue;
    return static_cast<float>(kind.getWhole ? (m.*kind.getWhole)() : m.*kind.wholeValue);
}
/// The kind's price as the panel reads it.
inline int UpgradePrice(const UpgradeKindDef& kind, PlayerSave& m) { return kind.shownPrice ? (m.*kind.shownPrice)() : m.*kind.price; }

/// Loads a row's value and price straight from its keys (the rows without loaders of
/// their own), and stores them.
void LoadUpgrade(PlayerSave& m, const UpgradeKindDef& kind);
void SaveUpgradeValue(PlayerSave& m, const UpgradeKindDef& kind);
void SaveUpgradePrice(PlayerSave& m, const UpgradeKindDef& kind);
/// Whether the tab of row `index` is open: the first always, each other once the upgrade
/// before it has been bought.
inline bool UpgradeTabOpen(int index, PlayerSave& m) {
    if (index <= 0) return true;
    const UpgradeKindDef& before = UPGRADE_KINDS[index - 1];
    return UpgradeValue(before, m) > before.start;
}

} // namespace game
