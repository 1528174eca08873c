// The Android host against a real VM and the test activity: every host method as a Java
// call, a Java exception inside one, the bridge's messages coming back from Java threads
// between frames, the messages the entry point refuses, and every analytics event name.

#include "engine/java/Java.h"
#include "engine/java/JavaTestVm.h"
#include "game/platform/AndroidHostActivity.h"
#include "game/platform/BridgeFixture.h"

namespace {

using engine::EJavaType;
using engine::Java;
using game::AndroidHostActivity;
using game::NativePlantformCallHelper;
using test::JavaTestVm;

// Drives the host and the bridge from both ends: C++ calls go out to a Java activity that records
// them, and that activity's threads send answers back. A refused message is logged as it arrives,
// while an accepted one waits in the host message queue until a frame hands it to the bridge.
// Tests therefore join the Java threads before they read the log or run a frame. The activity and
// the VM are shared between tests, so SetUp empties what they recorded and makes a new host. Tests
// that need the bridge pass that host to Make; the first one calls it directly.
class AndroidHost : public test::BridgeTest {
protected:
    // Emptying the activity's record and the VM's output first lets a test count its own calls and
    // lets TearDown judge its own output. A failed assertion here keeps the test body from
    // running, as GoogleTest skips it after a fatal failure in SetUp.
    void SetUp() override {
        ASSERT_NE(JavaTestVm::Start(), nullptr) << "the Java VM did not start";
        Java::Call(JavaTestVm::Activity(), "reset", EJavaType::Void);
        JavaTestVm::TakeOutput();
        BridgeTest::SetUp();
        host = AndroidHostActivity::Create();
        ASSERT_NE(host, nullptr);
    }
    // The threads are joined first: a message still on its way could otherwise land after the base
    // fixture has cleared the queue and turn up in the next test. The output is read last, once
    // the fixture's own reference to the host is gone, so a warning printed during the release
    // counts too.
    void TearDown() override {
        JoinJavaThreads();
        BridgeTest::TearDown();
        host.reset();
        const std::string vmOutput = JavaTestVm::TakeOutput();
        EXPECT_EQ(vmOutput.find("WARNING"), std::string::npos) << vmOutput;
    }

    static void JoinJavaThreads() { Java::Call(JavaTestVm::Activity(), "joinThreads", EJavaType::Void); }
    static std::string Calls() { return JavaTestVm::ActivityText("takeCalls"); }
    static void SendFromJava(const std::string& object, const std::string& operation, const std::string& text) {
        Java::Call(JavaTestVm::Activity(), "sendFromThread", EJavaType::Void, {object, operation, text});
    }

    std::shared_ptr<AndroidHostActivity> host;
};

// Without a bridge the record holds these calls alone, not the two ad loads that a bridge sends in
// its first frame. Comparing it as one string also checks the order and rules out extra calls.
TEST_F(AndroidHost, EveryHostMethodIsAJavaCallWithItsArgumentsAndResult) {
    AndroidHostActivity& h = *host;
    h.LoadRewardAd("REWARD_REVIVAL");
    h.ShowRewardAd("REWARD_LOSE_COIN");
    EXPECT_TRUE(h.IsRewaredAdLoaded("REWARD_REVIVAL"));
    EXPECT_FALSE(h.IsRewaredAdLoaded("REWARD_LOSE_COIN"));
    h.LoadInstitialAd("INSTITIAL_REVIVAL");
    h.ShowInstitialAd("INSTITIAL_WIN");
    EXPECT_TRUE(h.IsInstitialAdLoaded("INSTITIAL_WIN"));
    EXPECT_FALSE(h.IsInstitialAdLoaded("INSTITIAL_REVIVAL"));
    h.LoadNativeAd("NATIVE_MENU");
    h.ShowNativeAd("NATIVE_MENU");
    h.Vibrating(-2);
    EXPECT_EQ(h.GetNetWorkStateType(""), 2);
    // The escaped bytes are one four-byte UTF-8 character. JNI's modified UTF-8 would spell it as
    // a surrogate pair of three bytes each, so a host that passed those bytes on unchanged would
    // fail here.
    EXPECT_EQ(h.GetString("total_exp"), "远程 total_exp \xF0\x9F\x8E\xAF");
    EXPECT_EQ(h.GetString("absent"), ""); // Java's null
    EXPECT_EQ(h.OpenCamera("NativePlantformCallHelper", "image3.jpg"), "camera");
    EXPECT_EQ(h.OpenGallery("NativePlantformCallHelper", "image4.jpg"), "gallery");
    EXPECT_EQ(Calls(), "loadRewardAd REWARD_REVIVAL\n"
                       "showRewardAd REWARD_LOSE_COIN\n"
                       "isRewaredAdLoaded REWARD_REVIVAL\n"
                       "isRewaredAdLoaded REWARD_LOSE_COIN\n"
                       "loadInstitialAd INSTITIAL_REVIVAL\n"
                       "showInstitialAd INSTITIAL_WIN\n"
                       "isInstitialAdLoaded INSTITIAL_WIN\n"
                       "isInstitialAdLoaded INSTITIAL_REVIVAL\n"
                       "loadNativeAd NATIVE_MENU\n"
                       "showNativeAd NATIVE_MENU\n"
                       "Vibrating -2\n"
                       "getNetWorkStateType []\n"
                       "getString total_exp\n"
                       "getString absent\n"
                       "OpenCamera NativePlantformCallHelper image3.jpg\n"
                       "OpenGallery NativePlantformCallHelper image4.jpg");
    EXPECT_EQ(errors, 0);
}

TEST_F(AndroidHost, AJavaExceptionInAHostMethodIsLoggedAndTheGameGoesOn) {
    NativePlantformCallHelper& b = Make(host);
    test::RunFrames(*app, 1);
    manager->SetUseVebrating(1);
    b.CallVibrating(99);
    EXPECT_EQ(b.GetRemoteString("boom"), "");
    EXPECT_EQ(LinesWith("java.lang.IllegalStateException: vibrator broke").size(), 1u);
    EXPECT_EQ(LinesWith("java.lang.IllegalArgumentException: no such key").size(), 1u);
    // JNI permits hardly any call while an exception is pending, so a normal answer here shows
    // that the two earlier exceptions were cleared.
    EXPECT_EQ(b.CallNetworkState(), 2);
    test::RunFrames(*app, 1);
    // The two loads come from the bridge's first frame. The calls that threw are listed too,
    // because the activity notes a call before it fails.
    EXPECT_EQ(Calls(), "loadRewardAd REWARD_REVIVAL\nloadInstitialAd INSTITIAL_REVIVAL\n"
                       "Vibrating 99\ngetString boom\ngetNetWorkStateType []");
}

TEST_F(AndroidHost, MessagesFromJavaThreadsReachTheBridgeBetweenFrames) {
    NativePlantformCallHelper& b = Make(host);
    std::vector<std::string> finished, closed, institial;
    b.mRewardAdFinishEvent.Add(nullptr, [&](const std::string& t) { finished.push_back(t); });
    b.mRewardAdCloseEvent.Add(nullptr, [&](const std::string& t) { closed.push_back(t); });
    b.mInstitialAdCloseEvent.Add(nullptr, [&](const std::string& t) { institial.push_back(t); });

    b.CallShowRewardAd(NativePlantformCallHelper::REWARD_LOSE_COIN);
    b.CallShowInstatialAd(NativePlantformCallHelper::INSTITIAL_WIN);
    b.OpenCamera("image3.jpg");
    // After the join all three answers have been sent, so the empty list below proves that they
    // wait for a frame and not merely that they are late.
    JoinJavaThreads();
    EXPECT_TRUE(finished.empty()); // queued, not delivered mid-frame
    test::RunFrames(*app, 1);
    EXPECT_EQ(finished, (std::vector<std::string>{"test,REWARD_LOSE_COIN"}));
    EXPECT_EQ(closed, (std::vector<std::string>{"test,REWARD_LOSE_COIN"}));
    EXPECT_EQ(institial, (std::vector<std::string>{"test,INSTITIAL_WIN"}));
    EXPECT_EQ(LinesWith("onImagePath image3.jpg").size(), 1u);
}

// Both bridge requests use the same file name, so only the request code can tell their results
// apart. The gallery request replaces the camera one, which is answered with a failure; the
// nameless request fails at once; then the second code's result is taken and the first code's is
// dropped. That makes three answers to three requests.
TEST_F(AndroidHost, EveryPhotoTheGameAsksForGetsOneAnswerItTakes) {
    // The photo desk of the device's activity, answering through the game's entry point.
    NativePlantformCallHelper& b = Make(host);
    // The activity otherwise answers a photo request by itself, as the test above relies on. Held,
    // a request stays open until a result is sent for its code.
    Java::Call(JavaTestVm::Activity(), "holdPhotos", EJavaType::Void);
    const auto pending = [] { return std::get<std::int32_t>(Java::Call(JavaTestVm::Activity(), "pendingPhotoCode", EJavaType::Int)); };
    b.OpenCamera("image3.jpg");
    const std::int32_t first = pending();
    b.OpenGallery("image3.jpg"); // asked again before the camera came back
    const std::int32_t second = pending();
    // This goes straight to the host, past the bridge, and must still count as a request. Its
    // failure must also leave the gallery request open, or the result for the second code would be
    // dropped.
    host->OpenCamera("NativePlantformCallHelper", ""); // no name: answered at once
    ASSERT_NE(first, second);
    for (std::int32_t code : {second, first}) { // the newer result first; the older one is late
        Java::Call(JavaTestVm::Activity(), "photoResultFromThread", EJavaType::Void, {code, std::string("image3.jpg")});
    }
    JoinJavaThreads();
    test::RunFrames(*app, 1);
    EXPECT_EQ(LinesWith("replaced by a newer photo request").size(), 1u);
    EXPECT_EQ(LinesWith("Fail: no file name").size(), 1u);
    EXPECT_EQ(LinesWith("onImagePath image3.jpg").size(), 1u);
    EXPECT_TRUE(LinesWith("no photo was asked for").empty());

    // Three asked, three answered: one more answer is one the game never asked for.
    SendFromJava("NativePlantformCallHelper", "onImagePath", "image4.jpg");
    JoinJavaThreads();
    // No frame has run since the message was sent, so the refusal happens on arrival and not at
    // delivery.
    EXPECT_EQ(LinesWith("no photo was asked for").size(), 1u);
}

TEST_F(AndroidHost, StrangeMessagesAreLoggedAndDropped) {
    NativePlantformCallHelper& b = Make(host);
    int raised = 0;
    b.mRewardAdFinishEvent.Add(nullptr, [&](const std::string&) { ++raised; });
    test::RunFrames(*app, 1); // the bridge asks for REWARD_REVIVAL and INSTITIAL_REVIVAL

    struct Case {
        std::string operation;
        std::string text;
        const char* logged;
    };
    // The placement is the part after the comma, so a text without one yields an empty placement.
    // The last text names a requested placement and is 5017 characters long, which leaves its
    // length as the only ground for refusal.
    const Case cases[] = {
        {"OnRewardWatchFinished", "x,REWARD_NEW_PHOTO", "placement \"REWARD_NEW_PHOTO\" was never requested"},
        {"OnRewardWatchFinished", "REWARD_REVIVAL", "placement \"\" was never requested"},
        {"onImagePath", "image9.jpg", "no photo was asked for"},
        {"Explode", "x,REWARD_REVIVAL", "unknown operation \"Explode\""},
        {"OnRewardWatchFinished", "x,REWARD_REVIVAL," + std::string(5000, 'y'), "longer than the bridge accepts"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the count of one below cannot be met by an earlier case's
        // line.
        lines.clear();
        SendFromJava("NativePlantformCallHelper", c.operation, c.text);
        JoinJavaThreads();
        EXPECT_EQ(LinesWith(c.logged).size(), 1u) << c.operation << " " << c.text.substr(0, 40);
    }
    // The activity builds this text itself from the length given, 1 << 20 or 1048576.
    Java::Call(JavaTestVm::Activity(), "sendLongFromThread", EJavaType::Void,
               {std::string("NativePlantformCallHelper"), std::string("OnRewardWatchFinished"), std::int32_t{1 << 20}});
    JoinJavaThreads();
    // A frame would deliver anything wrongly queued, so the counter staying at 0 covers all the
    // messages above.
    test::RunFrames(*app, 1);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(game::HostMessageQueue::Instance().Drain().empty());

    // The placement the bridge did request still gets through.
    SendFromJava("NativePlantformCallHelper", "OnRewardWatchFinished", "x,REWARD_REVIVAL");
    JoinJavaThreads();
    test::RunFrames(*app, 1);
    // The refused messages that named this placement have not used up its request.
    EXPECT_EQ(raised, 1);
}

TEST_F(AndroidHost, EveryAnalyticsEventHasItsMethodOnTheActivity) {
    NativePlantformCallHelper& b = Make(host);
    const char* events[] = {
        "new_level", "game_win", "game_over", "lose_percent", "game_revival", "network_state", "boss_entrance_click",
        "boss_start", "boss_lose", "boss_revival", "buy_car", "upgrade_speed", "upgrade_damage", "upgrade_online_degeen",
        "upgrade_offline_degeen", "will_upgrade_reward", "click_upgrade_rw_btn", "upgrade_rw_finish",
        "will_offline_reward", "click_offline_rw_btn", "offline_rw_finish", "will_revival_reward", "click_revival_rw_btn",
        "click_boss_revival_rw_btn", "revival_rw_finish", "will_losecoin_reward", "click_losecoin_rw_btn",
        "losecoin_rw_finish", "will_lose_sti", "will_win_reward", "click_setphoto_rw_btn",
    };
    std::string expected;
    for (const char* e : events) {
        host->PostEvent(e, {{"v", "1"}});
        // Newlines go between events and not after the last, matching the activity's text. The
        // String prefixes show that key and value both arrive as Java strings.
        expected += std::string(expected.empty() ? "" : "\n") + e + " HashMap{String:v=String:1}";
    }
    EXPECT_EQ(JavaTestVm::ActivityText("takeEvents"), expected);

    manager->SetPlayerCoinNumber(12);
    manager->SetCurrentLevelIndex(7);
    b.LogEvent("game_win", "Win");
    const std::string posted = JavaTestVm::ActivityText("takeEvents");
    // Searching backwards from position 0 tests for a prefix. The entries are then looked up one
    // by one, since a HashMap promises no order.
    EXPECT_EQ(posted.rfind("game_win HashMap{", 0), 0u) << posted;
    EXPECT_NE(posted.find("String:CurrentLevelIndex=String:7"), std::string::npos) << posted;
    EXPECT_NE(posted.find("String:CoinNumber=String:12"), std::string::npos) << posted;
    EXPECT_NE(posted.find("String:game_win=String:Win"), std::string::npos) << posted;
    // One equals sign per entry means nine entries, so an entry added to or lost from the event
    // fails here.
    EXPECT_EQ(std::count(posted.begin(), posted.end(), '='), 9);
}

} // namespace
