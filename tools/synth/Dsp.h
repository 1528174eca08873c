#pragma once
// The few building blocks the game's sounds are made of: buffers, oscillators, envelopes,
// one-pole filters and a deterministic noise source. Mono, float, 44.1 kHz.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace synth {

constexpr int RATE = 44100;
constexpr float PI = 3.14159265358979f;

/// Mono samples in -1..1.
struct Buffer {
    std::vector<float> s;
    explicit Buffer(float seconds = 0.0f) : s(static_cast<size_t>(seconds * RATE + 0.5f), 0.0f) {}
    size_t Size() const { return s.size(); }
    float Seconds() const { return static_cast<float>(s.size()) / RATE; }
    /// Adds `b` at `at` seconds; past the end it is cut, or wrapped round when `wrap`
    /// (a seamless loop carries its tails over into its start).
    void Mix(const Buffer& b, float at, float gain = 1.0f, bool wrap = false) {
        const size_t start = static_cast<size_t>(std::max(0.0f, at) * RATE + 0.5f);
        for (size_t i = 0; i < b.s.size(); ++i) {
            size_t j = start + i;
            if (j >= s.size()) {
                if (!wrap || s.empty()) break;
                j %= s.size();
            }
            s[j] += b.s[i] * gain;
        }
    }
};

/// xorshift32: the same noise on every machine and every build.
struct Noise {
    std::uint32_t state = 0x9E3779B9u;
    explicit Noise(std::uint32_t seed = 1) : state(seed * 2654435761u + 1u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

/// One-pole low-pass; `cutoff` in Hz may change per sample.
struct LowPass {
    float y = 0.0f;
    float Step(float x, float cutoff) {
        const float a = 1.0f - std::exp(-2.0f * PI * std::min(cutoff, RATE * 0.45f) / RATE);
        y += a * (x - y);
        return y;
    }
};

/// One-pole high-pass (the input less its low-passed self).
struct HighPass {
    LowPass lp;
    float Step(float x, float cutoff) { return x - lp.Step(x, cutoff); }
};

/// Two-pole resonant band-pass (state-variable), for vowel formants.
struct BandPass {
    float low = 0.0f, band = 0.0f;
    float Step(float x, float centre, float q) {
        const float f = 2.0f * std::sin(PI * std::min(centre, RATE * 0.2f) / RATE);
        const float high = x - low - band / q;
        band += f * high;
        low += f * band;
        return band;
    }
};

enum class EWave { Sine, Triangle, Square, Pulse25, Saw };

/// One cycle of `wave` at phase 0..1.
inline float Wave(EWave w, float phase) {
    phase -= std::floor(phase);
    switch (w) {
    case EWave::Sine: return std::sin(2.0f * PI * phase);
    case EWave::Triangle: return 4.0f * std::abs(phase - 0.5f) - 1.0f;
    case EWave::Square: return phase < 0.5f ? 1.0f : -1.0f;
    case EWave::Pulse25: return phase < 0.25f ? 1.0f : -1.0f;
    case EWave::Saw: return 2.0f * phase - 1.0f;
    }
    return 0.0f;
}

/// Attack then exponential decay (time constant `decay`), gain 1 at the peak.
inline float Pluck(float t, float attack, float decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

/// Frequency of a MIDI note (69 = A4 = 440 Hz).
inline float Midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

/// A tone sweeping exponentially from f0 to f1 over its length, shaped by Pluck.
inline Buffer Sweep(float seconds, float f0, float f1, EWave wave, float attack, float decay) {
    Buffer b(seconds);
    float phase = 0.0f;
    for (size_t i = 0; i < b.Size(); ++i) {
        const float t = static_cast<float>(i) / RATE;
        const float f = f0 * std::pow(f1 / f0, t / seconds);
        phase += f / RATE;
        b.s[i] = Wave(wave, phase) * Pluck(t, attack, decay);
    }
    return b;
}

/// A struck bar: a fundamental and two inharmonic partials that die away fast.
inline Buffer Marimba(float freq, float seconds, float decay = 0.35f) {
    Buffer b(seconds);
    for (size_t i = 0; i < b.Size(); ++i) {
        const float t = static_cast<float>(i) / RATE;
        const float body = std::sin(2 * PI * freq * t) * Pluck(t, 0.002f, decay);
        const float p2 = 0.25f * std::sin(2 * PI * freq * 3.93f * t) * Pluck(t, 0.001f, decay * 0.18f);
        const float p3 = 0.08f * std::sin(2 * PI * freq * 9.2f * t) * Pluck(t, 0.001f, decay * 0.06f);
        b.s[i] = body + p2 + p3;
    }
    return b;
}

/// Low-passes a whole buffer at a fixed cutoff.
inline void Soften(Buffer& b, float cutoff) {
    LowPass lp;
    for (float& x : b.s) x = lp.Step(x, cutoff);
}

/// Scales to `peak` (so nothing clips) and fades the first and last `fade` seconds, so a
/// sound never starts or stops with a click.
inline void Finish(Buffer& b, float peak = 0.89f, float fade = 0.004f) {
    float most = 0.0f;
    for (float x : b.s) most = std::max(most, std::abs(x));
    if (most > 0.0f)
        for (float& x : b.s) x *= peak / most;
    const size_t n = std::min(b.Size() / 2, static_cast<size_t>(fade * RATE));
    for (size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        b.s[i] *= g;
        b.s[b.Size() - 1 - i] *= g;
    }
}

} // namespace synth
