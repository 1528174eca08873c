/*
 * Looks up clips by name and hands them to a ClipPlayer, which does the timing and posing. The
 * chosen name and loop flag are kept apart from the player, so a choice made while inactive
 * survives until OnEnable starts it. OnEnable and OnDisable also join and leave the animation
 * phase that drives Advance.
 */
#include "engine/anim/PartAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

PartAnimationSet& PartAnimationSet::Add(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return *this;
    // A replaced clip keeps its place in the order. A player already running the old clip holds
    // its own reference and carries on with it.
    for (auto& c : clips_)
        if (c->name == clip->name) {
            c = std::move(clip);
            return *this;
        }
    clips_.push_back(std::move(clip));
    return *this;
}

std::shared_ptr<const AnimationClip> PartAnimationSet::Find(std::string_view name) const {
    for (auto& c : clips_)
        if (c->name == name) return c;
    return nullptr;
}

PartAnimator::PartAnimator(PartAnimatorDef def)
    : animations_(std::move(def.animations)), current_(std::move(def.startAnimation)), loop_(def.loop),
      timeScale_(def.timeScale < 0.0f ? 0.0f : def.timeScale) {}

// The player is left out of the copy, so the new animator has no clip until OnEnable or
// SetAnimation starts one.
PartAnimator::PartAnimator(const PartAnimator& other)
    : Cloneable(other), Animated(other), animations_(other.animations_), current_(other.current_),
      loop_(other.loop_), timeScale_(other.timeScale_) {}

bool PartAnimator::SetAnimation(std::string_view name, bool loop) {
    auto clip = animations_ ? animations_->Find(name) : nullptr;
    // A failed lookup returns before any state changes, so the current animation goes on.
    if (!clip) {
        Log::Warning("part animator on '", GetGameObject().Name(), "': no animation '", name, "'");
        return false;
    }
    current_ = std::string(name);
    loop_ = loop;
    // An inactive skeleton remembers the choice and starts it when it is shown.
    if (IsActiveAndEnabled()) player_.Play(std::move(clip), loop, GetGameObject());
    return true;
}

void PartAnimator::ClearAnimation() {
    current_.clear();
    player_.Clear();
}

std::string_view PartAnimator::AnimationName() const { return current_; }

void PartAnimator::Advance(float gameDt, float /*realDt*/) { player_.Advance(GetGameObject(), gameDt * timeScale_); }

void PartAnimator::OnEnable() {
    JoinAnimation();
    if (current_.empty() || !animations_) return;
    if (auto clip = animations_->Find(current_)) player_.Play(std::move(clip), loop_, GetGameObject());
    else Log::Warning("part animator on '", GetGameObject().Name(), "': no animation '", current_, "'");
}

// The name is kept, so enabling again restarts the animation from time 0 rather than resuming it.
void PartAnimator::OnDisable() { LeaveAnimation(); }

} // namespace engine
