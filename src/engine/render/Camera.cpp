/*
 * Keeps a camera listed in the current render system's registry while it is enabled, and builds
 * the RenderView for a frame from a screen mapping, the camera's position and its orthographic
 * size.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Camera::~Camera() { Camera::OnDisable(); }

void Camera::OnEnable() {
    if (registry_) return;
    if (RenderSystem* render = RenderSystem::Current()) render->Registry().Add(*this);
}

void Camera::OnDisable() {
    if (registry_) registry_->Remove(*this);
}

Camera* Camera::Main() {
    const RenderSystem* render = RenderSystem::Current();
    return render ? render->Registry().MainCamera() : nullptr;
}

ScreenMapping Camera::CurrentMapping() {
    return ScreenMapping::ForWindow(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

void Camera::FitToScreen(float designWidth, float designHeight) {
    if (designWidth <= 0.0f || designHeight <= 0.0f) return;
    const Rect v = RenderView{.mapping = CurrentMapping()}.Viewport();
    if (v.w <= 0.0f || v.h <= 0.0f) return;
    // Scales by the viewport's height-to-width ratio over the design's: a design of 1000 by 500 in
    // a square viewport gives 1 / 0.5, so size 5 becomes 10. It starts from the current size, so a
    // repeated call scales the earlier result.
    SetOrthographicSize(orthographicSize_ * ((v.h / v.w) / (designHeight / designWidth)));
}

RenderView Camera::View(const ScreenMapping& mapping) const {
    return RenderView{.mapping = mapping, .cameraPosition = GetTransform().Position().XY(), .orthographicSize = orthographicSize_};
}

RenderView Camera::MainView(const ScreenMapping& mapping) {
    if (const Camera* c = Main()) return c->View(mapping);
    return RenderView{.mapping = mapping};
}

} // namespace engine
