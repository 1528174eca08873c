// Coins, the four upgrades and their prices, difficulty bookkeeping and the number format.

#include "game/progress/GamePoorManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/SavedKeys.h"
#include "game/progress/SavedValue.h"
#include "game/progress/UpgradeKinds.h"

namespace game {
namespace {

// Totals and prices only ever grow by small steps, but advertisement upgrades cost nothing,
// so a long enough play could push them past the int range; they stop at its end instead.
int SaturatingAdd(int a, std::int64_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Truncation toward zero that stays defined for values outside the int range.
int TruncToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// A float written with at most seven significant digits, '.' as the separator whatever the
// process locale, cut to its first three characters.
std::string FirstThree(float quotient) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, quotient, std::chars_format::general, 7);
    std::string text = ec == std::errc{} ? std::string(buffer, end) : std::string("0");
    if (text.size() > 3) text.resize(3);
    return text;
}

} // namespace

// ---- coins ------------------------------------------------------------------------------------

void GamePoorManager::AddCoin(int coinNumber) {
    playerCoinNumber = SaturatingAdd(PlayerCoinNumber(), coinNumber);
    SaveCoinNumber();
    NotifyCoinPanel();
}

void GamePoorManager::ReduceCoin(int Coin) {
    playerCoinNumber = SaturatingAdd(PlayerCoinNumber(), -static_cast<std::int64_t>(Coin));
    SaveCoinNumber();
    if (playerCoinNumber <= 0) {
        playerCoinNumber = 0;
        SaveCoinNumber();
    }
    NotifyCoinPanel();
}

bool GamePoorManager::CouldPay(int coinCoser) const { return playerCoinNumber >= coinCoser; }

// ---- upgrades ---------------------------------------------------------------------------------

int GamePoorManager::GrowPrice(int price, int stepBelow24) {
    if (price < PRICE_GROWTH_FROM) return SaturatingAdd(price, stepBelow24);
    return SaturatingAdd(price, TruncToInt(static_cast<float>(price) * PRICE_GROWTH));
}

// The four named steps and every later kind are one algorithm; the row says where each
// reads, stores and logs.
void GamePoorManager::Upgrade(const UpgradeKindDef& kind, bool needCoser) {
    if (kind.partValue) {
        this->*kind.partValue += kind.step;
    } else {
        const int raised = (kind.getWhole ? (this->*kind.getWhole)() : this->*kind.wholeValue) + static_cast<int>(kind.step);
        if (kind.setWhole) (this->*kind.setWhole)(raised);
        else this->*kind.wholeValue = raised;
    }
    if (kind.savesValueBeforePayment) SaveUpgradeValue(*this, kind);
    auto paid = [&] { return kind.paidPrice ? (this->*kind.paidPrice)() : this->*kind.price; };
    if (needCoser) ReduceCoin(paid());
    this->*kind.price = GrowPrice(paid(), kind.priceStepBelow);
    if (!kind.savesValueBeforePayment) SaveUpgradeValue(*this, kind);
    SaveUpgradePrice(*this, kind);
    PlayUpgradeSound();
    SetMultiDiffcult(UPGRADE_MULTI_DIFFCULT);
    if (!kind.logsStep) return;
    if (kind.wholeValue)
        engine::Log::Info(kind.operation, " : ", kind.valueName, " = ", this->*kind.wholeValue, " ", kind.priceName, " = ", this->*kind.price);
    else
        engine::Log::Info(kind.operation, " : ", kind.valueName, " = ", this->*kind.partValue, " ", kind.priceName, " = ", this->*kind.price);
}

void GamePoorManager::SpeedUp(bool needCoser) { Upgrade(SPEED_UP_KIND, needCoser); }
void GamePoorManager::DamageUp(bool needCoser) { Upgrade(DAMAGE_UP_KIND, needCoser); }
void GamePoorManager::OnLineCoinGainUp(bool needCoser) { Upgrade(ON_LINE_UP_KIND, needCoser); }
void GamePoorManager::OffLineCoinGainUp(bool needCoser) { Upgrade(OFF_LINE_UP_KIND, needCoser); }

void GamePoorManager::GuideSpeedUp() {
    SetBulletNumberPerSecond(12);
    speedUpCoser = 10;
    SaveFireSpeed();
    SaveSpeedUpCoser();
    PlayUpgradeSound();
    SetMultiDiffcult(1.1f);
    engine::Log::Info("GuideSpeedUp : bulletNumberPerSecond = ", bulletNumberPerSecond, " speedUpCoser = ", speedUpCoser);
}

void GamePoorManager::GuideDamageUp() {
    bulletDamage = 2.0f;
    damageUpCoser = 50;
    SaveBulletDamage();
    SaveDamageUpCoser();
    PlayUpgradeSound();
    SetMultiDiffcult(1.1f);
    engine::Log::Info("GuideDamageUp : bulletDamage = ", bulletDamage, " damageUpCoser = ", damageUpCoser);
}

bool GamePoorManager::CanShowAdUpgradebtn() { return stillPlayLevel >= 5 && BulletNumberPerSecond() >= 7; }

void GamePoorManager::InCreaseStillLevel() { SetStillPlayLevel(stillPlayLevel + 1); }
void GamePoorManager::ClearStillLevel() { SetStillPlayLevel(0); }

// ---- difficulty ---------------------------------------------------------------------------------

void GamePoorManager::CheckMultiDiffcult() {
    if (currentLevelIndex < 6) return;
    // Ten wins in a row without an upgrade would square past the float range; an infinite
    // multiplier would turn every later level's numbers into nonsense, so it stops at the top.
    const float squared = multiDiffcult * multiDiffcult;
    SetMultiDiffcult(std::isfinite(squared) ? squared : std::numeric_limits<float>::max());
}

void GamePoorManager::ClearMultiDiffcult() { SetMultiDiffcult(1.1f); }

void GamePoorManager::MultiReduceDiffculty(float hpParams, float expMin, float expMax) {
    reduceDiffcultyHpParam *= hpParams;
    reduceDiffcultyExpMin *= expMin;
    reduceDiffcultyExpMax *= expMax;
    engine::Log::Info("MultiReduceDiffculty : hp = ", reduceDiffcultyHpParam, " expMin = ", reduceDiffcultyExpMin,
                      " expMax = ", reduceDiffcultyExpMax);
    SaveReduceDiffcultyParams();
}

void GamePoorManager::ClearReduceDiffcultyParams() {
    reduceDiffcultyHpParam = 1.0f;
    reduceDiffcultyExpMin = 1.0f;
    reduceDiffcultyExpMax = 1.0f;
    SaveReduceDiffcultyParams();
}

void GamePoorManager::SaveReduceDiffcultyParams() {
    engine::PlayerPrefs::SetFloat(saved::REDUCE_DIFFCULTY_HP_PARAM.name, reduceDiffcultyHpParam);
    engine::PlayerPrefs::SetFloat(saved::REDUCE_DIFFCULTY_EXP_MIN.name, reduceDiffcultyExpMin);
    engine::PlayerPrefs::SetFloat(saved::REDUCE_DIFFCULTY_EXP_MAX.name, reduceDiffcultyExpMax);
}

void GamePoorManager::ChangeWinOrDiePointerData(bool isWin) {
    engine::Log::Info("ChangeWinOrDiePointerData : ", isWin ? "win" : "die");
    for (size_t i = 1; i < winOrDieData.size(); ++i) winOrDieData[i - 1] = winOrDieData[i];
    winOrDieData.back() = isWin ? 1 : 0;
    SaveWinOrDieData();
}

int GamePoorManager::GetWinOrDiePointer() const {
    return static_cast<int>(std::count(winOrDieData.begin(), winOrDieData.end(), 1)) * 5;
}

float GamePoorManager::GetHurtDamagePerSecond() {
    const float perSecond = bulletDamage * static_cast<float>(BulletNumberPerSecond());
    // Stone HP and colour bands are ints made from this; a damaged save must not push them
    // past the int range (no played game comes near the cap).
    return std::min(std::max(perSecond, static_cast<float>(currentLevelIndex)), saved::MAX_HURT_PER_SECOND);
}

// ---- level counters -------------------------------------------------------------------------------

void GamePoorManager::AddTotalLevel() {
    SetTotalLevel(SaturatingAdd(totalLevel, 1));
    SetCurrentPlayCounter(SaturatingAdd(currentPlayCounter, 1));
}

void GamePoorManager::AddLvIndex() {
    if (currentLevelType == ELevelType::Boss) return; // a won boss level does not advance
    currentLevelIndex = SaturatingAdd(currentLevelIndex, 1);
    SaveLevelIndex();
}

int GamePoorManager::GetCarNumber() const { return static_cast<int>(std::count(carPool.begin(), carPool.end(), 1)); }
int GamePoorManager::GetThemNumber() const { return static_cast<int>(std::count(themsPool.begin(), themsPool.end(), 1)); }

// ---- number format -----------------------------------------------------------------------------------

std::string GamePoorManager::GetNumberToString(int number) {
    if (number <= 999) return std::to_string(number);
    if (number <= 9999) return FirstThree(static_cast<float>(number) / 1000.0f) + "K";
    if (number <= 99999) return std::to_string(number / 1000) + "K";
    if (number <= 999999999) {
        std::string text = FirstThree(static_cast<float>(number) / 1000000.0f);
        if (!text.empty() && text.back() == '.') text.pop_back();
        return text + "M";
    }
    return FirstThree(static_cast<float>(number) / 1000000000.0f) + "B";
}

} // namespace game
