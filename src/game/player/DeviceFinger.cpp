#include "game/player/DeviceFinger.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/os/DeviceControls.h"
#include "engine/os/ScreenMapping.h"
#include "engine/ui/UIRouter.h"
#include "game/SceneContract.h"
#include "game/player/UserInput.h"

namespace game {
namespace {

constexpr float FIELD_HALF_WIDTH = 3.75f;

// Where on the design screen a finger stands that the input area reads as x on the field
// at mid height (the input area spans the whole screen, whatever the camera shows).
engine::Vec2 FingerOnScreen(float x) {
    return {engine::DESIGN_WIDTH * (0.5f + x / (2.0f * FIELD_HALF_WIDTH)), engine::DESIGN_HEIGHT * 0.5f};
}

} // namespace

void DeviceFinger::Awake() { input = GetGameObject().GetComponent<UserInput>(); }

void DeviceFinger::Update() {
    if (!input) return;
    const engine::ControlState c = engine::DeviceControls::Read();
    float dir = 0.0f;
    if (c.keyLeft) dir -= 1.0f;
    if (c.keyRight) dir += 1.0f;
    if (dir == 0.0f && c.padConnected) dir = c.padX;
    if (!std::isfinite(dir)) dir = 0.0f;
    const bool active = dir != 0.0f || c.keyFire || c.padFire;

    // A real pointer wins: the keys never take over a finger that is down.
    if (engine::Input::GetMouseButton() && !pressing_) return;
    if (!active) {
        if (pressing_) input->Release();
        pressing_ = false;
        return;
    }
    if (!pressing_) {
        // The finger starts where the car stands, so a key press never makes the car jump.
        x_ = input->currentPos.x;
        if (engine::GameObject* car = engine::GameObject::FindWithTag(contract::TAG_PLAYER)) x_ = car->GetTransform().Position().x;
        // A finger put down there would land on a screen that covers the field (a collection,
        // a dialog): the keys are that screen's now, not the car's.
        if (engine::UIRouter::WidgetAt(FingerOnScreen(x_))) return;
        pressing_ = true;
        input->PressAt({x_, 0.0f});
        return;
    }
    x_ = std::clamp(x_ + dir * fingerSpeed * engine::Time::DeltaTime(), -FIELD_HALF_WIDTH, FIELD_HALF_WIDTH);
    input->DragTo({x_, 0.0f});
}

} // namespace game
