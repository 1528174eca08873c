// Animators: clip events per loop and speed, bool and trigger transitions, exit time,
// clip tracks on children and renderables, copies.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderable.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

// One test frame in seconds. 9 frames make 0.2 s and 45 make 1 s, and the frame counts in the
// tests below are chosen against clip lengths on that basis.
constexpr float FRAME = 1.0f / 45.0f;

// Stands in for the car body: counts recoil requests from the shoot clip.
class Recoil : public Cloneable<Recoil, Component> {
public:
    // Keeps the argument of each request, so the size gives the number of events fired and the
    // values show that the event's parameter arrived.
    std::vector<float> durations;
    void PlayFireAnimation(float durationTime) { durations.push_back(durationTime); }
    const MessageMap& Messages() const override {
        // Built on the first call and shared by all Recoil objects. The key has to match the event
        // name that the shoot clip carries, or the event finds no handler here.
        static const MessageMap map = MessageMap::Of({{"PlayFireAnimation", Op(&Recoil::PlayFireAnimation)}});
        return map;
    }
};

// Records what animation curves ask of a renderer.
class Probe : public Cloneable<Probe, Renderable> {
public:
    // Outside the 0 to 1 range of an alpha, so a curve that writes 0 can be told from one that
    // wrote nothing.
    float alpha = -1.0f;
    SpriteId sprite = 0;
    void Submit(DrawList&) override {}
    void SetAnimatedAlpha(float a) override { alpha = a; }
    void SetAnimatedSprite(SpriteId s) override { sprite = s; }
};

// Gives a bare clip without events or curves; callers add those before the clip goes into a
// controller.
std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->length = length;
    c->loop = loop;
    return c;
}

// Idle <-> Shoot on the bool "shoot"; the shoot clip (0.2 s) asks for one recoil per loop.
std::shared_ptr<AnimatorController> ShootController() {
    // 0.2 s is 9 frames at speed 1. The event sits at time 0, so it fires on entering the state
    // and again at the start of each further loop.
    auto shoot = Clip("shoot", 0.2f, true);
    shoot->Event(0.0f, "PlayFireAnimation", 0.2f);
    auto c = std::make_shared<AnimatorController>();
    // One bool drives both directions: the first transition needs it set, the second uses IfNot
    // and needs it clear. Idle is added first and is the state the tests start in.
    c->AddBool("shoot")
        .AddState("Idle", Clip("idle", 1.0f, true))
        .AddState("Shoot", shoot)
        .AddTransition({.from = "Idle", .to = "Shoot", .conditions = {{"shoot"}}})
        .AddTransition({.from = "Shoot", .to = "Idle", .conditions = {{"shoot", EConditionMode::IfNot}}});
    return c;
}

// Owns the app, and with it the scene whose components the two raw pointers refer to. The pointers
// are usable only while the Car lives.
struct Car {
    Animator* animator = nullptr;
    Recoil* recoil = nullptr;
    std::unique_ptr<App> app;
    explicit Car(std::shared_ptr<AnimatorController> c) {
        // The callback captures the constructor's parameter and this object by reference, so it
        // has to run before the constructor returns. The tests rely on that too: they use animator
        // straight after building a Car.
        app = test::MakeApp([&](Scene& s) {
            GameObject& car = s.CreateObject("Car");
            animator = &car.AddComponent<Animator>(c);
            recoil = &car.AddComponent<Recoil>();
        });
    }
};

} // namespace

TEST(AnimatorTest, ShootClipAsksForOneRecoilPerLoopAndSpeedScalesTheRate) {
    struct Case { float speed; size_t recoils; };
    for (const Case c : {Case{1.0f, 5}, Case{2.0f, 10}, Case{0.5f, 3}}) {
        SCOPED_TRACE(c.speed);
        Car car(ShootController());
        car.animator->SetSpeed(c.speed);
        test::RunFrames(*car.app, 5);
        EXPECT_TRUE(car.recoil->durations.empty()); // idle: no shooting
        car.animator->SetBool("shoot", true);
        car.app->RunFrame(); // takes the transition
        EXPECT_TRUE(car.animator->IsInState("Shoot"));
        test::RunFrames(*car.app, 44); // 0.98 s of shoot clip at speed 1
        EXPECT_EQ(car.recoil->durations.size(), c.recoils);
        EXPECT_FLOAT_EQ(car.recoil->durations.front(), 0.2f);
    }
}

TEST(AnimatorTest, ReleasingTheBoolStopsTheEvents) {
    Car car(ShootController());
    car.animator->SetBool("shoot", true);
    // One frame enters Shoot at time 0 and the other eight cover 0.178 s, short of the loop at 0.2
    // s, so only the entry event has fired.
    test::RunFrames(*car.app, 9); // the transition, then most of one loop
    EXPECT_EQ(car.recoil->durations.size(), 1u);
    car.animator->SetBool("shoot", false);
    car.app->RunFrame();
    EXPECT_TRUE(car.animator->IsInState("Idle"));
    // Read after the frame that leaves Shoot, so the comparison covers just the next 45 frames.
    // They last 1 s, enough for five more loops if the clip were still running.
    const size_t seen = car.recoil->durations.size();
    test::RunFrames(*car.app, 45);
    EXPECT_EQ(car.recoil->durations.size(), seen);
    EXPECT_FALSE(car.animator->GetBool("shoot"));
}

TEST(AnimatorTest, TriggersMoveBetweenStatesOnceAndWaitUntilUsed) {
    // The battle floor: "MoveUp" raises it, "MoveDown" lowers it; each clip holds its end pose.
    auto up = Clip("up", 0.2f, false);
    // The empty path addresses the animator's own object instead of a child. Both clips move local
    // y between -1 and 0, so the height tells which clip ran and whether it finished.
    up->Curve("", EAnimatedProperty::PositionY, {{0.0f, -1.0f}, {0.2f, 0.0f}});
    auto down = Clip("down", 0.2f, false);
    down->Curve("", EAnimatedProperty::PositionY, {{0.0f, 0.0f}, {0.2f, -1.0f}});
    auto c = std::make_shared<AnimatorController>();
    // Down is added first and is the starting state. Each state reads just one trigger, which is
    // what lets the other one wait further down.
    c->AddTrigger("MoveUp").AddTrigger("MoveDown")
        .AddState("Down", down).AddState("Up", up)
        .AddTransition({.from = "Down", .to = "Up", .conditions = {{"MoveUp"}}})
        .AddTransition({.from = "Up", .to = "Down", .conditions = {{"MoveDown"}}});
    Car floor(c);
    Transform& t = floor.animator->GetGameObject().GetTransform();
    // 12 frames are 0.267 s, past the end of the 0.2 s clip. As it does not loop, y stays on the
    // last key.
    test::RunFrames(*floor.app, 12);
    EXPECT_FLOAT_EQ(t.LocalPosition().y, -1.0f);

    floor.animator->SetTrigger("MoveUp");
    floor.app->RunFrame();
    EXPECT_TRUE(floor.animator->IsInState("Up"));
    EXPECT_FALSE(floor.animator->IsTriggerSet("MoveUp")); // used up
    test::RunFrames(*floor.app, 12);
    EXPECT_FLOAT_EQ(t.LocalPosition().y, 0.0f);
    EXPECT_TRUE(floor.animator->IsInState("Up"));

    // A trigger no transition of this state reads stays set for later.
    floor.animator->SetTrigger("MoveUp");
    // Up has a transition on MoveDown only, so MoveUp is neither used nor dropped while this state
    // lasts.
    test::RunFrames(*floor.app, 3);
    EXPECT_TRUE(floor.animator->IsTriggerSet("MoveUp"));
    // Both triggers are set now. One frame takes one transition: the floor is seen in Down first,
    // although MoveUp is already waiting, and goes up in the frame after.
    floor.animator->SetTrigger("MoveDown");
    floor.app->RunFrame();
    EXPECT_TRUE(floor.animator->IsInState("Down"));
    floor.app->RunFrame(); // the waiting MoveUp now fires
    EXPECT_TRUE(floor.animator->IsInState("Up"));
}

TEST(AnimatorTest, AnyStateTriggerRestartsTheHitAndExitTimeReturnsToIdle) {
    auto hit = Clip("hit01", 0.2f, false);
    // The path names a child of the animated object. The pulse starts stretched at 1.5 and shrinks
    // to 1, so a scale of exactly 1.5 marks clip time 0.
    hit->Curve("Face", EAnimatedProperty::ScaleX, {{0.0f, 1.5f}, {0.2f, 1.0f}});
    auto c = std::make_shared<AnimatorController>();
    // The transition from any state also leaves Hit itself, which is how a second trigger restarts
    // the clip. The way back to Idle has no condition and waits for exit time 1.0, the full length
    // of the clip.
    c->AddTrigger("hit01")
        .AddState("Idle", Clip("idle", 1.0f, true))
        .AddState("Hit", hit)
        .AddTransition({.from = std::string(AnimatorController::ANY_STATE), .to = "Hit", .conditions = {{"hit01"}}})
        .AddTransition({.from = "Hit", .to = "Idle", .hasExitTime = true, .exitTime = 1.0f});
    Animator* animator = nullptr;
    GameObject* face = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& stone = s.CreateObject("Stone");
        face = &s.CreateObject("Face", &stone.GetTransform());
        animator = &stone.AddComponent<Animator>(c);
    });
    animator->SetTrigger("hit01");
    app->RunFrame();
    EXPECT_TRUE(animator->IsInState("Hit"));
    EXPECT_FLOAT_EQ(face->GetTransform().LocalScale().x, 1.5f);
    // 0.111 s into the 0.2 s clip, so the scale must have started to fall.
    test::RunFrames(*app, 5);
    const float partWay = face->GetTransform().LocalScale().x;
    EXPECT_LT(partWay, 1.5f);
    animator->SetTrigger("hit01"); // a second hit starts the pulse over
    app->RunFrame();
    EXPECT_FLOAT_EQ(face->GetTransform().LocalScale().x, 1.5f);
    // 8 frames after the restart are 0.178 s, still before the exit at 0.2 s; two more make 0.222
    // s and pass it. Without a restart the clip would have ended by now, as 14 frames since the
    // first hit are 0.311 s.
    test::RunFrames(*app, 8);
    EXPECT_TRUE(animator->IsInState("Hit"));
    test::RunFrames(*app, 2);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FLOAT_EQ(face->GetTransform().LocalScale().x, 1.0f);
}

TEST(AnimatorTest, ClipTracksDriveChildrenRenderersAndActiveFlags) {
    const SpriteId dim = InternSprite("anim_test_dim");
    const SpriteId lit = InternSprite("anim_test_lit");
    // Lengths are given in frames. The sprite and active keys lie at 4.5 and 6.5 frames, between
    // two frames, so rounding in the summed time cannot shift a switch by one frame.
    auto flash = Clip("flash", 10.0f * FRAME, false);
    flash->Curve("Canvas/Text-Hp", EAnimatedProperty::Alpha, {{0.0f, 0.0f}, {10.0f * FRAME, 1.0f}})
        .Sprites("Canvas/Text-Hp", {{0.0f, dim}, {4.5f * FRAME, lit}})
        .Active("Glow", {{0.0f, false}, {6.5f * FRAME, true}})
        .Curve("Missing/Child", EAnimatedProperty::Rotation, {{0.0f, 90.0f}}); // skipped quietly
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("ShowFlash")
        .AddState("Still", nullptr)
        .AddState("Flash", flash)
        .AddTransition({.from = "Still", .to = "Flash", .conditions = {{"ShowFlash"}}});
    Animator* animator = nullptr;
    Probe* label = nullptr;
    GameObject* glow = nullptr;
    // Object names and parents have to match the track paths, which start below the animator's
    // object: "Canvas/Text-Hp" is the child Text-Hp of the child Canvas of Stone.
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& stone = s.CreateObject("Stone");
        GameObject& canvas = s.CreateObject("Canvas", &stone.GetTransform());
        label = &s.CreateObject("Text-Hp", &canvas.GetTransform()).AddComponent<Probe>();
        glow = &s.CreateObject("Glow", &stone.GetTransform());
        animator = &stone.AddComponent<Animator>(c);
    });
    app->RunFrame();
    EXPECT_EQ(label->sprite, 0u); // a state without a clip changes nothing
    EXPECT_TRUE(glow->IsActiveSelf());
    animator->SetTrigger("ShowFlash");
    app->RunFrame(); // enters Flash at time 0
    EXPECT_FLOAT_EQ(label->alpha, 0.0f);
    EXPECT_EQ(label->sprite, dim);
    EXPECT_FALSE(glow->IsActiveSelf());
    // The entering frame showed time 0, so this is clip time 5 frames: alpha is half way through
    // its ten frames, the sprite key at 4.5 has passed and the Glow key at 6.5 has not.
    test::RunFrames(*app, 5);
    EXPECT_NEAR(label->alpha, 0.5f, 1e-4f);
    EXPECT_EQ(label->sprite, lit);
    EXPECT_FALSE(glow->IsActiveSelf());
    // Frame 7 passes the key at 6.5. Glow was switched off by the clip, yet the track still
    // reaches it, because the animator sits on its parent.
    test::RunFrames(*app, 2);
    EXPECT_TRUE(glow->IsActiveSelf());
}

TEST(AnimatorTest, CopiesShareTheControllerButNotTheirState) {
    GameObject* tmpl = nullptr;
    auto c = ShootController();
    auto app = test::MakeApp([&](Scene& s) {
        tmpl = &s.CreateTemplate("Car");
        tmpl->AddComponent<Animator>(c);
        tmpl->AddComponent<Recoil>();
    });
    // Both copies come from the same template and are in the scene before the bool is set, so only
    // a shared parameter or state could make the second one shoot.
    GameObject& a = Instantiate(*tmpl);
    GameObject& b = Instantiate(*tmpl);
    a.GetComponent<Animator>()->SetBool("shoot", true);
    test::RunFrames(*app, 12);
    EXPECT_TRUE(a.GetComponent<Animator>()->IsInState("Shoot"));
    EXPECT_TRUE(b.GetComponent<Animator>()->IsInState("Idle"));
    EXPECT_FALSE(a.GetComponent<Recoil>()->durations.empty());
    EXPECT_TRUE(b.GetComponent<Recoil>()->durations.empty());
}

TEST(AnimatorTest, ReactivationRestartsInTheDefaultStateAndPausedTimeHoldsIt) {
    Car car(ShootController());
    car.animator->SetBool("shoot", true);
    // The transition and two more frames, 0.044 s into the clip: exactly one event so far.
    test::RunFrames(*car.app, 3);
    EXPECT_TRUE(car.animator->IsInState("Shoot"));
    GameObject& obj = car.animator->GetGameObject();
    obj.SetActive(false);
    // Had the clip kept running, these 20 frames would have passed the loops at 0.2 and 0.4 s and
    // added two events.
    test::RunFrames(*car.app, 20);
    EXPECT_EQ(car.recoil->durations.size(), 1u); // nothing while inactive
    obj.SetActive(true);
    // Checked before a frame runs: activation itself puts the animator back. After a frame, the
    // bool that is still set could have led to Shoot again.
    EXPECT_TRUE(car.animator->IsInState("Idle"));
    EXPECT_TRUE(car.animator->GetBool("shoot")); // parameters survive

    // At scale 0 frames still run but no clip time passes, so the normalized time stays at the
    // start through all 30.
    Time::SetTimeScale(0.0f);
    test::RunFrames(*car.app, 30);
    EXPECT_FLOAT_EQ(car.animator->NormalizedTime(), 0.0f);
    Time::SetTimeScale(1.0f);
}

TEST(AnimatorTest, MistakesAreLoggedOnceAndChangeNothing) {
    int warnings = 0;
    // The listener refers to the local counter, so it has to be removed before the test returns.
    Log::SetListener([&](ELogLevel level, std::string_view) { warnings += level == ELogLevel::Warning; });
    auto c = ShootController();
    // The three are refused for different reasons: an unknown target state, an unknown parameter,
    // and neither a condition nor an exit time. The two links counted below are those of
    // ShootController.
    c->AddTransition({.from = "Idle", .to = "Nowhere", .conditions = {{"shoot"}}});
    c->AddTransition({.from = "Idle", .to = "Shoot", .conditions = {{"nope"}}});
    c->AddTransition({.from = "Idle", .to = "Shoot"}); // would fire every frame
    EXPECT_EQ(warnings, 3);
    EXPECT_EQ(c->Links().size(), 2u);
    Car car(c);
    warnings = 0;
    // Parameter names are case sensitive. Ten equal mistakes give one warning, and the SetTrigger
    // on a bool gives the second.
    for (int i = 0; i < 10; ++i) car.animator->SetBool("Shoot", true); // wrong case
    car.animator->SetTrigger("shoot");                                 // a bool, not a trigger
    EXPECT_EQ(warnings, 2);
    test::RunFrames(*car.app, 3);
    EXPECT_TRUE(car.animator->IsInState("Idle"));
    Log::SetListener({});
}

namespace {
// Receives the two direction events of the menu drive.
class DriveListener : public Cloneable<DriveListener, Component> {
public:
    // One letter per event, so a single comparison checks both the number and the order.
    std::string heard;
    void WillMoveLeft() { heard += 'L'; }
    void WillMoveRight() { heard += 'R'; }
    const MessageMap& Messages() const override {
        static const MessageMap map = MessageMap::Of({{"WillMoveLeft", Op(&DriveListener::WillMoveLeft)},
                                                      {"WillMoveRight", Op(&DriveListener::WillMoveRight)}});
        return map;
    }
};
} // namespace

TEST(AnimatorTest, TwoEventsOfALoopingClipFireInOrderOncePerLoop) {
    auto drive = Clip("menu_drive", 0.4f, true);
    // Added in the wrong order on purpose: the expected text starts with L, so firing has to
    // follow the times and not the order of the calls.
    drive->Event(0.3f, "WillMoveRight").Event(0.1f, "WillMoveLeft"); // kept in time order
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Drive", drive);
    DriveListener* listener = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& car = s.CreateObject("Car");
        car.AddComponent<Animator>(c);
        listener = &car.AddComponent<DriveListener>();
    });
    test::RunFrames(*app, 44); // 0.98 s: loops at 0, 0.4 and 0.8
    // The events fall at 0.1, 0.3, 0.5, 0.7 and 0.9 s; the next would be at 1.1 s.
    EXPECT_EQ(listener->heard, "LRLRL");

    // A frame far longer than the clip still says every event of every loop it passes.
    listener->heard.clear();
    Animator* animator = listener->GetGameObject().GetComponent<Animator>();
    // The clip is partway through its third loop, before 1.1 s, so the next 0.8 s pass 1.1, 1.3,
    // 1.5 and 1.7 s. The text therefore starts with R.
    animator->SetSpeed(45.0f * 0.8f); // 0.8 s of clip per frame: two whole loops
    app->RunFrame();
    EXPECT_EQ(listener->heard, "RLRL");
}
