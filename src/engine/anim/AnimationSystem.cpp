/*
 * Keeps a list of the components to advance each frame, and a stack of services of which the
 * newest is current. Each component stores its index in the list as slot_, with -1 meaning it is
 * not listed. Leaving only blanks the entry; the next OnAnimate closes the gaps before its pass.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/TweenRunner.h"

namespace engine {
namespace {
AnimationSystem* g_current = nullptr;
} // namespace

Animated::~Animated() { LeaveAnimation(); }

void Animated::JoinAnimation() {
    if (AnimationSystem* s = AnimationSystem::TryCurrent()) s->Join(*this);
}

void Animated::LeaveAnimation() {
    if (slot_ < 0) return;
    if (AnimationSystem* s = AnimationSystem::TryCurrent()) s->Leave(*this);
    slot_ = -1;
}

// The earlier service is remembered and made current again on destruction, so nested services must
// be destroyed in reverse order.
AnimationSystem::AnimationSystem() : tweens_(std::make_unique<TweenRunner>()), previous_(g_current) {
    g_current = this;
}

AnimationSystem::~AnimationSystem() {
    // Components that outlive the service must not point into a dead list.
    for (Animated* a : animated_)
        if (a) a->slot_ = -1;
    g_current = previous_;
}

AnimationSystem* AnimationSystem::TryCurrent() { return g_current; }

void AnimationSystem::Join(Animated& a) {
    if (a.slot_ >= 0) return;
    a.slot_ = static_cast<int>(animated_.size());
    animated_.push_back(&a);
}

void AnimationSystem::Leave(Animated& a) {
    const auto slot = static_cast<size_t>(a.slot_);
    // The slot may come from a service other than the current one, so the entry is blanked only if
    // it really holds this component.
    if (slot < animated_.size() && animated_[slot] == &a) {
        animated_[slot] = nullptr;
        holes_ = true;
    }
    a.slot_ = -1;
}

size_t AnimationSystem::AnimatedCount() const {
    return static_cast<size_t>(std::count_if(animated_.begin(), animated_.end(), [](Animated* a) { return a; }));
}

void AnimationSystem::OnAnimate(float gameDeltaTime, float unscaledDeltaTime) {
    tweens_->Advance(gameDeltaTime, unscaledDeltaTime);
    if (holes_) {
        // Erasing keeps the joining order but shifts entries, so slots are renumbered: in [A,
        // null, C], C moves from slot 2 to 1.
        std::erase(animated_, nullptr);
        for (size_t i = 0; i < animated_.size(); ++i) animated_[i]->slot_ = static_cast<int>(i);
        holes_ = false;
    }
    // Components that join during the pass (an event enables another) start next frame.
    const size_t n = animated_.size();
    // Access is by index because a join during the pass can reallocate the vector.
    for (size_t i = 0; i < n; ++i)
        if (Animated* a = animated_[i]) a->Advance(gameDeltaTime, unscaledDeltaTime);
}

} // namespace engine
