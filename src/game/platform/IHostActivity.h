#pragma once
// The host activity the game runs inside: advertisements, analytics, remote strings,
// vibration, network state, camera and gallery. One method per Java method of the
// Android activity (named in each comment); the bridge is the only caller.

#include <string>
#include <utility>
#include <vector>

namespace game {

/// Analytics properties in insertion order (the host receives them as a hash map).
using EventProperties = std::vector<std::pair<std::string, std::string>>;

class IHostActivity {
public:
    virtual ~IHostActivity() = default;

    /// False for the none host: callers skip their host-only log lines then.
    virtual bool IsPresent() const = 0;

    virtual void LoadRewardAd(const std::string& placement) = 0;          // "loadRewardAd"
    virtual void ShowRewardAd(const std::string& placement) = 0;          // "showRewardAd"
    virtual bool IsRewaredAdLoaded(const std::string& placement) = 0;     // "isRewaredAdLoaded"
    virtual void LoadInstitialAd(const std::string& placement) = 0;       // "loadInstitialAd"
    virtual void ShowInstitialAd(const std::string& placement) = 0;       // "showInstitialAd"
    virtual bool IsInstitialAdLoaded(const std::string& placement) = 0;   // "isInstitialAdLoaded"
    virtual void LoadNativeAd(const std::string& placement) = 0;          // "loadNativeAd"
    virtual void ShowNativeAd(const std::string& placement) = 0;          // "showNativeAd"
    virtual void Vibrating(int code) = 0;                                 // "Vibrating"
    virtual int GetNetWorkStateType(const std::string& unused) = 0;       // "getNetWorkStateType"
    virtual std::string GetString(const std::string& key) = 0;            // "getString"
    /// Asks for a photo; the answer arrives later as "onImagePath" to `objectName`.
    virtual std::string OpenCamera(const std::string& objectName, const std::string& fileName) = 0;  // "OpenCamera"
    /// Asks for a picture from the gallery; answered like OpenCamera.
    virtual std::string OpenGallery(const std::string& objectName, const std::string& fileName) = 0; // "OpenGallery"
    /// An analytics event: the host method named `eventName` with the properties.
    virtual void PostEvent(const std::string& eventName, const EventProperties& properties) = 0;

    /// Once per frame on the main thread with the frame's real seconds (hosts with timers).
    virtual void Tick(float /*unscaledSeconds*/) {}
    /// A file the player dropped onto the window (desktop hosts use it as a photo).
    virtual void OnFileDropped(const std::string& /*path*/) {}
};

} // namespace game
