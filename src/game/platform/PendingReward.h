#pragma once
// One rewarded advertisement a panel has asked for. The host may send a finished message
// nobody asked for, or two for one advertisement; a panel redeems its ticket with the first
// finished message and refuses the rest, so a reward is granted at most once per request.

namespace game {

class PendingReward {
public:
    /// The panel asked the host to show its advertisement.
    void Ask() { asked_ = true; }
    /// True once per Ask: the finished message that grants the reward.
    bool Redeem() {
        const bool was = asked_;
        asked_ = false;
        return was;
    }
    /// The offer is gone (the panel closed): a late finished message grants nothing.
    void Cancel() { asked_ = false; }
    /// Whether a request is open.
    bool Asked() const { return asked_; }

private:
    bool asked_ = false;
};

} // namespace game
