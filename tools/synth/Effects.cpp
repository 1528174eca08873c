#include "Effects.h"

#include <functional>
#include <map>

namespace synth {
namespace {

// Filtered noise with an envelope: the raw stuff of impacts and bursts.
Buffer NoiseBurst(float seconds, float cutoffStart, float cutoffEnd, float attack, float decay, std::uint32_t seed) {
    Buffer b(seconds);
    Noise n(seed);
    LowPass lp;
    for (size_t i = 0; i < b.Size(); ++i) {
        const float t = static_cast<float>(i) / RATE;
        const float cutoff = cutoffStart * std::pow(cutoffEnd / cutoffStart, t / seconds);
        b.s[i] = lp.Step(n.Next(), cutoff) * Pluck(t, attack, decay);
    }
    return b;
}

// A voice-like buzz through two vowel formants; `pitch` and the formants move over time.
Buffer Vowel(float seconds, const std::function<float(float)>& pitch, float f1, float f2, float f1End, float f2End,
             float attack, float decay, std::uint32_t seed) {
    Buffer b(seconds);
    BandPass a, c;
    Noise breath(seed);
    float phase = 0.0f;
    for (size_t i = 0; i < b.Size(); ++i) {
        const float t = static_cast<float>(i) / RATE;
        const float k = t / seconds;
        phase += pitch(t) / RATE;
        const float src = Wave(EWave::Saw, phase) + 0.15f * breath.Next();
        const float y = a.Step(src, f1 + (f1End - f1) * k, 5.0f) + 0.6f * c.Step(src, f2 + (f2End - f2) * k, 7.0f);
        b.s[i] = y * Pluck(t, attack, decay);
    }
    return b;
}

Buffer Shoot() {
    // A soft "pew": it plays on every volley, so it must stay small and round.
    Buffer b(0.11f);
    b.Mix(Sweep(0.11f, 1100.0f, 320.0f, EWave::Triangle, 0.002f, 0.035f), 0.0f, 1.0f);
    b.Mix(Sweep(0.11f, 2200.0f, 640.0f, EWave::Square, 0.002f, 0.012f), 0.0f, 0.12f);
    b.Mix(NoiseBurst(0.03f, 6000.0f, 2000.0f, 0.001f, 0.006f, 11), 0.0f, 0.25f);
    Soften(b, 5000.0f);
    Finish(b);
    return b;
}

Buffer GunFireWork() {
    // A rising whistle, a pop, and a spray of crackles.
    Buffer b(0.8f);
    b.Mix(Sweep(0.22f, 700.0f, 1900.0f, EWave::Sine, 0.03f, 0.5f), 0.0f, 0.25f);
    b.Mix(NoiseBurst(0.35f, 3500.0f, 500.0f, 0.002f, 0.07f, 21), 0.2f, 1.0f);
    b.Mix(Sweep(0.2f, 160.0f, 60.0f, EWave::Sine, 0.002f, 0.06f), 0.2f, 0.6f);
    Noise when(22);
    for (int i = 0; i < 14; ++i) {
        const float at = 0.28f + 0.035f * static_cast<float>(i) + 0.015f * when.Next();
        b.Mix(NoiseBurst(0.025f, 8000.0f, 4000.0f, 0.0005f, 0.004f, 30 + static_cast<std::uint32_t>(i)), at,
              0.35f * (1.0f - static_cast<float>(i) / 16.0f));
    }
    Soften(b, 7000.0f);
    Finish(b);
    return b;
}

Buffer Hit() {
    // A dry wooden tock.
    Buffer b(0.09f);
    b.Mix(Sweep(0.09f, 620.0f, 300.0f, EWave::Sine, 0.001f, 0.022f), 0.0f, 1.0f);
    b.Mix(NoiseBurst(0.02f, 5000.0f, 2500.0f, 0.0005f, 0.004f, 31), 0.0f, 0.3f);
    Soften(b, 6000.0f);
    Finish(b);
    return b;
}

Buffer BeHit() {
    // The boss takes it: a deeper, rounder thump with a little bounce.
    Buffer b(0.22f);
    Buffer thump = Sweep(0.22f, 240.0f, 80.0f, EWave::Sine, 0.002f, 0.06f);
    for (float& x : thump.s) x = std::tanh(2.0f * x);
    b.Mix(thump, 0.0f, 1.0f);
    b.Mix(Sweep(0.15f, 420.0f, 520.0f, EWave::Square, 0.004f, 0.03f), 0.01f, 0.12f);
    b.Mix(NoiseBurst(0.04f, 2500.0f, 800.0f, 0.001f, 0.01f, 41), 0.0f, 0.3f);
    Soften(b, 3500.0f);
    Finish(b);
    return b;
}

Buffer StoneExplode() {
    // Rock breaking: a falling noise burst over a low body, then bits of debris.
    Buffer b(0.65f);
    b.Mix(NoiseBurst(0.6f, 4500.0f, 250.0f, 0.002f, 0.14f, 51), 0.0f, 1.0f);
    b.Mix(Sweep(0.4f, 130.0f, 38.0f, EWave::Sine, 0.002f, 0.11f), 0.0f, 0.8f);
    Noise when(52);
    for (int i = 0; i < 6; ++i)
        b.Mix(Sweep(0.05f, 900.0f + 300.0f * when.Next(), 400.0f, EWave::Triangle, 0.001f, 0.012f),
              0.08f + 0.06f * static_cast<float>(i), 0.18f);
    Soften(b, 5000.0f);
    Finish(b);
    return b;
}

Buffer Win() {
    // A marimba arpeggio up to a held C major chord with a sparkle on top.
    Buffer b(1.6f);
    const float notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) b.Mix(Marimba(Midi(notes[i]), 0.6f, 0.2f), 0.1f * static_cast<float>(i), 0.7f);
    for (float n : {72.0f, 76.0f, 79.0f, 84.0f}) b.Mix(Marimba(Midi(n), 1.2f, 0.45f), 0.45f, 0.45f);
    for (int i = 0; i < 5; ++i) b.Mix(Marimba(Midi(96.0f + 2.0f * static_cast<float>(i % 3)), 0.2f, 0.05f), 0.5f + 0.07f * static_cast<float>(i), 0.12f);
    Soften(b, 8000.0f);
    Finish(b);
    return b;
}

Buffer Upgrade() {
    // Five quick rising steps: something got better.
    Buffer b(0.6f);
    const float notes[] = {67, 72, 76, 79, 84};
    for (int i = 0; i < 5; ++i) {
        Buffer n = Sweep(0.16f, Midi(notes[i]), Midi(notes[i]) * 1.01f, EWave::Pulse25, 0.003f, 0.05f);
        Soften(n, 3000.0f);
        b.Mix(n, 0.055f * static_cast<float>(i), 0.5f);
        b.Mix(Marimba(Midi(notes[i] + 12.0f), 0.2f, 0.06f), 0.055f * static_cast<float>(i), 0.3f);
    }
    Finish(b);
    return b;
}

Buffer Buy() {
    // The till: a short B then a long ringing E, bell-like.
    Buffer b(0.6f);
    auto bell = [](float f, float seconds, float decay) {
        Buffer x(seconds);
        for (size_t i = 0; i < x.Size(); ++i) {
            const float t = static_cast<float>(i) / RATE;
            x.s[i] = (std::sin(2 * PI * f * t) + 0.3f * std::sin(2 * PI * f * 2.76f * t) * std::exp(-t / (decay * 0.3f))) *
                     Pluck(t, 0.002f, decay);
        }
        return x;
    };
    b.Mix(bell(Midi(83), 0.12f, 0.04f), 0.0f, 0.7f);
    b.Mix(bell(Midi(88), 0.52f, 0.16f), 0.07f, 0.9f);
    Soften(b, 9000.0f);
    Finish(b);
    return b;
}

Buffer Unlock() {
    // A latch click, then a two-note chime with a slow shimmer.
    Buffer b(0.9f);
    b.Mix(NoiseBurst(0.02f, 6000.0f, 3000.0f, 0.0005f, 0.003f, 61), 0.0f, 0.5f);
    b.Mix(Sweep(0.03f, 1800.0f, 1200.0f, EWave::Triangle, 0.0005f, 0.006f), 0.0f, 0.4f);
    for (float detune : {0.0f, 0.07f}) {
        b.Mix(Marimba(Midi(76.0f + detune), 0.5f, 0.18f), 0.05f, 0.5f);
        b.Mix(Marimba(Midi(83.0f + detune), 0.8f, 0.3f), 0.17f, 0.5f);
    }
    Soften(b, 8000.0f);
    Finish(b);
    return b;
}

Buffer RewardCoin() {
    // A cascade of coins, each a little higher.
    Buffer b(1.0f);
    Noise jitter(71);
    for (int i = 0; i < 7; ++i) {
        const float f = Midi(86.0f + static_cast<float>(i % 4) * 2.0f);
        const float at = 0.11f * static_cast<float>(i) + 0.01f * jitter.Next() + 0.01f;
        b.Mix(Sweep(0.06f, f * 0.75f, f * 0.75f, EWave::Square, 0.001f, 0.02f), at, 0.12f);
        b.Mix(Marimba(f, 0.3f, 0.08f), at + 0.035f, 0.6f);
    }
    Soften(b, 7000.0f);
    Finish(b);
    return b;
}

Buffer Laugh() {
    // "Ha-ha-ha-ha", falling: a cheeky cartoon laugh at the player's expense.
    Buffer b(1.15f);
    const float pitches[] = {290, 265, 245, 225};
    for (int i = 0; i < 4; ++i) {
        const float p = pitches[i];
        b.Mix(Vowel(0.24f, [p](float t) { return p * (1.0f + 0.03f * std::sin(2 * PI * 7.0f * t)) * (1.0f - 0.25f * t); },
                    850.0f, 1250.0f, 700.0f, 1150.0f, 0.012f, 0.07f, 80 + static_cast<std::uint32_t>(i)),
              0.2f * static_cast<float>(i), 1.0f - 0.1f * static_cast<float>(i));
    }
    Soften(b, 4500.0f);
    Finish(b);
    return b;
}

Buffer Warning() {
    // A two-tone alarm, four beeps: urgent, but rounded off so it does not sting.
    Buffer b(1.7f);
    for (int i = 0; i < 4; ++i) {
        const float f = i % 2 == 0 ? 880.0f : 660.0f;
        Buffer beep(0.36f);
        float phase = 0.0f;
        for (size_t k = 0; k < beep.Size(); ++k) {
            const float t = static_cast<float>(k) / RATE;
            phase += f / RATE;
            const float env = std::min(1.0f, t / 0.01f) * std::min(1.0f, (0.36f - t) / 0.05f);
            beep.s[k] = (Wave(EWave::Square, phase) * 0.5f + Wave(EWave::Sine, phase)) * env;
        }
        Soften(beep, 2500.0f);
        b.Mix(beep, 0.4f * static_cast<float>(i), 1.0f);
    }
    Finish(b, 0.6f); // a sustained tone is loud at a lower peak than a hit
    return b;
}

Buffer Cry() {
    // A long falling "waaah" that closes towards "ooh", with a sob in it.
    Buffer b(1.3f);
    Buffer v = Vowel(1.3f, [](float t) { return 480.0f * std::pow(0.6f, t) * (1.0f + 0.04f * std::sin(2 * PI * 5.5f * t)); },
                     900.0f, 1300.0f, 400.0f, 800.0f, 0.05f, 0.6f, 90);
    for (size_t i = 0; i < v.Size(); ++i) {
        const float t = static_cast<float>(i) / RATE;
        v.s[i] *= 0.75f + 0.25f * std::cos(2 * PI * 3.0f * t);
    }
    b.Mix(v, 0.0f, 1.0f);
    Soften(b, 4000.0f);
    Finish(b);
    return b;
}

} // namespace

Buffer MakeEffect(const std::string& name) {
    static const std::map<std::string, Buffer (*)()> recipes = {
        {"shoot", Shoot},         {"gunfirework", GunFireWork}, {"hit", Hit},       {"behit", BeHit},
        {"stone_explode", StoneExplode}, {"win", Win},          {"upgrade", Upgrade}, {"buy", Buy},
        {"unlock", Unlock},       {"reward_coin", RewardCoin},  {"laugh", Laugh},   {"warning", Warning},
        {"cry", Cry},
    };
    auto it = recipes.find(name);
    return it == recipes.end() ? Buffer{} : it->second();
}

} // namespace synth
