// The full-screen advertisement after a lost level, as the player meets it: the lose panel's
// continue button shows it only when enough result screens have passed and the gap since
// the last one is long enough.

#include <chrono>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "ScreensFixture.h"
#include "support/PlayerHand.h"
#include "game/progress/SavedKeys.h"

namespace saved = game::saved;

namespace {

using engine::PlayerPrefs;

class PacingRulesTest : public test::ScreensTest {};

// The lose panel itself counts as a result screen; the advertisement needs more than three.
TEST_F(PacingRulesTest, ContinuingAfterALossShowsTheAdvertisementOnlyWhenThePacingAllows) {
    const struct {
        int countedBefore;     // result screens since the last quit, before this one
        int lastAdSecondsAgo;  // when the pacing timer was last restarted
        bool shown;
    } cases[] = {
        {3, 3600, true}, {2, 3600, false}, // 4 screens pass, 3 do not
        {3, 60, true}, {3, 59, false},     // the gap is 60 s
        {10, 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.countedBefore) + " screens, last " + std::to_string(c.lastAdSecondsAgo) + " s ago");
        host->calls.clear();
        Start(game::contract::SCENE_MAIN, [c] {
            PlayerPrefs::SetInt(saved::CURRENT_PLAY_COUNT.name, c.countedBefore);
            PlayerPrefs::SetString(saved::GAP_TIMER.name, std::to_string(game::OfflineClock::NowSeconds() - c.lastAdSecondsAgo));
        });
        Clock().gapTime = 60.0f;
        Clock().gapCounter = 3;
        Battle().ShowOverPage();
        Frames(120);
        EXPECT_EQ(PlayerPrefs::GetInt(saved::CURRENT_PLAY_COUNT.name, -1), c.countedBefore + 1);
        test::PlayerHand hand(*app);
        ASSERT_TRUE(hand.Tap(std::string(game::contract::LOSE_PANEL_PATH) + "/Button-Continue"));
        EXPECT_EQ(host->Count("showInstitialAd INSTITIAL_REVIVAL"), c.shown ? 1 : 0);
        if (c.shown) {
            EXPECT_EQ(PlayerPrefs::GetString(saved::GAP_TIMER.name, ""), std::to_string(game::OfflineClock::NowSeconds()));
        }
    }
}

} // namespace
