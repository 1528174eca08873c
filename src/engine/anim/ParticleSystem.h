#pragma once
/// Particle effects: a component that emits, moves and draws short-lived quads.
/// Simulation runs in the animation phase (Simulate); Submit only draws what is there.

#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ParticleSystemDef.h"
#include "engine/render/Renderable.h"

namespace engine {

/// One live particle (position and velocity in the system's simulation space).
struct Particle {
    Vec2 position{};       ///< where it is
    Vec2 velocity{};       ///< units per second
    float age = 0.0f;      ///< seconds lived
    float lifetime = 1.0f; ///< seconds it lives
    float size = 0.2f;     ///< start size, world units
    float rotation = 0.0f; ///< degrees
    float spin = 0.0f;     ///< degrees per second
    Color color{};         ///< start colour
};

/// A particle system on an object. Plays on becoming active when `playOnAwake`.
class ParticleSystem : public Cloneable<ParticleSystem, Renderable>, public Animated {
public:
    /// A system with `def`'s settings.
    explicit ParticleSystem(ParticleSystemDef def = {});
    /// Copies the settings (not the particles); the copy is stopped until it plays.
    ParticleSystem(const ParticleSystem& other);

    /// Starts a new run from the beginning of a cycle; does nothing while already emitting.
    void Play();
    /// Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    /// Removes every live particle.
    void Clear() { particles_.clear(); }
    /// Emits `count` particles now (bounded by maxParticles).
    void Emit(int count);
    /// Advances the run by `dt` seconds: ages, moves and removes particles, then emits.
    void Simulate(float dt);

    /// Emitting, or a finished run whose particles still live (false after Stop).
    bool IsPlaying() const { return playing_; }
    /// Within a cycle and emitting.
    bool IsEmitting() const { return emitting_; }
    /// Emitting or holding live particles.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    /// Number of live particles.
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    /// The live particles.
    const std::vector<Particle>& Particles() const { return particles_; }
    /// Seconds into the current cycle.
    float CycleTime() const { return static_cast<float>(cycleTime_); }

    /// The settings.
    const ParticleSystemDef& Def() const { return def_; }
    /// Start colour of particles emitted from now on (live ones keep theirs).
    void SetStartColor(ParticleColor color) { def_.startColor = color; }
    /// Start colour of particles emitted from now on.
    void SetStartColor(Color color) { def_.startColor = ParticleColor::Constant(color); }
    /// The picture of every particle.
    void SetSprite(SpriteId sprite) { def_.sprite = sprite; }
    /// A texture instead of a sprite (nullptr: back to the sprite).
    void SetTexture(TexturePtr texture) { def_.texture = std::move(texture); }
    /// The alpha animation curves set multiplies every particle's colour.
    void SetAnimatedAlpha(float alpha) override { alpha_ = alpha; }
    /// Swaps the sprite.
    void SetAnimatedSprite(SpriteId sprite) override { def_.sprite = sprite; }

    /// One DrawItem per particle, in the space BaseItem names.
    void Submit(DrawList& list) override;
    /// The animation phase's step.
    void Advance(float gameDt, float realDt) override;
    /// Joins rendering and the animation phase; plays when `playOnAwake`.
    void OnEnable() override;
    /// Stops and clears; leaves rendering and the animation phase.
    void OnDisable() override;

protected:
    /// Where the system's local space sits in the space its particles live and are drawn in:
    /// an affine map, taken once per pass.
    struct ParticleFrame {
        Vec2 origin{};          ///< the system's origin
        Vec2 ex{1.0f, 0.0f};    ///< its local x axis, scaled
        Vec2 ey{0.0f, 1.0f};    ///< its local y axis, scaled
        float rotation = 0.0f;  ///< degrees counter-clockwise
        float scale = 1.0f;     ///< mean of the two scales, for particle sizes
        /// A local point in the frame's space.
        Vec2 Point(Vec2 p) const { return origin + ex * p.x + ey * p.y; }
        /// A local direction in the frame's space.
        Vec2 Vector(Vec2 v) const { return ex * v.x + ey * v.y; }
    };
    /// The system's placement: in the world here; subclasses draw elsewhere.
    virtual ParticleFrame Frame() const;
    /// The item every particle's item starts from: space, order, clip, and in colour.a a
    /// factor for every particle's alpha (nothing is drawn at 0).
    virtual DrawItem BaseItem() const;
    /// How a point of the frame's space lands in the item's space: y times `ySign`, then
    /// moved by `offset` (the same space here).
    struct ItemSpaceMap {
        Vec2 offset{};      ///< added after the flip
        float ySign = 1.0f; ///< -1: y runs the other way in the item's space
        /// The point in the item's space.
        Vec2 Map(Vec2 p) const { return {p.x + offset.x, p.y * ySign + offset.y}; }
    };
    /// The map from the frame's space to the item's space, taken once per pass.
    virtual ItemSpaceMap ItemSpace() const { return {}; }

private:
    void Spawn(int count);
    void EmitForCycle(double to); // emission due up to `to` seconds into the cycle

    ParticleSystemDef def_;
    std::vector<Particle> particles_;
    double cycleTime_ = 0.0;
    int emittedThisCycle_ = 0;
    size_t burstsDone_ = 0; // bursts of this cycle already fired, in time order
    bool playing_ = false;
    bool emitting_ = false;
    float alpha_ = 1.0f;
};

} // namespace engine
