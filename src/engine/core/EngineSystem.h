#pragma once
/// Hooks through which engine services (physics, drawing, widgets, audio, the store) take
/// part in the frame without the core knowing them.

#include <string>

namespace engine {

class Scene;
struct PointerEvent;

/// A service called by the app loop at fixed points of every frame. Register it with
/// Engine::AddSystem; calls follow registration order.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// A pointer event of this frame, in the order they arrived (input phase).
    virtual void OnPointer(const PointerEvent&) {}
    /// Once per frame after the frame's pointer events (input phase), even when none came:
    /// work that goes on while the pointer is held (drags without motion).
    virtual void OnInputEnd() {}
    /// A file the player dropped onto the window (input phase, after the pointer events).
    virtual void OnFileDropped(const std::string& /*path*/) {}
    /// Automatic physics (physics phase): `gameDeltaTime` is this frame's game time.
    virtual void OnPhysics(float /*gameDeltaTime*/) {}
    /// Animation phase, after step sequences and before late updates: game and real seconds.
    virtual void OnAnimate(float /*gameDeltaTime*/, float /*unscaledDeltaTime*/) {}
    /// Draw phase.
    virtual void OnDraw() {}
    /// Audio phase.
    virtual void OnAudio() {}
    /// End of the frame, after destroys and end-of-frame waits, before a scene switch.
    virtual void OnEndFrame() {}
    /// A scene is about to be torn down (a load replaces it, or the engine stops).
    virtual void OnSceneUnload(Scene&) {}
    /// The app must persist what it holds now (quit, focus loss, backgrounding).
    virtual void OnFlush() {}
};

} // namespace engine
