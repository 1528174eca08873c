#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"

namespace engine {
namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> list;
    return list;
}
} // namespace

Camera::~Camera() { Camera::OnDisable(); }

void Camera::OnEnable() {
    auto& l = Cameras();
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void Camera::OnDisable() { std::erase(Cameras(), this); }

Camera* Camera::Main() {
    for (Camera* c : Cameras())
        if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

ScreenMapping Camera::CurrentMapping() {
    return ScreenMapping::ForWindow(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

void Camera::FitToScreen(float designWidth, float designHeight) {
    if (designWidth <= 0.0f || designHeight <= 0.0f) return;
    const Rect v = RenderView{.mapping = CurrentMapping()}.Viewport();
    if (v.w <= 0.0f || v.h <= 0.0f) return;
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
