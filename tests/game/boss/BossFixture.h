/*
 * Tests call Start first: it writes the photos, installs a host, runs the app for two frames and
 * then fills the manager and panel pointers that the cell helpers read. From there a test drives
 * the screens through Click or their own methods and checks the host's recorded calls, the
 * captured log lines and the files in the folder. The host, the message queue and the log listener
 * are shared by the whole process, so they are reset around each test.
 */
#pragma once
// A game scene cut down to the boss photo mode: the manager, the bridge (with a host that
// records its calls and may have the new-photo advertisement ready), "UI Root" and the boss
// screens, over a fresh data folder. Photos are real JPEGs made by the engine's encoder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/image/ImageEncoder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFind.h"
#include "game/SceneContract.h"
#include "game/boss/BossSceneBuilder.h"
#include "game/boss/BossSelectPanel.h"
#include "game/boss/GalleryItemContro.h"
#include "game/boss/OpenCameraPanel.h"
#include "game/platform/HostActivity.h"
#include "game/platform/HostMessageQueue.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/platform/NoneHostActivity.h"
#include "game/progress/AddGamePoorManager.h"
#include "game/progress/PlayState.h"
#include "game/ui/kit/Kit.h"
#include "game/platform/RecordingHost.h"
#include "support/Pictures.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"

namespace test {

/// The boss screens' host: the new-photo advertisement is ready while `loaded` holds.
inline const RecordingHostDef BOSS_HOST{.interstitialsToo = false};

class BossTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A message left in the queue by an earlier test would otherwise be delivered to this
        // test's scene.
        game::HostMessageQueue::Instance().Clear();
        engine::Log::SetListener([this](engine::ELogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        // The app goes first, so its objects are torn down while the host and the listener are
        // still in place.
        app.reset();
        game::HostActivity::Reset();
        game::HostMessageQueue::Instance().Clear();
        // The listener captures this fixture and must be gone before the fixture is destroyed.
        engine::Log::SetListener({});
    }

    /// A small photo of one colour as image<n>.jpg.
    void PutPhoto(int n, engine::Color color = {}) {
        ASSERT_EQ(engine::ImageEncoder::Save(test::OpaquePicture(24, 16, color), folder.Path() / ("image" + std::to_string(n) + ".jpg")), "");
    }
    // Binary mode keeps the bytes exact for comparison. A missing file reads as an empty string,
    // just like an empty one.
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void PutFile(const std::string& name, const std::string& bytes) { std::ofstream(folder / name, std::ios::binary) << bytes; }

    /// Starts the scene; `photos` JPEGs are written first; `otherHost` replaces the recording host.
    void Start(int photos = 0, std::shared_ptr<game::IHostActivity> otherHost = nullptr) {
        // Red grows by 0.1 per photo, so image0.jpg has red 0 and image3.jpg 0.3. Start(2) leaves
        // image0.jpg and image1.jpg, which makes image2.jpg the next free name.
        for (int i = 0; i < photos; ++i) PutPhoto(i, engine::Color{0.1f * static_cast<float>(i), 0.5f, 0.9f, 1.0f});
        // Created even when another host is installed, so `host` is never null after Start; in
        // that case no calls reach it and its counts stay at zero.
        host = std::make_shared<RecordingHost>(BOSS_HOST);
        if (otherHost) game::HostActivity::Set(std::move(otherHost));
        else game::HostActivity::Set(host);
        engine::AppDef def;
        def.headless = true;
        def.dataDir = folder.Path().string();
        def.scenes.push_back({"test", [this](engine::Scene& s) {
                                  game::MainSceneRefs refs;
                                  engine::GameObject& m = s.CreateObject(game::contract::GAME_MANAGER_NAME);
                                  game::AddGamePoorManager(m);
                                  refs.gameManager = &m;
                                  // Host messages are addressed by object name, so the bridge must
                                  // sit on an object with exactly this name.
                                  s.CreateObject(game::contract::NATIVE_HELPER_NAME).AddComponent<game::NativePlantformCallHelper>();
                                  refs.uiRoot = &game::kit::Kit::Root(s).Object();
                                  game::BuildBoss(s, refs);
                              }});
        app = std::make_unique<engine::App>(std::move(def));
        // A failed ASSERT leaves only Start, not the test body that called it.
        ASSERT_TRUE(app->Ok()) << app->ErrorText();
        RunFrames(*app, 2);
        manager = game::PlayState::Live();
        select = Panel<game::BossSelectPanel>(game::contract::BOSS_SELECT_PANEL_PATH);
        camera = Panel<game::OpenCameraPanel>(game::contract::OPEN_GALLERY_PANEL_PATH);
        ASSERT_NE(select, nullptr);
        ASSERT_NE(camera, nullptr);
    }

    // Null means either that the path has no object or that the object lacks a T.
    template <class T> T* Panel(const char* path) {
        engine::GameObject* o = engine::SceneManager::GetActiveScene().FindByPath(path, false);
        return o ? o->GetComponent<T>() : nullptr;
    }

    /// The gallery's cells in order, with their names.
    std::vector<game::GalleryItemContro*> Cells() const {
        std::vector<game::GalleryItemContro*> out;
        for (auto* c : select->GetGameObject().GetComponentsInChildren<game::GalleryItemContro>(true))
            if (!c->GetGameObject().IsDestroying()) out.push_back(c);
        return out;
    }
    std::vector<std::string> CellNames() const {
        std::vector<std::string> out;
        for (auto* c : Cells()) out.push_back(c->GetGameObject().Name());
        return out;
    }
    game::GalleryItemContro* Cell(const std::string& name) const {
        for (auto* c : Cells())
            if (c->GetGameObject().Name() == name) return c;
        return nullptr;
    }
    /// Clicks the button at `path` below `root`.
    static void Click(engine::GameObject& root, const char* path) {
        // Calls the button's handler directly, without a simulated tap, so a button covered by
        // another widget still responds.
        auto* b = engine::UIFind::Get<engine::UIButton>(root, path);
        ASSERT_NE(b, nullptr) << path;
        b->OnUIClick();
    }
    int LinesWith(const std::string& text) const {
        int n = 0;
        // Counts matching lines, not occurrences: a line holding the text twice adds one.
        for (const auto& l : lines) n += l.find(text) != std::string::npos;
        return n;
    }

    TempFolder folder;
    std::shared_ptr<RecordingHost> host;
    std::unique_ptr<engine::App> app;
    // Borrowed from the running scene and valid only while `app` lives.
    game::PlayState* manager = nullptr;
    game::BossSelectPanel* select = nullptr;
    game::OpenCameraPanel* camera = nullptr;
    // Lines of every level since SetUp, those logged during Start included.
    std::vector<std::string> lines;
};

} // namespace test
