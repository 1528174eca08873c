#pragma once
// The model of the upgrade scaffold: the sibling order of its four upgrade buttons.

namespace game {

class UpgradeModel {
public:
    int SpeedBtnOrder() const { return speedBtnOrder; }
    int DamageBtnOrder() const { return damageBtnOrder; }
    int OnLineBtnOrder() const { return onLineBtnOrder; }
    int OffLineBtnOrder() const { return offLineBtnOrder; }

    /// Stores the four orders, in the order speed, damage, online, offline.
    void SetInitBtnOrder(int speed, int damage, int onLine, int offLine) {
        speedBtnOrder = speed;
        damageBtnOrder = damage;
        onLineBtnOrder = onLine;
        offLineBtnOrder = offLine;
    }

private:
    int speedBtnOrder = 0;
    int damageBtnOrder = 0;
    int onLineBtnOrder = 0;
    int offLineBtnOrder = 0;
};

} // namespace game
