#pragma once
/// How components hear about contacts.
///
/// A component that wants contact notifications also derives ContactListener2D:
///
///     class Stone : public engine::Cloneable<Stone, engine::Behaviour>,
///                   public engine::ContactListener2D {
///         void OnTriggerEnter2D(engine::Collider2D& other) override;
///         void OnCollisionEnter2D(const engine::Collision2D& collision) override;
///     };
///
/// Rules:
///  - A notification goes to the components of the collider's own object (not to the
///    object that carries the body, when the collider sits on a child), enabled or not,
///    like named operations.
///  - Both sides hear of a contact: a trigger touching a solid collider tells the trigger's
///    object and the solid's object, each with the other collider.
///  - Two colliders whose filters do not meet (CollisionFilter2D) neither push each other
///    nor report anything, whatever their kinds.
///  - Only the beginning is reported, once; nothing repeats while the two keep touching.
///    They must separate (or one be switched off and on) for another one.
///  - Notifications are collected during a step and delivered after it, once every body
///    has written its new placement back, from a copied list. A handler may therefore
///    destroy objects, deactivate them, switch colliders off or change bodies. A pending
///    notification is dropped as soon as either of its colliders has been switched off
///    (or rebuilt) or either object is being destroyed.
///  - A solid contact counts as a collision and arrives with its contact points; a contact
///    where either side is a trigger arrives as a trigger contact, without points.
///  - Pairs of bodies that are both non-dynamic (kinematic or static, at least one of
///    them kinematic) with at least one trigger are reported too, as long as one of the
///    two objects has a listener. Two such solid colliders never report anything.

namespace engine {

class Collider2D;
class Collision2D;

/// Mix-in for components that receive contact notifications; see the rules above.
class ContactListener2D {
public:
    virtual ~ContactListener2D() = default;
    /// A trigger contact began between a collider of this object and `other`.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    /// A solid contact began between a collider of this object and another one.
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
};

} // namespace engine
