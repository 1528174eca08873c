// Widget tweens: forward, reverse, loop, ping-pong, delay, completion and time scale.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "support/TestApp.h"

using namespace engine;

namespace {
// The tests count time in whole frames. A third of a second is exactly 15 of them, but a half is
// cut from 22.5 to 22 by integer division.
constexpr int FRAMES_PER_SECOND = 45; // the headless frame is 1/45 s

// `finishedAt` holds the frame number of each onFinished, so its size is also the number of
// finishes so far.
struct Slide {
    std::unique_ptr<App> app;
    GameObject* panel = nullptr;
    TweenPosition* tween = nullptr;
    std::vector<int> finishedAt;
};

// A panel that slides from its place (0, 0) to (0, -900) in one second, switched off at
// first, as the game's panels are.
Slide MakeSlide(ETweenStyle style = ETweenStyle::Once) {
    Slide s;
    s.app = test::MakeApp([&](Scene& scene) {
        s.panel = &scene.CreateObject("Panel-Lose");
        s.panel->AddComponent<UIPanel>();
        s.tween = &s.panel->AddComponent<TweenPosition>();
        // Only the target is set. The expected positions rely on the defaults for the rest: a
        // start at y = 0, a duration of one second and linear motion.
        s.tween->to = {0, -900, 0};
        s.tween->style = style;
        // A tween enabled at creation starts playing by itself, so it is switched off before the
        // first frame can run.
        s.tween->SetEnabled(false);
    });
    s.tween->onFinished.Subscribe(nullptr, [&s] { s.finishedAt.push_back(Time::FrameCount()); });
    return s;
}
float Y(const Slide& s) { return s.panel->GetTransform().LocalPosition().y; }
} // namespace

TEST(TweenTest, ForwardThenReverseSlideAndReportEachEnd) {
    Slide s = MakeSlide();
    test::RunFrames(*s.app, 10);
    EXPECT_FLOAT_EQ(Y(s), 0.0f); // switched off: nothing moves
    s.tween->PlayForward();
    test::RunFrames(*s.app, FRAMES_PER_SECOND / 3);
    // 15 of 45 frames is a third of the way: 900 / 3 = 300.
    EXPECT_NEAR(Y(s), -300.0f, 1.0f);
    test::RunFrames(*s.app, FRAMES_PER_SECOND);
    EXPECT_FLOAT_EQ(Y(s), -900.0f);
    EXPECT_FALSE(s.tween->IsEnabled()); // a finished Once tween switches itself off
    ASSERT_EQ(s.finishedAt.size(), 1u);
    // The play starts after 10 idle frames and takes 45, so the finish falls around frame 55; one
    // frame either way is allowed.
    EXPECT_NEAR(s.finishedAt[0], 10 + FRAMES_PER_SECOND, 1); // one second of frames after the play

    s.tween->PlayReverse();
    test::RunFrames(*s.app, FRAMES_PER_SECOND / 3);
    EXPECT_NEAR(Y(s), -600.0f, 1.0f);
    // Reversing mid-way turns back from where it stands.
    s.tween->PlayForward();
    test::RunFrames(*s.app, FRAMES_PER_SECOND / 3);
    EXPECT_NEAR(Y(s), -900.0f, 1.0f);
    // Adding up steps of 1/45 s may end a hair short of the target, so two spare frames let the
    // tween finish. The count is then 2, not 3, because the reverse play that was turned back
    // never reached its end.
    test::RunFrames(*s.app, 2);
    EXPECT_EQ(s.finishedAt.size(), 2u);

    s.tween->ResetToBeginning();
    // No frame is run after the reset: it must write the start position itself.
    EXPECT_FLOAT_EQ(Y(s), 0.0f);
    s.tween->PlayReverse(); // already at the start: ends at once
    test::RunFrames(*s.app, 1);
    EXPECT_EQ(s.finishedAt.size(), 3u);
    EXPECT_FLOAT_EQ(Y(s), 0.0f);
}

TEST(TweenTest, PanelsStillSlideWhileTheGameIsPausedUnlessToldToUseGameTime) {
    Slide s = MakeSlide();
    Time::SetTimeScale(0.0f);
    s.tween->PlayForward();
    test::RunFrames(*s.app, FRAMES_PER_SECOND + 1);
    EXPECT_FLOAT_EQ(Y(s), -900.0f);
    EXPECT_EQ(s.finishedAt.size(), 1u);

    // From here the tween follows game time, and the scale is still 0, so the next 20 frames must
    // not move it.
    s.tween->ignoreTimeScale = false;
    s.tween->PlayReverse();
    test::RunFrames(*s.app, 20);
    EXPECT_FLOAT_EQ(Y(s), -900.0f);
    Time::SetTimeScale(0.5f); // half speed: two seconds for the way back
    // 45 frames at half speed are 0.5 s of game time, half of the way back from −900.
    test::RunFrames(*s.app, FRAMES_PER_SECOND);
    EXPECT_NEAR(Y(s), -450.0f, 1.0f);
}

TEST(TweenTest, DelayHoldsEachPlayBeforeMoving) {
    Slide s = MakeSlide();
    s.tween->delay = 0.5f;
    s.tween->PlayForward();
    // The delay lasts 22.5 frames and this runs 21, so the panel must still be at its start.
    test::RunFrames(*s.app, FRAMES_PER_SECOND / 2 - 1);
    EXPECT_FLOAT_EQ(Y(s), 0.0f);
    // This brings the total to 45 frames: 0.5 s of delay and 0.5 s of motion, hence −450. One
    // frame moves 20 pixels, so the tolerance of 25 allows for being a frame off.
    test::RunFrames(*s.app, FRAMES_PER_SECOND / 2 + 2);
    EXPECT_NEAR(Y(s), -450.0f, 25.0f);
}

TEST(TweenTest, LoopAndPingPongRepeatWithoutFinishing) {
    // 60 frames are one and a third passes. Loop has jumped back and is a third of the way out
    // (−300), while PingPong is a third of the way back (−600). After 105 frames PingPong is on
    // its third pass, heading out again.
    struct Case { ETweenStyle style; int frames; float expectedY; } cases[] = {
        {ETweenStyle::Loop, FRAMES_PER_SECOND + FRAMES_PER_SECOND / 3, -300.0f},
        {ETweenStyle::PingPong, FRAMES_PER_SECOND + FRAMES_PER_SECOND / 3, -600.0f},
        {ETweenStyle::PingPong, 2 * FRAMES_PER_SECOND + FRAMES_PER_SECOND / 3, -300.0f},
    };
    for (const Case& c : cases) {
        Slide s = MakeSlide(c.style);
        s.tween->PlayForward();
        test::RunFrames(*s.app, c.frames);
        EXPECT_NEAR(Y(s), c.expectedY, 1.0f) << static_cast<int>(c.style) << " after " << c.frames;
        EXPECT_TRUE(s.tween->IsEnabled());
        EXPECT_TRUE(s.finishedAt.empty());
    }
}

TEST(TweenTest, AFinishHandlerMayPlayTheTweenAgain) {
    Slide s = MakeSlide();
    int ends = 0;
    s.tween->onFinished.Subscribe(nullptr, [&] {
        // A Once tween switches itself off when it finishes, and that must not undo a play started
        // from its own handler. The count limits this to one replay, as a reverse play from the
        // start would finish again at once.
        if (++ends == 1) s.tween->PlayReverse();
    });
    s.tween->PlayForward();
    // 45 frames out, 45 back and 2 to spare.
    test::RunFrames(*s.app, 2 * FRAMES_PER_SECOND + 2);
    EXPECT_EQ(ends, 2);
    EXPECT_FLOAT_EQ(Y(s), 0.0f);
}

TEST(TweenTest, ScaleAlphaAndColourReachTheirTargetsWithEasing) {
    TweenScale* scale = nullptr;
    TweenAlpha* panelFade = nullptr;
    TweenAlpha* spriteFade = nullptr;
    TweenColor* tint = nullptr;
    UIPanel* panel = nullptr;
    UISprite* sprite = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& p = s.CreateObject("Panel");
        panel = &p.AddComponent<UIPanel>();
        panelFade = &p.AddComponent<TweenAlpha>();
        panelFade->from = 1.0f;
        panelFade->to = 0.0f;
        GameObject& icon = s.CreateObject("Icon", &p.GetTransform());
        sprite = &icon.AddComponent<UISprite>("ui_circle");
        scale = &icon.AddComponent<TweenScale>();
        scale->to = {1.1f, 1.1f, 1.1f};
        // 0.2 s is 9 frames, so after 4 of them linear motion would have covered 4/9 of the 0.1
        // growth, about 1.044. Ease-out must be beyond that.
        scale->duration = 0.2f;
        scale->method = EEaseMethod::EaseOut;
        GameObject& other = s.CreateObject("Other", &p.GetTransform());
        other.AddComponent<UISprite>("ui_white");
        spriteFade = &other.AddComponent<TweenAlpha>();
        spriteFade->from = 0.0f;
        tint = &other.AddComponent<TweenColor>();
        tint->to = {1, 0, 0, 1};
    });
    // Enabled at creation: they play forward from their start.
    test::RunFrames(*app, 4);
    EXPECT_GT(scale->GetTransform().LocalScale().x, 1.0f + 0.1f * 4.0f / 9.0f); // ease-out runs ahead
    // 49 frames in all, enough for the one-second fades and the tint to end as well.
    test::RunFrames(*app, FRAMES_PER_SECOND);
    EXPECT_FLOAT_EQ(scale->GetTransform().LocalScale().x, 1.1f);
    EXPECT_FLOAT_EQ(panel->alpha, 0.0f);
    EXPECT_FLOAT_EQ(sprite->color.a, 1.0f); // the panel's fade leaves the widget's own alpha
    auto* otherSprite = spriteFade->GetGameObject().GetComponent<UISprite>();
    // Two tweens write to this sprite, and both bring its alpha to 1, so the final colour does not
    // depend on which of them runs last.
    EXPECT_EQ(otherSprite->color, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(Ease(EEaseMethod::EaseInOut, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Ease(EEaseMethod::BounceOut, 1.0f), 1.0f);
}
