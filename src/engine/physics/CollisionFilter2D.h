#pragma once
/// Which colliders may touch each other: layers as bits, chosen by the game.

#include <cstdint>

namespace engine {

/// A collider's layer and the layers it meets. Two colliders touch (solid or as a trigger)
/// only when each one's mask holds the other's category, so either side can refuse a pair.
/// The engine gives the bits no meaning; the game names its layers. The defaults put every
/// collider in one layer that meets everything.
struct CollisionFilter2D {
    std::uint16_t category = 0x0001; ///< the layer bit(s) this collider is in
    std::uint16_t mask = 0xFFFF;     ///< the layers it meets

    /// Whether this collider and `other` touch.
    constexpr bool Meets(const CollisionFilter2D& other) const {
        return (mask & other.category) != 0 && (other.mask & category) != 0;
    }
    /// Same layer and same mask.
    constexpr bool operator==(const CollisionFilter2D&) const = default;
};

} // namespace engine
