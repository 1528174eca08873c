#pragma once
/// The SDL2 renderer backend: in a window, accelerated or SDL's software renderer as the
/// renderer choice says (see SdlRenderBackendChoice.h); or a software renderer on a
/// surface, with no window, for headless runs and screenshots.

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/ItemMesh.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlRenderBackendChoice.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;
struct SDL_FRect;

namespace engine {

/// How to make an SDL backend.
struct SdlRenderBackendDef {
    SDL_Window* window = nullptr; ///< draw into this window; nullptr: offscreen
    int width = 750;              ///< offscreen width in pixels
    int height = 1334;            ///< offscreen height in pixels
    bool keepsOnlyCopies = true;  ///< a window's software renderer may become the only keeper of a picture (false: one that does not outlive the frame)
};

/// Draws DrawLists with SDL_Renderer.
class SdlRenderBackend final : public RenderBackend {
public:
    /// Makes the backend; Create returns nullptr (with a log line) when SDL refuses.
    static std::unique_ptr<SdlRenderBackend> Create(const SdlRenderBackendDef& def);
    /// The renderer windows made from now on get (the command line sets it once, before
    /// the window's renderer is made; Auto until then).
    static void SetWindowChoice(ERendererChoice choice);
    /// The renderer choice for windows.
    static ERendererChoice WindowChoice();
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;
    ~SdlRenderBackend() override;

    const char* Name() const override;
    void OutputSize(int& w, int& h) const override;
    void Draw(const DrawList& list, const RenderView& view, SpriteAtlas& atlas) override;
    void Present() override;
    Image ReadPixels() override;
    const RenderStats& Stats() const override { return stats_; }

    /// Called right before a window's frame is shown, so the app can hold the frame back to
    /// its moment: frames then reach the screen at an even pace, whatever each one cost.
    void SetBeforePresent(std::function<void()> wait) { beforePresent_ = std::move(wait); }
    /// The SDL renderer (benchmarks compare against raw SDL calls on it).
    SDL_Renderer* Renderer() const { return renderer_; }
    /// The SDL texture showing `texture`, uploading it when new or changed; nullptr when it
    /// cannot be uploaded. A window's backend then drops the CPU pixels of a texture that
    /// allows it (Texture::SetPixelsDisposable) and keeps the picture while the texture lives.
    SDL_Texture* Upload(const Texture& texture);

private:
    struct Cached {
        std::uint64_t id = 0;
        std::uint64_t revision = 0;
        int width = 0, height = 0;
        SDL_Texture* texture = nullptr;
        int lastUsed = 0;
        int uploadedAt = 0;             ///< frame of the last upload
        std::weak_ptr<const void> life; ///< expired once the texture is destroyed
        bool holdsOnlyCopy = false;     ///< the texture's CPU pixels were released after this upload
    };
    SdlRenderBackend() = default;
    void DrawItemNow(const DrawItem& item, const RenderView& view, SpriteAtlas& atlas);
    void SetClip(const DrawItem& item, const RenderView& view);
    bool Refresh(Cached& c, const Texture& texture);
    void SetFiltering(SDL_Texture* tex, bool linear);
    void CropToOutput(SDL_Rect& src, SDL_FRect& dst) const;
    void Evict();

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int maxTextureSide_ = 0;
    bool software_ = false;
    bool keepsOnlyCopies_ = true;
    std::unordered_map<const Texture*, Cached> cache_;
    int frame_ = 0;
    RenderStats stats_;
    ItemMesh mesh_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SpriteId> newSprites_;
    int clipX_ = 0, clipY_ = 0, clipW_ = -1, clipH_ = -1;
    std::function<void()> beforePresent_;
    size_t releasedBytes_ = 0; ///< CPU pixels dropped since the heap was last trimmed
};

} // namespace engine
