#pragma once
/// The playhead of one clip: advances time, fires the events it passes, poses the object.

#include <cstdint>
#include <memory>

#include "engine/anim/AnimationClip.h"

namespace engine {

class GameObject;

/// Plays one clip at a time on an object; shared by Animator and PartAnimator.
class ClipPlayer {
public:
    /// Starts `clip` from its beginning (looping as `loop` says) and poses `root` at time 0.
    void Play(std::shared_ptr<const AnimationClip> clip, bool loop, GameObject& root);
    /// Moves the playhead by `dt` clip seconds: events it passes go to `root` in order
    /// (an event at time t fires once per cycle, when the playhead reaches t), then poses.
    void Advance(GameObject& root, float dt);
    /// Stops playing (the pose stays).
    void Clear() { clip_.reset(); ++generation_; }

    /// The clip playing, or nullptr.
    const AnimationClip* Clip() const { return clip_.get(); }
    /// Whether the clip wraps.
    bool Looping() const { return loop_; }
    /// Seconds since the clip started (not wrapped).
    float Time() const { return time_; }
    /// Time over length; counts cycles (2.5 is half way through the third).
    float NormalizedTime() const;
    /// A clip that does not loop and has reached its end.
    bool IsComplete() const;

private:
    void FireEvents(GameObject& root, double from, double to);

    std::shared_ptr<const AnimationClip> clip_;
    bool loop_ = false;
    double time_ = 0.0;
    std::uint64_t generation_ = 0; // bumped by Play/Clear, so an event that switches clips ends the old pass
};

} // namespace engine
