/*
 * Loads a picture from a file address on a worker thread and hands it over as a texture when
 * polled. GetTexture checks the address and starts the worker, which reads, decodes and fits the
 * picture; IsDone later collects the result from the future and fills in either the texture or the
 * error.
 */
#include "engine/image/WebRequest.h"

#include <chrono>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/os/RunFacts.h"

namespace engine {
namespace {

int CurrentFrame() { return Engine::TryCurrent() ? Engine::Current().GetTime().frameCount : 0; }

// The path of a file address, or the reason it is refused. The address is built from a
// folder and a name the host hands over, so it must not climb out of where it points.
std::string PathOf(std::string_view url, std::filesystem::path& out) {
    constexpr std::string_view scheme = "file://";
    if (url.substr(0, scheme.size()) != scheme) return "only file:// addresses can be loaded: " + std::string(url);
    const std::string_view rest = url.substr(scheme.size());
    if (rest.find('\0') != std::string_view::npos) return "address contains a NUL byte";
    const std::filesystem::path path{std::string(rest)};
    if (!path.is_absolute()) return "address is not an absolute file path: " + std::string(url);
    // Compares whole path components, so a name such as "a..b.jpg" is still accepted.
    for (const auto& part : path)
        if (part == "..") return "address climbs out of its folder: " + std::string(url);
    out = path;
    return {};
}

} // namespace

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url, const ImageLimits& limits) {
    return GetTexture(std::move(url), limits, ImageFit{});
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url, const ImageLimits& limits, const ImageFit& fit) {
    std::shared_ptr<WebRequest> r(new WebRequest());
    r->url_ = std::move(url);
    r->startFrame_ = CurrentFrame();
    std::filesystem::path path;
    if (std::string why = PathOf(r->url_, path); !why.empty()) {
        // A refused address becomes a future that is already ready, so IsDone reports it by the
        // same route and with the same one-frame delay as a real load.
        std::promise<ImageResult> refused;
        refused.set_value(ImageResult{.image = {}, .error = std::move(why)});
        r->pending_ = refused.get_future();
    } else {
        // The worker gets copies and never touches the request, so its members need no lock.
        r->pending_ = std::async(std::launch::async, [path, limits, fit] {
            ImageResult result = ImageDecoder::LoadFile(path, limits);
            if (result.Ok()) result.image = ApplyFit(std::move(result.image), fit);
            return result;
        });
    }
    return r;
}

WebRequest::~WebRequest() {
    if (pending_.valid()) pending_.wait();
}

bool WebRequest::IsDone() {
    // Must come first: get() below empties the future, and waiting on it again would be undefined.
    if (done_) return true;
    if (Engine::TryCurrent() && CurrentFrame() <= startFrame_) return false;
    if (!RunFacts::IsHeadless() && pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    // Blocks until the worker ends in a headless run; otherwise the result is known to be ready.
    // The texture object is then made on the polling thread, not on the worker.
    ImageResult result = pending_.get();
    if (result.Ok()) texture_ = std::make_shared<engine::Texture>(std::move(result.image));
    else error_ = std::move(result.error);
    done_ = true;
    return true;
}

WaitUntil WebRequest::operator co_await() {
    // Capturing a shared_ptr keeps the request alive for as long as the wait condition exists,
    // even if the caller drops its own.
    return WaitUntil{[self = shared_from_this()] { return self->IsDone(); }};
}

} // namespace engine
