#include "game/player/UserInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRouter.h"
#include "game/progress/GameConstants.h"

namespace game {
namespace {

constexpr float HALF_WIDTH = GameConstants::SCREEN_SAFE_WIDTH * GameConstants::PARAMS_UNIT * GameConstants::PARAMS_HALF;
constexpr float HALF_HEIGHT = GameConstants::SCREEN_SAFE_HEIGHT * GameConstants::PARAMS_UNIT * GameConstants::PARAMS_HALF;

} // namespace

engine::Vec2 UserInput::AdjustScreenPos(engine::Vec2 screen) {
    // Through the view the field is drawn with: the finger is where the player sees it, on
    // a tall phone (which shows more height) and in a wide window (whose side bars lie
    // beyond the field) alike.
    const float h = static_cast<float>(std::max(engine::Screen::Height(), 1));
    const engine::ScreenMapping mapping = engine::Camera::CurrentMapping();
    return engine::UIRouter::DesignToWorld(mapping.ToDesign({screen.x, h - screen.y}));
}

void UserInput::Awake() {
    inputCollider2D = GetGameObject().GetComponent<engine::BoxCollider2D>();
}

void UserInput::EnableInput() {
    if (inputCollider2D) inputCollider2D->SetEnabled(true);
    isEnable = true;
}

void UserInput::DisableInput() {
    if (inputCollider2D) inputCollider2D->SetEnabled(false);
    isEnable = false;
    isTouched = false;
}

bool UserInput::PointerOverWidget() { return engine::UICamera::IsOverUI(); }

void UserInput::TakePointerPosition() {
    // The press reached this collider through the pointer router, at the router's point; the
    // finger is taken from the same point, so it is where the press landed.
    if (engine::UIRouter::Current()) {
        DragPosition(engine::UIRouter::DesignToWorld(engine::UICamera::LastPosition()));
        return;
    }
    DragPosition(AdjustScreenPos(engine::Input::MousePosition()));
}

void UserInput::DragPosition(engine::Vec2 world) {
    // A pointer far outside the window, or a broken script, must not carry the car off the
    // field: the finger stays on the screen it maps from, and a NaN keeps the last place.
    if (!std::isfinite(world.x) || !std::isfinite(world.y)) return;
    currentPos = {std::clamp(world.x, -HALF_WIDTH, HALF_WIDTH), std::clamp(world.y, -HALF_HEIGHT, HALF_HEIGHT)};
}

void UserInput::OnMouseDown() {
    if (!isEnable || PointerOverWidget()) return;
    // A press alone is not a touch: isTouched turns true only with the first drag event.
    isTouched = false;
    isClickDown = true;
    isClickUp = false;
    TakePointerPosition();
}

void UserInput::OnMouseDrag() {
    if (!isEnable || PointerOverWidget()) return;
    isTouched = true;
    isClickDown = false;
    isClickUp = false;
    TakePointerPosition();
}

// Checks neither isEnable nor the widgets, so a finger lifted over a button still ends its drag.
void UserInput::OnMouseUp() {
    isTouched = false;
    isClickDown = false;
    isClickUp = true;
}

// Unlike a lift, leaving the area sets no flag, so pollers see no release.
void UserInput::OnMouseExit() {
    isTouched = false;
    isClickDown = false;
    isClickUp = false;
}

// Only isEnable gates this route; the widget check applies to pointer events.
void UserInput::PressAt(engine::Vec2 world) {
    if (!isEnable) return;
    isTouched = false;
    isClickDown = true;
    isClickUp = false;
    DragPosition(world);
}

void UserInput::DragTo(engine::Vec2 world) {
    if (!isEnable) return;
    isTouched = true;
    isClickDown = false;
    isClickUp = false;
    DragPosition(world);
}

void UserInput::Release() { OnMouseUp(); }

} // namespace game
