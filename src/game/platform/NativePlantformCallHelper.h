#pragma once
// The only door between the game and the host activity: advertisements, analytics,
// vibration, network state, remote strings, camera and gallery go out through it, and the
// host's four messages come back to it by operation name. Without a host (every platform
// but Android, unless a desktop host is chosen) every call does nothing and every query
// answers false, 0 or the empty string.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/image/Texture.h"
#include "game/platform/HostResultEvent.h"
#include "game/platform/IHostActivity.h"
#include "game/progress/GameConstants.h"

namespace game {

/// Operations raised with a rewarded advertisement's result text.
using RewardAdDelegate = std::function<void(const std::string&)>;
/// Operations raised with a full-screen advertisement's result text.
using InstitialAdDelegate = std::function<void(const std::string&)>;

/// The network state the host reports.
enum class ENETWORK_STATE : int {
    E_NO_NECTWORK_CONNECT = 0,
    E_WIFI_NETWORK = 1,
    E_3G_NETWORK = 2,
    E_2G_NETWORK = 3,
};

class NativePlantformCallHelper : public engine::Cloneable<NativePlantformCallHelper, engine::Behaviour> {
public:
    /// The live bridge; reads as none once its object is destroyed.
    inline static engine::Ref<NativePlantformCallHelper> _instance;

    static constexpr const char* REWARD_REVIVAL = "REWARD_REVIVAL";
    static constexpr const char* REWARD_LOSE_COIN = "REWARD_LOSE_COIN";
    static constexpr const char* REWARD_OFFLINE_DOUBLE = "REWARD_OFFLINE_DOUBLE";
    static constexpr const char* REWARD_UPGRADE_SPEED = "REWARD_UPGRADE_SPEED";
    static constexpr const char* REWARD_NEW_PHOTO = "REWARD_NEW_PHOTO";
    static constexpr const char* INSTITIAL_REVIVAL = "INSTITIAL_REVIVAL";
    static constexpr const char* INSTITIAL_WIN = "INSTITIAL_WIN";

    /// Raised when a rewarded advertisement was watched to the end.
    HostResultEvent<RewardAdDelegate> mRewardAdFinishEvent;
    /// Raised when a rewarded advertisement was closed.
    HostResultEvent<RewardAdDelegate> mRewardAdCloseEvent;
    /// Raised when a full-screen advertisement was closed.
    HostResultEvent<InstitialAdDelegate> mInstitialAdCloseEvent;
    /// Raised with the host's text when a photo request brought no photo: the host answered
    /// "Fail" (no camera, nothing picked), the name was refused or the photo did not load.
    HostResultEvent<RewardAdDelegate> mImagePathFailEvent;

    /// Photos are faces: the loaders hand them over as the centred square, no larger than
    /// the gallery and the stones ever show them.
    static constexpr int PHOTO_SIDE = GameConstants::PHOTO_SIDE;

    NativePlantformCallHelper();
    /// A copy shares the settings only: no subscribers, no message pump.
    NativePlantformCallHelper(const NativePlantformCallHelper& other);
    ~NativePlantformCallHelper() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const engine::MessageMap& Messages() const override;

    // ---- calls to the host --------------------------------------------------------------
    void CallLoadRewardAd(const std::string& adPlaceId);
    /// Also restarts the full-screen pacing timer: a rewarded ad counts as the last one.
    void CallShowRewardAd(const std::string& adPlaceId);
    bool isRewardAdLoaded(const std::string& adPlaceId);
    void CallLoadInstatialAd(const std::string& adPlaceId);
    void CallShowInstatialAd(const std::string& adPlaceId);
    bool isInstatialAdLoaded(const std::string& adPlaceId);
    void CallLoadNativeAd(const std::string& placeId);
    void CallShowNativeAd(const std::string& placeId);
    /// Vibrates only while vibration is switched on; logs either way.
    void CallVibrating(int vibratingParam);
    int CallNetworkState();
    std::string GetRemoteString(const std::string& key);
    /// The photo arrives later through onImagePath; unsafe file names are refused.
    void OpenCamera(const std::string& fileName);
    /// Like OpenCamera, from the gallery.
    void OpenGallery(const std::string& fileName);

    /// An analytics event with the eight standard entries and eventName = strJson.
    void LogEvent(const std::string& eventName, const std::string& strJson);
    /// An analytics event with the caller's entries followed by the eight standard ones.
    void LogEvent(const std::string& eventName, EventProperties dataDictionary);
    /// The eight standard entries, in their fixed order.
    static EventProperties StandardEntries();

    // ---- messages from the host -------------------------------------------------------------
    void OnRewardWatchFinished(const std::string& message);
    void OnRewardAdClosed(const std::string& message);
    void OnInstitialAdClosed(const std::string& message);
    /// A photo was stored under `imageName` in the data folder (or the text says "Fail").
    void onImagePath(const std::string& imageName);

    /// Loads the stored photo `imageName` for a gallery cell; `onLoaded` runs with the
    /// picture if the load succeeds and `owner` still lives.
    void LoadImage(const std::string& imageName, const engine::Object* owner, std::function<void(engine::TexturePtr)> onLoaded);

private:
    class Pump;
    engine::Routine LoadNewPhoto(std::string imageName);
    engine::Routine LoadCellImage(std::string imageName, std::shared_ptr<engine::LifeToken> owner,
                                  std::function<void(engine::TexturePtr)> onLoaded);
    IHostActivity& Host();

    std::shared_ptr<IHostActivity> mainActivityInstance;
    std::unique_ptr<Pump> pump_;
};

} // namespace game
