#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace engine {

int RandomGenerator::Range(int a, int b) {
    if (b <= a) return a;
    // Draw in 64 bits so the full int range stays uniform.
    std::uniform_int_distribution<std::int64_t> d(a, static_cast<std::int64_t>(b) - 1);
    return static_cast<int>(d(engine_));
}

float RandomGenerator::Range(float a, float b) {
    if (b < a) std::swap(a, b);
    // Both ends are reachable: the raw draw is divided by its own maximum.
    const double u = static_cast<double>(engine_() - std::mt19937::min()) /
                     static_cast<double>(std::mt19937::max() - std::mt19937::min());
    float v = static_cast<float>(a + (static_cast<double>(b) - a) * u);
    return v > b ? b : (v < a ? a : v);
}

float RandomGenerator::Value() { return Range(0.0f, 1.0f); }

int Random::Range(int a, int b) { return Generator().Range(a, b); }
float Random::Range(float a, float b) { return Generator().Range(a, b); }
float Random::Value() { return Generator().Value(); }
void Random::InitState(std::uint32_t seed) { Generator().Seed(seed); }
RandomGenerator& Random::Generator() { return Engine::Current().RandomGen(); }

} // namespace engine
