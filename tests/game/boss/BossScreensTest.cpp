// The boss screens in the real game scene, captured at phone sizes: the entrance on the
// menu, the selection panel with photos and a chosen face, delete mode, the camera panel
// after a request that brought no photo, and the warning. Each screen must change the
// picture where it stands. Set SPLITSTONE_SHOT_DIR to keep the captures as PNGs.

#include "game/boss/BossFixture.h"

#include <cmath>
#include <cstdlib>

#include "engine/render/RenderSystem.h"
#include "game/battle/BattleManager.h"
#include "game/boss/BossShowPanel.h"
#include "game/boss/BossTour.h"
#include "game/boss/BossWarningSpinContro.h"
#include "game/scenes/MainScene.h"

namespace {

using namespace game::contract;

// A cartoon face, so the captures show what a player's photo does in the gallery.
engine::Image Face(engine::Color skin, engine::Color back) {
    // Builds a 160x120 RGBA picture pixel by pixel, measured from its centre at (80, 60). The disc
    // of radius 48 spans columns 32 to 128, so it stays whole when the picture is cut to its
    // centred 120x120 square.
    engine::Image image;
    image.width = 160;
    image.height = 120;
    image.rgba.resize(160u * 120u * 4u);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x) {
            // Later tests in the loop overwrite earlier ones, so the disc must come first and the
            // eyes and mouth after it. With the offsets below, the eyes are discs of radius 6
            // around (63, 48) and (97, 48), and the mouth fills rows 75 to 79.
            const float dx = static_cast<float>(x - 80), dy = static_cast<float>(y - 60);
            engine::Color c = back;
            if (dx * dx + dy * dy < 48.0f * 48.0f) c = skin;
            for (float ex : {-17.0f, 17.0f})
                if ((dx - ex) * (dx - ex) + (dy + 12) * (dy + 12) < 36.0f) c = engine::Color{0.1f, 0.1f, 0.15f, 1.0f};
            if (dy > 14 && dy < 20 && std::abs(dx) < 20) c = engine::Color{0.6f, 0.15f, 0.2f, 1.0f};
            std::uint8_t* p = image.rgba.data() + (static_cast<size_t>(y) * 160u + static_cast<size_t>(x)) * 4u;
            // The cast cuts the fraction off, so 0.98 becomes 249. Channels must stay within 0 to
            // 1 to fit a byte.
            p[0] = static_cast<std::uint8_t>(c.r * 255);
            p[1] = static_cast<std::uint8_t>(c.g * 255);
            p[2] = static_cast<std::uint8_t>(c.b * 255);
            p[3] = 255;
        }
    return image;
}

// Puts the real main scene into a known state, captures it and measures how much of the picture a
// step changed. A test calls StartMain or StartEmpty first, because they set the app, manager,
// select and camera that the other helpers and the tests use.
class BossScreensTest : public test::BossTest {
protected:
    // Starts the main scene over three stored photos, with one ready slot and photo 1 as the
    // remembered choice. The photos are written and the host is set before the app exists, so the
    // game finds both from its first frame.
    void StartMain() {
        const engine::Color skins[] = {{0.98f, 0.82f, 0.68f, 1}, {0.76f, 0.55f, 0.4f, 1}, {0.55f, 0.38f, 0.26f, 1}};
        const engine::Color backs[] = {{0.4f, 0.7f, 0.95f, 1}, {0.95f, 0.6f, 0.3f, 1}, {0.5f, 0.85f, 0.5f, 1}};
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(engine::ImageEncoder::Save(Face(skins[i], backs[i]), folder / ("image" + std::to_string(i) + ".jpg")), "");
        host = std::make_shared<test::RecordingHost>(test::BOSS_HOST);
        game::HostActivity::Set(host);
        engine::AppDef def;
        def.headless = true;
        def.dataDir = folder.Path().string();
        def.scenes.push_back({"main", game::BuildMainScene});
        app = std::make_unique<engine::App>(std::move(def));
        ASSERT_TRUE(app->Ok()) << app->ErrorText();
        // The scene needs to be running before the live play state and the panels are looked up.
        test::RunFrames(*app, 2);
        manager = game::PlayState::Live();
        // Level 6 is past level 5, where the boss entrance opens. The next setter marks the first
        // visit as done, since a first visit leads to the camera panel instead of the selection.
        manager->SetCurrentLevelIndex(6);
        manager->SetIsFirstBossOpen(1);
        manager->SetReadyPhotoTimes(1);
        manager->SetCheckBossIndex(1);
        select = Panel<game::BossSelectPanel>(BOSS_SELECT_PANEL_PATH);
        camera = Panel<game::OpenCameraPanel>(OPEN_GALLERY_PANEL_PATH);
        ASSERT_NE(select, nullptr);
        ASSERT_NE(camera, nullptr);
        // The state above was changed after the scene had started, so the entrance is told to work
        // out its state again.
        Panel<game::BossShowPanel>(BOSS_SHOW_PANEL_PATH)->FlushHitBossState();
        test::RunFrames(*app, 20); // the entrance slides in
    }
    // The game over an empty folder, at its first start.
    void StartEmpty() {
        host = std::make_shared<test::RecordingHost>(test::BOSS_HOST);
        game::HostActivity::Set(host);
        engine::AppDef def;
        def.headless = true;
        def.dataDir = folder.Path().string();
        def.scenes.push_back({"main", game::BuildMainScene});
        app = std::make_unique<engine::App>(std::move(def));
        ASSERT_TRUE(app->Ok()) << app->ErrorText();
        test::RunFrames(*app, 2);
        // Set here so that a capture taken right after the start has the same size as the later
        // one it is compared with; Changed needs equal sizes.
        app->Render().SetOffscreenSize(450, 800);
        manager = game::PlayState::Live();
        select = Panel<game::BossSelectPanel>(BOSS_SELECT_PANEL_PATH);
        camera = Panel<game::OpenCameraPanel>(OPEN_GALLERY_PANEL_PATH);
        ASSERT_NE(select, nullptr);
        ASSERT_NE(camera, nullptr);
    }
    // Captures at both phone sizes; returns the small one.
    engine::Image Shot(const std::string& name) {
        app->Render().SetOffscreenSize(1080, 2340);
        Keep(app->Render().Capture(), name + "_1080x2340.png");
        app->Render().SetOffscreenSize(450, 800);
        engine::Image small = app->Render().Capture();
        Keep(small, name + "_450x800.png");
        return small;
    }
    // Writes nothing when the variable is unset or empty. The result of the save is dropped, so a
    // picture that could not be written does not fail the test.
    void Keep(const engine::Image& image, const std::string& name) {
        if (const char* dir = std::getenv("SPLITSTONE_SHOT_DIR"); dir && *dir)
            engine::ImageEncoder::Save(image, std::filesystem::path(dir) / name);
    }
    // Share of pixels in the rectangle (fractions of the picture) that differ between a and b.
    static float Changed(const engine::Image& a, const engine::Image& b, float x0, float y0, float x1, float y1) {
        int changed = 0, total = 0;
        for (int y = static_cast<int>(y0 * a.height); y < static_cast<int>(y1 * a.height); ++y)
            for (int x = static_cast<int>(x0 * a.width); x < static_cast<int>(x1 * a.width); ++x) {
                const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(a.width) + static_cast<size_t>(x)) * 4u;
                int d = 0;
                // Adds up the red, green and blue differences and leaves alpha out. Ten steps in
                // each channel give 30 and still count as equal; 11, 10 and 10 give 31 and count
                // as changed.
                for (int k = 0; k < 3; ++k) d += std::abs(static_cast<int>(a.rgba[i + k]) - static_cast<int>(b.rgba[i + k]));
                changed += d > 30;
                ++total;
            }
        // An empty rectangle gives 0 instead of dividing by zero, so a check for a minimum change
        // fails on it.
        return total ? static_cast<float>(changed) / static_cast<float>(total) : 0.0f;
    }
};

// Walks through the screens in one running game. The menu capture is the common base, so each
// panel is hidden again before the next screen is compared with it; delete mode is compared with
// the selection it grows out of.
TEST_F(BossScreensTest, EachBossScreenDrawsWhereItStands) {
    StartMain();
    const engine::Image menu = Shot("boss_entrance");

    select->ShowPanel();
    // Photos finish loading on a later frame, and the remembered choice is restored once they
    // have, so the selected cell cannot be checked straight after ShowPanel.
    test::RunFrames(*app, 4);
    ASSERT_NE(select->selectedItemContro.Get(), nullptr);
    const engine::Image selection = Shot("boss_selection");
    EXPECT_GT(Changed(menu, selection, 0.2f, 0.3f, 0.8f, 0.7f), 0.5f) << "the panel covers the middle of the screen";

    select->GarbegeClick();
    test::RunFrames(*app, 1);
    const engine::Image deleting = Shot("boss_selection_delete");
    // The marks are small, so the bound is low: the rectangle holds 405 by 320 pixels, and 0.5
    // percent of them is 648.
    EXPECT_GT(Changed(selection, deleting, 0.05f, 0.2f, 0.95f, 0.6f), 0.005f) << "delete marks on the photos";
    select->HidenPanel();

    camera->ShowPanel();
    camera->OpenCameraClick();
    // Plays the host's answer to the request above. The message waits in the queue until the
    // frames below run, and the panel must still be open after it.
    game::HostMessageQueue::Instance().Post({NATIVE_HELPER_NAME, "onImagePath", "Fail"});
    test::RunFrames(*app, 3);
    ASSERT_TRUE(camera->GetGameObject().IsActiveSelf());
    const engine::Image cameraShot = Shot("boss_camera_no_photo");
    EXPECT_GT(Changed(menu, cameraShot, 0.2f, 0.35f, 0.8f, 0.6f), 0.5f);
    camera->HidenPanel();

    engine::GameObject::Find(BOSS_WARNING_PATH)->GetComponent<game::BossWarningSpinContro>()->ShowWarningAnim();
    test::RunFrames(*app, 15);
    const engine::Image warning = Shot("boss_warning");
    EXPECT_GT(Changed(menu, warning, 0.0f, 0.3f, 1.0f, 0.4f), 0.5f) << "the band crosses the screen";
}

// Sets the battle state directly instead of playing a level, then checks where the entrance comes
// to rest. The exact comparisons hold because the 30 frames outlast the slide, which ends on its
// target position.
TEST_F(BossScreensTest, TheEntranceSlidesAwayDuringALevelAndBackOnTheMenu) {
    StartMain();
    auto* entrance = Panel<game::BossShowPanel>(BOSS_SHOW_PANEL_PATH);
    auto* battle = engine::GameObject::FindWithTag(TAG_BATTLE_CONTROLLER)->GetComponent<game::BattleManager>();
    const float onScreen = entrance->GetTransform().LocalPosition().x;
    EXPECT_FLOAT_EQ(onScreen, 0.0f);
    battle->SetGameState(game::EGameState::GameBattle);
    test::RunFrames(*app, 30);
    EXPECT_FLOAT_EQ(entrance->GetTransform().LocalPosition().x, 300.0f) << "off the right edge while a level is played";
    battle->SetGameState(game::EGameState::GameStart);
    test::RunFrames(*app, 30);
    EXPECT_FLOAT_EQ(entrance->GetTransform().LocalPosition().x, 0.0f);
}

// The tour's entry points, each on a fresh game over an empty data folder.
TEST_F(BossScreensTest, EveryTourStateOpensItsScreen) {
    for (const char* state : game::boss::TOUR_STATES) {
        // The test framework runs these two once per test, so each pass of the loop calls them
        // itself to drop the last game and prepare the next.
        TearDown();
        SetUp();
        // The folder outlives the teardown. Without this, photos and saved values of the previous
        // state would leak into the next one.
        for (const auto& e : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(e.path());
        StartEmpty();
        const engine::Image before = app->Render().Capture();
        ASSERT_TRUE(game::boss::OpenTourState(state)) << state;
        test::RunFrames(*app, 25);
        const std::string s = state;
        if (s == "boss-selection" || s == "boss-delete") {
            // The folder was empty at the start, so the three photos and the ready slot here come
            // from opening the tour state itself.
            EXPECT_EQ(CellNames(), (std::vector<std::string>{"Item0", "Item1", "Item2", "ReadyPhoto0", "Camera", "Lock"})) << s;
            // Delete mode clears the choice, so the expected name is empty there and Item1 in the
            // plain selection.
            game::GalleryItemContro* chosen = select->selectedItemContro.Get();
            EXPECT_EQ(chosen ? chosen->GetGameObject().Name() : "", s == "boss-delete" ? "" : "Item1") << s;
        }
        if (s == "boss-delete") {
            EXPECT_TRUE(Cell("Item0")->isGarbegeModel);
        }
        if (s == "boss-camera-fail") {
            EXPECT_TRUE(engine::UIFind::Object(camera->GetGameObject(), game::OpenCameraPanel::FAIL_LABEL_PATH)->IsActiveSelf());
        }
        if (s == "boss-first-visit") {
            EXPECT_TRUE(Panel<game::BossShowPanel>(BOSS_SHOW_PANEL_PATH)->handParent->IsActiveSelf());
        }
        // Brings the picture back to the size of the first capture before the two are compared.
        app->Render().SetOffscreenSize(450, 800);
        const engine::Image after = app->Render().Capture();
        // One percent of the whole 450x800 picture is 3600 pixels, enough to tell a new screen
        // from a still one.
        EXPECT_GT(Changed(before, after, 0.0f, 0.0f, 1.0f, 1.0f), 0.01f) << s << " changes the picture";
        Keep(after, "tour_" + s + "_450x800.png");
    }
    // An unknown name must be refused. This runs on the game left by the last pass of the loop.
    EXPECT_FALSE(game::boss::OpenTourState("boss-nowhere"));
}

} // namespace
