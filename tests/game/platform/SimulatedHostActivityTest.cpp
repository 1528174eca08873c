// The desktop stand-in host: the advertisement flow with its overlay, analytics lines,
// remote strings from a file, and photos taken from a given picture.

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/image/ImageDecoder.h"
#include "engine/image/ImageEncoder.h"
#include "engine/render/Renderable.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIRouter.h"
#include "game/platform/BridgeFixture.h"
#include "game/platform/SimAdOverlay.h"
#include "game/platform/SimulatedHostActivity.h"
#include "support/TempFolder.h"

namespace {

using game::NativePlantformCallHelper;
using game::SimulatedHostActivity;
using game::SimulatedHostDef;
using test::BridgeTest;

constexpr int kFramesPerSecond = 45; // headless frames are 1/45 s

// Sets only the remote config file; the other options keep their defaults.
SimulatedHostDef WithRemoteConfig(const std::filesystem::path& file) {
    SimulatedHostDef def;
    def.remoteConfigFile = file;
    return def;
}

SimulatedHostDef WithPhoto(const std::filesystem::path& file) {
    SimulatedHostDef def;
    def.photoFile = file;
    return def;
}

// Collects what the ad overlay would draw now, by submitting it to a fresh list outside the normal
// rendering. The result is empty when no overlay exists. Items keep their submission order, which
// the tests rely on when they index the dimming as 0 and the ring as 1.
std::vector<engine::DrawItem> OverlayItems() {
    std::vector<engine::DrawItem> items;
    engine::Renderable::ForEach([&](engine::Renderable& r) {
        if (auto* overlay = dynamic_cast<game::SimAdOverlay*>(&r)) {
            engine::DrawList list;
            overlay->Submit(list);
            items = list.Items();
        }
    });
    return items;
}

// Follows one rewarded ad through its whole cycle: loading, showing, countdown, the two result
// messages and loading again. An interstitial then goes the same way with its single message.
TEST_F(BridgeTest, SimulatedAdsLoadAfterADelayPlayThreeSecondsAndReportTheirPlacement) {
    auto host = std::make_shared<SimulatedHostActivity>();
    NativePlantformCallHelper& b = Make(host);
    std::vector<std::string> seen;
    b.mRewardAdFinishEvent.Add(nullptr, [&](const std::string& t) { seen.push_back("finished " + t); });
    b.mRewardAdCloseEvent.Add(nullptr, [&](const std::string& t) { seen.push_back("closed " + t); });
    b.mInstitialAdCloseEvent.Add(nullptr, [&](const std::string& t) { seen.push_back("sti closed " + t); });

    EXPECT_FALSE(b.isRewardAdLoaded("REWARD_REVIVAL"));
    // Integer division gives 11 frames, about 0.24 s, which is still inside the loading delay.
    test::RunFrames(*app, kFramesPerSecond / 4);
    EXPECT_FALSE(b.isRewardAdLoaded("REWARD_REVIVAL"));
    // Another 22 frames make 33 in all, about 0.73 s, by which time the ad must be ready.
    test::RunFrames(*app, kFramesPerSecond / 2);
    ASSERT_TRUE(b.isRewardAdLoaded("REWARD_REVIVAL"));

    b.CallShowRewardAd("REWARD_REVIVAL");
    EXPECT_FALSE(b.isRewardAdLoaded("REWARD_REVIVAL")); // consumed by the showing
    test::RunFrames(*app, 1);
    std::vector<engine::DrawItem> items = OverlayItems();
    ASSERT_GE(items.size(), 2u); // dimming and ring; the texts too when a font is installed
    EXPECT_EQ(items[0].kind, engine::EDrawKind::Rect);
    EXPECT_EQ(items[0].space, engine::EDrawSpace::Screen);
    EXPECT_GE(items[0].size.x, 750.0f);
    // The assert comes first because the next line dereferences the widget found at the same
    // point.
    ASSERT_NE(engine::UIRouter::WidgetAt({375.0f, 1200.0f}), nullptr) << "the ad takes every press";
    EXPECT_NE(engine::UIRouter::WidgetAt({375.0f, 1200.0f})->GetComponent<game::SimAdOverlay>(), nullptr);
    EXPECT_EQ(items[1].sprite, engine::InternSprite("ui_ring"));
    EXPECT_EQ(items[1].fill, engine::EFillMethod::Radial360);
    // Kept as the starting value for the countdown: the ring must shrink from here.
    const float early = items[1].fillAmount;

    test::RunFrames(*app, 2 * kFramesPerSecond);
    items = OverlayItems();
    ASSERT_GE(items.size(), 2u);
    EXPECT_LT(items[1].fillAmount, early);
    // 91 frames have run since the showing, about 2.02 s of 3, so (3 - 2.02) / 3 = 0.33 of the
    // ring is left. The tolerance of 0.05 covers the extra frame.
    EXPECT_NEAR(items[1].fillAmount, 1.0f / 3.0f, 0.05f);
    EXPECT_TRUE(seen.empty());

    // This brings the total to 138 frames, about 3.07 s. The two spare frames carry the run past
    // the three-second end and let the messages be delivered.
    test::RunFrames(*app, kFramesPerSecond + 2);
    EXPECT_TRUE(OverlayItems().empty());
    // The finished message must come before the closed one: a listener that drops its offer on
    // closing would otherwise lose the reward. Field 0 is "sim" and the placement is field 1.
    EXPECT_EQ(seen, (std::vector<std::string>{"finished sim,REWARD_REVIVAL", "closed sim,REWARD_REVIVAL"}));
    test::RunFrames(*app, kFramesPerSecond);
    EXPECT_TRUE(b.isRewardAdLoaded("REWARD_REVIVAL")); // loaded again after it closed

    seen.clear();
    ASSERT_TRUE(b.isInstatialAdLoaded("INSTITIAL_WIN"));
    b.CallShowInstatialAd("INSTITIAL_WIN");
    // 137 frames are about 3.04 s, just past the end of the ad.
    test::RunFrames(*app, 3 * kFramesPerSecond + 2);
    // An interstitial reports only its closing; a "finished" entry here would mean a reward for an
    // ad that offers none.
    EXPECT_EQ(seen, (std::vector<std::string>{"sti closed sim,INSTITIAL_WIN"}));
}

// The ad screen's words are the player's, in every language, and stay inside the window:
// no slot names of the host, nothing cut off at the screen's edges.
TEST_F(BridgeTest, TheSimulatedAdCaptionIsShortLocalisedAndFitsTheWindow) {
    constexpr float WINDOW_WIDTH = 750.0f; // design pixels
    // With no loading delay each placement can be shown at once, so the loops need no waiting
    // frames before a showing.
    auto host = std::make_shared<SimulatedHostActivity>(SimulatedHostDef{.adLoadSeconds = 0.0f});
    NativePlantformCallHelper& b = Make(host);
    for (const std::string& language : engine::Localization::KnownLanguages()) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(engine::Localization::SetLanguage(language));
        for (const char* placement : {"REWARD_OFFLINE_DOUBLE", "INSTITIAL_REVIVAL"}) {
            SCOPED_TRACE(placement);
            // rfind with start position 0 can match only at the very beginning, so this is a
            // prefix test: true for REWARD_OFFLINE_DOUBLE, false for INSTITIAL_REVIVAL.
            const bool rewarded = std::string(placement).rfind("REWARD_", 0) == 0;
            if (rewarded) b.CallShowRewardAd(placement);
            else b.CallShowInstatialAd(placement);
            test::RunFrames(*app, 1);
            int texts = 0;
            for (const engine::DrawItem& item : OverlayItems()) {
                // Captions arrive as Texture items; the dimming is a Rect, and the ring is a
                // sprite that must not be counted as text.
                if (item.kind != engine::EDrawKind::Texture) continue;
                ++texts;
                // An item is placed by its centre, so half its width is added for the right edge
                // and taken off for the left. Both must keep 20 pixels from the border, within 20
                // to 730.
                EXPECT_LE(item.center.x + item.size.x / 2.0f, WINDOW_WIDTH - 20.0f);
                EXPECT_GE(item.center.x - item.size.x / 2.0f, 20.0f);
            }
            EXPECT_EQ(texts, rewarded ? 3 : 2) << "the title, the seconds and, for a reward, the line about it";
            engine::GameObject* overlay = engine::GameObject::Find("Sim Ad Overlay");
            ASSERT_NE(overlay, nullptr);
            for (const std::string& caption : overlay->GetComponent<game::SimAdOverlay>()->Captions()) {
                // Placement names contain underscores, so one underscore is enough to reveal a raw
                // slot name among the captions.
                EXPECT_EQ(caption.find('_'), std::string::npos) << caption;
                EXPECT_EQ(caption.find("REWARD"), std::string::npos) << caption;
            }
            // Plays the ad to its end, so that the next showing starts without an old overlay that
            // Find or OverlayItems could pick up.
            test::RunFrames(*app, 3 * kFramesPerSecond + 2);
        }
    }
    // The language is set through a static call and would otherwise carry over to tests that run
    // later in the same process.
    engine::Localization::SetLanguage("English");
}

TEST_F(BridgeTest, SimulatedHostWritesAnalyticsLinesAndAnswersNetworkAndRemoteStrings) {
    test::TempFolder temp;
    const auto config = temp / "remote.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // host is built.
    std::ofstream(config) << R"({"total_exp": [3, 4, 5], "gap_counter": 9, "note": "text"})";
    auto host = std::make_shared<SimulatedHostActivity>(WithRemoteConfig(config));
    // Removing the file right after construction proves that the host has read it already and
    // answers from memory.
    std::filesystem::remove(config);
    NativePlantformCallHelper& b = Make(host, /*withFolder=*/true);
    // A value that is not a string comes back as compact JSON text, without the spaces of the
    // file. A string comes back bare, without its quotes.
    EXPECT_EQ(b.GetRemoteString("total_exp"), "[3,4,5]");
    EXPECT_EQ(b.GetRemoteString("gap_counter"), "9");
    EXPECT_EQ(b.GetRemoteString("note"), "text");
    EXPECT_EQ(b.GetRemoteString("absent"), "");
    EXPECT_EQ(b.CallNetworkState(), 1);

    b.LogEvent("new_level", "startnew");
    b.LogEvent("boss_revival", game::EventProperties{{"revivalTime", "1"}});
    // The host is still alive here, so each event must have reached the file by the time LogEvent
    // returned.
    std::ifstream in(dataDir / "analytics.jsonl");
    std::string first, second, extra;
    ASSERT_TRUE(std::getline(in, first));
    ASSERT_TRUE(std::getline(in, second));
    // Exactly two lines, one JSON object for each event.
    EXPECT_FALSE(std::getline(in, extra));
    const auto event = nlohmann::ordered_json::parse(first);
    EXPECT_EQ(event["event"], "new_level");
    // The eight standard entries and the event's own one.
    EXPECT_EQ(event["properties"].size(), 9u);
    EXPECT_EQ(event["properties"]["new_level"], "startnew");
    EXPECT_EQ(nlohmann::ordered_json::parse(second)["properties"].begin().key(), "revivalTime");
}

TEST_F(BridgeTest, SimulatedHostRefusesABrokenRemoteConfigFileWithOneError) {
    test::TempFolder temp;
    const auto config = temp / "broken.json";
    // Three ways to be unusable: JSON cut off in the middle, valid JSON whose root is an array and
    // not an object, and 307,200 spaces that hold no value at all.
    for (const std::string& text : {std::string("{\"total_exp\": [1, 2"), std::string("[1, 2]"), std::string(300 * 1024, ' ')}) {
        std::ofstream(config, std::ios::trunc) << text;
        errors = 0;
        // The host is built directly, since the file is read in the constructor. A refused file
        // leaves no keys behind and costs one error, not one per key or per query.
        SimulatedHostActivity host(WithRemoteConfig(config));
        EXPECT_EQ(host.RemoteKeyCount(), 0u);
        EXPECT_EQ(errors, 1);
    }
    std::filesystem::remove(config);
}

// The whole photo path: the host decodes the source, stores it as a JPEG under the requested name
// and reports back, and the bridge loads the stored file and updates the boss state.
TEST_F(BridgeTest, SimulatedCameraStoresTheGivenPictureAsJpegAndTheBridgeLoadsIt) {
    test::TempFolder temp;
    const auto source = temp / "photo.png";
    engine::Image picture{.width = 8, .height = 6, .rgba = std::vector<std::uint8_t>(8 * 6 * 4, 200)};
    // Save returns an error text, so an empty string means success.
    ASSERT_EQ(engine::ImageEncoder::Save(picture, source), "");
    auto host = std::make_shared<SimulatedHostActivity>(WithPhoto(source));
    NativePlantformCallHelper& b = Make(host, /*withFolder=*/true);
    // Starting from 2 makes the use of a single photo visible as 1, apart from an untouched or an
    // emptied count.
    manager->SetReadyPhotoTimes(2);
    int redraws = 0;
    manager->updateDelegate.Subscribe(nullptr, [&] { ++redraws; });

    b.OpenCamera("image4.jpg");
    test::RunFrames(*app, 5);
    std::filesystem::remove(source);
    const auto stored = engine::ImageDecoder::LoadFile(dataDir / "image4.jpg");
    ASSERT_TRUE(stored.Ok()) << stored.error;
    EXPECT_EQ(stored.image.width, 8);
    std::ifstream jpeg(dataDir / "image4.jpg", std::ios::binary);
    // get() returns the byte as a non-negative int, so 0xFF compares as 255 and is not mistaken
    // for the end of the file, which is -1. A PNG would begin with 0x89.
    EXPECT_EQ(jpeg.get(), 0xFF); // a JPEG, whatever the source was
    EXPECT_EQ(jpeg.get(), 0xD8);
    EXPECT_EQ(manager->IsFirstBossOpen(), 1);
    EXPECT_EQ(manager->ReadyPhotoTimes(), 1);
    EXPECT_EQ(redraws, 1);

    // A picture that does not decode is answered with "Fail", which changes nothing.
    const auto broken = dataDir / "dropped.png";
    std::ofstream(broken) << "not a picture";
    // The file has a picture's extension but plain text inside, so it is the decoding that fails.
    // The first photo was removed above and cannot serve as a fallback.
    host->OnFileDropped(broken.string());
    b.OpenGallery("image5.jpg");
    test::RunFrames(*app, 5);
    // A failed photo must leave no file under the requested name, and the count and the redraws
    // stay where the first photo put them.
    EXPECT_FALSE(std::filesystem::exists(dataDir / "image5.jpg"));
    EXPECT_EQ(manager->ReadyPhotoTimes(), 1);
    EXPECT_EQ(redraws, 1);
}

TEST_F(BridgeTest, SimulatedCameraNeverWritesOverTheSave) {
    test::TempFolder temp;
    const auto source = temp / "photo.png";
    engine::Image picture{.width = 4, .height = 4, .rgba = std::vector<std::uint8_t>(4 * 4 * 4, 90)};
    ASSERT_EQ(engine::ImageEncoder::Save(picture, source), "");
    // The source is a valid picture, so the requested name is the only reason left to refuse.
    auto host = std::make_shared<SimulatedHostActivity>(WithPhoto(source));
    Make(host, /*withFolder=*/true);
    manager->SetPlayerCoinNumber(345);
    // Writes the save to disk now, so that the comparison below has real bytes to work with.
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    std::ifstream before(dataDir / "prefs.db", std::ios::binary);
    // istreambuf_iterator reads raw bytes and skips no whitespace, as a binary comparison needs.
    // The extra parentheses stop the line from being parsed as a function declaration.
    const std::string saved((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());

    // Asked by name, as a host that skipped the bridge's check would be.
    EXPECT_EQ(host->OpenCamera("NativePlantformCallHelper", "prefs.db"), "");
    // A write put off to a later frame would land here, before the file is read again.
    test::RunFrames(*app, 3);
    std::filesystem::remove(source);
    std::ifstream after(dataDir / "prefs.db", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()), saved);
    EXPECT_EQ(LinesWith("not a photo name").size(), 1u);
    EXPECT_EQ(manager->PlayerCoinNumber(), 345);
}

} // namespace

TEST(SimulatedHostAnalyticsTest, TheAnalyticsFileIsCappedAndRolledOverKeepingWholeLines) {
    test::TempFolder temp;
    SimulatedHostActivity host(SimulatedHostDef{.dataFolder = temp.Path(), .analyticsMaxBytes = 2000});
    // Each line is 49 to 51 bytes long, so 300 of them make about 15,000 bytes. Two files of some
    // 2,000 bytes cannot hold that, so the host must roll over several times and drop the oldest
    // lines.
    for (int i = 0; i < 300; ++i) host.PostEvent("new_level", game::EventProperties{{"index", std::to_string(i)}});
    const auto current = temp / "analytics.jsonl", previous = temp / "analytics.jsonl.1";
    ASSERT_TRUE(std::filesystem::exists(previous));
    // Within the cap but for the one line that crossed it; the run's last event is in the current file.
    const std::string oneLine = R"({"event":"new_level","properties":{"index":"299"}})" "\n";
    EXPECT_LE(std::filesystem::file_size(current), 2000u + oneLine.size());
    EXPECT_LE(std::filesystem::file_size(previous), 2000u + oneLine.size());
    // The lower bound shows that the file was rolled over only once it had reached the cap, not
    // early.
    EXPECT_GE(std::filesystem::file_size(previous), 2000u);
    std::vector<int> indices;
    // The older file is read first, so the indices come out in the order the events were posted.
    for (const auto& file : {previous, current}) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            // With exceptions switched off, a torn line gives a discarded value, which is not an
            // object, and the assert can then print the line.
            const auto event = nlohmann::ordered_json::parse(line, nullptr, false);
            ASSERT_TRUE(event.is_object()) << line;
            indices.push_back(std::stoi(event["properties"]["index"].get<std::string>()));
        }
    }
    ASSERT_FALSE(indices.empty());
    EXPECT_EQ(indices.back(), 299);
    // The run need not start at 0, because old lines are dropped, but from its first index on it
    // must rise by one, across the border between the two files as well.
    for (size_t i = 1; i < indices.size(); ++i) EXPECT_EQ(indices[i], indices[i - 1] + 1) << "a gap or a repeat";
    // Only one older file is kept, which bounds the disk space at about twice the cap.
    EXPECT_FALSE(std::filesystem::exists(temp / "analytics.jsonl.2"));
}
