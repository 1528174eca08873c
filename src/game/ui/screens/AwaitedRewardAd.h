#pragma once
// A rewarded advertisement a panel opened without. The panel may open before any network
// has filled a request (the offline panel opens in the game's first frame), so it asks the
// host for one and looks again now and then while it stays up, to offer it once it is in.

namespace game {

class AwaitedRewardAd {
public:
    /// The panel opens: true when the advertisement of `placement` is ready now; otherwise
    /// asks the host for one and starts looking.
    bool Open(const char* placement);
    /// Stops looking: the panel closed, or the player let the offer go.
    void Stop() { awaiting_ = false; }
    /// Called each frame while the panel is up; true once, in the frame the advertisement is
    /// found ready.
    bool Arrived();

private:
    const char* placement_ = "";
    bool awaiting_ = false;
    float lookAgainTimer_ = 0.0f;
};

} // namespace game
