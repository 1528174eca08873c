/*
 * Forwards static calls to whichever world PhysicsWorld::Current() returns at that moment, keeping
 * no state here. Without a world, getters and queries give zero, false, null or an empty list.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vec2 Physics2D::Gravity() {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->Gravity() : Vec2{};
}

// With no world the value is dropped, not stored for a later one.
void Physics2D::SetGravity(Vec2 gravity) {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->SetGravity(gravity);
}

bool Physics2D::AutoSimulation() {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w && w->AutoSimulation();
}

void Physics2D::SetAutoSimulation(bool on) {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->SetAutoSimulation(on);
}

// False can also mean that there was no world to step.
bool Physics2D::Simulate(float seconds) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w && w->Simulate(seconds);
}

Collider2D* Physics2D::OverlapPoint(Vec2 world) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->OverlapPoint(world) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 world) {
    std::vector<Collider2D*> out;
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->OverlapPointAll(world, out);
    return out;
}

// Gathers all hits and returns the first in the world's order; distance from the centre is not
// compared here.
Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius) {
    auto all = OverlapCircleAll(center, radius);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius) {
    std::vector<Collider2D*> out;
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->OverlapCircleAll(center, radius, out);
    return out;
}

} // namespace engine
