/*
 * Turns a camera's position and half height into the RenderView used for drawing. SizeFor works
 * out a fitted size afresh for the mapping it is given, so View and OrthographicSize follow window
 * changes without another FitToScreen call. Enabling joins the current render system's registry,
 * where Main looks.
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
    // Uses the stored registry, since RenderSystem::Current() may differ by now.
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
    // Fitting twice keeps the first design size instead of growing it again.
    if (fitSize_ <= 0.0f) fitSize_ = orthographicSize_;
    fitAspect_ = designHeight / designWidth;
    // While the fit is on, this value is only SizeFor's fallback for an empty viewport.
    orthographicSize_ = SizeFor(CurrentMapping());
}

float Camera::SizeFor(const ScreenMapping& mapping) const {
    if (fitSize_ <= 0.0f) return orthographicSize_;
    const Rect v = RenderView{.mapping = mapping}.Viewport();
    if (v.w <= 0.0f || v.h <= 0.0f) return orthographicSize_;
    // Keeps the visible width constant: size 5 fitted at 100 × 200 becomes 7.5 at 100 × 300, and
    // half the width stays 2.5.
    return fitSize_ * ((v.h / v.w) / fitAspect_);
}

float Camera::OrthographicSize() const { return SizeFor(CurrentMapping()); }

RenderView Camera::View(const ScreenMapping& mapping) const {
    return RenderView{.mapping = mapping, .cameraPosition = GetTransform().Position().XY(), .orthographicSize = SizeFor(mapping)};
}

RenderView Camera::MainView(const ScreenMapping& mapping) {
    if (const Camera* c = Main()) return c->View(mapping);
    return RenderView{.mapping = mapping};
}

} // namespace engine
