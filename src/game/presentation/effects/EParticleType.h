#pragma once
// The kinds of particle effect; the kind decides where an effect goes when it has played.

#include <cstdint>

namespace game {

enum class EParticleType : std::int32_t {
    Hit_Particle = 0,
    Explode_Particle = 1,
    Money_Particle = 2,
    GunFire_Particle = 3,
    UseMoney_Particle = 4,
    FireWork_Particle = 5,
    Dust_particle = 6,
    MoneyBoom_Particle = 7,
    Upgrade_Particle = 8,
    GoodThing_Particle = 9,
    ColorTail_Particle = 10,
    Match_Particle = 11,
    Combo_2_Particle = 12,
    Combo_3_Particle = 13,
};

} // namespace game
