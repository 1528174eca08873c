#pragma once
// The host on Android: every host method is a Java call on the activity object, by the
// method name and argument types the activity declares, and the activity's messages come
// back through the engine's Java player and the message queue. A Java exception inside a
// host method is logged and read as "nothing happened" (false, 0, ""), so the game goes on.

#include <memory>
#include <string>
#include <vector>

#include "engine/java/JavaRef.h"
#include "engine/java/JavaValue.h"
#include "game/platform/AndroidHostMessages.h"
#include "game/platform/IHostActivity.h"

namespace game {

class AndroidHostActivity : public IHostActivity {
public:
    /// The host for the activity in the engine's Java player, with the message entry point
    /// registered; nullptr (after a log line) when there is no VM or no activity.
    static std::shared_ptr<AndroidHostActivity> Create();

    explicit AndroidHostActivity(engine::JavaRef activity);
    ~AndroidHostActivity() override;

    bool IsPresent() const override { return true; }
    void LoadRewardAd(const std::string& placement) override;
    void ShowRewardAd(const std::string& placement) override;
    bool IsRewaredAdLoaded(const std::string& placement) override;
    void LoadInstitialAd(const std::string& placement) override;
    void ShowInstitialAd(const std::string& placement) override;
    bool IsInstitialAdLoaded(const std::string& placement) override;
    void LoadNativeAd(const std::string& placement) override;
    void ShowNativeAd(const std::string& placement) override;
    void Vibrating(int code) override;
    int GetNetWorkStateType(const std::string& unused) override;
    std::string GetString(const std::string& key) override;
    std::string OpenCamera(const std::string& objectName, const std::string& fileName) override;
    std::string OpenGallery(const std::string& objectName, const std::string& fileName) override;
    /// Posts through SdkForAndroid: the activity's method `eventName` gets a HashMap.
    void PostEvent(const std::string& eventName, const EventProperties& properties) override;

    /// The activity object.
    const engine::JavaRef& Activity() const { return activity_; }

private:
    engine::JavaValue Call(const char* method, engine::EJavaType result, std::vector<engine::JavaValue> args);

    engine::JavaRef activity_;
    std::shared_ptr<AndroidHostMessages> messages_;
};

} // namespace game
