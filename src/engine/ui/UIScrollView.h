#pragma once
/// A scroll view: dragging anywhere on its content moves the view's object along one axis,
/// with momentum after release; its panel's clip window stays where it was. After a drag
/// the content springs back within the clip window's bounds.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {

/// The directions a scroll view moves in.
enum class EScrollMovement { Horizontal, Vertical, Unrestricted };

/// A scroll view; put it next to a clipping UIPanel, with the content as children. Drags
/// that start on an input-taking child (a cell button) bubble up to it.
class UIScrollView : public Cloneable<UIScrollView, Behaviour>, public UIEventReceiver {
public:
    EScrollMovement movement = EScrollMovement::Horizontal; ///< allowed motion
    float momentumAmount = 1.0f;  ///< share of the release speed kept as momentum
    float dampenStrength = 6.0f;  ///< how fast momentum dies, per second
    bool restrictWithinPanel = true; ///< after a drag, spring back so the content covers the clip window (or, when smaller, stays inside it)
    float springStrength = 13.0f; ///< how fast the spring-back closes the gap, per second
    UIEvent<> onDragStarted;      ///< a drag began
    UIEvent<> onDragFinished;     ///< the pointer went up after a drag
    UIEvent<> onStoppedMoving;    ///< momentum ran out

    /// Moves the view by `delta` (root space, design pixels), restricted to `movement`.
    void MoveRelative(Vec2 delta);
    /// Back to where the view started, with no momentum.
    void ResetPosition();
    /// Stops any momentum and any spring-back (a snapping helper takes over the motion).
    void StopMomentum();
    /// The move (root space, design pixels, along the allowed axes) that would bring the
    /// content within the clip window: (0, 0) when it is, or without a clipping panel.
    Vec2 ConstrainOffset() const;
    /// Springs back within the clip window now (or jumps there when `instant`).
    void RestrictWithinBounds(bool instant = false);
    /// True while springing back within bounds.
    bool IsSpringing() const { return springing_; }
    /// True between drag start and drag end.
    bool IsDragging() const { return dragging_; }
    /// Current speed, design pixels per second.
    Vec2 Velocity() const { return velocity_; }
    /// The local position the view started at (the clip window is placed for it).
    Vec3 StartPosition() const { return start_; }

    /// Records the start position.
    void Start() override;
    /// Tracks the drag speed, then runs momentum after release (real time).
    void Update() override;
    /// Keeps the clip window in place.
    void LateUpdate() override;

    /// Scroll views take drags.
    bool WantsDrag() const override { return true; }
    /// Input while active and enabled.
    bool AcceptsInput() const override { return IsActiveAndEnabled(); }
    /// A press catches the moving content.
    void OnUIPress(bool down) override;
    /// Begins a drag.
    void OnUIDragStart() override;
    /// Moves with the pointer.
    void OnUIDrag(Vec2 delta) override;
    /// Lets go; momentum takes over.
    void OnUIDragEnd() override;

private:
    Vec2 Restrict(Vec2 d) const;
    bool ContentBounds(Rect& out) const;
    void StepSpring(float dt);
    void Settle();
    Vec3 start_{};
    bool started_ = false;
    bool dragging_ = false;
    bool moving_ = false;
    bool restrictPending_ = false; // the last drag asked for a spring-back once momentum allows
    bool springing_ = false;
    Vec2 velocity_{};
    Vec2 pending_{};
};

} // namespace engine
