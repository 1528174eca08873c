#include "game/player/UserInput.h"

namespace game {

engine::Vec2 UserInput::AdjustScreenPos(engine::Vec2 p) { return p; }
void UserInput::EnableInput() { isEnable = true; }
void UserInput::DisableInput() { isEnable = false; isTouched = false; }
void UserInput::PressAt(engine::Vec2) {}
void UserInput::DragTo(engine::Vec2) {}
void UserInput::Release() {}
void UserInput::Awake() {}
void UserInput::OnMouseDown() {}
void UserInput::OnMouseDrag() {}
void UserInput::OnMouseUp() {}
void UserInput::OnMouseExit() {}
bool UserInput::PointerOverWidget() { return false; }
void UserInput::TakePointerPosition() {}

} // namespace game
