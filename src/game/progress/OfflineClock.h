#pragma once
// The game manager's time logic: the offline reference time and the earnings it pays, the
// pacing of full-screen advertisements, pause, and the frame-rate target. The manager holds
// the one clock (it inherits this) and drives it from its Update and pause calls; a
// component reaches it through OfflineClock::Live().

#include <cstdint>

#include "engine/core/Event.h"
#include "game/progress/PlayerSave.h"

namespace game {

class OfflineClock : public virtual PlayerSave {
public:
    /// The live manager's clock; nullptr once its object is destroyed.
    static OfflineClock* Live();

    /// Now in the stored clock form: whole seconds since 0001-01-01 00:00, local time.
    static std::int64_t NowSeconds();
    /// The coins the offline panel offers for `minutes` away at gain `gain` (0 below 20 minutes).
    static int OfflineCoinsFor(int minutes, float gain);

    int gameFrame = 45;
    float gapTime = 0.0f;
    int gapCounter = 3;
    int durationMinutes = 0;
    bool isShowedOffinePanel = false;

    /// Raised once per game scene by CheckShowOffline with the coins earned while away; the
    /// offline reward panel joins it (its ShowPanel), so opening it needs no way up to it.
    engine::Event<int> offlineCoinsReady;

    float GapTime() const { return gapTime; }                               void SetGapTime(float value) { gapTime = value; }
    int GapCounter() const { return gapCounter; }                           void SetGapCounter(int value) { gapCounter = value; }
    int DurationMinutes() const { return durationMinutes; }

    void LoadTime();                  void SaveTime();

    // ---- offline earnings, advertisement pacing, pause -------------------------------------------
    void CheckShowOffline();
    bool CanShowInstitialAd();
    void ResetPlayInstitialAdTime();
    void ClearCurrentPlayCounter();
    void PauseGame();
    void CancelPauseGame();
    void SetGameFrameTarget(int targetFrame);

    /// Writes the offline reference time (saved::QUIT_TIME) so that the time since it is only
    /// the time away not yet paid: time the game runs is not time away.
    void StampOfflineReference();

protected:
    /// One frame of the running game: moves the reference time on now and then.
    void FollowClock();
    /// The application going to (true) or coming back from (false) the background.
    void PauseClock(bool paused);

private:
    // Seconds away that no reward has paid for yet: the stored reference time stays this far behind now.
    std::int64_t unpaidAwaySeconds_ = 0;
    float stampTimer_ = 0.0f;
    bool inBackground_ = false;
};

} // namespace game
