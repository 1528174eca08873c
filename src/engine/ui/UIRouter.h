#pragma once
/// Pointer routing: widgets are hit first (topmost by panel depth, then widget depth);
/// a press that lands on no widget goes to the topmost collider under it, whose components
/// then get OnMouseDown, OnMouseDrag every frame while held, OnMouseUp and OnMouseExit.
/// Inside a scroll view every widget, and the view's clip window itself, catches presses
/// for the nearest input-taking object above it (a cell's button, else the view), so a
/// drag begun on a plain picture of a cell moves the view.

#include <functional>

#include "engine/core/EngineSystem.h"
#include "engine/core/Input.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class UIWidget;

/// The engine service that routes pointer events; the app owns one and registers it.
class UIRouter : public EngineSystem {
public:
    /// Finds the topmost collider at a world point (physics sets it; none by default).
    using ColliderPicker = std::function<GameObject*(Vec2 world)>;

    /// Becomes the current router.
    UIRouter();
    UIRouter(const UIRouter&) = delete;
    UIRouter& operator=(const UIRouter&) = delete;
    /// Stops being the current router.
    ~UIRouter() override;
    /// The current router, or nullptr.
    static UIRouter* Current();

    /// Sets the collider picker (an empty function: presses off widgets go nowhere).
    void SetColliderPicker(ColliderPicker picker) { picker_ = std::move(picker); }
    /// Design screen pixels → world units: 100 px per unit, the camera at the origin.
    static Vec2 DesignToWorld(Vec2 design);
    /// The topmost widget object at `design` that catches presses (an input-taking one, a
    /// blocker, or any widget inside a scroll view; the scroll view's object for its bare
    /// window), or nullptr.
    static GameObject* WidgetAt(Vec2 design);

    /// True when the pointer's last position is over an input-taking widget.
    bool IsOverUI() const { return overUI_; }
    /// The widget object under the pointer's last position, or nullptr.
    GameObject* HoveredObject() const { return hovered_.Get(); }
    /// The object the current press went to (the input-taking one the widget under it
    /// stands for), or nullptr.
    GameObject* PressedObject() const { return pressed_.Get(); }
    /// The collider object the current press began on, or nullptr.
    GameObject* PressedCollider() const { return collider_.Get(); }
    /// The pointer's last position, design screen pixels.
    Vec2 LastPosition() const { return last_; }

    /// Routes one pointer event.
    void OnPointer(const PointerEvent& e) override;
    /// Sends OnMouseDrag to the held collider once per frame after the press frame.
    void OnInputEnd() override;
    /// Forgets presses into a scene that is going away.
    void OnSceneUnload(Scene&) override;

    /// Pointer travel (design pixels) before a press turns into a drag.
    float dragThreshold = 8.0f;

private:
    struct Pick {
        GameObject* widget = nullptr; // what lies under the pointer
        GameObject* target = nullptr; // what takes the press for it
    };
    static Pick PickAt(Vec2 design);
    void Down(Vec2 p);
    void Drag(Vec2 p, Vec2 delta);
    void Up(Vec2 p);
    void Reset();

    ColliderPicker picker_;
    Ref<GameObject> hovered_;
    Ref<GameObject> hoveredTarget_;
    Ref<GameObject> pressed_;
    Ref<GameObject> dragTarget_;
    Ref<GameObject> collider_;
    Vec2 last_{};
    Vec2 pressAt_{};
    bool overUI_ = false;
    bool held_ = false;
    bool pressFrame_ = false;
    bool pressInside_ = false;
    bool dragging_ = false;
    bool colliderInside_ = false;
    UIRouter* previous_ = nullptr;
};

/// Static questions about the pointer and the widgets, answered by the current router.
class UICamera {
public:
    /// True when the pointer is over an input-taking widget (valid during and after the
    /// input phase of the frame).
    static bool IsOverUI();
    /// The widget object under the pointer, or nullptr.
    static GameObject* HoveredObject();
    /// The pointer's last position in design screen pixels.
    static Vec2 LastPosition();
};

} // namespace engine
