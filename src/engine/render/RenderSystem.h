#pragma once
/// The draw phase: asks every Renderable for its items, sorts them and has the backend draw
/// and present them. Windowed runs draw every frame; headless runs only lay out (labels
/// measure their text) and collect and draw the items when a capture is asked for.

#include <filesystem>
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteLibrary.h"

struct SDL_Window;

namespace engine {

/// How to start the renderer.
struct RenderDef {
    SDL_Window* window = nullptr; ///< the window to draw into; nullptr: headless
    int offscreenWidth = 0;       ///< headless capture size in pixels (0: the screen size)
    int offscreenHeight = 0;      ///< headless capture size in pixels (0: the screen size)
};

/// The render service of the app (one at a time).
class RenderSystem final : public EngineSystem {
public:
    /// Makes the backend (windowed now, offscreen on first capture).
    explicit RenderSystem(const RenderDef& def);
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;
    ~RenderSystem() override;

    /// The running render service, or nullptr.
    static RenderSystem* Current();

    /// Collects, sorts and (windowed) draws and presents the frame.
    void OnDraw() override;

    /// Collects and draws the current state of the scenes now, without presenting (headless:
    /// into the offscreen surface). False when no backend could be made.
    bool RenderNow();
    /// Collects and draws the current state of the scenes now and returns the pixels
    /// (empty when no backend could be made). Windowed, the picture is not presented.
    Image Capture();
    /// Capture written as a PNG; false, with a log line, when that fails.
    bool SaveScreenshot(const std::filesystem::path& file);
    /// The current state of the scenes drawn as a desktop window draws it: through SDL's
    /// software renderer on a hidden window of the screen's size (SDL's dummy video driver
    /// when no video system runs), so headless runs see the window path too. Empty, with a
    /// log line, when no window can be made.
    Image CaptureThroughWindow();
    /// A picture written as a PNG; false, with a log line, when that fails.
    static bool SavePicture(const Image& picture, const std::filesystem::path& file);

    /// The items of the last collected frame, sorted.
    const DrawList& LastFrame() const { return list_; }
    /// The view the last frame was drawn through.
    const RenderView& LastView() const { return view_; }
    /// The backend, or nullptr (headless before the first capture).
    RenderBackend* Backend() const { return backend_.get(); }
    /// The sprite atlas.
    SpriteAtlas& Atlas() { return atlas_; }
    /// The sprites this service knows.
    SpriteLibrary& Sprites() { return sprites_; }
    /// The renderables and cameras this service draws.
    RenderRegistry& Registry() { return registry_; }
    /// The renderables and cameras this service draws.
    const RenderRegistry& Registry() const { return registry_; }
    /// Sets the headless capture size (0, 0: the screen size); windowed runs ignore it.
    void SetOffscreenSize(int width, int height);
    /// Headless: collect the draw list at every frame too (for tests and benchmarks that read
    /// LastFrame); without it a headless frame only lays out what measures itself.
    void SetCollectEveryFrame(bool on) { collectEveryFrame_ = on; }

private:
    void Collect(bool pixels, const RenderBackend* measure);
    void UpdateView(const RenderBackend* measure);
    bool EnsureBackend();

    RenderDef def_;
    RenderRegistry registry_;
    SpriteLibrary sprites_; // before the atlas and the backend, which read it
    std::unique_ptr<RenderBackend> backend_;
    SpriteAtlas atlas_;
    DrawList list_;
    RenderView view_;
    bool failed_ = false;
    bool presented_ = false;
    bool collectEveryFrame_ = false;
    double startSeconds_ = 0.0;
    RenderSystem* previous_ = nullptr;
};

} // namespace engine
