#pragma once
/// Object tweens: move, scale or turn a Transform (or drive any float) over time.
///
///     Tween::LocalMoveY(body, initPosY - 0.2f, duration).OnComplete([this] { PlayBack(); });
///     Tween::MoveX(cloud, x + 3.0f, 12.0f).SetEase(EEase::Linear).SetLoops(-1, ELoopType::Yoyo);
///
/// A tween takes its start value when it first runs (after its delay), runs on game time
/// unless told otherwise, and ends silently, without its completion call, when its object
/// is destroyed.

#include <cstdint>
#include <functional>

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

/// What a tween does at the end of each cycle when it loops.
enum class ELoopType {
    Restart, ///< jump back to the start value and run again
    Yoyo,    ///< run backwards to the start value, then forwards again
};

/// A handle to one tween; cheap to copy, harmless once the tween has ended.
class Tween {
public:
    /// An empty handle.
    Tween() = default;

    /// World position to `to`.
    static Tween Move(Transform& t, Vec3 to, float duration);
    /// World x to `to`.
    static Tween MoveX(Transform& t, float to, float duration);
    /// World y to `to`.
    static Tween MoveY(Transform& t, float to, float duration);
    /// World z to `to`.
    static Tween MoveZ(Transform& t, float to, float duration);
    /// Local position to `to`.
    static Tween LocalMove(Transform& t, Vec3 to, float duration);
    /// Local x to `to`.
    static Tween LocalMoveX(Transform& t, float to, float duration);
    /// Local y to `to`.
    static Tween LocalMoveY(Transform& t, float to, float duration);
    /// Local z to `to`.
    static Tween LocalMoveZ(Transform& t, float to, float duration);
    /// Local scale to `to`.
    static Tween Scale(Transform& t, Vec3 to, float duration);
    /// Local scale to (`to`, `to`, `to`).
    static Tween Scale(Transform& t, float to, float duration);
    /// Local scale x to `to`.
    static Tween ScaleX(Transform& t, float to, float duration);
    /// Local scale y to `to`.
    static Tween ScaleY(Transform& t, float to, float duration);
    /// Local rotation about z to `degrees`.
    static Tween LocalRotate(Transform& t, float degrees, float duration);
    /// Calls `setter` with values from `from` to `to`; ends with `owner` when one is given.
    static Tween Value(float from, float to, float duration, std::function<void(float)> setter,
                       GameObject* owner = nullptr);

    /// Ends every tween of `object` (jumping to the end and completing when asked); the count.
    static int Kill(const GameObject& object, bool complete = false);
    /// Ends every tween of the transform's object.
    static int Kill(const Transform& t, bool complete = false);
    /// Ends every tween.
    static int KillAll(bool complete = false);
    /// Number of running tweens of `object`.
    static int CountOf(const GameObject& object);

    /// Sets the easing (out-quad by default).
    Tween SetEase(EEase ease) const;
    /// Runs `loops` cycles in all (-1: endlessly), restarting or going back and forth.
    Tween SetLoops(int loops, ELoopType type = ELoopType::Restart) const;
    /// Waits `seconds` before starting (and before taking the start value).
    Tween SetDelay(float seconds) const;
    /// Runs on real time, ignoring the time scale.
    Tween SetUnscaledTime(bool unscaled = true) const;
    /// Called once when the last cycle ends (or on Kill with complete).
    Tween OnComplete(std::function<void()> fn) const;

    /// Ends this tween: where it is, or at its end with its completion call.
    void Kill(bool complete = false) const;
    /// True while the tween runs or waits for its delay.
    bool IsActive() const;
    /// The handle's id (0 for an empty handle).
    std::uint64_t Id() const { return id_; }

private:
    friend class TweenRunner;
    explicit Tween(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

} // namespace engine
