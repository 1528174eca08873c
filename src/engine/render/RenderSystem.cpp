#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include "engine/image/ImageEncoder.h"
#include "engine/os/FileChecks.h"

#include <chrono>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/render/SdlRenderBackend.h"

namespace engine {
namespace {
RenderSystem* g_current = nullptr;
double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
} // namespace

RenderSystem* RenderSystem::Current() { return g_current; }

RenderSystem::RenderSystem(const RenderDef& def) : def_(def), previous_(g_current) {
    // Services nest: the newest is current and its destructor puts the one before it back, so they
    // must end in reverse order of creation.
    g_current = this;
    startSeconds_ = Now();
    if (def_.window) EnsureBackend();
}

RenderSystem::~RenderSystem() {
    // Members are destroyed in reverse order of declaration, which would take the atlas before the
    // backend; this reset makes the backend go first.
    backend_.reset();
    g_current = previous_;
}

void RenderSystem::SetOffscreenSize(int width, int height) {
    if (def_.window) return;
    def_.offscreenWidth = std::max(0, width);
    def_.offscreenHeight = std::max(0, height);
    backend_.reset(); // made again at the new size on the next capture
    failed_ = false;
}

bool RenderSystem::EnsureBackend() {
    // A failed creation is remembered, so later captures return at once instead of trying again,
    // until SetOffscreenSize clears the flag.
    if (!backend_ && !failed_) {
        SdlRenderBackendDef d{.window = def_.window};
        if (!def_.window) {
            // Each side falls back by itself: 800 by 0 gives a width of 800 and the screen's
            // height.
            d.width = def_.offscreenWidth > 0 ? def_.offscreenWidth : Screen::Width();
            d.height = def_.offscreenHeight > 0 ? def_.offscreenHeight : Screen::Height();
        }
        backend_ = SdlRenderBackend::Create(d);
        failed_ = !backend_;
        if (backend_ && def_.window) Log::Info("drawing with the ", backend_->Name(), " renderer");
    }
    return backend_ != nullptr;
}

void RenderSystem::UpdateView(const RenderBackend* measure) {
    int w = Screen::Width(), h = Screen::Height();
    if (measure) measure->OutputSize(w, h);
    const ScreenMapping mapping = ScreenMapping::ForWindow(static_cast<float>(w), static_cast<float>(h));
    const Camera* camera = registry_.MainCamera();
    view_ = camera ? camera->View(mapping) : RenderView{.mapping = mapping};
    // Art and text follow the pixel scale, so they stay crisp after a resize or on a dense
    // display; text reads it from the list it submits to, so labels rasterise at this
    // frame's scale.
    atlas_.SetScale(view_.mapping.scale);
}

void RenderSystem::Collect(bool pixels, const RenderBackend* measure) {
    UpdateView(measure);
    list_.Clear();
    list_.SetTarget({.pixelScale = view_.mapping.scale, .pixels = pixels});
    registry_.ForEach([this](Renderable& r) { r.Submit(list_); });
    list_.Sort();
}

void RenderSystem::OnDraw() {
    if (!def_.window) {
        if (collectEveryFrame_) {
            // Only collected, so its pictures need only their sizes.
            Collect(false, backend_.get());
            return;
        }
        // No one looks at this frame: collecting and sorting every sprite would be three
        // quarters of it. What layout reads of drawing (a label's size) is kept up to date;
        // a capture collects the whole list itself.
        UpdateView(backend_.get());
        list_.Clear();
        const DrawTarget target{.pixelScale = view_.mapping.scale, .pixels = false};
        registry_.ForEach([&target](Renderable& r) { r.Layout(target); });
        return;
    }
    Collect(true, backend_.get());
    if (!backend_) return;
    backend_->Draw(list_, view_, atlas_);
    backend_->Present();
    if (!presented_) {
        presented_ = true;
        Log::Info("first frame presented ", static_cast<int>((Now() - startSeconds_) * 1000.0), " ms after the renderer started");
    }
}

bool RenderSystem::RenderNow() {
    if (!EnsureBackend()) return false;
    Collect(true, backend_.get());
    backend_->Draw(list_, view_, atlas_);
    return true;
}

Image RenderSystem::Capture() {
    if (!RenderNow()) return Image{};
    return backend_->ReadPixels();
}

Image RenderSystem::CaptureThroughWindow() {
    const bool videoWasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!videoWasUp) {
        // SDL offers its dummy driver only when the video driver hint names it; a plain run
        // sets no SDL_VIDEODRIVER, so the hint names it for this start alone.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const bool up = SDL_VideoInit("dummy") == 0;
        if (!up) Log::Error("no window capture: ", SDL_GetError());
        SDL_ResetHint(SDL_HINT_VIDEODRIVER); // back to what the environment says
        if (!up) return Image{};
    }
    Image img;
    SDL_Window* window = SDL_CreateWindow("capture", 0, 0, std::max(1, Screen::Width()), std::max(1, Screen::Height()),
                                          SDL_WINDOW_HIDDEN);
    if (!window) Log::Error("no window capture: ", SDL_GetError());
    if (window) {
        const ERendererChoice choice = SdlRenderBackend::WindowChoice();
        SdlRenderBackend::SetWindowChoice(ERendererChoice::Software);
        // Gone after this frame: the pictures must stay with their textures.
        std::unique_ptr<SdlRenderBackend> backend = SdlRenderBackend::Create({.window = window, .keepsOnlyCopies = false});
        SdlRenderBackend::SetWindowChoice(choice);
        if (backend) {
            Collect(true, backend.get());
            backend->Draw(list_, view_, atlas_);
            img = backend->ReadPixels();
        }
        backend.reset();
        SDL_DestroyWindow(window);
    }
    if (!videoWasUp) SDL_VideoQuit();
    return img;
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& file) { return SavePicture(Capture(), file); }

bool RenderSystem::SavePicture(const Image& img, const std::filesystem::path& file) {
    if (!img.Valid()) {
        Log::Error("no screenshot: nothing could be drawn");
        return false;
    }
    const EncodedImage png = ImageEncoder::EncodePng(img);
    if (!png.Ok()) {
        Log::Error("no screenshot: ", png.error);
        return false;
    }
    const std::string why = WriteOutputFile(
        file, std::string_view(reinterpret_cast<const char*>(png.bytes.data()), png.bytes.size()));
    if (!why.empty()) {
        Log::Error("cannot write the screenshot ", file.string(), ": ", why);
        return false;
    }
    Log::Info("screenshot written to ", file.string());
    return true;
}

} // namespace engine
