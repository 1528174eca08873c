// The boss entrance, the camera panel, the new-photo advertisement, the warning, and a new
// photo from the simulated host's camera all the way into the gallery.

#include "game/boss/BossFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "game/boss/BossShowPanel.h"
#include "game/boss/BossWarningSpinContro.h"
#include "game/platform/SimulatedHostActivity.h"
#include "game/progress/SavedKeys.h"

namespace saved = game::saved;

namespace {

using namespace game::contract;

class BossPanelsTest : public test::BossTest {
protected:
    /// The new-photo advertisement's cell of the selection, opened for a player past the
    /// first boss visit with no photo slot left.
    game::GalleryItemContro* NewPhotoAdCell() {
        manager->SetIsFirstBossOpen(1);
        manager->SetReadyPhotoTimes(0);
        select->ShowPanel();
        test::RunFrames(*app, 1);
        return Cell("Camera");
    }
};

TEST_F(BossPanelsTest, TheEntranceShowsFromLevelFiveAndTheFirstTouchOpensTheCamera) {
    Start();
    auto* entrance = Panel<game::BossShowPanel>(BOSS_SHOW_PANEL_PATH);
    ASSERT_NE(entrance, nullptr);
    struct Case {
        int level;
        bool shown;
    };
    for (const Case c : {Case{4, false}, Case{5, true}}) {
        manager->SetCurrentLevelIndex(c.level);
        entrance->FlushHitBossState();
        EXPECT_EQ(entrance->hitBossBtn->GetGameObject().IsActiveSelf(), c.shown) << "level " << c.level;
        // Its glow and banner come and go with it: nothing of a hidden entrance is drawn.
        size_t drawn = 0;
        for (auto* w : entrance->GetGameObject().GetComponentsInChildren<engine::UIWidget>(false)) drawn += w->IsActiveAndEnabled();
        EXPECT_EQ(drawn > 0, c.shown) << "level " << c.level;
    }
    ASSERT_EQ(manager->IsFirstBossOpen(), 0);
    Click(entrance->GetGameObject(), game::BossShowPanel::HIT_BOSS_PATH);
    EXPECT_TRUE(camera->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(select->GetGameObject().IsActiveSelf());
    EXPECT_EQ(host->Count("PostEvent boss_entrance_click"), 1);
    EXPECT_FALSE(entrance->handParent->IsActiveSelf());

    // Closing without a photo still counts as having opened the boss mode.
    Click(camera->GetGameObject(), game::OpenCameraPanel::CLOSE_PATH);
    EXPECT_FALSE(camera->GetGameObject().IsActiveSelf());
    EXPECT_EQ(manager->IsFirstBossOpen(), 1);
    Click(entrance->GetGameObject(), game::BossShowPanel::HIT_BOSS_PATH);
    EXPECT_TRUE(select->GetGameObject().IsActiveSelf());
    EXPECT_EQ(host->Count("PostEvent boss_entrance_click"), 2);
}

TEST_F(BossPanelsTest, TheCameraAsksForTheNextNameAndAFailedRequestReopensThePanelSayingSo) {
    Start(2);
    camera->ShowPanel();
    Click(camera->GetGameObject(), game::OpenCameraPanel::OPEN_CAMERA_PATH);
    EXPECT_EQ(host->Count("OpenCamera NativePlantformCallHelper image2.jpg"), 1);
    EXPECT_FALSE(camera->GetGameObject().IsActiveSelf());
    engine::GameObject* fail = engine::UIFind::Object(camera->GetGameObject(), game::OpenCameraPanel::FAIL_LABEL_PATH);
    ASSERT_NE(fail, nullptr);

    game::HostMessageQueue::Instance().Post({NATIVE_HELPER_NAME, "onImagePath", "Fail: no camera"});
    test::RunFrames(*app, 2);
    EXPECT_TRUE(camera->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(fail->IsActiveSelf());
    EXPECT_EQ(manager->ReadyPhotoTimes(), 1) << "no slot is used up without a photo";

    // A name from the host that is not a photo's own is refused the same way.
    Click(camera->GetGameObject(), game::OpenCameraPanel::OPEN_GALLERY_PATH);
    EXPECT_EQ(host->Count("OpenGallery NativePlantformCallHelper image2.jpg"), 1);
    game::HostMessageQueue::Instance().Post({NATIVE_HELPER_NAME, "onImagePath", "../prefs.db"});
    test::RunFrames(*app, 2);
    EXPECT_TRUE(camera->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(std::filesystem::exists(folder / "image0.jpg"));
}

TEST_F(BossPanelsTest, TheNewPhotoAdvertisementGrantsOneSlotForItsOwnPlacementOnly) {
    Start();
    game::GalleryItemContro* reward = NewPhotoAdCell();
    ASSERT_NE(reward, nullptr);
    reward->OnGalleryItemClick();
    EXPECT_EQ(host->Count("showRewardAd REWARD_NEW_PHOTO"), 1);
    EXPECT_EQ(host->Count("PostEvent click_setphoto_rw_btn"), 1);

    game::NativePlantformCallHelper& bridge = *game::NativePlantformCallHelper::_instance.Get();
    struct Case {
        const char* text;
        int slots;
        bool cameraOpen;
    };
    for (const Case c : {Case{"", 0, false}, Case{"host,REWARD_LOSE_COIN", 0, false}, Case{"REWARD_NEW_PHOTO", 0, false},
                         Case{"host,REWARD_NEW_PHOTO", 1, true}, Case{"host,REWARD_NEW_PHOTO", 1, true}}) {
        bridge.OnRewardWatchFinished(c.text);
        EXPECT_EQ(manager->ReadyPhotoTimes(), c.slots) << "'" << c.text << "'";
        EXPECT_EQ(engine::PlayerPrefs::GetInt(saved::READY_PHOTO_TIMES.name, -1), c.slots) << "'" << c.text << "'";
        EXPECT_EQ(camera->GetGameObject().IsActiveSelf(), c.cameraOpen) << "'" << c.text << "'";
    }
    EXPECT_FALSE(select->GetGameObject().IsActiveSelf());
}

// Closing the new-photo advertisement early ends its request: a finished message the host
// sends after the closed one grants no slot.
TEST_F(BossPanelsTest, ANewPhotoAdvertisementClosedEarlyGrantsNoSlot) {
    Start();
    game::GalleryItemContro* reward = NewPhotoAdCell();
    ASSERT_NE(reward, nullptr);
    reward->OnGalleryItemClick();
    ASSERT_EQ(host->Count("showRewardAd REWARD_NEW_PHOTO"), 1);

    game::NativePlantformCallHelper& bridge = *game::NativePlantformCallHelper::_instance.Get();
    bridge.OnRewardAdClosed("host,REWARD_NEW_PHOTO");
    bridge.OnRewardWatchFinished("host,REWARD_NEW_PHOTO");
    EXPECT_EQ(manager->ReadyPhotoTimes(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(saved::READY_PHOTO_TIMES.name, -1), 0);
    EXPECT_FALSE(camera->GetGameObject().IsActiveSelf());
}

// Counts frames against the game clock: 1.5 seconds at 45 frames a second is 67.5 frames, so the
// warning must still stand at frame 66 and be gone by frame 69.
TEST_F(BossPanelsTest, TheWarningShowsForOneAndAHalfGameSecondsAndWaitsOutAPause) {
    Start();
    engine::GameObject* object = engine::GameObject::Find(BOSS_WARNING_PATH);
    ASSERT_NE(object, nullptr) << "the battle finds the warning by its path while it is hidden";
    auto* warning = object->GetComponent<game::BossWarningSpinContro>();
    ASSERT_NE(warning, nullptr);
    EXPECT_FALSE(warning->IsShown());
    warning->ShowWarningAnim();
    test::RunFrames(*app, 45); // one second at 1/45 s per frame
    EXPECT_TRUE(warning->IsShown());
    // With the scale at 0 the next 90 frames would otherwise be two seconds, more than the whole
    // display time, so a warning that ignored the pause would vanish here.
    engine::Time::SetTimeScale(0.0f);
    test::RunFrames(*app, 90);
    EXPECT_TRUE(warning->IsShown()) << "paused: still on screen";
    engine::Time::SetTimeScale(1.0f);
    // The paused frames do not count: 45 + 21 = 66 frames, and 66 / 45 is about 1.47.
    test::RunFrames(*app, 21);
    EXPECT_TRUE(warning->IsShown()) << "1.47 game seconds";
    // Now 69 frames have counted, about 1.53 seconds, just past the end.
    test::RunFrames(*app, 3);
    EXPECT_FALSE(warning->IsShown());
}

// The whole road of a photo on the desktop: the simulated camera stores the --photo picture
// as a JPEG off the frame thread, the bridge loads it, one slot is used up, and the panel
// opens on its own and picks the new photo once it has loaded.
TEST_F(BossPanelsTest, ASimulatedCameraPhotoIsStoredLoadedAndChosen) {
    test::TempFolder sourceDir;
    ASSERT_EQ(engine::ImageEncoder::Save(test::Picture(1600, 1200, {200, 200, 200, 200}), sourceDir / "face.png"), "");
    Start(1, std::make_shared<game::SimulatedHostActivity>(
                 game::SimulatedHostDef{.photoFile = sourceDir / "face.png", .dataFolder = folder.Path()}));
    manager->SetReadyPhotoTimes(1);

    camera->ShowPanel();
    Click(camera->GetGameObject(), game::OpenCameraPanel::OPEN_CAMERA_PATH);
    test::RunFrames(*app, 6);
    ASSERT_TRUE(std::filesystem::exists(folder / "image1.jpg"));
    EXPECT_EQ(manager->ReadyPhotoTimes(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(saved::READY_PHOTO_TIMES.name, -1), 0) << "the slot is used up in the store too";
    EXPECT_EQ(manager->IsFirstBossOpen(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(saved::FIRST_BOSS_OPEN.name, -1), 1);
    EXPECT_TRUE(select->GetGameObject().IsActiveSelf());
    EXPECT_EQ(select->flushType, game::EBossFlushType::NewPhotoFlush);
    ASSERT_NE(select->selectedItemContro.Get(), nullptr);
    EXPECT_EQ(select->selectedItemContro->GetGameObject().Name(), "Item1");
    EXPECT_EQ(manager->CheckBossIndex(), 1);
    EXPECT_EQ(select->selectedItemContro->ItemModel()->ItemImage()->Width(), game::NativePlantformCallHelper::PHOTO_SIDE);
}

} // namespace
