#pragma once
// The game's collision layers and which of them meet. Every collider of the battle field
// takes its filter from here, so the whole table can be read (and changed) in one place.
//
//              Stone  Coin  Car  Floor  Wall  Input
//   Stone      solid  -     trig solid  solid  -
//   Coin       -      -     trig solid  solid  -
//   Car        trig   trig  -    -      -      -
//   Floor      solid  solid -    -      -      -
//   Wall       solid  solid -    -      -      -
//   Input      -      -     -    -      -      -
//
// Why each pair is what it is:
//  - Stones bounce off the floor, the side walls and one another under plain physics; the
//    floor contact sets the stone's rebound speed.
//  - Bullets have no collider at all: the stone registry tests each bullet in flight against
//    each stone with its own arithmetic every frame, sliding stones included, and that test
//    alone hands the damage over. They fly up through coins and leave at the top.
//  - A stone that reaches the car ends the life; the car's colliders are triggers, so the
//    car is never pushed.
//  - Coins jump out of a breaking stone and bounce on the floor and the walls until the car
//    drives through them (a trigger contact collects them). They pass through stones and
//    through each other: a handful of coins must not knock a stone off its bounce, and a
//    heap of coins must not pile up.
//  - The car moves by code and only listens; the floor and walls are fixed.
//  - The input area and other tap areas are hit by the pointer only and touch nothing.
//  - A stone's "Damage-Trigger" child is in the stone layer but listens only for the car, so
//    a sliding stone passes through walls, stones and coins unnoticed.

#include <cstdint>

#include "engine/physics/CollisionFilter2D.h"

namespace game::layers {

/// Layer bits.
enum ECollisionLayer : std::uint16_t {
    LAYER_STONE = 1u << 0,
    LAYER_COIN = 1u << 1,
    LAYER_CAR = 1u << 2,
    LAYER_FLOOR = 1u << 3,
    LAYER_WALL = 1u << 4,
    LAYER_INPUT = 1u << 5,
};

/// A stone's main collider.
inline constexpr engine::CollisionFilter2D STONE{
    .category = LAYER_STONE, .mask = LAYER_STONE | LAYER_CAR | LAYER_FLOOR | LAYER_WALL};
/// The trigger on a stone's "Damage-Trigger" child.
inline constexpr engine::CollisionFilter2D STONE_DAMAGE_TRIGGER{.category = LAYER_STONE, .mask = LAYER_CAR};
/// A coin.
inline constexpr engine::CollisionFilter2D COIN{.category = LAYER_COIN,
                                                .mask = LAYER_CAR | LAYER_FLOOR | LAYER_WALL};
/// The car's trigger colliders.
inline constexpr engine::CollisionFilter2D CAR{.category = LAYER_CAR, .mask = LAYER_STONE | LAYER_COIN};
/// The floor tagged "BottomTag".
inline constexpr engine::CollisionFilter2D FLOOR{.category = LAYER_FLOOR, .mask = LAYER_STONE | LAYER_COIN};
/// The side walls of the field.
inline constexpr engine::CollisionFilter2D WALL{.category = LAYER_WALL, .mask = LAYER_STONE | LAYER_COIN};
/// Areas only the pointer hits (the input area, tap areas).
inline constexpr engine::CollisionFilter2D INPUT{.category = LAYER_INPUT, .mask = 0};

} // namespace game::layers
