/*
 * Runs a playhead along one shared clip. Advance stores the new time, sends the events between the
 * old and new times, then samples the pose. An event may call Play or Clear on this same player,
 * so both bump a generation count, which is compared after each event before going on. Time stays
 * unwrapped, and loop cycles are derived from it by division.
 */
#include "engine/anim/ClipPlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
// A clip far shorter than a frame would otherwise fire its events without end.
constexpr long long MAX_CYCLES_PER_STEP = 64;
} // namespace

void ClipPlayer::Play(std::shared_ptr<const AnimationClip> clip, bool loop, GameObject& root) {
    clip_ = std::move(clip);
    loop_ = loop;
    time_ = 0.0;
    ++generation_;
    if (clip_) clip_->Sample(root, 0.0f);
}

float ClipPlayer::NormalizedTime() const {
    if (!clip_) return 0.0f;
    if (clip_->length <= 0.0f) return 1.0f;
    return static_cast<float>(time_ / clip_->length);
}

bool ClipPlayer::IsComplete() const { return clip_ && !loop_ && time_ >= clip_->length; }

void ClipPlayer::FireEvents(GameObject& root, double from, double to) {
    const auto clip = clip_; // keeps the clip alive if an event replaces it
    const std::uint64_t generation = generation_;
    const double length = clip->length;
    auto fire = [&](const AnimationEvent& e) {
        root.SendMessage(e.operation, e.arg);
        return generation == generation_; // false: the event started another clip
    };
    if (!loop_ || length <= 0.0) {
        // The from > 0.0 test lets a clip of length 0 fire its events on its first step, where
        // from and length are both 0.
        if (from > length || (from == length && from > 0.0)) return; // held at the end: said everything
        for (const AnimationEvent& e : clip->events) {
            // With length 1, a step from 0.9 to 1.0 still fires an event at 1.0, because to >=
            // length waives the strict upper bound.
            const bool reached = e.time >= from && (e.time < to || to >= length);
            if (reached && !fire(e)) return;
        }
        return;
    }
    // With length 0.5, a step from 0.9 to 1.6 visits cycles 1 to 3; an event at 0.2 is tried at
    // 0.7, 1.2 and 1.7, and fires at 1.2.
    long long cycle = static_cast<long long>(std::floor(from / length));
    const long long last = std::min(static_cast<long long>(std::floor(to / length)), cycle + MAX_CYCLES_PER_STEP);
    for (; cycle <= last; ++cycle)
        for (const AnimationEvent& e : clip->events) {
            const double at = static_cast<double>(cycle) * length + e.time;
            if (at >= from && at < to && !fire(e)) return;
        }
}

void ClipPlayer::Advance(GameObject& root, float dt) {
    if (!clip_) return;
    const double from = time_;
    const double to = time_ + std::max(0.0f, dt);
    // Stored before the events go out, so a Play called by one of them keeps its reset to 0.
    time_ = to;
    const std::uint64_t generation = generation_;
    if (dt > 0.0f) FireEvents(root, from, to);
    if (generation != generation_ || !clip_) return;
    const double length = clip_->length;
    double at = to;
    if (length <= 0.0) at = 0.0;
    else if (loop_) at = std::fmod(to, length);
    else if (at > length) at = length;
    clip_->Sample(root, static_cast<float>(at));
}

} // namespace engine
