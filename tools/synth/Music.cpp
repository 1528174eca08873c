#include "Effects.h"

namespace synth {
namespace {

constexpr float BPM = 120.0f;
constexpr float BEAT = 60.0f / BPM;
constexpr int BARS = 8;

struct Note {
    float beat;   // start, in beats from the loop's start
    float length; // in beats
    float midi;
};

// C – Am – F – G twice; the melody keeps to the pentatonic scale over it.
const Note MELODY[] = {
    {0, 1, 76},    {1, 0.5f, 79},  {1.5f, 0.5f, 81}, {2, 1, 79},     {3, 1, 76},
    {4, 1, 72},    {5, 0.5f, 76},  {5.5f, 0.5f, 74}, {6, 1, 72},     {7, 1, 69},
    {8, 0.5f, 69}, {8.5f, 0.5f, 72}, {9, 1, 74},     {10, 1, 76},    {11, 1, 79},
    {12, 1.5f, 74}, {13.5f, 0.5f, 76}, {14, 1, 74},  {15, 1, 71},
    {16, 1, 76},   {17, 0.5f, 79}, {17.5f, 0.5f, 81}, {18, 1, 84},   {19, 1, 81},
    {20, 1, 79},   {21, 0.5f, 76}, {21.5f, 0.5f, 79}, {22, 1.5f, 81},
    {24, 1, 77},   {25, 0.5f, 76}, {25.5f, 0.5f, 74}, {26, 1, 72},   {27, 1, 74},
    {28, 1, 76},   {29, 1, 74},    {30, 1, 71},      {31, 1, 67},
};

struct Chord {
    float root;      // bass note
    float tones[3];  // the chord in the arpeggio's octave
};
const Chord CHORDS[4] = {
    {48, {60, 64, 67}}, // C
    {45, {57, 60, 64}}, // Am
    {41, {57, 60, 65}}, // F
    {43, {55, 59, 62}}, // G
};

// A soft square lead: quarter-duty pulse, gentle vibrato once the note settles, low-passed.
Buffer Lead(float freq, float seconds) {
    Buffer b(seconds + 0.25f);
    float phase = 0.0f;
    LowPass lp;
    for (size_t i = 0; i < b.Size(); ++i) {
        const float t = static_cast<float>(i) / RATE;
        const float vib = t > 0.15f ? 1.0f + 0.004f * std::sin(2 * PI * 5.0f * t) : 1.0f;
        phase += freq * vib / RATE;
        const float gate = t < seconds ? 1.0f : std::exp(-(t - seconds) / 0.05f);
        const float env = std::min(1.0f, t / 0.01f) * (0.7f + 0.3f * std::exp(-t / 0.1f)) * gate;
        b.s[i] = lp.Step(Wave(EWave::Pulse25, phase), 2200.0f) * env;
    }
    return b;
}

Buffer Kick() { return Sweep(0.18f, 130.0f, 45.0f, EWave::Sine, 0.002f, 0.06f); }

Buffer Hat(std::uint32_t seed) {
    Buffer b(0.04f);
    Noise n(seed);
    HighPass hp;
    for (size_t i = 0; i < b.Size(); ++i) {
        const float t = static_cast<float>(i) / RATE;
        b.s[i] = hp.Step(n.Next(), 6000.0f) * Pluck(t, 0.001f, 0.008f);
    }
    return b;
}

} // namespace

Buffer MakeMusic() {
    Buffer loop(BARS * 4 * BEAT);
    // Every part mixes with wrap-around: a tail that runs past the end sounds at the start,
    // exactly as it will when the loop repeats, so the seam cannot be heard.
    for (const Note& n : MELODY) loop.Mix(Lead(Midi(n.midi), n.length * BEAT * 0.9f), n.beat * BEAT, 0.30f, true);
    const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int bar = 0; bar < BARS; ++bar) {
        const Chord& c = CHORDS[bar % 4];
        const float start = static_cast<float>(bar) * 4.0f * BEAT;
        loop.Mix(Marimba(Midi(c.root), 1.2f, 0.4f), start, 0.55f, true);
        loop.Mix(Marimba(Midi(c.root + 7.0f), 1.0f, 0.3f), start + 2.0f * BEAT, 0.4f, true);
        loop.Mix(Marimba(Midi(c.root + 12.0f), 0.5f, 0.15f), start + 3.5f * BEAT, 0.3f, true);
        for (int e = 0; e < 8; ++e) {
            const float tone = c.tones[pattern[e]] + (e == 4 ? 12.0f : 0.0f);
            loop.Mix(Marimba(Midi(tone), 0.5f, 0.16f), start + 0.5f * BEAT * static_cast<float>(e), 0.16f, true);
        }
        for (int beat = 0; beat < 4; ++beat) {
            if (beat % 2 == 0) loop.Mix(Kick(), start + static_cast<float>(beat) * BEAT, 0.35f, true);
            loop.Mix(Hat(static_cast<std::uint32_t>(bar * 4 + beat + 1)), start + (static_cast<float>(beat) + 0.5f) * BEAT, 0.05f, true);
        }
    }
    Finish(loop, 0.8f, 0.0f); // no fade: the ends meet each other
    return loop;
}

} // namespace synth
