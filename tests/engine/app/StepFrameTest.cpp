// A platform that owns the loop (a browser's animation frames) drives the app one frame
// at a time: StepFrame says when to stop, and such a run ends where Run ends.

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// Leaves a trace of every update in the report: how many, at what game time, and what the
// seeded generator gave, so two runs that differ in any frame differ here.
class Tracer : public Cloneable<Tracer, Behaviour> {
public:
    void Update() override {
        ++updates;
        sum += Random::Range(0, 1000);
        Report::SetContributor("tracer", [this](nlohmann::json& r) {
            r["updates"] = updates;
            r["gameTime"] = Engine::Current().GetTime().time;
            r["sum"] = sum;
        });
    }
    int updates = 0;
    long long sum = 0;
};

std::unique_ptr<App> MakeApp(int frames, const std::filesystem::path& report = {}) {
    AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    def.frames = frames;
    def.seed = 7;
    def.reportFile = report;
    def.scenes.push_back({"test", [](Scene& s) { s.CreateObject("Tracer").AddComponent<Tracer>(); }});
    return std::make_unique<App>(std::move(def));
}

nlohmann::json Trace(const std::filesystem::path& file) {
    std::ifstream in(file);
    const nlohmann::json r = nlohmann::json::parse(in, nullptr, false);
    nlohmann::json trace;
    for (const char* key : {"frames", "scene", "updates", "gameTime", "sum"}) trace[key] = r.is_object() ? r.value(key, nlohmann::json()) : nlohmann::json();
    return trace;
}

} // namespace

TEST(StepFrameTest, SaysTheRunGoesOnUntilItsFramesAreRunOrItQuits) {
    auto app = MakeApp(3);
    ASSERT_TRUE(app->Ok());
    EXPECT_TRUE(app->StepFrame());
    EXPECT_TRUE(app->StepFrame());
    EXPECT_FALSE(app->StepFrame());
    EXPECT_EQ(app->FramesRun(), 3);

    auto open = MakeApp(0); // runs until quit
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(open->StepFrame()) << i;
    Application::Quit();
    EXPECT_FALSE(open->StepFrame());
    Application::ResetQuit();
    EXPECT_EQ(open->FramesRun(), 6);
    // Once shut down, a late callback runs nothing.
    open->Shutdown();
    EXPECT_FALSE(open->StepFrame());
    EXPECT_EQ(open->FramesRun(), 6);
}

TEST(StepFrameTest, ARunDrivenFrameByFrameEndsWhereRunEnds) {
    test::TempFolder dir;
    {
        auto app = MakeApp(40, dir / "run.json");
        ASSERT_TRUE(app->Ok());
        EXPECT_EQ(app->Run(), 0);
    }
    {
        auto app = MakeApp(40, dir / "stepped.json");
        ASSERT_TRUE(app->Ok());
        int callbacks = 0;
        while (app->StepFrame()) ++callbacks;
        app->Shutdown();
        EXPECT_EQ(callbacks + 1, 40);
    }
    const nlohmann::json run = Trace(dir / "run.json"), stepped = Trace(dir / "stepped.json");
    EXPECT_EQ(run["frames"], 40);
    EXPECT_EQ(run["updates"], 40);
    EXPECT_EQ(run, stepped);
}
