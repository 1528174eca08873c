// Object tweens: values at known times, loops, completion, kill, pause and destroyed targets.

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

// Checks easing curves on their own, then object tweens by running frames of a test app and
// reading the transform at known frames. TweenScene supplies two plain objects; a test starts
// tweens on them through the static Tween calls, steps the app, and compares position, scale and
// callback counts. Most durations are NINE_FRAMES, so that a linear tween advances by a ninth per
// frame and ends exactly on a frame. A tween advances first in the frame after it is created, and
// in its last frame it writes the end value and runs its completion callback.
constexpr float FRAME = 1.0f / 45.0f;
constexpr float NINE_FRAMES = 9.0f * FRAME; // 0.2 s, a whole number of headless frames

// Member order matters: the initialiser of `app` runs the callback that sets `a` and `b`. Were
// `app` declared first, their own nullptr initialisers would run afterwards and wipe the pointers.
// Both objects belong to the scene inside `app`.
struct TweenScene {
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    std::unique_ptr<App> app = test::MakeApp([this](Scene& s) {
        a = &s.CreateObject("A");
        b = &s.CreateObject("B");
    });
};

} // namespace

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on the curves having consecutive values from Linear
    // to InOutBounce. A curve placed outside that range would not be checked.
    for (int e = static_cast<int>(EEase::Linear); e <= static_cast<int>(EEase::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(Ease(static_cast<EEase>(e), 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(Ease(static_cast<EEase>(e), 1.0f), 1.0f, 1e-5f);
        EXPECT_NEAR(Ease(static_cast<EEase>(e), -3.0f), 0.0f, 1e-5f); // clamped
    }
}

// Values follow from the usual formulas: InOutQuad at 0.25 is 2 × 0.25² = 0.125, OutSine is sin
// 45° ≈ 0.70711, and OutExpo is 1 − 2⁻⁵ = 0.96875. InOutQuad is tested on both sides of the middle
// because each half has its own formula.
TEST(EaseTest, ShapesAtKnownPoints) {
    struct Case { EEase ease; float t; float expected; };
    const Case cases[] = {
        {EEase::Linear, 0.3f, 0.3f},      {EEase::InQuad, 0.5f, 0.25f},     {EEase::OutQuad, 0.5f, 0.75f},
        {EEase::InOutQuad, 0.25f, 0.125f}, {EEase::InOutQuad, 0.75f, 0.875f}, {EEase::InCubic, 0.5f, 0.125f},
        {EEase::OutCubic, 0.5f, 0.875f},  {EEase::InOutSine, 0.5f, 0.5f},   {EEase::OutSine, 0.5f, 0.70711f},
        {EEase::OutExpo, 0.5f, 0.96875f}, {EEase::OutBounce, 0.5f, 0.765625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Ease(c.ease, c.t), c.expected, 1e-4f);
    }
    EXPECT_LT(Ease(EEase::InBack, 0.2f), 0.0f); // back curves overshoot
    EXPECT_GT(Ease(EEase::OutBack, 0.8f), 1.0f);
}

// Nine units in nine frames make x equal to the frame number. The start y of 2 is there to show
// that MoveX leaves the other axes alone.
TEST(TweenTest, LinearMoveReachesItsTargetOnTimeAndCompletesOnce) {
    TweenScene s;
    s.a->GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    int completed = 0;
    Tween t = Tween::MoveX(s.a->GetTransform(), 9.0f, NINE_FRAMES).SetEase(EEase::Linear).OnComplete([&] { ++completed; });
    for (int frame = 1; frame <= 8; ++frame) {
        s.app->RunFrame();
        EXPECT_NEAR(s.a->GetTransform().Position().x, static_cast<float>(frame), 1e-3f) << "frame " << frame;
        EXPECT_EQ(completed, 0);
    }
    s.app->RunFrame();
    // Compared exactly, unlike the frames before: the last step must land on the target itself,
    // not on an interpolated value close to it.
    EXPECT_EQ(s.a->GetTransform().Position().x, 9.0f);
    EXPECT_EQ(s.a->GetTransform().Position().y, 2.0f); // one axis only
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    // Runs on past the end to catch a callback that fires again.
    test::RunFrames(*s.app, 10);
    EXPECT_EQ(completed, 1);
}

// The duration is 18 frames, so nine are t = 0.5, where OutQuad gives 1 − 0.5² = 0.75; a linear
// default would give 0.5.
TEST(TweenTest, DefaultEaseIsOutQuad) {
    TweenScene s;
    Tween::LocalMoveY(s.a->GetTransform(), 1.0f, 2.0f * NINE_FRAMES);
    test::RunFrames(*s.app, 9); // half way
    EXPECT_NEAR(s.a->GetTransform().LocalPosition().y, 0.75f, 1e-3f);
}

// Positions in `at` are absolute frames with the expected y. For yoyo, frame 13 is four frames
// into the way back: 1 − 4/9 = 5/9. For restart, frame 22 is four frames into the third cycle:
// 4/9.
TEST(TweenTest, LoopsFollowTheirTypeAndCompleteAfterTheLastCycle) {
    struct Case { ELoopType type; int loops; std::vector<std::pair<int, float>> at; float end; int endFrame; };
    const Case cases[] = {
        // yoyo: out in 9 frames, back in 9
        {ELoopType::Yoyo, 2, {{3, 3.0f / 9}, {9, 1.0f}, {13, 5.0f / 9}, {17, 1.0f / 9}}, 0.0f, 18},
        // an odd yoyo ends at the far end
        {ELoopType::Yoyo, 3, {{12, 6.0f / 9}, {21, 3.0f / 9}}, 1.0f, 27},
        // restart: jumps back to the start value each cycle
        {ELoopType::Restart, 3, {{4, 4.0f / 9}, {10, 1.0f / 9}, {22, 4.0f / 9}}, 1.0f, 27},
    };
    for (const Case& c : cases) {
        // Combines type and loop count into one number, since two cases share the yoyo type.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        TweenScene s;
        int completed = 0;
        Tween::LocalMoveY(s.a->GetTransform(), 1.0f, NINE_FRAMES)
            .SetEase(EEase::Linear)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { ++completed; });
        int frame = 0;
        for (auto [when, y] : c.at) {
            // Runs only the difference from the last check, so the frames in `at` have to be in
            // rising order.
            test::RunFrames(*s.app, when - frame);
            frame = when;
            EXPECT_NEAR(s.a->GetTransform().LocalPosition().y, y, 1e-3f) << "frame " << when;
        }
        // Stops one frame short of the end to show that completion has not come early. In the
        // first case this is 18 − 1 − 17 = 0 frames.
        test::RunFrames(*s.app, c.endFrame - 1 - frame);
        EXPECT_EQ(completed, 0);
        s.app->RunFrame();
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(s.a->GetTransform().LocalPosition().y, c.end);
        test::RunFrames(*s.app, 20);
        EXPECT_EQ(completed, 1);
    }
}

// A loop count of −1 means no last cycle, so completion never fires, not even when the tween is
// killed.
TEST(TweenTest, EndlessYoyoKeepsGoingUntilKilled) {
    TweenScene s;
    bool completed = false;
    Tween t = Tween::ScaleX(s.a->GetTransform(), 3.0f, NINE_FRAMES)
                  .SetEase(EEase::Linear)
                  .SetLoops(-1, ELoopType::Yoyo)
                  .OnComplete([&] { completed = true; });
    test::RunFrames(*s.app, 9 * 20 + 9); // ten round trips and one more way out
    // 189 frames are 21 one-way trips. An odd number ends at the far end, scale 3; the wider
    // tolerance allows for rounding over that many steps.
    EXPECT_NEAR(s.a->GetTransform().LocalScale().x, 3.0f, 1e-2f);
    EXPECT_TRUE(t.IsActive());
    t.Kill();
    const float at = s.a->GetTransform().LocalScale().x;
    test::RunFrames(*s.app, 5);
    EXPECT_EQ(s.a->GetTransform().LocalScale().x, at);
    EXPECT_FALSE(completed);
}

// Covers both ways to kill. The plain one leaves the values where they are and skips the
// callbacks; with `complete` the tween jumps to its end value and calls back once. The result of
// Kill is the number of tweens ended, and the target may be given as an object or as its
// transform.
TEST(TweenTest, KillStopsWhereItIsOrCompletesWhenAsked) {
    TweenScene s;
    int done = 0, otherDone = 0;
    Tween::MoveX(s.a->GetTransform(), 9.0f, NINE_FRAMES).SetEase(EEase::Linear).OnComplete([&] { ++done; });
    Tween::Scale(s.a->GetTransform(), 2.0f, NINE_FRAMES).OnComplete([&] { ++done; });
    Tween::MoveX(s.b->GetTransform(), 9.0f, NINE_FRAMES).OnComplete([&] { ++otherDone; });
    test::RunFrames(*s.app, 3);

    EXPECT_EQ(Tween::CountOf(*s.a), 2);
    EXPECT_EQ(Tween::Kill(*s.a), 2); // every tween of that object, quietly
    const float x = s.a->GetTransform().Position().x;
    test::RunFrames(*s.app, 3);
    EXPECT_EQ(s.a->GetTransform().Position().x, x);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Tween::CountOf(*s.a), 0);
    EXPECT_EQ(Tween::CountOf(*s.b), 1); // the other object's tween runs on

    EXPECT_EQ(Tween::Kill(s.b->GetTransform(), /*complete=*/true), 1);
    EXPECT_EQ(s.b->GetTransform().Position().x, 9.0f);
    EXPECT_EQ(otherDone, 1);
    // Twelve more frames pass the time at which b's tween would have ended by itself, so a second
    // callback would be seen.
    test::RunFrames(*s.app, 12);
    EXPECT_EQ(otherDone, 1);
}

// One unit per frame again. Object a stands still at 2 during the four paused frames, while b goes
// on to 6; after the pause a continues with 3 and does not jump ahead to catch up.
TEST(TweenTest, GameTimeTweensPauseAtTimeScaleZeroAndUnscaledOnesDoNot) {
    TweenScene s;
    Tween::LocalMoveX(s.a->GetTransform(), 9.0f, NINE_FRAMES).SetEase(EEase::Linear);
    Tween::LocalMoveX(s.b->GetTransform(), 9.0f, NINE_FRAMES).SetEase(EEase::Linear).SetUnscaledTime();
    test::RunFrames(*s.app, 2);
    Time::SetTimeScale(0.0f);
    test::RunFrames(*s.app, 4);
    EXPECT_NEAR(s.a->GetTransform().LocalPosition().x, 2.0f, 1e-3f);
    EXPECT_NEAR(s.b->GetTransform().LocalPosition().x, 6.0f, 1e-3f);
    // Restored both for the resume check below and because the scale is set statically and would
    // outlast this scene.
    Time::SetTimeScale(1.0f);
    test::RunFrames(*s.app, 1);
    EXPECT_NEAR(s.a->GetTransform().LocalPosition().x, 3.0f, 1e-3f);
}

TEST(TweenTest, TweensOfADestroyedObjectEndSilently) {
    TweenScene s;
    int completed = 0;
    Tween t = Tween::MoveY(s.a->GetTransform(), 5.0f, NINE_FRAMES).OnComplete([&] { ++completed; });
    float seen = 0.0f;
    // A value tween has no transform of its own, so the last argument ties it to `s.a`; that link
    // is what ends it when the object is destroyed.
    Tween v = Tween::Value(0.0f, 1.0f, NINE_FRAMES, [&](float x) { seen = x; }, s.a).OnComplete([&] { ++completed; });
    test::RunFrames(*s.app, 2);
    Destroy(*s.a);
    test::RunFrames(*s.app, 20);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(v.IsActive());
    EXPECT_LT(seen, 1.0f);
}

// The delay takes three frames and the move nine, so twelve frames in total (2 + 1 + 9) reach the
// target.
TEST(TweenTest, DelayWaitsAndTakesTheStartValueWhenItBegins) {
    TweenScene s;
    Tween::LocalMoveX(s.a->GetTransform(), 10.0f, NINE_FRAMES).SetEase(EEase::Linear).SetDelay(3.0f * FRAME);
    test::RunFrames(*s.app, 2);
    EXPECT_EQ(s.a->GetTransform().LocalPosition().x, 0.0f);
    s.a->GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f}); // moved while the tween waits
    test::RunFrames(*s.app, 1 + 9);
    EXPECT_EQ(s.a->GetTransform().LocalPosition().x, 10.0f);
    // One frame after the delay ran out, a ninth of the way from where it was then.
    TweenScene t;
    t.a->GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    Tween::LocalMoveX(t.a->GetTransform(), 10.0f, NINE_FRAMES).SetEase(EEase::Linear).SetDelay(3.0f * FRAME);
    test::RunFrames(*t.app, 4);
    // 1 + (10 − 1) / 9 = 2. If the delay were ignored, four frames would already have brought it
    // to 5.
    EXPECT_NEAR(t.a->GetTransform().LocalPosition().x, 2.0f, 1e-3f);
}

// Starting a tween from inside a completion callback must be allowed while tweens are being
// updated. The new one does not advance in that same frame: y is still exactly −0.2 at frame 9,
// and the way back needs nine full frames.
TEST(TweenTest, ACompletionCallbackCanChainTheNextTween) {
    // The shape of a recoil: down, then back up, with something fired at the bottom.
    TweenScene s;
    int fired = 0;
    // Kept as a reference outside the callback, because both the callback and the tween it starts
    // work on this transform.
    auto& body = s.a->GetTransform();
    Tween::LocalMoveY(body, -0.2f, NINE_FRAMES).OnComplete([&] {
        Tween::LocalMoveY(body, 0.0f, NINE_FRAMES);
        ++fired;
    });
    test::RunFrames(*s.app, 9);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(body.LocalPosition().y, -0.2f);
    test::RunFrames(*s.app, 9);
    EXPECT_EQ(body.LocalPosition().y, 0.0f);
    EXPECT_EQ(Tween::CountOf(*s.a), 0);
}

// The target is in world space, while the child stores a local position. Under a parent at x = 5
// with scale 2, world x = 1 is local (1 − 5) / 2 = −2.
TEST(TweenTest, WorldMoveUnderAMovedParentLandsOnTheWorldTarget) {
    GameObject* child = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& parent = s.CreateObject("Parent");
        parent.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
        parent.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
        child = &s.CreateObject("Child", &parent.GetTransform());
    });
    Tween::Move(child->GetTransform(), {1.0f, 3.0f, 0.0f}, NINE_FRAMES);
    test::RunFrames(*app, 9);
    EXPECT_NEAR(child->GetTransform().Position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(child->GetTransform().Position().y, 3.0f, 1e-4f);
    EXPECT_NEAR(child->GetTransform().LocalPosition().x, -2.0f, 1e-4f);
}
