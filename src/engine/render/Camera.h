#pragma once
/// The world camera: orthographic, looking down z at its object's position. Game code moves
/// the object (camera shake) and sets the size (camera fit); the renderer reads both.

#include "engine/core/Component.h"
#include "engine/render/RenderView.h"

namespace engine {

class RenderRegistry;

/// An orthographic world camera. The first enabled one is the main camera.
class Camera : public Cloneable<Camera, Component> {
public:
    Camera() = default;
    /// A camera of half height `orthographicSize` world units.
    explicit Camera(float orthographicSize) : orthographicSize_(orthographicSize) {}
    /// Copies the settings; the copy becomes a camera when it is enabled.
    Camera(const Camera& other)
        : Cloneable(other), orthographicSize_(other.orthographicSize_), fitSize_(other.fitSize_), fitAspect_(other.fitAspect_) {}
    ~Camera() override;

    /// Half the height of the viewport, in world units (fitted to the current window once
    /// FitToScreen was called).
    float OrthographicSize() const;
    /// Sets the half height (values ≤ 0 are ignored); it no longer follows the window.
    void SetOrthographicSize(float size) {
        if (size <= 0.0f) return;
        orthographicSize_ = size;
        fitSize_ = 0.0f;
    }
    /// The game's camera fit: size × (viewport height / width) ÷ (`designHeight` /
    /// `designWidth`), so the full design width stays visible. Kept for every later window
    /// shape too (a resize, a rotated tablet), not only the one at set-up.
    void FitToScreen(float designWidth = DESIGN_WIDTH, float designHeight = DESIGN_HEIGHT);

    /// This camera's view through `mapping`.
    RenderView View(const ScreenMapping& mapping) const;
    /// The first enabled camera on an active object of the current render service, or nullptr.
    static Camera* Main();
    /// The main camera's view through `mapping`; a design camera at the origin without one.
    static RenderView MainView(const ScreenMapping& mapping);
    /// The view through the current window (as the app last measured it).
    static ScreenMapping CurrentMapping();

    /// Joins the camera list.
    void OnEnable() override;
    /// Leaves the camera list.
    void OnDisable() override;

private:
    friend class RenderRegistry;
    float SizeFor(const ScreenMapping& mapping) const;

    float orthographicSize_ = DESIGN_ORTHOGRAPHIC_SIZE;
    float fitSize_ = 0.0f;   // the size at the design shape while the fit is on; 0: no fit
    float fitAspect_ = 0.0f; // the design height ÷ width the fit keeps
    RenderRegistry* registry_ = nullptr; // the render service it is listed by, while enabled
};

} // namespace engine
