#pragma once
// What each upgrade kind of UPGRADE_KINDS is expected to do, worked out by hand from its
// rules: one line per kind, in the table's order. The economy's and the panel's tests walk
// it; a new kind needs its line here.

#include <iterator>
#include <string_view>

#include "game/SceneContract.h"
#include "game/progress/UpgradeKinds.h"

namespace test {

struct UpgradeKindCase {
    std::string_view operation;
    float start, afterStep;  ///< the value of a new player, and after one step
    int priceAfterOne;       ///< the price after a step from 1
    int priceAfter23;        ///< and from 23 (still the fixed step)
    std::string_view valueKey, priceKey;
    const char* reportPrice;
    const char* reportValue; ///< nullptr: the report leaves the value out
    bool logs;               ///< the step writes "<operation> : ..." to the log
    // On the panel:
    const char* tab;
    const char* container;
    const char* valueLabel;
    const char* payHandler;
    const char* purchaseEvent; ///< name and value of the analytics event
    const char* valueBefore;   ///< the value label of a new player (English)
    const char* valueAfter;    ///< and after one step
};


inline constexpr UpgradeKindCase UPGRADE_KIND_CASES[] = {
    {"SpeedUp", 3.0f, 4.0f, 2, 24, "bulletNumberPerSecond", "SpeedUpCoser", "speedUpCoser", "fireRate", true,
     game::contract::UPGRADE_TAB_SPEED, game::contract::UPGRADE_SPEED_CONTAINER, game::contract::UPGRADE_SPEED_VALUE, "OnSpeedUpClick",
     "upgrade_speed speedup", "3 shots/s", "4 shots/s"},
    {"DamageUp", 1.0f, 1.1f, 3, 25, "bulletDamage", "DamageUpCoser", "damageUpCoser", "damage", false,
     game::contract::UPGRADE_TAB_FIRE, game::contract::UPGRADE_DAMAGE_CONTAINER, game::contract::UPGRADE_DAMAGE_VALUE, "OnDamageUpClick",
     "upgrade_damage damageup", "0%", "10%"},
    {"OnLineCoinGainUp", 1.0f, 1.1f, 3, 25, "OnLineCoinGainDeGreen", "OnLineUpCoser", "onLineUpCoser", nullptr, false,
     game::contract::UPGRADE_TAB_ONLINE, game::contract::UPGRADE_ONLINE_CONTAINER, game::contract::UPGRADE_ONLINE_VALUE, "OnLineDegreenUp",
     "upgrade_online_degeen onlinedgreenup", "0%", "10%"},
    {"OffLineCoinGainUp", 1.0f, 1.1f, 3, 25, "OffLineCoinGainDeGreen", "OffLineUpCoser", "offLineUpCoser", nullptr, false,
     game::contract::UPGRADE_TAB_OFFLINE, game::contract::UPGRADE_OFFLINE_CONTAINER, game::contract::UPGRADE_OFFLINE_VALUE, "OnOffLineUpBtnClick",
     "upgrade_offline_degeen offlinedegreen", "0%", "10%"},
};

static_assert(std::size(UPGRADE_KIND_CASES) == static_cast<size_t>(game::UPGRADE_KIND_COUNT),
              "every upgrade kind has its expected case, and every case its kind");

} // namespace test
