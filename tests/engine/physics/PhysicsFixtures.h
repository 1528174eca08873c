/*
 * Builds small physics scenes and records what their colliders report, so that tests can compare
 * plain strings. Scene builders place objects and give them bodies and colliders; a Recorder on an
 * object turns its contact notifications into lines of an EventLog that the test owns. Several
 * recorders may share one log, which then also shows the order of delivery. The log must outlive
 * the scene, since recorders keep a bare pointer to it.
 */
#pragma once
// Small scene builders shared by the physics tests.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace test {

using EventLog = std::vector<std::string>;

/// Writes "<own object>:<trigger|collision>:<other object>" for every notification and
/// runs an optional reaction afterwards.
class Recorder : public engine::Cloneable<Recorder, engine::Component>, public engine::ContactListener2D {
public:
    using Reaction = std::function<void(Recorder&, engine::Collider2D& other)>;
    explicit Recorder(EventLog* log, Reaction react = {}) : log_(log), react_(std::move(react)) {}
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        log_->push_back(GetGameObject().Name() + ":trigger:" + other.GetGameObject().Name());
        // The reaction runs after the line is written, so the event stays logged even if the
        // reaction destroys or disables something.
        if (react_) react_(*this, other);
    }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        log_->push_back(GetGameObject().Name() + ":collision:" + c.GetGameObject().Name());
        // Stored before the reaction runs, so the reaction can read it. A collision without
        // contact points leaves a default point rather than one from an earlier contact.
        last = c.ContactCount() > 0 ? c.GetContact(0) : engine::ContactPoint2D{};
        lastRelative = c.RelativeVelocity();
        if (react_) react_(*this, c.Collider());
    }
    engine::ContactPoint2D last{};
    engine::Vec2 lastRelative{};

private:
    EventLog* log_;
    Reaction react_;
};

/// Moves its object by a fixed step every frame, the way game code moves bullets.
class Mover : public engine::Cloneable<Mover, engine::Behaviour> {
public:
    explicit Mover(engine::Vec2 perFrame) : step_(perFrame) {}
    // The step is per frame and not scaled by time, so the distance is simply frames times step.
    void Update() override { GetTransform().Translate(engine::Vec3(step_)); }

private:
    engine::Vec2 step_;
};

inline engine::GameObject& Place(engine::Scene& s, const std::string& name, engine::Vec2 at,
                                 engine::Transform* parent = nullptr) {
    engine::GameObject& o = s.CreateObject(name, parent);
    // The position is in world space, set after parenting, so a parent's own offset or rotation
    // does not shift it.
    o.GetTransform().SetPosition(engine::Vec3(at));
    return o;
}

inline engine::Rigidbody2DDef Dynamic(engine::Vec2 velocity = {}) { return {.velocity = velocity}; }
inline engine::Rigidbody2DDef Kinematic(engine::Vec2 velocity = {}) {
    return {.bodyType = engine::ERigidbodyType2D::Kinematic, .velocity = velocity};
}

/// A static floor 20 wide, 1 high, with its top at y = topY.
inline engine::GameObject& Floor(engine::Scene& s, float topY, EventLog* log = nullptr) {
    // The position is the box's centre, half its height below the top: topY = -5 gives -5.5.
    engine::GameObject& floor = Place(s, "Floor", {0.0f, topY - 0.5f});
    floor.SetTag("BottomTag");
    floor.AddComponent<engine::BoxCollider2D>(engine::BoxCollider2DDef{.size = {20.0f, 1.0f}});
    if (log) floor.AddComponent<Recorder>(log);
    return floor;
}

} // namespace test
