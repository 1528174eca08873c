/*
 * Tracks one rewarded advertisement by polling the host bridge. Open sets the placement and the
 * waiting flag, then Arrived checks twice a second until the advertisement is loaded, and clears
 * the flag so that it reports only once.
 */
#include "game/ui/screens/AwaitedRewardAd.h"

#include "engine/core/Time.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/ui/screens/ScreenCalls.h"

namespace game {
namespace {
// Asking the host is cheap, but there is no need to ask every frame.
constexpr float LOOK_AGAIN_SECONDS = 0.5f;
} // namespace

bool AwaitedRewardAd::Open(const char* placement) {
    placement_ = placement;
    NativePlantformCallHelper* bridge = screens::Bridge();
    const bool loaded = bridge && bridge->isRewardAdLoaded(placement_);
    // Without a bridge nothing is awaited, so Arrived stays false until another Open.
    awaiting_ = !loaded && bridge;
    lookAgainTimer_ = 0.0f;
    if (awaiting_) bridge->CallLoadRewardAd(placement_);
    return loaded;
}

bool AwaitedRewardAd::Arrived() {
    if (!awaiting_) return false;
    lookAgainTimer_ += engine::Time::UnscaledDeltaTime();
    if (lookAgainTimer_ < LOOK_AGAIN_SECONDS) return false;
    lookAgainTimer_ = 0.0f;
    NativePlantformCallHelper* bridge = screens::Bridge();
    if (!bridge || !bridge->isRewardAdLoaded(placement_)) return false;
    awaiting_ = false;
    return true;
}

} // namespace game
