#pragma once
// The input area over the play field: turns pointer events on its collider into a finger
// position in world units and three flags the battle and the car poll.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine { class BoxCollider2D; }

namespace game {

class UserInput : public engine::Cloneable<UserInput, engine::Behaviour> {
public:
    engine::BoxCollider2D* inputCollider2D = nullptr;
    engine::Vec2 currentPos{};
    bool isTouched = false;
    bool isClickDown = false;
    bool isClickUp = false;
    bool isEnable = true;

    /// Window pixels (y up) → world units, through the camera the field is drawn with: the
    /// field's 7.5 units of width always fit the screen, so its edges are x −3.75 and 3.75
    /// on a phone of any shape (a wide window's side bars lie beyond them).
    static engine::Vec2 AdjustScreenPos(engine::Vec2 screenPosition);

    void EnableInput();
    void DisableInput();

    /// A finger that is not a pointer (keyboard, game controller, the autopilot's menu
    /// play) presses, drags and lifts through these, with the same effects as a pointer.
    void PressAt(engine::Vec2 world);
    void DragTo(engine::Vec2 world);
    void Release();

    void Awake() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnMouseExit() override;

private:
    static bool PointerOverWidget();
    void TakePointerPosition();
    void DragPosition(engine::Vec2 world);
};

} // namespace game
