// Step sequences: waits in game time, real time, frames and end of frame; nesting; stopping.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

class Runner : public Cloneable<Runner, Behaviour> {
public:
    std::vector<std::string> log;
    // Stamps the step with the current frame number, so one string shows both the order and the
    // frame: "next@2".
    void Mark(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::FrameCount())); }

    Routine Inner() {
        Mark("inner");
        co_await NextFrame{};
        Mark("inner-done");
    }
    Routine Steps() {
        Mark("begin");
        co_await NextFrame{};
        Mark("next");
        // Resumes late in the same frame, so "end-of-frame" carries the same number as "next".
        co_await EndOfFrame{};
        Mark("end-of-frame");
        // The nested sequence starts at once, in frame 2, and this one goes on in the frame in
        // which Inner ends, frame 3.
        co_await Inner();
        Mark("after-inner");
    }
    Routine GameWait() {
        co_await WaitForSeconds{0.1f};
        Mark("game");
    }
    Routine RealWait() {
        co_await WaitForSecondsRealtime{0.1f};
        Mark("real");
    }
    // Has no end of its own, so it can only be stopped from outside, by its object being
    // deactivated or destroyed.
    Routine Forever() {
        for (;;) {
            co_await NextFrame{};
            Mark("tick");
        }
    }
};

} // namespace

TEST(RoutineTest, StepsRunInFramePhaseOrderAndNest) {
    Runner* r = nullptr;
    auto app = test::MakeApp([&](Scene& s) { r = &s.CreateObject("R").AddComponent<Runner>(); });
    app->RunFrame();
    r->StartCoroutine(r->Steps()); // frame 1, between frames: runs at once to its first wait
    test::RunFrames(*app, 4);
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin@1", "next@2", "end-of-frame@2", "inner@2", "inner-done@3",
                                                "after-inner@3"}));
    // Finished sequences, the nested one included, are no longer counted by the engine.
    EXPECT_EQ(app->GetEngine().RoutineCount(), 0u);
}

TEST(RoutineTest, TimeScaleZeroFreezesGameWaitsButNotRealOnes) {
    Runner* r = nullptr;
    auto app = test::MakeApp([&](Scene& s) { r = &s.CreateObject("R").AddComponent<Runner>(); });
    app->RunFrame();
    Time::SetTimeScale(0.0f);
    r->StartCoroutine(r->GameWait());
    r->StartCoroutine(r->RealWait());
    // These are frames 2 to 21; only the real-time wait ends in them.
    test::RunFrames(*app, 20);
    EXPECT_EQ(r->log, (std::vector<std::string>{"real@6"})); // 0.1 s of 1/45 s frames: the 5th after frame 1
    Time::SetTimeScale(1.0f);
    test::RunFrames(*app, 5);
    EXPECT_EQ(r->log.size(), 2u);
    // The frozen frames counted for nothing: the full 0.1 s is waited from frame 22 on, and 4.5
    // frames round up to the fifth, frame 26.
    EXPECT_EQ(r->log.back(), "game@26");
}

TEST(RoutineTest, SequencesStopWhenTheirObjectIsDeactivatedOrDestroyed) {
    Runner *a = nullptr, *b = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        a = &s.CreateObject("A").AddComponent<Runner>();
        b = &s.CreateObject("B").AddComponent<Runner>();
    });
    app->RunFrame();
    a->StartCoroutine(a->Forever());
    b->StartCoroutine(b->Forever());
    test::RunFrames(*app, 2);
    EXPECT_EQ(a->log.size(), 2u);
    a->GetGameObject().SetActive(false);
    // Only the log of `a` is read from here on, because `b` goes away with its object at the end
    // of the next frame.
    Destroy(b->GetGameObject());
    test::RunFrames(*app, 3);
    EXPECT_EQ(a->log.size(), 2u);
    // Both ways of stopping also remove the sequence from the engine; neither is merely left
    // waiting.
    EXPECT_EQ(app->GetEngine().RoutineCount(), 0u);
}
