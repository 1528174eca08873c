#pragma once
/// The engine's web loader for pictures at `file://` addresses. A load starts at once,
/// decodes off the frame thread and is seen as done on a later frame, so a step sequence
/// can wait for it:
///
///     auto request = WebRequest::GetTexture("file://" + folder + "/image0.jpg");
///     co_await *request;                       // or poll request->IsDone() each frame
///     if (!request->Error().empty()) Log::Error(request->Error());
///     else face = request->Texture();

#include <future>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/image/ImageDecoder.h"
#include "engine/image/ImageFit.h"
#include "engine/image/Texture.h"

namespace engine {

/// One picture load; share it with std::shared_ptr (the only way to make one).
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    /// Starts loading the picture at `url` ("file://" + an absolute path).
    static std::shared_ptr<WebRequest> GetTexture(std::string url, const ImageLimits& limits = {});
    /// Like GetTexture, cropping and scaling the picture as `fit` asks on the worker too, so
    /// a 12-megapixel photo reaches the frame thread already at the size it is shown.
    static std::shared_ptr<WebRequest> GetTexture(std::string url, const ImageLimits& limits, const ImageFit& fit);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    /// Waits for a decode still running, so no worker outlives its request.
    ~WebRequest();

    /// True once the load has ended (with a picture or an error); never in the frame that
    /// started it. Headless runs wait for the decoder here, so they stay reproducible.
    bool IsDone();
    /// Why the load failed; empty while running and on success.
    const std::string& Error() const { return error_; }
    /// The loaded picture, or nullptr while running or after a failure.
    const TexturePtr& Texture() const { return texture_; }
    /// The address asked for.
    const std::string& Url() const { return url_; }

    /// `co_await *request` inside a step sequence resumes once IsDone() is true.
    WaitUntil operator co_await();

private:
    WebRequest() = default;

    std::string url_;
    std::string error_;
    TexturePtr texture_;
    std::future<ImageResult> pending_;
    int startFrame_ = 0;
    bool done_ = false;
};

} // namespace engine
