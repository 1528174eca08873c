/*
 * Builds the battle's particle effects and the stone shadow in code, as templates to be copied.
 * The particle builders share one pattern: Effect makes the root with its kind, Burst supplies
 * one-shot defaults, the builder overrides what differs, and System hangs further layers on child
 * objects. Layers of one effect share the same duration. Two more functions attach particles
 * straight to an object passed in, a coin or a car, instead of making a template.
 */
#include "game/presentation/effects/EffectTemplates.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/effects/ParticleController.h"
#include "game/presentation/effects/ShadonContro.h"

namespace game {
namespace {

using engine::Color;
using engine::ColorGradient;
using engine::EParticleShape;
using engine::ParticleColor;
using engine::ParticleRange;
using engine::ParticleSystemDef;

// Effects draw over the stones (which sit around 10) and under the screens.
constexpr int ORDER_FX = 30;
constexpr Color WHITE{1, 1, 1, 1};
// White with zero alpha, so a fade towards it changes the opacity without darkening the picture.
constexpr Color CLEAR{1, 1, 1, 0};
// Opaque for the first 60% of a particle's life: one that lives 0.5 s starts to fade at 0.3 s.
const ColorGradient FADE_OUT{{0.0f, WHITE}, {0.6f, WHITE}, {1.0f, CLEAR}};
// Starts fading after a quarter of the life, for flashes: the 0.12 s pop begins to go at 0.03 s.
const ColorGradient QUICK_FADE{{0.0f, WHITE}, {0.25f, WHITE}, {1.0f, CLEAR}};

// Emits `count` particles at time 0 and nothing after, as the continuous rate is 0. It does not
// play on awake, so a copy stays still until something calls Play. World space leaves the
// particles where they were emitted when the object moves on; layers that must follow their owner
// override it.
ParticleSystemDef Burst(float duration, int count) {
    ParticleSystemDef d;
    d.duration = duration;
    d.looping = false;
    d.playOnAwake = false;
    d.rateOverTime = 0.0f;
    d.bursts = {{0.0f, count}};
    d.space = engine::ESimulationSpace::World;
    d.order = ORDER_FX;
    d.colorOverLifetime = FADE_OUT;
    return d;
}

// Adds a layer on a child object of its own, so it moves and scales with the parent while keeping
// a separate definition.
engine::ParticleSystem& System(engine::Scene& scene, engine::GameObject& parent, const char* name, const ParticleSystemDef& def) {
    engine::GameObject& o = scene.CreateObject(name, &parent.GetTransform());
    return o.AddComponent<engine::ParticleSystem>(def);
}

// Creates the template root and stamps its kind on the controller; the caller then adds the main
// particle system to this same object.
engine::GameObject& Effect(engine::Scene& scene, const char* name, EParticleType type) {
    engine::GameObject& o = scene.CreateTemplate(name);
    o.AddComponent<ParticleController>().particleType = type;
    return o;
}

engine::GameObject& BuildHit(engine::Scene& scene) {
    // Sparks in the stone's colour spray off the rim, with a white pop at the contact point.
    engine::GameObject& fx = Effect(scene, "HitEffect", EParticleType::Hit_Particle);
    // The 0.35 s duration matches the longest spark life set below. No startColor is given here,
    // so the stone's colour has to come from outside this builder.
    ParticleSystemDef sparks = Burst(0.35f, 10);
    sparks.shape = {.type = EParticleShape::Circle, .radius = 0.05f};
    sparks.startLifetime = ParticleRange::Between(0.18f, 0.35f);
    sparks.startSpeed = ParticleRange::Between(2.5f, 5.0f);
    sparks.startSize = ParticleRange::Between(0.08f, 0.16f);
    sparks.gravity = {0.0f, -6.0f};
    // Sparks shrink to 30%: one of size 0.16 ends at 0.048.
    sparks.sizeOverLifetime = engine::AnimationCurve{{0.0f, 1.0f}, {1.0f, 0.3f}};
    sparks.sprite = engine::InternSprite("fx_spark");
    fx.AddComponent<engine::ParticleSystem>(sparks);
    ParticleSystemDef pop = Burst(0.35f, 1);
    // A point shape and zero speed hold the pop at the contact point; only its size changes, from
    // 0.225 to 0.63 (0.45 times 0.5 and 1.4).
    pop.shape = {.type = EParticleShape::Point};
    pop.startLifetime = ParticleRange::Constant(0.12f);
    pop.startSpeed = ParticleRange::Constant(0.0f);
    pop.startSize = ParticleRange::Constant(0.45f);
    pop.startColor = ParticleColor::Constant(WHITE);
    pop.colorOverLifetime = QUICK_FADE;
    pop.sizeOverLifetime = engine::AnimationCurve{{0.0f, 0.5f}, {1.0f, 1.4f}};
    pop.sprite = engine::InternSprite("fx_spark");
    // One above the sparks, so the white pop covers their starting point.
    pop.order = ORDER_FX + 1;
    System(scene, fx, "Pop", pop);
    return fx;
}

engine::GameObject& BuildExplode(engine::Scene& scene) {
    // Chips of the stone fly and fall, a shock ring swells, and a hot glow flashes; the
    // stone scales the whole effect by its size.
    engine::GameObject& fx = Effect(scene, "ExplodeEffect", EParticleType::Explode_Particle);
    // Lasts 0.9 s, a little longer than the longest chip life of 0.8 s, so the chips are gone
    // before the effect ends.
    ParticleSystemDef chips = Burst(0.9f, 22);
    chips.shape = {.type = EParticleShape::Circle, .radius = 0.3f};
    chips.startLifetime = ParticleRange::Between(0.45f, 0.8f);
    chips.startSpeed = ParticleRange::Between(3.0f, 7.0f);
    chips.startSize = ParticleRange::Between(0.14f, 0.3f);
    chips.startRotation = ParticleRange::Between(0.0f, 360.0f);
    // The range spans zero so chips tumble both ways; the fastest turns 432 degrees in 0.8 s.
    chips.angularVelocity = ParticleRange::Between(-540.0f, 540.0f);
    chips.startColor = ParticleColor::Between(Color::FromBytes(255, 236, 170), Color::FromBytes(255, 150, 90));
    chips.gravity = {0.0f, -14.0f};
    chips.sprite = engine::InternSprite("fx_shard");
    fx.AddComponent<engine::ParticleSystem>(chips);

    ParticleSystemDef ring = Burst(0.9f, 1);
    ring.shape = {.type = EParticleShape::Point};
    ring.startLifetime = ParticleRange::Constant(0.35f);
    ring.startSpeed = ParticleRange::Constant(0.0f);
    // This is the final size: the curve below starts at a fifth of it, so the ring swells from
    // 0.44 to 2.2 units in 0.35 s.
    ring.startSize = ParticleRange::Constant(2.2f);
    ring.startColor = ParticleColor::Constant(Color::FromBytes(255, 246, 214));
    ring.sizeOverLifetime = engine::AnimationCurve{{0.0f, 0.2f}, {1.0f, 1.0f}};
    // Replaces the default fade, which would stay opaque for 60% of the life; this one thins out
    // from the start, as the ring grows.
    ring.colorOverLifetime = ColorGradient{{0.0f, WHITE}, {1.0f, CLEAR}};
    ring.sprite = engine::InternSprite("fx_ring");
    System(scene, fx, "Ring", ring);

    ParticleSystemDef glow = Burst(0.9f, 14);
    glow.shape = {.type = EParticleShape::Circle, .radius = 0.2f};
    glow.startLifetime = ParticleRange::Between(0.2f, 0.45f);
    glow.startSpeed = ParticleRange::Between(0.5f, 2.5f);
    glow.startSize = ParticleRange::Between(0.3f, 0.6f);
    glow.startColor = ParticleColor::Between(Color::FromBytes(255, 255, 255), Color::FromBytes(255, 206, 84));
    glow.sizeOverLifetime = engine::AnimationCurve{{0.0f, 1.0f}, {1.0f, 0.2f}};
    glow.sprite = engine::InternSprite("fx_spark");
    // Draws over the chips and the ring, which keep the base order.
    glow.order = ORDER_FX + 1;
    System(scene, fx, "Glow", glow);
    return fx;
}

engine::GameObject& BuildMoney(engine::Scene& scene) {
    // Little copies of the coin rise and fade (the coin hands over its picture), with
    // golden twinkles around them.
    engine::GameObject& fx = Effect(scene, "MoneyEffect", EParticleType::Money_Particle);
    ParticleSystemDef coins = Burst(0.6f, 5);
    // Direction 90 points the cone upwards, and no gravity is set to pull the coins back down.
    coins.shape = {.type = EParticleShape::Cone, .radius = 0.1f, .angle = 30.0f, .direction = 90.0f};
    coins.startLifetime = ParticleRange::Between(0.4f, 0.6f);
    coins.startSpeed = ParticleRange::Between(2.0f, 3.5f);
    coins.startSize = ParticleRange::Between(0.22f, 0.3f);
    // White adds no tint, so the coin picture keeps its own colours.
    coins.startColor = ParticleColor::Constant(WHITE);
    coins.sizeOverLifetime = engine::AnimationCurve{{0.0f, 1.0f}, {1.0f, 0.6f}};
    // A starting picture, used until a coin hands over its own.
    coins.sprite = engine::InternSprite("car_coin_c");
    fx.AddComponent<engine::ParticleSystem>(coins);

    ParticleSystemDef stars = Burst(0.6f, 9);
    stars.shape = {.type = EParticleShape::Circle, .radius = 0.25f};
    stars.startLifetime = ParticleRange::Between(0.3f, 0.55f);
    stars.startSpeed = ParticleRange::Between(0.6f, 1.8f);
    stars.startSize = ParticleRange::Between(0.14f, 0.26f);
    stars.startRotation = ParticleRange::Between(0.0f, 90.0f);
    stars.angularVelocity = ParticleRange::Between(-180.0f, 180.0f);
    stars.startColor = ParticleColor::Between(Color::FromBytes(255, 247, 170), Color::FromBytes(255, 200, 40));
    stars.sprite = engine::InternSprite("fx_star");
    // Twinkles are drawn in front of the coins they surround.
    stars.order = ORDER_FX + 1;
    System(scene, fx, "Twinkles", stars);
    return fx;
}

engine::GameObject& BuildDust(engine::Scene& scene) {
    // A low puff that rolls out to both sides where a stone lands.
    engine::GameObject& fx = Effect(scene, "DustEffect", EParticleType::Dust_particle);
    ParticleSystemDef dust = Burst(0.7f, 8);
    dust.shape = {.type = EParticleShape::Edge, .radius = 0.35f, .direction = 90.0f};
    dust.startLifetime = ParticleRange::Between(0.35f, 0.6f);
    dust.startSpeed = ParticleRange::Between(0.4f, 1.2f);
    dust.startSize = ParticleRange::Between(0.25f, 0.45f);
    // The fourth byte is alpha: 200 and 170 of 255 keep the puff translucent, at about 78% and
    // 67%.
    dust.startColor = ParticleColor::Between(Color::FromBytes(240, 232, 255, 200), Color::FromBytes(206, 196, 232, 170));
    // The puff spreads as it thins: one of size 0.4 grows from 0.24 to 0.52.
    dust.sizeOverLifetime = engine::AnimationCurve{{0.0f, 0.6f}, {1.0f, 1.3f}};
    dust.gravity = {0.0f, -0.8f};
    dust.sprite = engine::InternSprite("fx_puff");
    // Works out at 5, which also keeps the dust above the stone shadow's order of 3.
    dust.order = ORDER_FX - 25; // behind the stones, on the ground
    fx.AddComponent<engine::ParticleSystem>(dust);
    return fx;
}

engine::GameObject& BuildFire(engine::Scene& scene) {
    // The muzzle flash: one flame tongue and a few hot sparks, riding on the cannon.
    engine::GameObject& fx = Effect(scene, "FireEffect", EParticleType::GunFire_Particle);
    ParticleSystemDef flame = Burst(0.15f, 1);
    flame.shape = {.type = EParticleShape::Point};
    flame.startLifetime = ParticleRange::Constant(0.08f);
    flame.startSpeed = ParticleRange::Constant(0.0f);
    flame.startSize = ParticleRange::Constant(0.55f);
    flame.startColor = ParticleColor::Constant(WHITE);
    flame.colorOverLifetime = QUICK_FADE;
    flame.sizeOverLifetime = engine::AnimationCurve{{0.0f, 0.7f}, {1.0f, 1.1f}};
    // The flame must stay on the muzzle while the car moves, so it leaves the world space set by
    // Burst. The sparks below keep world space and are left behind in the air.
    flame.space = engine::ESimulationSpace::Local;
    flame.sprite = engine::InternSprite("fx_flash");
    fx.AddComponent<engine::ParticleSystem>(flame);
    ParticleSystemDef sparks = Burst(0.15f, 5);
    sparks.shape = {.type = EParticleShape::Cone, .radius = 0.05f, .angle = 35.0f, .direction = 90.0f};
    sparks.startLifetime = ParticleRange::Between(0.08f, 0.16f);
    sparks.startSpeed = ParticleRange::Between(3.0f, 6.0f);
    sparks.startSize = ParticleRange::Between(0.06f, 0.12f);
    sparks.startColor = ParticleColor::Between(Color::FromBytes(255, 250, 200), Color::FromBytes(255, 160, 60));
    sparks.sprite = engine::InternSprite("fx_spark");
    System(scene, fx, "Sparks", sparks);
    return fx;
}

engine::GameObject& BuildMatch(engine::Scene& scene) {
    // The win volley: a fountain of gold and rainbow stars from the cannon instead of bullets.
    engine::GameObject& fx = Effect(scene, "MatchEffect", EParticleType::Match_Particle);
    ParticleSystemDef stars = Burst(1.0f, 26);
    stars.shape = {.type = EParticleShape::Cone, .radius = 0.1f, .angle = 22.0f, .direction = 90.0f};
    stars.startLifetime = ParticleRange::Between(0.6f, 1.0f);
    stars.startSpeed = ParticleRange::Between(6.0f, 11.0f);
    stars.startSize = ParticleRange::Between(0.18f, 0.34f);
    stars.startRotation = ParticleRange::Between(0.0f, 90.0f);
    stars.angularVelocity = ParticleRange::Between(-240.0f, 240.0f);
    stars.startColor = ParticleColor::Between(Color::FromBytes(255, 226, 92), Color::FromBytes(120, 220, 255));
    // Makes the fountain arc over: a star shot straight up at 6 slows to a stop after about 0.67
    // s, 2 units up, then falls. The fastest, at 11, are still rising when their life ends.
    stars.gravity = {0.0f, -9.0f};
    stars.sprite = engine::InternSprite("fx_star");
    fx.AddComponent<engine::ParticleSystem>(stars);
    return fx;
}

// The shadow is a plain sprite, not a particle effect, so it skips Effect and gets no
// ParticleController. Order 3 puts it beneath the dust and the stones.
engine::GameObject& BuildShadow(engine::Scene& scene) {
    engine::GameObject& shadow = scene.CreateTemplate("StoneShadow");
    shadow.AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{.sprite = "fx_shadow", .sortingOrder = 3});
    shadow.AddComponent<ShadonContro>();
    return shadow;
}

} // namespace

// Each call creates a fresh set of templates in `scene`. The result holds plain pointers to them,
// so it must not be used after they are gone.
BattleEffectTemplates BuildBattleEffectTemplates(engine::Scene& scene) {
    return BattleEffectTemplates{
        .hit = &BuildHit(scene),
        .explode = &BuildExplode(scene),
        .money = &BuildMoney(scene),
        .dust = &BuildDust(scene),
        .shadow = &BuildShadow(scene),
        .fire = &BuildFire(scene),
        .match = &BuildMatch(scene),
    };
}

void AddCoinGlint(engine::Scene& scene, engine::GameObject& coin) {
    // Built without Burst because it is the opposite case: it loops, starts by itself and emits at
    // a steady rate.
    ParticleSystemDef glint;
    glint.duration = 1.0f;
    glint.looping = true;
    glint.playOnAwake = true;
    // One star about every 0.625 s; with lives of 0.4 s at most, a star is normally gone before
    // the next appears, and the cap of 4 is rarely a limit.
    glint.rateOverTime = 1.6f;
    glint.shape = {.type = EParticleShape::Circle, .radius = 0.14f};
    glint.startLifetime = ParticleRange::Between(0.25f, 0.4f);
    glint.startSpeed = ParticleRange::Constant(0.0f);
    glint.startSize = ParticleRange::Between(0.16f, 0.24f);
    glint.startRotation = ParticleRange::Between(0.0f, 45.0f);
    glint.startColor = ParticleColor::Constant(Color::FromBytes(255, 252, 220));
    glint.sizeOverLifetime = engine::AnimationCurve{{0.0f, 0.2f}, {0.5f, 1.0f}, {1.0f, 0.2f}};
    // Rises from clear to white and back, so a star twinkles instead of popping in. The size curve
    // swells and shrinks along with it.
    glint.colorOverLifetime = ColorGradient{{0.0f, CLEAR}, {0.4f, WHITE}, {1.0f, CLEAR}};
    // Keeps the glint on the coin while the coin moves.
    glint.space = engine::ESimulationSpace::Local;
    glint.maxParticles = 4;
    glint.sprite = engine::InternSprite("fx_star");
    glint.order = 13; // just over the coin
    System(scene, coin, "Glint", glint);
}

// Adds the sparkle as a child of the car itself, so it is copied or destroyed along with it.
// Burst's defaults leave it silent until something calls Play.
void AddUpgradeSparkle(engine::Scene& scene, engine::GameObject& car) {
    engine::GameObject& fx = scene.CreateObject("UpgradeParticle", &car.GetTransform());
    fx.GetTransform().SetLocalPosition({0.0f, 0.6f, 0.0f});
    fx.AddComponent<ParticleController>().particleType = EParticleType::Upgrade_Particle;
    ParticleSystemDef rise = Burst(1.2f, 28);
    // The 1.2 s duration outlasts the longest star life of 1.1 s.
    rise.shape = {.type = EParticleShape::Edge, .radius = 1.0f, .direction = 90.0f};
    rise.startLifetime = ParticleRange::Between(0.6f, 1.1f);
    // Without gravity the stars climb steadily: the quickest and longest-lived gets 3.5 × 1.1,
    // about 3.9 units up.
    rise.startSpeed = ParticleRange::Between(1.5f, 3.5f);
    rise.startSize = ParticleRange::Between(0.14f, 0.3f);
    rise.startColor = ParticleColor::Between(Color::FromBytes(150, 255, 120), Color::FromBytes(255, 236, 96));
    rise.angularVelocity = ParticleRange::Between(-200.0f, 200.0f);
    // Local space carries the rising stars along with the car instead of leaving them behind it.
    rise.space = engine::ESimulationSpace::Local;
    rise.sprite = engine::InternSprite("fx_star");
    fx.AddComponent<engine::ParticleSystem>(rise);
}

} // namespace game
