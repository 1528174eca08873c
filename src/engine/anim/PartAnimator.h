#pragma once
/// Named animations over an object's child parts (a car skeleton: body, shadow, wheel
/// bones at "root/W2/Left-Wheel"), played by name with a loop flag and a time scale.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"

namespace engine {

/// The animations one kind of skeleton has, by name; share it between copies.
class PartAnimationSet {
public:
    /// Adds (or replaces) the animation named `clip->name`.
    PartAnimationSet& Add(std::shared_ptr<const AnimationClip> clip);
    /// The animation `name`, or nullptr.
    std::shared_ptr<const AnimationClip> Find(std::string_view name) const;
    /// Every animation, in the order added.
    const std::vector<std::shared_ptr<const AnimationClip>>& Clips() const { return clips_; }

private:
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
};

/// What PartAnimator starts with.
struct PartAnimatorDef {
    std::shared_ptr<const PartAnimationSet> animations{}; ///< the skeleton's animations
    std::string startAnimation{};                         ///< played when it becomes active ("" none)
    bool loop = true;                                   ///< whether the start animation loops
    float timeScale = 1.0f;                             ///< playback speed
};

/// Plays one named part animation at a time; advances in the animation phase on game time.
class PartAnimator : public Cloneable<PartAnimator, Component>, public Animated {
public:
    /// An animator over `def.animations`.
    explicit PartAnimator(PartAnimatorDef def = {});
    /// Copies the settings and the current animation's name (the copy plays it from its start).
    PartAnimator(const PartAnimator& other);

    /// Plays `name` from its start; false (and a log line) when the set has no such animation.
    bool SetAnimation(std::string_view name, bool loop);
    /// Stops playing; the parts keep their pose.
    void ClearAnimation();
    /// The animation playing ("" without one).
    std::string_view AnimationName() const;
    /// A non-looping animation that has played to its end.
    bool IsComplete() const { return player_.IsComplete(); }
    /// Seconds into the current animation (not wrapped).
    float TrackTime() const { return player_.Time(); }
    /// Playback speed (0 freezes).
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    /// Playback speed.
    float TimeScale() const { return timeScale_; }
    /// The animations.
    const PartAnimationSet* Animations() const { return animations_.get(); }

    /// One frame of playback.
    void Advance(float gameDt, float realDt) override;
    /// Joins the animation phase and starts the pending animation.
    void OnEnable() override;
    /// Leaves the animation phase.
    void OnDisable() override;

private:
    std::shared_ptr<const PartAnimationSet> animations_;
    std::string current_; // what plays, or what will play once active
    bool loop_ = true;
    float timeScale_ = 1.0f;
    ClipPlayer player_;
};

} // namespace engine
