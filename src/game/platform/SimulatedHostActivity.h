#pragma once
// A stand-in host for desktop play and tests (--host simulated). Advertisements load after
// a short delay and play as a full-screen overlay with a countdown, then report back like
// the device host with the result text "sim,<placement>"; analytics go to analytics.jsonl in
// the data folder; remote strings come from a JSON file; the camera and the gallery take a
// given picture (or the last one dropped on the window) and store it as a JPEG.

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/platform/IHostActivity.h"

namespace engine { class GameObject; }

namespace game {

/// Which case of a real ad network the simulated host plays (--ads).
enum class ESimAds {
    Fill,   ///< every advertisement loads and plays to the end
    NoFill, ///< none ever loads: offers show their unavailable state
    Skip,   ///< rewarded ones are closed early, so no reward comes; full-screen ones close as usual
};

/// The --ads value for a case ("fill", "nofill", "skip"), and back; false for an unknown name.
bool ParseSimAds(const std::string& name, ESimAds& out);

/// How the simulated host behaves.
struct SimulatedHostDef {
    /// The largest remote configuration file read.
    static constexpr std::uintmax_t MAX_REMOTE_CONFIG_BYTES = 256 * 1024;

    std::filesystem::path remoteConfigFile{};  ///< JSON object of key → value (empty: none)
    std::filesystem::path photoFile{};         ///< the picture the camera and gallery return (empty: none)
    int photoMaxSide = 1024;                   ///< stored photos are scaled down to this side, as a phone host would
    std::filesystem::path dataFolder{};        ///< empty: the application's data folder
    /// analytics.jsonl rolls over to analytics.jsonl.1 at this size, as the log does, so
    /// long runs keep two bounded files instead of one without end.
    std::uintmax_t analyticsMaxBytes = 4u << 20;
    std::string bridgeObjectName = "NativePlantformCallHelper"; ///< where ad results go
    float adLoadSeconds = 0.5f;              ///< from a request (or the start) to loaded
    float adShowSeconds = 3.0f;              ///< how long an advertisement plays
    ESimAds ads = ESimAds::Fill;             ///< which network case to play
    float skipAfterSeconds = 1.0f;           ///< with Skip: when the player closes a rewarded ad
};

class SimulatedHostActivity : public IHostActivity {
public:
    explicit SimulatedHostActivity(SimulatedHostDef def = {});
    /// Waits for photos still being stored.
    ~SimulatedHostActivity() override;

    bool IsPresent() const override { return true; }
    void LoadRewardAd(const std::string& placement) override { RequestAd(placement); }
    void ShowRewardAd(const std::string& placement) override { ShowAd(placement, true); }
    bool IsRewaredAdLoaded(const std::string& placement) override { return IsLoaded(placement); }
    void LoadInstitialAd(const std::string& placement) override { RequestAd(placement); }
    void ShowInstitialAd(const std::string& placement) override { ShowAd(placement, false); }
    bool IsInstitialAdLoaded(const std::string& placement) override { return IsLoaded(placement); }
    void LoadNativeAd(const std::string&) override {}
    void ShowNativeAd(const std::string&) override {}
    void Vibrating(int code) override;
    int GetNetWorkStateType(const std::string&) override { return 1; }
    std::string GetString(const std::string& key) override;
    std::string OpenCamera(const std::string& objectName, const std::string& fileName) override;
    std::string OpenGallery(const std::string& objectName, const std::string& fileName) override;
    void PostEvent(const std::string& eventName, const EventProperties& properties) override;
    void Tick(float unscaledSeconds) override;
    void OnFileDropped(const std::string& path) override { droppedPhoto_ = path; }

    /// True while an advertisement plays.
    bool IsShowing() const { return showing_; }
    /// Number of remote keys read from the file.
    size_t RemoteKeyCount();

private:
    void RequestAd(const std::string& placement);
    bool IsLoaded(const std::string& placement) const;
    void ShowAd(const std::string& placement, bool rewarded);
    void FinishAd();
    std::string TakePhoto(const std::string& objectName, const std::string& fileName);
    std::filesystem::path Folder() const;
    void LoadRemoteConfig();
    void Note(engine::ELogLevel level, std::string line);
    void ReleaseHeldLog();
    std::vector<std::pair<engine::ELogLevel, std::string>> heldLog_;

    SimulatedHostDef def_;
    std::map<std::string, std::string> remote_;
    std::map<std::string, float> readyAt_; // host seconds at which a placement is loaded
    float now_ = 0.0f;
    bool showing_ = false;
    bool showingRewarded_ = false;
    std::string showingPlacement_;
    float showLeft_ = 0.0f;
    float timeScaleBefore_ = 1.0f;
    engine::Ref<engine::GameObject> overlay_;
    std::filesystem::path droppedPhoto_;
    /// A photo being decoded, shaped and encoded on a worker; its answer is posted by Tick.
    struct PhotoJob {
        std::string objectName;
        std::string fileName;
        std::future<std::string> why; // "" when the photo was stored
    };
    std::vector<PhotoJob> photoJobs_;
    void FinishPhotoJobs();
    bool warnedNoFolder_ = false;
};

} // namespace game
