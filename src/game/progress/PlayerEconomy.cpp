// Coins, the four upgrades and their prices, difficulty bookkeeping and the number format.

#include "game/progress/PlayerEconomy.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/SoundPlayer.h"
#include "game/progress/Saturating.h"
#include "game/progress/SavedKeys.h"
#include "game/progress/SavedValue.h"
#include "game/progress/UpgradeKinds.h"

namespace game {
namespace {

// A float written with at most seven significant digits, '.' as the separator whatever the
// process locale, cut to its first three characters.
std::string FirstThree(float quotient) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, quotient, std::chars_format::general, 7);
    std::string text = ec == std::errc{} ? std::string(buffer, end) : std::string("0");
    // The cut truncates and never rounds: 9.999 becomes "9.9", and 12.34568 becomes "12." with a
    // trailing point that the caller has to remove.
    if (text.size() > 3) text.resize(3);
    return text;
}

} // namespace

// ---- coins ------------------------------------------------------------------------------------

void PlayerEconomy::AddCoin(int coinNumber) {
    playerCoinNumber = SaturatingAdd(PlayerCoinNumber(), coinNumber);
    SaveCoinNumber();
    NotifyCoinPanel();
}

// Does not check the balance: paying 50 out of 30 coins leaves 0 and the shortfall is forgiven, so
// a caller that must refuse asks CouldPay first.
void PlayerEconomy::ReduceCoin(int Coin) {
    // Widened before the sign flips, because negating the lowest int would overflow.
    playerCoinNumber = SaturatingAdd(PlayerCoinNumber(), -static_cast<std::int64_t>(Coin));
    SaveCoinNumber();
    if (playerCoinNumber <= 0) {
        playerCoinNumber = 0;
        SaveCoinNumber();
    }
    // Raised after the clamp, so listeners never receive a negative total from a payment.
    NotifyCoinPanel();
}

bool PlayerEconomy::CouldPay(int coinCoser) const { return playerCoinNumber >= coinCoser; }

// ---- upgrades ---------------------------------------------------------------------------------

int PlayerEconomy::GrowPrice(int price, int stepBelow24) {
    // Cheap prices rise by the fixed step of the upgrade kind; from PRICE_GROWTH_FROM on, the rise
    // is a share of the price itself, cut to whole coins. Both sums saturate instead of wrapping
    // to a negative price.
    if (price < PRICE_GROWTH_FROM) return SaturatingAdd(price, stepBelow24);
    return SaturatingAdd(price, TruncToInt(static_cast<float>(price) * PRICE_GROWTH));
}

// The four named steps and every later kind are one algorithm; the row says where each
// reads, stores and logs.
void PlayerEconomy::Upgrade(const UpgradeKindDef& kind, bool needCoser) {
    // The row holds pointers to members of PlayerSave, and they are applied to this object through
    // its base. Affordability is not tested here, so with needCoser set the caller checks CouldPay
    // beforehand.
    PlayerSave& save = *this;
    // A row with partValue upgrades a fractional value; without one, the whole-number value is
    // raised and the step loses its fraction, so a step of 0.5 would add nothing.
    if (kind.partValue) {
        save.*kind.partValue += kind.step;
    } else {
        const int raised = (kind.getWhole ? (save.*kind.getWhole)() : save.*kind.wholeValue) + static_cast<int>(kind.step);
        if (kind.setWhole) (save.*kind.setWhole)(raised);
        else save.*kind.wholeValue = raised;
    }
    // The row decides whether the raised value is stored before or after the coins are taken;
    // exactly one of the two saves runs.
    if (kind.savesValueBeforePayment) SaveUpgradeValue(save, kind);
    // Evaluated anew at each use: once for the payment and once as the base of the next price.
    auto paid = [&] { return kind.paidPrice ? (save.*kind.paidPrice)() : save.*kind.price; };
    // Payment comes before the price is raised, so the player pays the old price. A free upgrade
    // skips only this step and still makes the next one dearer.
    if (needCoser) ReduceCoin(paid());
    save.*kind.price = GrowPrice(paid(), kind.priceStepBelow);
    if (!kind.savesValueBeforePayment) SaveUpgradeValue(save, kind);
    SaveUpgradePrice(save, kind);
    PlayUpgradeSound();
    // Any upgrade puts the difficulty multiplier back to this fixed value, ending the growth that
    // CheckMultiDiffcult builds up.
    SetMultiDiffcult(UPGRADE_MULTI_DIFFCULT);
    if (!kind.logsStep) return;
    if (kind.wholeValue)
        engine::Log::Info(kind.operation, " : ", kind.valueName, " = ", save.*kind.wholeValue, " ", kind.priceName, " = ", save.*kind.price);
    else
        engine::Log::Info(kind.operation, " : ", kind.valueName, " = ", save.*kind.partValue, " ", kind.priceName, " = ", save.*kind.price);
}

void PlayerEconomy::SpeedUp(bool needCoser) { Upgrade(SPEED_UP_KIND, needCoser); }
void PlayerEconomy::DamageUp(bool needCoser) { Upgrade(DAMAGE_UP_KIND, needCoser); }
void PlayerEconomy::OnLineCoinGainUp(bool needCoser) { Upgrade(ON_LINE_UP_KIND, needCoser); }
void PlayerEconomy::OffLineCoinGainUp(bool needCoser) { Upgrade(OFF_LINE_UP_KIND, needCoser); }

// Sets fixed values instead of adding a step and takes no coins. It ignores earlier upgrades: a
// price already at 200 would drop back to 10.
void PlayerEconomy::GuideSpeedUp() {
    SetBulletNumberPerSecond(12);
    speedUpCoser = 10;
    SaveFireSpeed();
    SaveSpeedUpCoser();
    PlayUpgradeSound();
    SetMultiDiffcult(1.1f);
    engine::Log::Info("GuideSpeedUp : bulletNumberPerSecond = ", bulletNumberPerSecond, " speedUpCoser = ", speedUpCoser);
}

// Absolute like GuideSpeedUp: damage becomes 2 and the next price 50, whatever they were before.
void PlayerEconomy::GuideDamageUp() {
    bulletDamage = 2.0f;
    damageUpCoser = 50;
    SaveBulletDamage();
    SaveDamageUpCoser();
    PlayUpgradeSound();
    SetMultiDiffcult(1.1f);
    engine::Log::Info("GuideDamageUp : bulletDamage = ", bulletDamage, " damageUpCoser = ", damageUpCoser);
}

// Both conditions must hold: 5 still levels at a fire rate of 6 are not enough.
bool PlayerEconomy::CanShowAdUpgradebtn() { return stillPlayLevel >= 5 && BulletNumberPerSecond() >= 7; }

void PlayerEconomy::InCreaseStillLevel() { SetStillPlayLevel(stillPlayLevel + 1); }
void PlayerEconomy::ClearStillLevel() { SetStillPlayLevel(0); }

// ---- difficulty ---------------------------------------------------------------------------------

void PlayerEconomy::CheckMultiDiffcult() {
    // Below index 6 the multiplier stays as it is. From there each call squares it, so 1.1 goes to
    // 1.21 and then to about 1.46.
    if (currentLevelIndex < 6) return;
    // Ten wins in a row without an upgrade would square past the float range; an infinite
    // multiplier would turn every later level's numbers into nonsense, so it stops at the top.
    const float squared = multiDiffcult * multiDiffcult;
    SetMultiDiffcult(std::isfinite(squared) ? squared : std::numeric_limits<float>::max());
}

void PlayerEconomy::ClearMultiDiffcult() { SetMultiDiffcult(1.1f); }

// The factors build on those of earlier calls: two calls with hpParams 0.9 leave the HP factor at
// 0.81 until ClearReduceDiffcultyParams sets it back to 1.
void PlayerEconomy::MultiReduceDiffculty(float hpParams, float expMin, float expMax) {
    reduceDiffcultyHpParam *= hpParams;
    reduceDiffcultyExpMin *= expMin;
    reduceDiffcultyExpMax *= expMax;
    engine::Log::Info("MultiReduceDiffculty : hp = ", reduceDiffcultyHpParam, " expMin = ", reduceDiffcultyExpMin,
                      " expMax = ", reduceDiffcultyExpMax);
    SaveReduceDiffcultyParams();
}

void PlayerEconomy::ClearReduceDiffcultyParams() {
    reduceDiffcultyHpParam = 1.0f;
    reduceDiffcultyExpMin = 1.0f;
    reduceDiffcultyExpMax = 1.0f;
    SaveReduceDiffcultyParams();
}

void PlayerEconomy::SaveReduceDiffcultyParams() {
    engine::PlayerPrefs::SetFloat(saved::REDUCE_DIFFCULTY_HP_PARAM.name, reduceDiffcultyHpParam);
    engine::PlayerPrefs::SetFloat(saved::REDUCE_DIFFCULTY_EXP_MIN.name, reduceDiffcultyExpMin);
    engine::PlayerPrefs::SetFloat(saved::REDUCE_DIFFCULTY_EXP_MAX.name, reduceDiffcultyExpMax);
}

void PlayerEconomy::ChangeWinOrDiePointerData(bool isWin) {
    engine::Log::Info("ChangeWinOrDiePointerData : ", isWin ? "win" : "die");
    // Shifts the history one place to the front, dropping the oldest result, so the newest is
    // always last: 1, 0, 1 followed by a loss becomes 0, 1, 0.
    for (size_t i = 1; i < winOrDieData.size(); ++i) winOrDieData[i - 1] = winOrDieData[i];
    winOrDieData.back() = isWin ? 1 : 0;
    SaveWinOrDieData();
}

int PlayerEconomy::GetWinOrDiePointer() const {
    // Each win still in the history counts 5, so three wins give 15 wherever they stand.
    return static_cast<int>(std::count(winOrDieData.begin(), winOrDieData.end(), 1)) * 5;
}

// ---- level counters -------------------------------------------------------------------------------

void PlayerEconomy::AddTotalLevel() {
    SetTotalLevel(SaturatingAdd(totalLevel, 1));
    // CanShowInstitialAd compares this counter with gapCounter, and ClearCurrentPlayCounter sets
    // it back to zero while the total keeps growing.
    SetCurrentPlayCounter(SaturatingAdd(currentPlayCounter, 1));
}

// Only entries equal to 1 count; any other value in the pool is passed over.
int PlayerEconomy::GetCarNumber() const { return static_cast<int>(std::count(carPool.begin(), carPool.end(), 1)); }
int PlayerEconomy::GetThemNumber() const { return static_cast<int>(std::count(themsPool.begin(), themsPool.end(), 1)); }

// ---- number format -----------------------------------------------------------------------------------

std::string PlayerEconomy::GetNumberToString(int number) {
    // Negative numbers also end here and are printed in full.
    if (number <= 999) return std::to_string(number);
    // The quotient stays below 10, so three characters hold one decimal and no point is left at
    // the end: 1500 gives "1.5K", 1000 gives "1K".
    if (number <= 9999) return FirstThree(static_cast<float>(number) / 1000.0f) + "K";
    // Integer division drops the rest, so 99999 reads "99K".
    if (number <= 99999) return std::to_string(number / 1000) + "K";
    // Millions start at 100000, which reads "0.1M".
    if (number <= 999999999) {
        std::string text = FirstThree(static_cast<float>(number) / 1000000.0f);
        // Two digits before the point leave it as the third character: 12345678 is cut to "12."
        // and shown as "12M".
        if (!text.empty() && text.back() == '.') text.pop_back();
        return text + "M";
    }
    // An int ends near 2.1 billion, so one digit stands before the point and nothing needs
    // trimming.
    return FirstThree(static_cast<float>(number) / 1000000000.0f) + "B";
}

// ---- calls out -------------------------------------------------------------------------------

void PlayerEconomy::NotifyCoinPanel() { coinsChanged.Raise(playerCoinNumber); }

void PlayerEconomy::PlayUpgradeSound() {
    if (SoundPlayer* audio = SoundPlayer::Find()) audio->PlayNormalSound("upgrade", 1.0f);
}

} // namespace game
