#pragma once
// The economy over the saved values: coins, the four upgrades with their prices ("Coser")
// and gains ("Degreen"), and the difficulty bookkeeping that follows wins, losses and
// upgrades. The game manager holds the one economy (it inherits this); a component that
// pays, earns or upgrades includes this header and reaches it through PlayerEconomy::Live().

#include <string>

#include "engine/core/Event.h"
#include "game/progress/PlayerSave.h"

namespace game {

struct UpgradeKindDef;

class PlayerEconomy : public virtual PlayerSave {
public:
    /// The live manager's economy; nullptr once its object is destroyed.
    static PlayerEconomy* Live();

    /// The short label of a coin count, price or HP: "999", "1.5K", "99K", "12M", "2.1B".
    static std::string GetNumberToString(int number);

    /// The upgrade buttons join this with their refresh; the manager never raises it.
    engine::Event<> UpdateCoinEvent;
    /// Raised with the new total by every AddCoin and ReduceCoin; the coin counter joins it
    /// (its UpdateCoin), so the counter follows the coins without this layer knowing it.
    engine::Event<int> coinsChanged;

    // ---- coins and upgrades ------------------------------------------------------------------
    void AddCoin(int coinNumber);
    void ReduceCoin(int Coin);
    bool CouldPay(int coinCoser) const;
    void SpeedUp(bool needCoser);
    void DamageUp(bool needCoser);
    void OnLineCoinGainUp(bool needCoser);
    void OffLineCoinGainUp(bool needCoser);
    /// One step of the upgrade kind `kind` (game/progress/UpgradeKinds.h): what the four
    /// named steps above do, each as its row tells.
    void Upgrade(const UpgradeKindDef& kind, bool needCoser);
    void GuideSpeedUp();
    void GuideDamageUp();
    bool CanShowAdUpgradebtn();
    void InCreaseStillLevel();
    void ClearStillLevel();

    // ---- difficulty bookkeeping ----------------------------------------------------------------
    float reduceDiffcultyHpParam = 1.0f;
    float reduceDiffcultyExpMin = 1.0f;
    float reduceDiffcultyExpMax = 1.0f;
    float ReduceDiffcultyHpParam() const { return reduceDiffcultyHpParam; }
    float ReduceDiffcultyExpMin() const { return reduceDiffcultyExpMin; }
    float ReduceDiffcultyExpMax() const { return reduceDiffcultyExpMax; }

    void CheckMultiDiffcult();
    void ClearMultiDiffcult();
    void MultiReduceDiffculty(float hpParams, float expMin, float expMax);
    void ClearReduceDiffcultyParams();
    void ChangeWinOrDiePointerData(bool isWin);
    int GetWinOrDiePointer() const;

    // ---- level counters and collections -----------------------------------------------------
    void AddTotalLevel();
    int GetCarNumber() const;
    int GetThemNumber() const;

private:
    void NotifyCoinPanel();
    // A scene without a sound player (tests, early scenes) upgrades silently.
    void PlayUpgradeSound();
    void SaveReduceDiffcultyParams();
    static int GrowPrice(int price, int stepBelow24);
};

} // namespace game
