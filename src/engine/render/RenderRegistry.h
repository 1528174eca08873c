#pragma once
/// What one render service draws: its renderables and its cameras.

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

class Camera;
class Renderable;

/// The renderables and cameras of one RenderSystem. Components join the registry of the
/// render service that is current when they are enabled and leave it when disabled, so two
/// apps never draw (or look through) each other's objects. A registry that goes first lets
/// go of whatever is still listed.
class RenderRegistry {
public:
    RenderRegistry() = default;
    RenderRegistry(const RenderRegistry&) = delete;
    RenderRegistry& operator=(const RenderRegistry&) = delete;
    ~RenderRegistry();

    /// Calls `fn` for every listed renderable, in the order they were enabled. A renderable
    /// may switch itself or others off meanwhile.
    void ForEach(const std::function<void(Renderable&)>& fn);
    /// Number of listed renderables.
    std::size_t Count() const;
    /// The first enabled camera on an active object, or nullptr.
    Camera* MainCamera() const;

private:
    friend class Renderable;
    friend class Camera;
    void Add(Renderable& r);
    void Remove(Renderable& r);
    void Add(Camera& c);
    void Remove(Camera& c);

    // Slots go empty on removal and are compacted before the next walk.
    std::vector<Renderable*> items_;
    bool holes_ = false;
    std::vector<Camera*> cameras_;
};

} // namespace engine
