// Part animations of a car skeleton: played by name, looping or not, at a time scale.

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/PartAnimator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

// Used to work out expected poses; 9 frames are 0.2 s.
constexpr float FRAME = 1.0f / 45.0f;

// "set_nor" turns the left wheel 0 → 360 degrees every 1 s; "set_shadow" sinks the body.
std::shared_ptr<PartAnimationSet> CarAnimations() {
    auto nor = std::make_shared<AnimationClip>();
    nor->name = "set_nor";
    nor->length = 1.0f;
    nor->loop = true;
    // 0 and 360 degrees are the same pose, so the loop shows no jump, and the rotation reads
    // directly as time: 72 degrees for each 0.2 s.
    nor->Curve("root/W2/Left-Wheel", EAnimatedProperty::Rotation, {{0.0f, 0.0f}, {1.0f, 360.0f}});
    auto shadow = std::make_shared<AnimationClip>();
    shadow->name = "set_shadow";
    shadow->length = 0.2f;
    shadow->Curve("root/Body", EAnimatedProperty::PositionY, {{0.0f, 0.0f}, {0.2f, -0.5f}});
    auto set = std::make_shared<PartAnimationSet>();
    // Clips are looked up by their name, so the strings given to SetAnimation must equal the names
    // set above.
    set->Add(nor).Add(shadow);
    return set;
}

// Builds the bones as nested objects whose names spell out the curve paths below Car. It owns the
// app, so the raw pointers to the animator and the bones last as long as the Skeleton.
struct Skeleton {
    PartAnimator* anim = nullptr;
    Transform* wheel = nullptr;
    Transform* body = nullptr;
    std::unique_ptr<App> app;
    explicit Skeleton(PartAnimatorDef def) {
        app = test::MakeApp([&](Scene& s) {
            GameObject& car = s.CreateObject("Car");
            GameObject& root = s.CreateObject("root", &car.GetTransform());
            GameObject& w2 = s.CreateObject("W2", &root.GetTransform());
            wheel = &s.CreateObject("Left-Wheel", &w2.GetTransform()).GetTransform();
            body = &s.CreateObject("Body", &root.GetTransform()).GetTransform();
            anim = &car.AddComponent<PartAnimator>(def);
        });
    }
};

} // namespace

// Unlike the Animator's entering frame, the first frame here already moves time on: 9 frames give
// 0.2 s and 72 degrees. Scale 2 doubles that to 144. 54 frames are 1.2 s, which wraps to 0.2 s and
// 72 again, and scale 0 leaves the wheel at 0.
TEST(PartAnimatorTest, LoopingAnimationTurnsTheWheelBoneAtTheTimeScale) {
    struct Case { float timeScale; int frames; float degrees; };
    const Case cases[] = {{1.0f, 9, 72.0f}, {2.0f, 9, 144.0f}, {1.0f, 54, 72.0f}, {0.0f, 30, 0.0f}};
    for (const Case& c : cases) {
        // Folds both inputs into one number: scale 2 with 9 frames shows as 209.
        SCOPED_TRACE(c.timeScale * 100 + c.frames);
        Skeleton car(PartAnimatorDef{.animations = CarAnimations(), .startAnimation = "set_nor", .timeScale = c.timeScale});
        EXPECT_EQ(car.anim->AnimationName(), "set_nor");
        test::RunFrames(*car.app, c.frames);
        EXPECT_NEAR(car.wheel->LocalRotation(), c.degrees, 0.05f);
    }
}

TEST(PartAnimatorTest, SetAnimationSwitchesByNameAndAOneShotHoldsItsEnd) {
    Skeleton car(PartAnimatorDef{.animations = CarAnimations(), .startAnimation = "set_nor"});
    test::RunFrames(*car.app, 5);
    EXPECT_TRUE(car.anim->SetAnimation("set_shadow", false));
    EXPECT_EQ(car.anim->AnimationName(), "set_shadow");
    // Taken after the switch but before another frame, as the baseline for the check that the
    // wheel no longer turns.
    const float wheel = car.wheel->LocalRotation();
    // 8 frames are 0.178 s, just short of the 0.2 s clip; the 10 that follow bring it to 0.4 s,
    // well past the end.
    test::RunFrames(*car.app, 8);
    EXPECT_FALSE(car.anim->IsComplete());
    test::RunFrames(*car.app, 10);
    EXPECT_TRUE(car.anim->IsComplete());
    EXPECT_FLOAT_EQ(car.body->LocalPosition().y, -0.5f);
    EXPECT_FLOAT_EQ(car.wheel->LocalRotation(), wheel); // the other animation's bones stay put

    // The same clip asked to loop starts over at the end.
    car.anim->SetAnimation("set_shadow", true);
    test::RunFrames(*car.app, 11);
    // 11 frames are 0.244 s, so 0.044 s into the second loop: y is -0.5 * 0.044 / 0.2, about
    // -0.11.
    EXPECT_NEAR(car.body->LocalPosition().y, -0.5f * (11.0f * FRAME - 0.2f) / 0.2f, 1e-3f);
}

TEST(PartAnimatorTest, AnUnknownNameIsLoggedAndKeepsWhatPlays) {
    int warnings = 0;
    Log::SetListener([&](ELogLevel level, std::string_view) { warnings += level == ELogLevel::Warning; });
    Skeleton car(PartAnimatorDef{.animations = CarAnimations(), .startAnimation = "set_nor"});
    EXPECT_FALSE(car.anim->SetAnimation("set_fly", true));
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(car.anim->AnimationName(), "set_nor");
    // The refused call left "set_nor" running: 0.2 s later the wheel is at 72 degrees as usual.
    test::RunFrames(*car.app, 9);
    EXPECT_NEAR(car.wheel->LocalRotation(), 72.0f, 0.05f);
    Log::SetListener({});
}

TEST(PartAnimatorTest, AHiddenPreviewStartsItsChosenAnimationWhenShown) {
    Skeleton car(PartAnimatorDef{.animations = CarAnimations()});
    GameObject& obj = car.anim->GetGameObject();
    obj.SetActive(false);
    // An inactive animator accepts the choice and reports success, but no time counts for it. The
    // 20 frames below would otherwise have finished the 0.2 s clip.
    EXPECT_TRUE(car.anim->SetAnimation("set_shadow", false));
    test::RunFrames(*car.app, 20);
    EXPECT_FLOAT_EQ(car.body->LocalPosition().y, 0.0f);
    obj.SetActive(true);
    // 0.222 s after being shown, so the clip has run from its start to its end.
    test::RunFrames(*car.app, 10);
    EXPECT_FLOAT_EQ(car.body->LocalPosition().y, -0.5f);
}

namespace {
// Switches the skeleton to "set_nor" when the one-shot says it is done.
class Chain : public Cloneable<Chain, Component> {
public:
    int calls = 0;
    // Called while the animator is still handing out the events of the current clip, so the switch
    // happens in the middle of its pass.
    void OnShadowDone() {
        ++calls;
        GetGameObject().GetComponent<PartAnimator>()->SetAnimation("set_nor", true);
    }
    const MessageMap& Messages() const override {
        static const MessageMap map = MessageMap::Of({{"OnShadowDone", Op(&Chain::OnShadowDone)}});
        return map;
    }
};
} // namespace

TEST(PartAnimatorTest, AnEventMaySwitchToAnotherAnimationMidPass) {
    auto set = std::make_shared<PartAnimationSet>(*CarAnimations());
    // A copy of the clip, so the events are added to this one alone. Adding it to the set under
    // the same name makes it the one that plays.
    auto shadow = std::make_shared<AnimationClip>(*set->Find("set_shadow"));
    shadow->Event(0.1f, "OnShadowDone").Event(0.15f, "OnShadowDone"); // the second must not fire
    set->Add(shadow);
    Skeleton car(PartAnimatorDef{.animations = set, .startAnimation = "set_shadow", .loop = false});
    Chain& chain = car.anim->GetGameObject().AddComponent<Chain>();
    // One frame now covers 0.222 s: both events and the end of the clip at 0.2 s.
    car.anim->SetTimeScale(10.0f); // one frame covers both events
    car.app->RunFrame();
    // The first event changes the animation, and the rest of the old clip's events are dropped
    // with it; a second call would mean that the pass went on with the old clip.
    EXPECT_EQ(chain.calls, 1);
    EXPECT_EQ(car.anim->AnimationName(), "set_nor");
    car.app->RunFrame();
    // The new clip starts at 0 and gets nothing of the frame that switched to it. One frame at
    // scale 10 is 0.222 s, so 80 degrees. The time scale outlives the switch.
    EXPECT_NEAR(car.wheel->LocalRotation(), 360.0f * 10.0f * FRAME, 0.05f);
}
