#pragma once
/// The settings of a particle system: how long it runs, how it emits, where particles start
/// and how they change over their lives.

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/image/Texture.h"
#include "engine/render/DrawList.h"

namespace engine {

/// A start value: `min` when constant, otherwise uniform between `min` and `max`.
struct ParticleRange {
    float min = 0.0f; ///< lower bound (or the constant)
    float max = 0.0f; ///< upper bound (equal to min for a constant)
    /// A constant.
    static constexpr ParticleRange Constant(float v) { return {v, v}; }
    /// Uniform between two values.
    static constexpr ParticleRange Between(float a, float b) { return {a, b}; }
};

/// A start colour: constant, or a random blend between two colours.
struct ParticleColor {
    Color min{}; ///< first colour (or the constant)
    Color max{}; ///< second colour (equal to min for a constant)
    /// A constant.
    static constexpr ParticleColor Constant(Color c) { return {c, c}; }
    /// A random blend between two colours.
    static constexpr ParticleColor Between(Color a, Color b) { return {a, b}; }
};

/// A number of particles emitted at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0.0f; ///< seconds into the cycle
    int count = 1;     ///< particles emitted
};

/// The area particles start from and the way they head.
enum class EParticleShape {
    Point,  ///< at the centre, heading in random directions
    Circle, ///< anywhere inside `radius` (on its rim with `fromEdge`), heading outwards
    Cone,   ///< from a disc of `radius`, heading within `angle` degrees of `direction`
    Edge,   ///< along a line `radius` long each side of the centre, across `direction`, heading along `direction`
};

/// Where particles start.
struct ParticleShape {
    EParticleShape type = EParticleShape::Cone; ///< kind of area
    float radius = 0.0f;     ///< size of the area, world units
    float angle = 25.0f;     ///< cone half-angle, degrees
    float direction = 90.0f; ///< heading of cone and edge, degrees from +x (90: up)
    bool fromEdge = false;   ///< circle: start on the rim only
};

/// Where live particles are kept.
enum class ESimulationSpace {
    Local, ///< in the system's space: they follow it when it moves
    World, ///< in the world: they stay where they were emitted
};

/// Everything that shapes a particle system.
struct ParticleSystemDef {
    float duration = 1.0f;         ///< seconds of one emission cycle
    bool looping = false;          ///< start a new cycle at the end of each
    bool playOnAwake = true;       ///< play each time it becomes active
    float rateOverTime = 10.0f;    ///< particles per second during a cycle
    std::vector<ParticleBurst> bursts{}; ///< extra particles at set times of each cycle
    int maxParticles = 1000;       ///< live particles at most; emission beyond is dropped
    ParticleShape shape{};           ///< where particles start
    ParticleRange startLifetime = ParticleRange::Constant(1.0f); ///< seconds
    ParticleRange startSpeed = ParticleRange::Constant(2.0f);    ///< world units per second
    ParticleRange startSize = ParticleRange::Constant(0.2f);     ///< world units
    ParticleRange startRotation = ParticleRange::Constant(0.0f); ///< degrees
    ParticleRange angularVelocity = ParticleRange::Constant(0.0f); ///< degrees per second
    ParticleColor startColor = ParticleColor::Constant({});      ///< colour at birth
    Vec2 gravity{};                ///< acceleration, world units per second squared (y up)
    ColorGradient colorOverLifetime{}; ///< multiplies the start colour over 0..1 of a life (empty: none)
    AnimationCurve sizeOverLifetime{}; ///< multiplies the start size over 0..1 of a life (empty: none)
    ESimulationSpace space = ESimulationSpace::Local; ///< where particles live
    bool unscaledTime = false;     ///< run on real time, ignoring the time scale
    SpriteId sprite = 0;           ///< picture of each particle (0: a plain square)
    TexturePtr texture{};            ///< a texture instead of a sprite (wins when set)
    int order = 0;                 ///< sorting order of the particles' draw items
};

} // namespace engine
