#pragma once
/// The service that moves things over time: tweens, animators, part animators and
/// particle systems all advance in the animation phase of the frame, after the step
/// sequences and before the late updates.

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class TweenRunner;

/// Something the animation phase advances every frame (components join while enabled).
class Animated {
public:
    Animated() = default;
    /// A copy is not on the list until it joins itself.
    Animated(const Animated&) {}
    Animated& operator=(const Animated&) = delete;
    virtual ~Animated();

    /// One frame: `gameDt` game seconds (0 while paused), `realDt` real seconds.
    virtual void Advance(float gameDt, float realDt) = 0;

protected:
    /// Joins the running AnimationSystem's list (no-op when already on it or there is none).
    void JoinAnimation();
    /// Leaves the list; safe during the animation pass.
    void LeaveAnimation();

private:
    friend class AnimationSystem;
    int slot_ = -1;
};

/// The animation service; the app owns one and registers it with the engine.
class AnimationSystem : public EngineSystem {
public:
    /// Makes this the current animation service.
    AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;
    /// Kills every tween and forgets every animated component.
    ~AnimationSystem() override;

    /// The running service, or nullptr (engine-only tests have none).
    static AnimationSystem* TryCurrent();

    /// Animation phase: tweens first, then animated components in the order they joined.
    void OnAnimate(float gameDeltaTime, float unscaledDeltaTime) override;

    /// The running tweens.
    TweenRunner& Tweens() { return *tweens_; }
    /// Number of animated components on the list.
    size_t AnimatedCount() const;

private:
    friend class Animated;
    void Join(Animated& a);
    void Leave(Animated& a);

    std::unique_ptr<TweenRunner> tweens_;
    std::vector<Animated*> animated_;
    bool holes_ = false;
    AnimationSystem* previous_ = nullptr;
};

} // namespace engine
