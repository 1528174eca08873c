// The bridge: host calls and their gates, analytics events, result texts reaching every
// subscriber, and file names from the host that must not leave the data folder.

#include <atomic>
#include <thread>

#include <nlohmann/json.hpp>

#include "game/platform/BridgeFixture.h"
#include "game/progress/PlayerEconomy.h"
#include "game/progress/SavedKeys.h"

namespace {

using game::EventProperties;
using game::HostMessageQueue;
using game::NativePlantformCallHelper;
using test::BridgeTest;
using test::RecordingHost;

// A null host stands for a platform with no bridge at all. Each query must then give a neutral
// answer, and the zero error count shows that a missing host is treated as a normal state, not as
// a failure.
TEST_F(BridgeTest, WithoutAHostEveryQueryAnswersFalseZeroOrEmpty) {
    NativePlantformCallHelper& b = Make(nullptr);
    EXPECT_FALSE(b.isRewardAdLoaded(NativePlantformCallHelper::REWARD_REVIVAL));
    EXPECT_FALSE(b.isInstatialAdLoaded(NativePlantformCallHelper::INSTITIAL_WIN));
    EXPECT_EQ(b.CallNetworkState(), 0);
    EXPECT_EQ(b.GetRemoteString("total_exp"), "");
    b.CallShowRewardAd(NativePlantformCallHelper::REWARD_LOSE_COIN); // does nothing, safely
    test::RunFrames(*app, 3);
    EXPECT_EQ(errors, 0);
}

// The requests come with the first frame, not with Make. Whole-vector equality fixes their order,
// rewarded before interstitial, and fails on any extra call.
TEST_F(BridgeTest, StartRequestsTheRevivalAdsOnlyWhenAHostIsThere) {
    auto host = std::make_shared<RecordingHost>(test::BRIDGE_HOST);
    Make(host);
    test::RunFrames(*app, 1);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"loadRewardAd REWARD_REVIVAL", "loadInstitialAd INSTITIAL_REVIVAL"}));
}

TEST_F(BridgeTest, ShowingARewardedAdRestartsThePacingClockFirst) {
    auto host = std::make_shared<RecordingHost>(test::BRIDGE_HOST);
    NativePlantformCallHelper& b = Make(host);
    // A stale value is stored first. The recording host notes the clock it finds when it is asked
    // to show, so "gap=1" would mean the clock was restarted too late or not at all.
    engine::PlayerPrefs::SetString(game::saved::GAP_TIMER.name, "1");
    b.CallShowRewardAd("REWARD_UPGRADE_SPEED");
    // No frame has run since Make, so the start's load requests are not in the list and the
    // showing is the only call. The assert also guards the index below.
    ASSERT_EQ(host->calls.size(), 1u);
    // The frozen moment in the stored form: seconds since the year 1, local time (UTC here).
    EXPECT_EQ(host->calls[0], "showRewardAd REWARD_UPGRADE_SPEED gap=63844891200");
}

TEST_F(BridgeTest, VibrationReachesTheHostOnlyWhileSwitchedOnAndAlwaysLogs) {
    // Each pass builds a new host and a new bridge, so the calls of the switched-on pass cannot
    // leak into the switched-off one.
    for (int on : {1, 0}) {
        auto host = std::make_shared<RecordingHost>(test::BRIDGE_HOST);
        NativePlantformCallHelper& b = Make(host);
        manager->SetUseVebrating(on);
        b.CallVibrating(game::GameConstants::USE_VIBRATE);
        b.CallVibrating(3);
        // USE_VIBRATE reaches the host as the plain code -2. With the switch off the list must be
        // empty, for the special code and for an ordinary one alike.
        const std::vector<std::string> expected = on ? std::vector<std::string>{"Vibrating -2", "Vibrating 3"} : std::vector<std::string>{};
        EXPECT_EQ(host->calls, expected);
        // Two log lines per pass, whatever the switch says: the line is written even when the gate
        // stops the host call.
        EXPECT_EQ(LinesWith("CallVibrating").size(), 2u);
    }
}

TEST_F(BridgeTest, LogEventSendsTheEightStandardEntriesThenTheEvent) {
    auto host = std::make_shared<RecordingHost>(test::BRIDGE_HOST);
    NativePlantformCallHelper& b = Make(host);
    // Every entry gets a value of its own, so an entry filled from the wrong field shows.
    manager->SetPlayerCoinNumber(12);
    manager->SetCurrentLevelIndex(7);
    manager->totalLevel = 31;
    manager->SetBulletNumberPerSecond(9);
    // These floats have no exact binary form: 1.1f widened to double is about 1.10000002. The
    // expected texts "1.1", "1.3" and "1.7" therefore also check that the values are written in
    // short form.
    manager->bulletDamage = 1.1f;
    manager->onLineCoinGainDegreen = 1.3f;
    manager->offLineCoinGainDegreen = 1.7f;
    // The default record holds 4 wins in 20; three more push out one of them: 6 wins, 30%.
    game::PlayerEconomy* economy = game::PlayerEconomy::Live();
    for (int i = 0; i < 3; ++i) economy->ChangeWinOrDiePointerData(true);
    b.LogEvent("game_win", "Win");

    ASSERT_FALSE(lines.empty());
    // The newest log line is the event itself as JSON. The ordered parser keeps the entries as
    // written; the plain nlohmann::json type sorts keys, which would hide a wrong order.
    const auto event = nlohmann::ordered_json::parse(lines.back());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"CurrentLevelIndex", "7"}, {"TotalLevelNumber", "31"}, {"CoinNumber", "12"}, {"EmiteSpeed", "9"},
        {"BulletDamage", "1.1"}, {"OnLineCoinDegreen", "1.3"}, {"OffLineCoinDegreen", "1.7"}, {"winPercent", "30"},
        {"game_win", "Win"},
    };
    std::vector<std::pair<std::string, std::string>> got;
    // Every value must be a JSON string: get<std::string>() throws on a number, so an entry sent
    // as 7 instead of "7" fails the test.
    for (const auto& item : event.items()) got.emplace_back(item.key(), item.value().get<std::string>());
    EXPECT_EQ(got, expected);
    // The host notes the entry count beside the name: eight standard entries plus the event's own
    // make 9.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"PostEvent game_win 9"}));

    // The map form keeps the caller's entries first and adds no eventName entry.
    b.LogEvent("game_over", EventProperties{{"revivalTime", "2"}, {"dieScore", "340"}, {"levelCoin", "18"}});
    const auto over = nlohmann::ordered_json::parse(lines.back());
    // Three entries from the caller plus the eight standard ones give 11. A twelfth would be an
    // entry under the event's name, which only the text form adds.
    EXPECT_EQ(over.size(), 11u);
    EXPECT_EQ(over.begin().key(), "revivalTime");
    EXPECT_FALSE(over.contains("game_over"));
}

// Messages are posted to the queue by object name and method name, handed over when a frame runs,
// and then raised on the event that belongs to the method.
TEST_F(BridgeTest, AResultTextReachesEverySubscriberAfterTheFrame) {
    NativePlantformCallHelper& b = Make(std::make_shared<RecordingHost>(test::BRIDGE_HOST));
    std::vector<std::string> seen;
    engine::GameObject& panel = engine::SceneManager::GetActiveScene().CreateObject("Panel");
    b.mRewardAdFinishEvent.Add(&panel, [&](const std::string& t) { seen.push_back("lose:" + t); });
    // Add returns an id, and Remove takes that id. This subscriber sits between two others, so its
    // removal must leave the neighbours and their order intact.
    const int leaving = b.mRewardAdFinishEvent.Add(nullptr, [&](const std::string& t) { seen.push_back("gone:" + t); });
    b.mRewardAdFinishEvent.Add(nullptr, [&](const std::string& t) { seen.push_back("revival:" + t); });
    b.mRewardAdCloseEvent.Add(nullptr, [&](const std::string& t) { seen.push_back("closed:" + t); });
    b.mInstitialAdCloseEvent.Add(nullptr, [&](const std::string& t) { seen.push_back("sti:" + t); });
    b.mRewardAdFinishEvent.Remove(leaving);

    HostMessageQueue::Instance().Post({"NativePlantformCallHelper", "OnRewardWatchFinished", "adunit,REWARD_LOSE_COIN"});
    HostMessageQueue::Instance().Post({"NativePlantformCallHelper", "OnInstitialAdClosed", "x,INSTITIAL_WIN"});
    EXPECT_TRUE(seen.empty()); // nothing mid-frame
    test::RunFrames(*app, 1);
    // Subscribers run in the order they were added and get the host's whole text, not just the
    // placement. "closed:" is absent because a finished message does not raise the close event.
    EXPECT_EQ(seen, (std::vector<std::string>{"lose:adunit,REWARD_LOSE_COIN", "revival:adunit,REWARD_LOSE_COIN",
                                              "sti:x,INSTITIAL_WIN"}));

    // A subscriber whose object is gone is skipped.
    engine::Destroy(panel);
    test::RunFrames(*app, 1);
    seen.clear();
    HostMessageQueue::Instance().Post({"NativePlantformCallHelper", "OnRewardWatchFinished", "a,REWARD_REVIVAL"});
    test::RunFrames(*app, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"revival:a,REWARD_REVIVAL"}));
}

// Eight threads add, remove and raise on one event at the same time, so the subscriber list
// changes while others are walking it.
TEST(HostResultEventTest, ConcurrentSubscribersAreNeitherLostNorTorn) {
    game::HostResultEvent<game::RewardAdDelegate> event;
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                const int id = event.Add(nullptr, [&](const std::string&) { ++calls; });
                // Even values of i are removed again: 100 of the 200 additions stay per thread,
                // which gives 8 * 100 = 800 at the end.
                if (i % 2 == 0) event.Remove(id);
                event.Raise("x,y");
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(event.Count(), 8 * 100);
    // How many calls the raises inside the threads made depends on how they interleaved, so that
    // count is thrown away. Only one raise after the join has a fixed result, one call for each
    // remaining subscriber.
    calls = 0;
    event.Raise("x,y");
    EXPECT_EQ(calls.load(), 800);
}

TEST_F(BridgeTest, OnlyPhotoNamesReachTheHostOrTheLoader) {
    auto host = std::make_shared<RecordingHost>(test::BRIDGE_HOST);
    NativePlantformCallHelper& b = Make(host);
    test::RunFrames(*app, 1);
    host->calls.clear(); // the start's ad requests
    // The explicit length 15 (10 characters, the NUL, then 4) keeps the text behind the NUL. Built
    // from the bare literal, the string would end at "image1.jpg", which fits the pattern. The
    // last entry is 255 characters long.
    const std::string refused[] = {
        // Names that leave the data folder.
        "", "..", "../image1.jpg", "photos/image1.jpg", "..\\image1.jpg", "/etc/passwd",
        std::string("image1.jpg\0.png", 15),
        // Bare names of other files in it: a photo written there would replace the save.
        "prefs.db", "prefs.db-wal", "splitstone.log", "analytics.jsonl",
        // Near misses of the photo pattern.
        "image.jpg", "image01.jpg", "image-1.jpg", "image+1.jpg", "image1.jpeg", "image1.JPG", "Image1.jpg",
        "image1.jpg.part", "image1234567890.jpg", std::string(251, 'b') + ".jpg",
    };
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        warnings = 0;
        b.OpenCamera(name);
        b.OpenGallery(name);
        b.onImagePath(name);
        b.LoadImage(name, nullptr, [](engine::TexturePtr) { ADD_FAILURE() << "loaded a refused name"; });
        // One warning from each of the four entry points. The counter is reset per name, so a
        // silent refusal cannot be made up for by a double warning elsewhere.
        EXPECT_EQ(warnings, 4);
    }
    // The extra frames give a wrongly started load or a queued call time to show itself before the
    // checks.
    test::RunFrames(*app, 2);
    EXPECT_TRUE(host->calls.empty());
    EXPECT_EQ(manager->IsFirstBossOpen(), 0);

    // Both ends of the accepted range: a lone zero, and nine digits. The refused list holds the
    // neighbours, "image01.jpg" with a leading zero and a name with ten digits.
    b.OpenCamera("image0.jpg");
    b.OpenGallery("image123456789.jpg");
    EXPECT_EQ(host->calls, (std::vector<std::string>{"OpenCamera NativePlantformCallHelper image0.jpg",
                                                     "OpenGallery NativePlantformCallHelper image123456789.jpg"}));
}

TEST_F(BridgeTest, AFailedOrMissingPhotoLeavesTheBossStateAlone) {
    NativePlantformCallHelper& b = Make(std::make_shared<RecordingHost>(test::BRIDGE_HOST), /*withFolder=*/true);
    const int slots = manager->ReadyPhotoTimes();
    int redraws = 0;
    manager->updateDelegate.Subscribe(nullptr, [&] { ++redraws; });
    // The host marks a failed photo by adding "Fail" to the file name. The second answer looks
    // like a success, but its file does not exist.
    b.onImagePath("image2.jpgFail");
    b.onImagePath("image2.jpg"); // never stored
    // Without these frames the checks could pass merely because the load had not finished yet.
    test::RunFrames(*app, 5);
    // Two bad answers leave a single "did not load" line between them.
    EXPECT_EQ(LinesWith("did not load").size(), 1u);
    EXPECT_EQ(manager->IsFirstBossOpen(), 0);
    EXPECT_EQ(manager->ReadyPhotoTimes(), slots);
    EXPECT_EQ(redraws, 0);
}

} // namespace
