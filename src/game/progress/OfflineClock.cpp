// Offline earnings, full-screen advertisement pacing, pause and the frame-rate target.

#include "game/progress/OfflineClock.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/os/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/SoundPlayer.h"
#include "game/progress/SavedKeys.h"

namespace game {
namespace {

// Seconds from 0001-01-01 00:00 to 1970-01-01 00:00 in the proleptic Gregorian calendar.
constexpr std::int64_t kSecondsToUnixEpoch = 62135596800LL;

// A stored clock value. The game only ever writes decimal integers; anything else (a hand
// edit, a damaged file) reads as now, so neither reward nor pacing jumps.
std::int64_t ReadClockKey(std::string_view key, std::int64_t now) {
    const std::string text = engine::PlayerPrefs::GetString(key, std::to_string(now));
    std::int64_t value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc{} || end != last) {
        engine::Log::Warning("stored ", key, " \"", text, "\" is not a whole number of seconds; reading it as now");
        return now;
    }
    return value;
}

// now − then without overflow, for values written by hand far outside any real clock.
std::int64_t Elapsed(std::int64_t now, std::int64_t then) {
    std::int64_t diff = 0;
    if (__builtin_sub_overflow(now, then, &diff))
        return then < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return diff;
}

// How often a running game moves the offline reference time on: a game killed without a
// chance to save loses at most this much play time to "time away".
constexpr float STAMP_SECONDS = 1.0f;

} // namespace

std::int64_t OfflineClock::NowSeconds() {
    const auto now = engine::Clock::Now();
    const std::int64_t unixSeconds = std::chrono::floor<std::chrono::seconds>(now.time_since_epoch()).count();
    // The stored form counts local time, so the zone's offset (daylight saving included)
    // is added to the universal seconds.
    std::time_t asTimeT = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    long offset = 0;
    if (localtime_r(&asTimeT, &local)) offset = local.tm_gmtoff;
    return unixSeconds + offset + kSecondsToUnixEpoch;
}

void OfflineClock::SaveTime() {
    unpaidAwaySeconds_ = 0;
    engine::PlayerPrefs::SetString(saved::QUIT_TIME.name, std::to_string(NowSeconds()));
}

void OfflineClock::LoadTime() {
    const std::int64_t now = NowSeconds();
    const std::int64_t away = Elapsed(now, ReadClockKey(saved::QUIT_TIME.name, now));
    const std::int64_t minutes = away / 60;
    durationMinutes = static_cast<int>(std::clamp<std::int64_t>(minutes, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    unpaidAwaySeconds_ = away;
    // A fresh start, a scene load within a minute, or a clock set back: start counting from now.
    if (durationMinutes <= 1) SaveTime();
}

// The reference time only moved when a reward was collected, so the minutes of a long
// session counted as minutes away and "Welcome back!" opened after a lost level 20 minutes
// into play. While the game runs the reference follows the clock, keeping behind it only the
// time away not yet paid; an unpaid offer therefore survives a quit, and short times away
// still add up across starts.
void OfflineClock::StampOfflineReference() {
    if (inBackground_) return;
    const std::int64_t now = NowSeconds();
    std::int64_t reference = 0;
    if (__builtin_sub_overflow(now, unpaidAwaySeconds_, &reference)) reference = now;
    engine::PlayerPrefs::SetString(saved::QUIT_TIME.name, std::to_string(reference));
}

void OfflineClock::FollowClock() {
    stampTimer_ += engine::Time::UnscaledDeltaTime();
    if (stampTimer_ < STAMP_SECONDS) return;
    stampTimer_ = 0.0f;
    StampOfflineReference();
}

void OfflineClock::PauseClock(bool paused) {
    if (paused) {
        StampOfflineReference(); // the time in the background is time away
        inBackground_ = true;
        return;
    }
    inBackground_ = false;
    const std::int64_t now = NowSeconds();
    unpaidAwaySeconds_ = std::max<std::int64_t>(0, Elapsed(now, ReadClockKey(saved::QUIT_TIME.name, now)));
}

int OfflineClock::OfflineCoinsFor(int minutes, float gain) {
    if (minutes < 20) return 0;
    const float coins = gain * static_cast<float>(static_cast<std::int64_t>(minutes) * 2);
    const float cap = gain * 240.0f;
    const float paid = cap > coins ? coins : cap;
    if (!(paid > 0.0f)) return 0; // a negative or broken gain pays nothing
    return paid >= 2147483648.0f ? std::numeric_limits<int>::max() : static_cast<int>(paid);
}

void OfflineClock::CheckShowOffline() {
    if (isShowedOffinePanel) return;
    engine::Log::Info("OffLine : durationMinutes = ", durationMinutes, " offLineCoinGainDegreen = ", offLineCoinGainDegreen);
    if (durationMinutes >= 20) {
        const int coins = OfflineCoinsFor(durationMinutes, offLineCoinGainDegreen);
        if (!offlineCoinsReady.Empty()) offlineCoinsReady.Raise(coins);
        else engine::Log::Info("OffLine : ", coins, " coins earned, no offline panel in this scene");
    }
    isShowedOffinePanel = true;
}

bool OfflineClock::CanShowInstitialAd() {
    if (currentPlayCounter <= gapCounter) {
        engine::Log::Info("InstitialAd : currentPlayCounter = ", currentPlayCounter, " gapCounter = ", gapCounter);
        return false;
    }
    const std::int64_t now = NowSeconds();
    const std::int64_t elapsed = Elapsed(now, ReadClockKey(saved::GAP_TIMER.name, now));
    if (elapsed <= 2) ResetPlayInstitialAdTime();
    engine::Log::Info("InstitialAd : elapsed = ", elapsed);
    if (gapTime <= static_cast<float>(elapsed)) {
        ResetPlayInstitialAdTime();
        return true;
    }
    return false;
}

void OfflineClock::ResetPlayInstitialAdTime() { engine::PlayerPrefs::SetString(saved::GAP_TIMER.name, std::to_string(NowSeconds())); }

void OfflineClock::ClearCurrentPlayCounter() { SetCurrentPlayCounter(0); }

void OfflineClock::PauseGame() {
    if (SoundPlayer* audio = SoundPlayer::Find()) audio->StopBgSound();
    engine::Time::SetTimeScale(0.0f);
}

void OfflineClock::CancelPauseGame() {
    engine::Time::SetTimeScale(1.0f);
    if (SoundPlayer* audio = SoundPlayer::Find()) audio->PlayBgSound("bgm");
}

void OfflineClock::SetGameFrameTarget(int /*targetFrame*/) {
    // The desktop build stands in for the phone, so the phone's target applies here too.
    engine::Time::SetTargetFrameRate(gameFrame);
}

} // namespace game
