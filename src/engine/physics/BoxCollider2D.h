#pragma once
/// A rectangular collider.

#include "engine/physics/Collider2D.h"

namespace engine {

/// How to set a box up.
struct BoxCollider2DDef {
    Vec2 size{1.0f, 1.0f};    ///< full width and height in local units (scaled by the world scale)
    Collider2DDef collider{}; ///< trigger, offset and material
};

/// A box centred on the collider's offset, turned with its object.
class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
public:
    /// A box with these settings.
    explicit BoxCollider2D(const BoxCollider2DDef& def = {});
    /// Full width and height in local units.
    Vec2 Size() const { return size_; }
    /// Changes the size (components at or below zero are ignored with a warning).
    void SetSize(Vec2 size);

protected:
    /// The box.
    ShapeDesc Shape() const override;

private:
    Vec2 size_;
};

} // namespace engine
