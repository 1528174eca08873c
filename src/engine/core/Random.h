#pragma once
/// The one seedable uniform generator of the whole game.

#include <cstdint>
#include <random>

namespace engine {

/// A uniform generator: integer draws a ≤ x < b, decimal draws a ≤ x ≤ b.
class RandomGenerator {
public:
    /// A generator started from `seed`.
    explicit RandomGenerator(std::uint32_t seed = 1) { Seed(seed); }
    /// Restarts the sequence from `seed`.
    void Seed(std::uint32_t seed) { engine_.seed(seed); seed_ = seed; }
    /// The seed of the current sequence.
    std::uint32_t GetSeed() const { return seed_; }
    /// Integer in a ≤ x < b; returns a when b ≤ a.
    int Range(int a, int b);
    /// Decimal in a ≤ x ≤ b (either order).
    float Range(float a, float b);
    /// Decimal in 0 ≤ x ≤ 1.
    float Value();

private:
    std::mt19937 engine_;
    std::uint32_t seed_ = 1;
};

/// Static facade over the running engine's generator.
class Random {
public:
    /// Integer in a ≤ x < b.
    static int Range(int a, int b);
    /// Decimal in a ≤ x ≤ b.
    static float Range(float a, float b);
    /// Decimal in 0 ≤ x ≤ 1.
    static float Value();
    /// Restarts the game's sequence.
    static void InitState(std::uint32_t seed);
    /// The running engine's generator.
    static RandomGenerator& Generator();
};

} // namespace engine
