#pragma once
/// The list of running tweens, advanced by the AnimationSystem. Game code uses Tween.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"

namespace engine {

/// Which value a tween drives.
enum class ETweenProperty { Position, LocalPosition, LocalScale, LocalRotation, Value };

/// Everything one tween needs; made by the Tween factories.
struct TweenDef {
    GameObject* target = nullptr;         ///< object whose transform moves (or owner of a Value)
    ETweenProperty property = ETweenProperty::LocalPosition; ///< what moves
    int axis = -1;                        ///< 0, 1, 2 for x, y, z only; -1 for all
    Vec3 to{};                            ///< end value (x only for rotation and Value)
    float from = 0.0f;                    ///< start value of a Value tween
    float duration = 0.0f;                ///< seconds per cycle
    std::function<void(float)> setter{};    ///< for Value
};

/// The settings a Tween handle changes after the tween was made.
struct TweenOptions {
    EEase ease = EEase::OutQuad;           ///< progress shape
    int loops = 1;                         ///< cycles in all, -1 endless
    ELoopType loopType = ELoopType::Restart; ///< what a new cycle does
    float delay = 0.0f;                    ///< seconds left before it starts
    bool unscaled = false;                 ///< real time instead of game time
    std::function<void()> onComplete{};      ///< called once at the end
};

/// Owns and advances the running tweens.
class TweenRunner {
public:
    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    /// Starts a tween; one made during a pass begins with the next pass.
    Tween Start(TweenDef def);
    /// One step of every tween.
    void Advance(float gameDt, float realDt);
    /// Number of tweens still running.
    int ActiveCount() const;
    /// The settings of tween `id` while it runs, else nullptr.
    TweenOptions* Options(std::uint64_t id) const;
    /// Ends tween `id`; 1 if it was running.
    int KillId(std::uint64_t id, bool complete);
    /// Ends every tween of `object` (every tween when nullptr); the count.
    int KillTarget(const GameObject* object, bool complete);
    /// Number of running tweens of `object`.
    int CountOf(const GameObject& object) const;

private:
    struct Running;
    Running* Find(std::uint64_t id) const;
    void End(Running& r, bool complete);
    void Step(Running& r, float dt);
    void Apply(Running& r, float progress);
    int KillWhere(const std::function<bool(const Running&)>& match, bool complete);

    std::vector<std::unique_ptr<Running>> running_;
    std::vector<std::unique_ptr<Running>> added_; // made during a pass
    std::uint64_t nextId_ = 1;
    bool advancing_ = false;
};

} // namespace engine
