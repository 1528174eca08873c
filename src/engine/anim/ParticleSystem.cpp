/*
 * Keeps live particles in one vector and runs them in two passes. Simulate ages and moves them,
 * then works out how many are due from the burst list and the rate, and Spawn creates those within
 * the particle limit. Submit turns each survivor into a draw item without changing it. Local
 * particles go through the system's placement when drawn, world particles when born, so each gets
 * it once. Emission can end before playing does, since the last particles may outlive it.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace engine {
namespace {
// A cycle of no length would loop forever within one frame.
constexpr double MIN_DURATION = 1e-3;
// Rate × time lands a hair short of a whole number after summing frame times.
constexpr double COUNT_SLACK = 1e-4;

float Pick(const ParticleRange& r) { return r.min == r.max ? r.min : Random::Range(r.min, r.max); }

// One random number blends the whole colour, so results lie on the line between the two colours
// instead of mixing channels independently.
Color Pick(const ParticleColor& c) { return c.min == c.max ? c.min : Lerp(c.min, c.max, Random::Value()); }

Vec2 Heading(float degrees) {
    const float a = degrees * DEG_TO_RAD;
    return {std::cos(a), std::sin(a)};
}

} // namespace

ParticleSystem::ParticleSystem(ParticleSystemDef def) : def_(std::move(def)) {
    // EmitForCycle walks the bursts with a single index and stops at the first one not yet due, so
    // they must be in time order.
    std::stable_sort(def_.bursts.begin(), def_.bursts.end(),
                     [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
}

ParticleSystem::ParticleSystem(const ParticleSystem& other) : Cloneable(other), Animated(other), def_(other.def_) {}

// Computed once per pass instead of per particle.
ParticleSystem::ParticleFrame ParticleSystem::Frame() const {
    const Transform& t = GetTransform();
    ParticleFrame f;
    const Vec3 o = t.TransformPoint({});
    f.origin = o.XY();
    // Subtracting the transformed origin removes the translation and leaves the axis with its
    // rotation and scale.
    f.ex = (t.TransformPoint({1.0f, 0.0f, 0.0f}) - o).XY();
    f.ey = (t.TransformPoint({0.0f, 1.0f, 0.0f}) - o).XY();
    f.rotation = t.Rotation();
    const Vec3 s = t.LossyScale();
    f.scale = (std::fabs(s.x) + std::fabs(s.y)) * 0.5f;
    return f;
}

DrawItem ParticleSystem::BaseItem() const {
    DrawItem item;
    item.space = EDrawSpace::World;
    item.order = def_.order;
    return item;
}

// Particles left from an earlier run stay alive and still count towards maxParticles.
void ParticleSystem::Play() {
    if (emitting_) return;
    playing_ = emitting_ = true;
    cycleTime_ = 0.0;
    emittedThisCycle_ = 0;
    burstsDone_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::Spawn(int count) {
    // The room left can be zero or negative, for instance when the limit itself is 0; the check
    // below then drops the request.
    count = std::min(count, def_.maxParticles - static_cast<int>(particles_.size()));
    if (count <= 0) return;
    const bool world = def_.space == ESimulationSpace::World;
    const ParticleFrame at = Frame();
    const ParticleShape& shape = def_.shape;
    // At right angles to the heading: a direction of 90 gives 180, so an upward cone or edge
    // spreads its starting points along x.
    const Vec2 across = Heading(shape.direction + 90.0f);
    for (int i = 0; i < count; ++i) {
        Vec2 offset{};
        float heading = shape.direction;
        switch (shape.type) {
        case EParticleShape::Point: heading = Random::Range(0.0f, 360.0f); break;
        case EParticleShape::Circle: {
            heading = Random::Range(0.0f, 360.0f);
            // Area grows with the square of the radius, so the square root spreads particles
            // evenly over the disc. A random value of 0.25 gives half the radius, and the inner
            // half holds a quarter of the area.
            const float r = shape.fromEdge ? shape.radius : shape.radius * std::sqrt(Random::Value());
            offset = Heading(heading) * r;
            break;
        }
        case EParticleShape::Cone:
            offset = across * Random::Range(-shape.radius, shape.radius);
            heading = shape.direction + Random::Range(-shape.angle, shape.angle);
            break;
        case EParticleShape::Edge: offset = across * Random::Range(-shape.radius, shape.radius); break;
        }
        Particle p;
        // The floor keeps the division of age by lifetime in Submit away from zero.
        p.lifetime = std::max(1e-4f, Pick(def_.startLifetime));
        p.velocity = Heading(heading) * Pick(def_.startSpeed);
        p.position = offset;
        p.size = Pick(def_.startSize);
        p.rotation = Pick(def_.startRotation);
        p.spin = Pick(def_.angularVelocity);
        p.color = Pick(def_.startColor);
        if (world) {
            // World particles take the system's placement once, at birth.
            p.position = at.Point(offset);
            p.velocity = at.Vector(p.velocity);
            p.size *= at.scale;
            p.rotation += at.rotation;
        }
        particles_.push_back(p);
    }
}

void ParticleSystem::EmitForCycle(double to) {
    const double duration = std::max(MIN_DURATION, static_cast<double>(def_.duration));
    const bool cycleEnds = to >= duration;
    int due = 0;
    while (burstsDone_ < def_.bursts.size()) {
        const ParticleBurst& b = def_.bursts[burstsDone_];
        // A burst exactly at `to` waits for the next step, except at the cycle's end, where no
        // later step of this cycle would pick it up. Bursts set later than the duration do not
        // fire.
        const bool reached = cycleEnds ? b.time <= duration : b.time < to;
        if (!reached) break;
        due += b.count;
        ++burstsDone_;
    }
    // The target is a total for the cycle, so fractions carry over between steps. At 10 per
    // second, reaching 0.16 s gives 1 and reaching 0.32 s gives 3, so the second step adds 2.
    const int target = static_cast<int>(std::floor(def_.rateOverTime * std::min(to, duration) + COUNT_SLACK));
    if (target > emittedThisCycle_) {
        due += target - emittedThisCycle_;
        emittedThisCycle_ = target;
    }
    // The counters have already moved on, so particles dropped at the limit are not made up later.
    Spawn(due);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    const Vec2 dv = def_.gravity * dt;
    // The index stays put after a removal, because the particle moved into the slot has not been
    // stepped yet.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = particles_.back(); // order carries no meaning, so swap-remove
            particles_.pop_back();
            continue;
        }
        p.velocity += dv;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        ++i;
    }

    // Emission follows the movement loop, so new particles begin at age 0 and first move on the
    // next step.
    if (emitting_) {
        const double duration = std::max(MIN_DURATION, static_cast<double>(def_.duration));
        // One step may span several cycles. With a duration of 1, a cycle time of 0.9 and a dt of
        // 0.3, the cycle is finished at 1 and the next one starts with 0.2 already elapsed.
        double to = cycleTime_ + dt;
        while (true) {
            if (to < duration) {
                EmitForCycle(to);
                cycleTime_ = to;
                break;
            }
            EmitForCycle(duration);
            if (!def_.looping) {
                emitting_ = false;
                cycleTime_ = duration;
                break;
            }
            to -= duration;
            emittedThisCycle_ = 0;
            burstsDone_ = 0;
        }
    }
    // After a run that does not loop, playing_ stays true until the last particle dies.
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Advance(float gameDt, float realDt) { Simulate(def_.unscaledTime ? realDt : gameDt); }

void ParticleSystem::Submit(DrawList& list) {
    if (particles_.empty()) return;
    DrawItem item = BaseItem();
    const float inherited = item.color.a;
    if (inherited <= 0.0f) return;
    const bool world = def_.space == ESimulationSpace::World;
    const ParticleFrame at = Frame();
    const ItemSpaceMap out = ItemSpace();
    if (def_.texture) {
        item.kind = EDrawKind::Texture;
        item.texture = def_.texture.get();
    } else {
        item.kind = def_.sprite ? EDrawKind::Sprite : EDrawKind::Rect;
        item.sprite = def_.sprite;
    }
    const bool tintOverLife = !def_.colorOverLifetime.Empty();
    const bool sizeOverLife = !def_.sizeOverLifetime.Empty();
    for (const Particle& p : particles_) {
        const float life = p.age / p.lifetime;
        Color c = tintOverLife ? p.color * def_.colorOverLifetime.Evaluate(life) : p.color;
        // The factors multiply: a colour alpha of 0.8 with an animated alpha of 0.5 and an
        // inherited 0.5 draws at 0.2.
        c.a *= alpha_ * inherited;
        float size = sizeOverLife ? p.size * def_.sizeOverLifetime.Evaluate(life, 1.0f) : p.size;
        item.center = out.Map(world ? p.position : at.Point(p.position));
        item.rotation = world ? p.rotation : p.rotation + at.rotation;
        // World particles took this scale in Spawn; applying it here too would count it twice.
        if (!world) size *= at.scale;
        item.size = {size, size};
        item.color = c;
        list.Add(item);
    }
}

void ParticleSystem::OnEnable() {
    Renderable::OnEnable();
    JoinAnimation();
    // Play returns early while emitting, so a run started before this point must be stopped first
    // for the cycle to begin again.
    if (def_.playOnAwake) {
        Stop(true);
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Stop(true);
    LeaveAnimation();
    Renderable::OnDisable();
}

} // namespace engine
