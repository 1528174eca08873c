// The boss entrance's face preview on the real menu, reached by taps: it shows the photo the
// player picked (the entrance art's own face until then); the first-visit guide lifts the
// face over everything, and a tap on the entrance puts it back under the panel it opens.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/image/ImageEncoder.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Material.h"
#include "engine/ui/UITexture.h"
#include "game/SceneContract.h"
#include "game/boss/BossSelectPanel.h"
#include "game/boss/BossShowPanel.h"
#include "game/boss/GalleryItemContro.h"
#include "game/platform/HostActivity.h"
#include "game/platform/NoneHostActivity.h"
#include "game/boss/SpinRenderQueueContro.h"
#include "game/progress/SavedKeys.h"
#include "game/scenes/MainScene.h"
#include "support/Pictures.h"
#include "support/PlayerHand.h"
#include "support/TempFolder.h"
#include "support/UiTest.h"

namespace saved = game::saved;

namespace {

using namespace game::contract;

const std::string ENTRANCE = std::string(BOSS_SHOW_PANEL_PATH) + "/" + game::BossShowPanel::HIT_BOSS_PATH;
const std::string FACE = std::string(BOSS_SHOW_PANEL_PATH) + "/" + game::BossShowPanel::SPIN_FACE_PATH;

class BossFacePreviewTest : public ::testing::Test {
protected:
    void TearDown() override {
        app.reset();
        game::HostActivity::Reset();
    }

    // The game scene over the data folder, saved at `level`; `firstBossOpen` says whether the
    // player has been through the boss entrance before, `chosen` which photo is the face.
    void Start(int level, int firstBossOpen, int chosen = -1) {
        game::HostActivity::Set(std::make_shared<game::NoneHostActivity>());
        engine::AppDef def;
        def.headless = true;
        def.dataDir = folder.Path().string();
        def.logLevel = engine::ELogLevel::Warning;
        def.scenes.push_back({SCENE_MAIN, [level, firstBossOpen, chosen](engine::Scene& s) {
                                  engine::PlayerPrefs::SetInt(saved::LV_INDEX.name, level);
                                  engine::PlayerPrefs::SetInt(saved::FIRST_BOSS_OPEN.name, firstBossOpen);
                                  if (chosen >= 0) {
                                      engine::PlayerPrefs::SetInt(saved::CHECK_STATE.name, 1);
                                      engine::PlayerPrefs::SetInt(saved::CHECK_BOSS_INDEX.name, chosen);
                                  }
                                  game::BuildMainScene(s);
                              }});
        app = std::make_unique<engine::App>(std::move(def));
        ASSERT_TRUE(app->Ok()) << app->ErrorText();
        hand = std::make_unique<test::PlayerHand>(*app);
        hand->Wait(30); // the entrance slides in and a chosen photo loads
    }

    // A photo of one colour as image<n>.jpg.
    void PutPhoto(int n, engine::Color color) {
        ASSERT_EQ(engine::ImageEncoder::Save(test::OpaquePicture(32, 32, color), folder / ("image" + std::to_string(n) + ".jpg")), "");
    }

    static engine::UITexture& Face() { return *engine::GameObject::Find(FACE)->GetComponent<engine::UITexture>(); }

    // Where the face's picture lies in this frame's drawing: its index, and the items' count.
    static std::pair<int, int> FaceInDrawing(int* layer = nullptr) {
        const auto items = test::CollectDraw();
        const engine::Texture* picture = Face().MainTexture().get();
        for (size_t i = 0; i < items.size(); ++i)
            if (picture && items[i].texture == picture) {
                if (layer) *layer = items[i].layer;
                return {static_cast<int>(i), static_cast<int>(items.size())};
            }
        return {-1, static_cast<int>(items.size())};
    }

    // The path of gallery cell `name` under the selection panel.
    static std::string CellPath(const std::string& name) {
        engine::GameObject* panel = engine::SceneManager::GetActiveScene().FindByPath(BOSS_SELECT_PANEL_PATH, false);
        for (auto* cell : panel->GetComponentsInChildren<game::GalleryItemContro>())
            if (cell->GetGameObject().Name() == name && !cell->GetGameObject().IsDestroying()) {
                std::string path = name;
                for (engine::GameObject* o = cell->GetGameObject().Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
                return path;
            }
        return "no cell " + name;
    }

    test::TempFolder folder;
    std::unique_ptr<engine::App> app;
    std::unique_ptr<test::PlayerHand> hand;
};

// A face chosen before the first visit (a restored data folder) stands out of the guide.
TEST_F(BossFacePreviewTest, TheFirstVisitsGuideLiftsTheFaceOverEverythingAndATapPutsItUnderThePanel) {
    PutPhoto(0, {0.9f, 0.1f, 0.1f, 1});
    Start(5, 0, 0);
    ASSERT_TRUE(engine::GameObject::Find(std::string(BOSS_SHOW_PANEL_PATH) + "/" + game::BossShowPanel::HAND_PATH))
        << "the guide's hand points at the entrance";
    int layer = 0;
    auto [at, count] = FaceInDrawing(&layer);
    ASSERT_GE(at, 0) << "the preview shows the chosen photo";
    EXPECT_EQ(at, count - 1) << "drawn over everything, the guide's backdrop included";
    EXPECT_EQ(layer, game::SpinRenderQueueContro::TOP_RENDER_QUEUE - engine::RENDER_QUEUE_DEFAULT);

    ASSERT_TRUE(hand->Tap(ENTRANCE));
    ASSERT_TRUE(engine::GameObject::Find(OPEN_GALLERY_PANEL_PATH)) << "the first visit opens the camera panel";
    std::tie(at, count) = FaceInDrawing(&layer);
    ASSERT_GE(at, 0);
    EXPECT_EQ(layer, 0);
    EXPECT_LT(at, count - 20) << "the camera panel draws over the face";
}

TEST_F(BossFacePreviewTest, TheArtsOwnFaceShowsUntilAPhotoIsPickedThenThatPhoto) {
    const engine::Color colours[] = {{0.9f, 0.1f, 0.1f, 1}, {0.1f, 0.8f, 0.2f, 1}, {0.1f, 0.2f, 0.9f, 1}};
    for (int i = 0; i < 3; ++i) PutPhoto(i, colours[i]);
    Start(6, 1);
    EXPECT_EQ(Face().MainTexture(), nullptr) << "nothing over the art's own face while no photo is chosen";

    ASSERT_TRUE(hand->Tap(ENTRANCE));
    hand->Wait(5); // the photos load into their cells
    ASSERT_TRUE(hand->Tap(CellPath("Item1")));
    ASSERT_TRUE(hand->Tap(std::string(BOSS_SELECT_PANEL_PATH) + "/" + game::BossSelectPanel::CLOSE_PATH));
    hand->Wait(5);
    const engine::TexturePtr shown = Face().MainTexture();
    ASSERT_TRUE(shown);
    const engine::Image& picture = shown->GetImage();
    ASSERT_TRUE(picture.Valid());
    const std::uint8_t* middle = picture.rgba.data() + (static_cast<size_t>(picture.height / 2) * picture.width + picture.width / 2) * 4;
    EXPECT_NEAR(middle[0], 0.1f * 255, 20);
    EXPECT_NEAR(middle[1], 0.8f * 255, 20);
    EXPECT_NEAR(middle[2], 0.2f * 255, 20);
    EXPECT_GE(FaceInDrawing().first, 0) << "and it is drawn";
    if (const char* dir = std::getenv("SPLITSTONE_SHOT_DIR"); dir && *dir) {
        app->Render().SetOffscreenSize(450, 800);
        engine::ImageEncoder::Save(app->Render().Capture(), std::filesystem::path(dir) / "boss_entrance_chosen_face_450x800.png");
    }
}

} // namespace
