// The stored clock form, offline earnings, full-screen advertisement pacing and pause.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/os/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/GamePoorManager.h"
#include "game/progress/ManagerFixture.h"
#include "game/progress/SavedKeys.h"
#include "support/TempFolder.h"

namespace saved = game::saved;

using engine::PlayerPrefs;
using game::GamePoorManager;
using namespace std::chrono_literals;

namespace test {
namespace {

/// Runs the body with the process time zone set to `tz`, then restores it.
class ScopedTimeZone {
public:
    // The old value is copied into a std::string because the pointer from getenv may go stale once
    // setenv changes the same variable.
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) saved_ = old, hadOld_ = true;
        setenv("TZ", tz, 1);
        // The C library may keep using the zone it read earlier, so tzset makes it read TZ again
        // after the change; the destructor needs the same call.
        tzset();
    }
    ~ScopedTimeZone() {
        // A variable that was set is put back and one that was not is removed, so later tests see
        // the environment they would have had.
        if (hadOld_) setenv("TZ", saved_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::string saved_;
    // Keeps "TZ was unset" apart from "TZ was set to an empty text", which saved_ alone could not
    // tell.
    bool hadOld_ = false;
};

class TimeTest : public ManagerTest {};

TEST_F(TimeTest, ClockCountsLocalSecondsFromTheStartOfYearOne) {
    // 2000-01-01 00:00:00 is 630822816000000000 ticks of 100 ns from year 1.
    engine::Clock::SetOverride([] { return engine::Clock::TimePoint{std::chrono::seconds{946684800}}; });
    {
        ScopedTimeZone utc("UTC0");
        // The tick count above divided by the 10,000,000 ticks in a second gives 63082281600.
        EXPECT_EQ(GamePoorManager::NowSeconds(), 63082281600LL);
    }
    {
        // In this POSIX form the number is what must be added to local time to reach universal
        // time, so a zone to the east has a minus sign. The same instant then reads 2 * 3600 =
        // 7200 seconds later.
        ScopedTimeZone east("XXX-2"); // two hours ahead of universal time
        EXPECT_EQ(GamePoorManager::NowSeconds(), 63082281600LL + 7200);
    }
}

TEST_F(TimeTest, OfflineRewardByMinutesAway) {
    struct Case { std::chrono::seconds away; float gain; int minutes; int offered; bool quitTimeRenewed; };
    const Case cases[] = {
        {0s, 1.0f, 0, -1, true},          // first start: nothing to pay, the reference is set
        {30s, 1.0f, 0, -1, true},         // a reload soon after collecting renews the reference
        {119s, 1.0f, 1, -1, true},
        {120s, 1.0f, 2, -1, false},
        {19min, 1.0f, 19, -1, false},     // below 20 minutes the minutes keep adding up
        {20min + 59s, 1.0f, 20, 40, false},
        {119min, 1.0f, 119, 238, false},
        {121min, 1.0f, 121, 240, false},  // 242 capped at two hours' worth
        {180min, 1.0f, 180, 240, false},
        {180min, 1.5f, 180, 360, false},  // the cap grows with the gain
        {-3h, 1.0f, -180, -1, true},      // a clock set back pays nothing and restarts the count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.away.count()) + " s away");
        const std::string stored = ClockText(-c.away);
        auto& m = Make({.withPanels = true, .seed = [&] {
            if (c.away != 0s) PlayerPrefs::SetString(saved::QUIT_TIME.name, stored);
            PlayerPrefs::SetFloat(saved::OFF_LINE_COIN_GAIN_DE_GREEN.name, c.gain);
        }});
        EXPECT_EQ(m.durationMinutes, c.minutes);
        EXPECT_EQ(PlayerPrefs::GetString(saved::QUIT_TIME.name), c.quitTimeRenewed ? ClockText(0s) : stored);
        RunFrames(*app, 2); // the check runs once, at start
        std::vector<std::string> expected;
        if (c.offered >= 0) expected.push_back("ShowPanel " + std::to_string(c.offered));
        EXPECT_EQ(offlinePanel->calls, expected);
        EXPECT_TRUE(m.isShowedOffinePanel);
    }
}

// Offline earnings pay for time the game was away, not for time it was played: a session
// of play followed by a time away, then a restart, counts the time away only.
TEST_F(TimeTest, OnlyTheTimeAwayCountsAfterASessionOfPlay) {
    TempFolder folder;
    Make({.withPanels = true, .seed = [] { PlayerPrefs::SetString(saved::QUIT_TIME.name, ClockText(-5min)); }, .dataDir = folder.Path().string()});
    for (int minute = 0; minute < 40; ++minute) { // forty minutes of play, one second a frame
        for (int second = 0; second < 60; ++second) {
            engine::Clock::AdvanceOverride(1s);
            RunFrames(*app, 1);
        }
    }
    // A game killed now, with no chance to save, would count little more than those five
    // minutes: the running game keeps the reference up to date (once a second of its own).
    const long long stored = std::stoll(PlayerPrefs::GetString(saved::QUIT_TIME.name));
    EXPECT_LE(stored, std::stoll(ClockText(-5min)));
    EXPECT_GE(stored, std::stoll(ClockText(-5min - 60s)));
    app.reset(); // quit
    engine::Clock::AdvanceOverride(25min);
    auto& m = Make({.withPanels = true, .dataDir = folder.Path().string()});
    EXPECT_EQ(m.durationMinutes, 30) << "the five minutes before the session and the twenty-five after it";
    RunFrames(*app, 2);
    EXPECT_EQ(offlinePanel->calls, std::vector<std::string>{"ShowPanel 60"});
}

TEST_F(TimeTest, OfflineCheckWithoutAPanelIsHarmless) {
    auto& m = Make({.seed = [] { PlayerPrefs::SetString(saved::QUIT_TIME.name, ClockText(-45min)); }});
    RunFrames(*app, 1);
    EXPECT_TRUE(m.isShowedOffinePanel);
    EXPECT_EQ(m.durationMinutes, 45);
    EXPECT_EQ(GamePoorManager::OfflineCoinsFor(45, 1.0f), 90);
}

TEST_F(TimeTest, OfflineCoinsStayInRangeForBrokenGains) {
    struct Case { int minutes; float gain; int coins; };
    // Converting a NaN or a float too large for int is undefined in C++, so these inputs need an
    // explicit answer: 0 for a negative or NaN gain, the largest int for an overflow.
    const Case cases[] = {{60, -1.0f, 0}, {60, std::numeric_limits<float>::quiet_NaN(), 0}, {2000000000, 1e30f, std::numeric_limits<int>::max()}};
    for (const auto& c : cases) EXPECT_EQ(GamePoorManager::OfflineCoinsFor(c.minutes, c.gain), c.coins) << c.gain;
}

TEST_F(TimeTest, ClockValuesThatAreNotWholeNumbersReadAsNowWithOneWarning) {
    for (const char* bad : {"abc", "12x", "", "1.5e9", "99999999999999999999999"}) {
        SCOPED_TRACE(bad);
        int warnings = 0;
        engine::Log::SetListener([&](engine::ELogLevel level, std::string_view) { warnings += level == engine::ELogLevel::Warning; });
        auto& m = Make({.seed = [&] { PlayerPrefs::SetString(saved::QUIT_TIME.name, bad); }});
        engine::Log::SetListener({});
        EXPECT_EQ(m.durationMinutes, 0);
        EXPECT_EQ(warnings, 1);
        EXPECT_EQ(PlayerPrefs::GetString(saved::QUIT_TIME.name), ClockText(0s));
    }
}

TEST_F(TimeTest, FullScreenAdWaitsForEnoughResultScreens) {
    auto& m = Make();
    m.gapCounter = 3;
    m.gapTime = 0.0f;
    for (int i = 0; i < 3; ++i) {
        m.AddTotalLevel();
        EXPECT_FALSE(m.CanShowInstitialAd()) << "after " << i + 1 << " result screens";
    }
    EXPECT_FALSE(PlayerPrefs::HasKey(saved::GAP_TIMER.name)); // the counter check comes first
    m.AddTotalLevel();
    EXPECT_TRUE(m.CanShowInstitialAd());
}

TEST_F(TimeTest, FullScreenAdPacingBySecondsSinceTheLastReset) {
    struct Case { const char* what; bool hasTimer; std::chrono::seconds since; float gapTime; bool answer; bool timerReset; };
    const Case cases[] = {
        {"first check arms the timer", false, 0s, 60.0f, false, true},
        {"59 s is too soon", true, 59s, 60.0f, false, false},
        {"60 s passes and restarts", true, 60s, 60.0f, true, true},
        {"1 s restarts and refuses", true, 1s, 60.0f, false, true},
        {"1 s passes when the gap is 1", true, 1s, 1.0f, true, true},
        {"3 s is not restarted early", true, 3s, 60.0f, false, false},
        {"clock set back restarts", true, -1h, 60.0f, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string stored = ClockText(-c.since);
        auto& m = Make({.seed = [&] { if (c.hasTimer) PlayerPrefs::SetString(saved::GAP_TIMER.name, stored); }});
        m.currentPlayCounter = 4;
        m.gapTime = c.gapTime;
        EXPECT_EQ(m.CanShowInstitialAd(), c.answer);
        EXPECT_EQ(PlayerPrefs::GetString(saved::GAP_TIMER.name), c.timerReset ? ClockText(0s) : stored);
    }
}

TEST_F(TimeTest, TheFirstAdComesGapTimeAfterTheArmingCheck) {
    auto& m = Make();
    m.currentPlayCounter = 10;
    m.gapTime = 90.0f;
    EXPECT_FALSE(m.CanShowInstitialAd());
    // The refused check armed the timer, and refusals at 89 s leave it alone, so one more second
    // makes up the full 90.
    engine::Clock::AdvanceOverride(89s);
    EXPECT_FALSE(m.CanShowInstitialAd());
    engine::Clock::AdvanceOverride(1s);
    EXPECT_TRUE(m.CanShowInstitialAd());
    EXPECT_FALSE(m.CanShowInstitialAd()); // a passing check restarted the timer
    m.ResetPlayInstitialAdTime();
    engine::Clock::AdvanceOverride(90s);
    EXPECT_TRUE(m.CanShowInstitialAd());
}

TEST_F(TimeTest, PauseAndResumeDriveTimeScaleAndMusic) {
    auto& m = Make({.withPanels = true});
    RunFrames(*app, 1);
    m.PauseGame();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    const int frame = engine::Time::FrameCount();
    const float gameTime = engine::Time::GameTime();
    RunFrames(*app, 3);
    // Game time is scaled and stands still at scale 0, while the frame count goes on: a pause
    // stops game time, not the frame loop.
    EXPECT_EQ(engine::Time::GameTime(), gameTime);
    EXPECT_EQ(engine::Time::FrameCount(), frame + 3);
    m.CancelPauseGame();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(audio->calls, (std::vector<std::string>{"StopBgSound", "PlayBgSound bgm"}));

    // Without a sound player the same calls still pause and resume.
    auto& bare = Make();
    bare.PauseGame();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    bare.CancelPauseGame();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(TimeTest, SetUpAimsTheFrameRateAt45) {
    // No frame is run, so the rate has to be set while the manager loads.
    Make();
    EXPECT_EQ(engine::Time::TargetFrameRate(), 45);
}

} // namespace
} // namespace test
