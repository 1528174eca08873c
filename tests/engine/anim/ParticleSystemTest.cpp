// Particle systems: emission counts, bursts, lifetimes, colour and size over life,
// simulation space, stop/clear/play and the draw items they submit.

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

// Drives a ParticleSystem through whole frames of a test app and checks either the particles it
// holds or the draw items it submits. A test describes the effect in a ParticleSystemDef, Effect
// puts it on one object of a fresh app, and frames are then run by hand, so elapsed time is a
// number of frames times FRAME. The expected numbers are worked out from FRAME, so it has to match
// the step the test app advances by. A burst at time 0 is born at age 0 in the first frame, so
// tests that measure age count from the frame after it.
constexpr float FRAME = 1.0f / 45.0f;

// The scene callback fills `ps` while MakeApp runs, so the pointer is ready as soon as the
// constructor returns. The component belongs to the scene inside `app`; `ps` only borrows it and
// is good for as long as `app` lives.
struct Effect {
    ParticleSystem* ps = nullptr;
    std::unique_ptr<App> app;
    explicit Effect(ParticleSystemDef def) {
        app = test::MakeApp([&](Scene& s) { ps = &s.CreateObject("Effect").AddComponent<ParticleSystem>(def); });
    }
};

// Takes the def by value and replaces its lifetime, whatever the caller had set. 100 s outlasts
// every run that uses it (60 frames are 1.33 s), so no particle dies and the live count equals the
// number emitted.
ParticleSystemDef LongLived(ParticleSystemDef def) {
    def.startLifetime = ParticleRange::Constant(100.0f);
    return def;
}

} // namespace

// Frames are chosen to end inside or past the emission time: 60 frames are 1.33 s, so a 1 s effect
// has stopped by itself, while 23 frames are 0.511 s and 20 per second gives 10.2, counted as 10.
// The "rate and bursts" case lists its bursts out of time order on purpose of coverage: 20 + 3 + 5
// = 28 needs both to fire. "capped" would emit 100 but stops at maxParticles.
TEST(ParticleSystemTest, EmitsRateTimesDurationPlusBursts) {
    struct Case { const char* what; ParticleSystemDef def; int frames; int expected; };
    const Case cases[] = {
        {"rate only", LongLived({.duration = 1.0f, .rateOverTime = 20.0f}), 60, 20},
        {"half way", LongLived({.duration = 1.0f, .rateOverTime = 20.0f}), 23, 10},
        {"rate and bursts", LongLived({.duration = 1.0f, .rateOverTime = 20.0f,
                                       .bursts = {{.time = 0.5f, .count = 3}, {.time = 0.0f, .count = 5}}}), 60, 28},
        {"burst only", LongLived({.duration = 0.3f, .rateOverTime = 0.0f, .bursts = {{.time = 0.0f, .count = 7}}}), 60, 7},
        // 0.5 s cycles: a whole one (5 + 2) and 0.389 s of the next (3 + 2)
        {"looping", LongLived({.duration = 0.5f, .looping = true, .rateOverTime = 10.0f,
                               .bursts = {{.time = 0.0f, .count = 2}}}), 40, 12},
        {"capped", LongLived({.duration = 1.0f, .rateOverTime = 100.0f, .maxParticles = 30}), 60, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new app for each case, so neither particles nor emission time carry over.
        Effect e(c.def);
        test::RunFrames(*e.app, c.frames);
        EXPECT_EQ(e.ps->ParticleCount(), c.expected);
    }
}

// Separates three states that end at different times: emitting ends with the 0.05 s duration,
// while playing and being alive last until the final particle is gone.
TEST(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    Effect e({.duration = 0.05f, .rateOverTime = 0.0f, .bursts = {{.time = 0.0f, .count = 10}},
              .startLifetime = ParticleRange::Between(0.1f, 0.2f)});
    e.app->RunFrame();
    EXPECT_EQ(e.ps->ParticleCount(), 10);
    EXPECT_TRUE(e.ps->IsPlaying());
    test::RunFrames(*e.app, 3); // 0.067 s: younger than the shortest life
    EXPECT_EQ(e.ps->ParticleCount(), 10);
    // Four frames are 0.089 s, past the 0.05 s duration, so emission is over although ten
    // particles remain.
    EXPECT_FALSE(e.ps->IsEmitting());
    EXPECT_TRUE(e.ps->IsPlaying()); // its particles still live
    test::RunFrames(*e.app, 6);     // 0.2 s: older than the longest
    EXPECT_EQ(e.ps->ParticleCount(), 0);
    EXPECT_FALSE(e.ps->IsPlaying());
    EXPECT_FALSE(e.ps->IsAlive());
}

// Life curves multiply the start values. At half life the colour curve gives (1, 0.5, 0.5, 0.5),
// so red is 0.5 × 1, green 1 × 0.5 and alpha 1 × 0.5; the size is 0.4 × 0.5 = 0.2. Red starts at
// 0.5 so that a curve which replaced the start colour would show up as 1.
TEST(ParticleSystemTest, ColourAndSizeFollowTheLifeCurves) {
    Effect e({.duration = 0.1f, .rateOverTime = 0.0f, .bursts = {{.time = 0.0f, .count = 1}},
              .startLifetime = ParticleRange::Constant(18.0f * FRAME), .startSpeed = ParticleRange::Constant(0.0f),
              .startSize = ParticleRange::Constant(0.4f), .startColor = ParticleColor::Constant({0.5f, 1.0f, 1.0f, 1.0f}),
              .colorOverLifetime = {{0.0f, {1, 1, 1, 1}}, {1.0f, {1, 0, 0, 0}}},
              .sizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.0f}}});
    e.app->RunFrame(); // born
    test::RunFrames(*e.app, 9); // half its life
    DrawList list;
    e.ps->Submit(list);
    // Fatal on failure, because the next line indexes the list.
    ASSERT_EQ(list.Size(), 1u);
    const DrawItem& item = list.Items()[0];
    EXPECT_NEAR(item.color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(item.color.g, 0.5f, 1e-3f);
    EXPECT_NEAR(item.color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(item.size.x, 0.2f, 1e-3f);
    EXPECT_EQ(item.space, EDrawSpace::World);

    // The animated alpha is one more factor on top of start colour and curve: 0.5 × 0.5 = 0.25. It
    // takes effect at the next Submit, without a frame in between.
    e.ps->SetAnimatedAlpha(0.5f); // an animator fading the whole effect
    // Emptied so that index 0 is the newly submitted item. `item` refers into the old contents and
    // must not be read after this.
    list.Clear();
    e.ps->Submit(list);
    EXPECT_NEAR(list.Items()[0].color.a, 0.25f, 1e-3f);
}

// The particle is born while the system stands at x = 1, then the system moves to x = 4. Submit is
// called with no frame run in between, so a Local particle has to be placed by the transform as it
// is at draw time.
TEST(ParticleSystemTest, LocalParticlesFollowTheSystemAndWorldOnesStayBehind) {
    for (ESimulationSpace space : {ESimulationSpace::Local, ESimulationSpace::World}) {
        SCOPED_TRACE(static_cast<int>(space));
        Effect e({.duration = 0.1f, .rateOverTime = 0.0f, .bursts = {{.time = 0.0f, .count = 1}},
                  .shape = {.type = EParticleShape::Point}, .startLifetime = ParticleRange::Constant(10.0f),
                  .startSpeed = ParticleRange::Constant(0.0f), .startSize = ParticleRange::Constant(0.5f),
                  .space = space});
        Transform& t = e.ps->GetTransform();
        // Position and scale are set before the first frame, since that is when the burst fires
        // and a World particle fixes its place.
        t.SetPosition({1.0f, 2.0f, 0.0f});
        t.SetLocalScale({2.0f, 2.0f, 1.0f});
        e.app->RunFrame();
        t.SetPosition({4.0f, 2.0f, 0.0f});
        DrawList list;
        e.ps->Submit(list);
        ASSERT_EQ(list.Size(), 1u);
        const bool local = space == ESimulationSpace::Local;
        EXPECT_NEAR(list.Items()[0].center.x, local ? 4.0f : 1.0f, 1e-4f);
        EXPECT_NEAR(list.Items()[0].center.y, 2.0f, 1e-4f);
        // 0.5 start size × 2 system scale = 1.0.
        EXPECT_NEAR(list.Items()[0].size.x, 1.0f, 1e-4f); // scaled by the system either way
    }
}

// Zero start speed keeps the circle particles where the shape put them, so their distance from the
// centre is the radius itself.
TEST(ParticleSystemTest, ShapesAndGravityPlaceAndMoveParticles) {
    Effect e(LongLived({.duration = 0.1f, .rateOverTime = 0.0f, .bursts = {{.time = 0.0f, .count = 50}},
                        .shape = {.type = EParticleShape::Circle, .radius = 2.0f, .fromEdge = true},
                        .startSpeed = ParticleRange::Constant(0.0f)}));
    e.app->RunFrame();
    for (const Particle& p : e.ps->Particles()) EXPECT_NEAR(p.position.Length(), 2.0f, 1e-3f);

    Effect cone(LongLived({.duration = 0.1f, .rateOverTime = 0.0f, .bursts = {{.time = 0.0f, .count = 50}},
                           .shape = {.type = EParticleShape::Cone, .radius = 0.5f, .angle = 10.0f},
                           .startSpeed = ParticleRange::Constant(3.0f)}));
    cone.app->RunFrame();
    for (const Particle& p : cone.ps->Particles()) {
        EXPECT_LE(std::fabs(p.position.x), 0.5f + 1e-4f);
        // A velocity of length 3 tilted 10 degrees from up still has 3 × cos 10° ≈ 2.954 along y;
        // a wider tilt gives less.
        EXPECT_GT(p.velocity.y, 3.0f * std::cos(10.0f * DEG_TO_RAD) - 1e-3f); // within 10 degrees of up
    }

    Effect fall(LongLived({.duration = 0.1f, .rateOverTime = 0.0f, .bursts = {{.time = 0.0f, .count = 1}},
                           .shape = {.type = EParticleShape::Point}, .startSpeed = ParticleRange::Constant(0.0f),
                           .gravity = {0.0f, -10.0f}}));
    // The birth frame is run apart, so that the 45 frames below are exactly one second of age.
    fall.app->RunFrame();
    test::RunFrames(*fall.app, 45); // one second of fall
    const Particle& p = fall.ps->Particles().at(0);
    EXPECT_NEAR(p.velocity.y, -10.0f, 1e-3f);
    // Stepping 45 times instead of integrating exactly shifts the result by about ½ × 10 / 45 ≈
    // 0.11, which the tolerance has to cover.
    EXPECT_NEAR(p.position.y, -5.0f, 0.25f); // ½ g t², give or take the frame steps
    EXPECT_FLOAT_EQ(p.position.x, 0.0f);
}

// A rate of 45 per second is one particle per frame, so counts can be read as frames spent
// emitting.
TEST(ParticleSystemTest, StopClearAndPlayAgain) {
    Effect e(LongLived({.duration = 1.0f, .looping = true, .rateOverTime = 45.0f}));
    test::RunFrames(*e.app, 10);
    EXPECT_EQ(e.ps->ParticleCount(), 10);
    e.ps->Stop();
    test::RunFrames(*e.app, 10);
    EXPECT_EQ(e.ps->ParticleCount(), 10); // no new ones, the old ones live on
    EXPECT_FALSE(e.ps->IsPlaying());
    // Play after a plain Stop resumes on top of the ten survivors: 10 + 5 = 15.
    e.ps->Play();
    test::RunFrames(*e.app, 5);
    EXPECT_EQ(e.ps->ParticleCount(), 15);
    e.ps->Stop(/*clear=*/true);
    EXPECT_EQ(e.ps->ParticleCount(), 0);

    // Switching the object off and on again (an effect back from its pool) replays it.
    e.ps->GetGameObject().SetActive(false);
    e.ps->GetGameObject().SetActive(true);
    test::RunFrames(*e.app, 3);
    // The system had been stopped and cleared, yet reactivation starts it again from empty: three
    // frames, three particles.
    EXPECT_EQ(e.ps->ParticleCount(), 3);
}

// The start colour is copied into a particle at birth. At one particle per frame, three are born
// red before the change and two blue after it.
TEST(ParticleSystemTest, StartColourSetWhilePlayingReachesOnlyNewParticles) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    Effect e(LongLived({.duration = 1.0f, .rateOverTime = 45.0f, .startColor = ParticleColor::Constant(red)}));
    test::RunFrames(*e.app, 3);
    e.ps->SetStartColor(blue);
    test::RunFrames(*e.app, 2);
    int reds = 0, blues = 0;
    for (const Particle& p : e.ps->Particles()) {
        reds += p.color == red;
        blues += p.color == blue;
    }
    EXPECT_EQ(reds, 3);
    EXPECT_EQ(blues, 2);
}

// The lifetime of 0.1 s is 4.5 frames. If time ran on, the 30 paused frames would both kill the
// first two particles and emit new ones, so an unchanged count of 2 shows that both stand still.
TEST(ParticleSystemTest, PausedGameTimeFreezesEmissionAndAgeing) {
    Effect e({.duration = 1.0f, .rateOverTime = 45.0f, .startLifetime = ParticleRange::Constant(0.1f)});
    test::RunFrames(*e.app, 2);
    Time::SetTimeScale(0.0f);
    test::RunFrames(*e.app, 30);
    EXPECT_EQ(e.ps->ParticleCount(), 2);
    // The scale is set through a static call, not on this app, so it is put back for whatever runs
    // next. The check above is non-fatal and cannot skip this line.
    Time::SetTimeScale(1.0f);
}

// Sprite and order come from the def and must reach each of the four items. A texture set later
// takes over from the sprite for particles that are already alive.
TEST(ParticleSystemTest, DrawItemsCarryTheSpriteOrTextureAndOrder) {
    Effect e(LongLived({.duration = 0.1f, .rateOverTime = 0.0f, .bursts = {{.time = 0.0f, .count = 4}},
                        .sprite = InternSprite("particle_test_spark"), .order = 7}));
    e.app->RunFrame();
    DrawList list;
    e.ps->Submit(list);
    ASSERT_EQ(list.Size(), 4u);
    for (const DrawItem& item : list.Items()) {
        EXPECT_EQ(item.kind, EDrawKind::Sprite);
        EXPECT_EQ(SpriteName(item.sprite), "particle_test_spark");
        EXPECT_EQ(item.order, 7);
    }
    auto coin = std::make_shared<Texture>(Image{.width = 1, .height = 1, .rgba = {255, 200, 0, 255}});
    e.ps->SetTexture(coin);
    list.Clear();
    e.ps->Submit(list);
    EXPECT_EQ(list.Items()[0].kind, EDrawKind::Texture);
    // Draw items hold a plain pointer, compared here with the one `coin` keeps alive.
    EXPECT_EQ(list.Items()[0].texture, coin.get());
}
