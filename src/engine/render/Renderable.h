#pragma once
/// Base of every component that shows something: while active and enabled it is on the
/// list the renderer asks, once per frame in the draw phase, to add its DrawItems.

#include <functional>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

class RenderRegistry;

/// A component that adds DrawItems to the frame. Derive, implement Submit, and call the
/// base OnEnable/OnDisable if you override them. It is listed by the render service that is
/// current when it is enabled (see RenderRegistry).
class Renderable : public Component {
public:
    Renderable() = default;
    /// Copies settings; the copy joins the list when it is enabled.
    Renderable(const Renderable& other) : Component(other) {}
    ~Renderable() override;

    /// Adds this frame's items. Called only while active and enabled.
    virtual void Submit(DrawList& list) = 0;
    /// On a frame that draws nothing (headless, no picture asked for): brings up to date
    /// what others read of this renderable's drawing, such as a label's measured size.
    virtual void Layout(const DrawTarget& /*target*/) {}

    /// Animation curves set alpha through this (renderers that have a colour override it).
    virtual void SetAnimatedAlpha(float /*alpha*/) {}
    /// Animation curves swap the picture through this (renderers that show sprites override it).
    virtual void SetAnimatedSprite(SpriteId /*sprite*/) {}

    /// Joins the render list.
    void OnEnable() override;
    /// Leaves the render list.
    void OnDisable() override;

    /// Calls `fn` for every renderable of the current render service, in the order they
    /// were enabled (nothing without a render service).
    static void ForEach(const std::function<void(Renderable&)>& fn);
    /// Number of renderables of the current render service.
    static size_t Count();

private:
    friend class RenderRegistry;
    RenderRegistry* registry_ = nullptr;
    int slot_ = -1;
};

} // namespace engine
