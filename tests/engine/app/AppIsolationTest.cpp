// Two apps in one process keep their objects apart: what one draws, looks through, finds
// by name, adds as art or reports, the other never sees.

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/app/Report.h"
#include "engine/pool/ObjectPool.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// An empty picture is enough: the test asks only whether the name can be found.
constexpr const char* ART = R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20"/>)";

// With no window and no data folder, the report is the one file an app is asked to write. Leaving
// out the builder gives a scene without objects.
std::unique_ptr<App> MakeApp(const std::filesystem::path& report, std::function<void(Scene&)> build = {}) {
    AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    def.reportFile = report;
    def.scenes.push_back({"test", std::move(build)});
    auto app = std::make_unique<App>(std::move(def));
    app->Render().SetCollectEveryFrame(true); // what each app draws is read from its list
    return app;
}

// Parsing without exceptions: a missing or broken file gives a discarded value instead of
// throwing.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// Puts one thing into each place the test looks: a main camera, a drawn sprite and a named pool.
// The coin is only a template, so the stone is the single item in the draw list.
void BuildFirst(Scene& s) {
    s.CreateObject("Main Camera").AddComponent<Camera>();
    s.CreateObject("Stone").AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = "ui_circle"});
    GameObject& coin = s.CreateTemplate("Coin");
    s.CreateObject("Pools").AddComponent<ObjectPool>(ObjectPoolDef{.name = "CoinPool", .prefab = &coin});
}

} // namespace

TEST(AppIsolationTest, ASecondAppSeesNoneOfTheFirstAppsObjectsAndTheFirstGetsThemBack) {
    test::TempFolder dir;
    auto first = MakeApp(dir / "first.json", BuildFirst);
    ASSERT_TRUE(first->Ok());
    ASSERT_TRUE(SpriteLibrary::AddSvg("only_in_first", ART));
    // Registered while the first app is the current one. Its key must turn up in that app's report
    // and stay out of the second's.
    Report::SetContributor("first", [](nlohmann::json& r) { r["first"] = 1; });
    first->RunFrame();
    const Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(PoolManager::Find("CoinPool"), nullptr);
    EXPECT_EQ(first->Render().LastFrame().Size(), 1u);

    {
        // From here the static lookups answer for the second app, though the first is still alive.
        // Its destruction at the end of the block hands them back.
        auto second = MakeApp(dir / "second.json");
        ASSERT_TRUE(second->Ok());
        second->RunFrame();
        EXPECT_EQ(Camera::Main(), nullptr);
        EXPECT_EQ(PoolManager::Find("CoinPool"), nullptr);
        EXPECT_EQ(PoolManager::Count(), 0);
        EXPECT_EQ(Renderable::Count(), 0u);
        EXPECT_EQ(second->Render().LastFrame().Size(), 0u);
        EXPECT_EQ(SpriteLibrary::Find("only_in_first"), nullptr);
        // The report is read only after the shutdown that completes it.
        second->Shutdown();
        const nlohmann::json report = ReadJson(dir / "second.json");
        EXPECT_EQ(report["frames"], 1);
        EXPECT_FALSE(report.contains("first"));
    }

    // The same pointer as before: the first app's camera was kept, not built anew.
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_NE(PoolManager::Find("CoinPool"), nullptr);
    EXPECT_NE(SpriteLibrary::Find("only_in_first"), nullptr);
    first->RunFrame();
    EXPECT_EQ(first->Render().LastFrame().Size(), 1u);
    first->Shutdown();
    EXPECT_EQ(ReadJson(dir / "first.json")["first"], 1);
}
