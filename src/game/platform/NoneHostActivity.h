#pragma once
// The host of every platform without one: each call does nothing and each query answers
// false, 0 or the empty string, so the game stays fully playable (ad buttons hide, the
// tuning uses its defaults, no message ever comes back).

#include "game/platform/IHostActivity.h"

namespace game {

class NoneHostActivity : public IHostActivity {
public:
    bool IsPresent() const override { return false; }
    void LoadRewardAd(const std::string&) override {}
    void ShowRewardAd(const std::string&) override {}
    bool IsRewaredAdLoaded(const std::string&) override { return false; }
    void LoadInstitialAd(const std::string&) override {}
    void ShowInstitialAd(const std::string&) override {}
    bool IsInstitialAdLoaded(const std::string&) override { return false; }
    void LoadNativeAd(const std::string&) override {}
    void ShowNativeAd(const std::string&) override {}
    void Vibrating(int) override {}
    int GetNetWorkStateType(const std::string&) override { return 0; }
    std::string GetString(const std::string&) override { return {}; }
    std::string OpenCamera(const std::string&, const std::string&) override { return {}; }
    std::string OpenGallery(const std::string&, const std::string&) override { return {}; }
    void PostEvent(const std::string&, const EventProperties&) override {}
};

} // namespace game
