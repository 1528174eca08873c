#pragma once
// The soak's player between battles. The autopilot fights, passes the menus and takes some
// revival offers (the first of each level, then one in three), all with its finger; this system, called at the end of every
// frame, watches the battle's state and does what the autopilot leaves out: between levels
// it buys the cheapest upgrade the coins allow and now and then a car. It also keeps the
// books of the run and asks the app to quit after N levels.
//
// Every third level the autopilot also looks through the collections with its finger and may
// buy and drive a car there (AutopilotBrowsing); `carsBought` counts only this director's
// cars. The two never hold a collection at once: the director shops within a single frame,
// SHOP_AFTER_FRAMES into a state between levels, before the autopilot's first tap, and the
// autopilot's visit comes before the tap that leaves the interstitial step.

#include <chrono>
#include <cstdint>

#include "SoakSummary.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "game/EGameState.h"

namespace game { class BattleManager; class PlayerEconomy; }

namespace soak {

struct SoakDef {
    int levels = 10;
    /// Frames without a finished level after which the run is called stuck.
    long long stuckFrames = 45LL * 60 * 10;
    /// Every this many gaps between levels, a car is bought when one is affordable.
    int carEveryGaps = 3;
    /// > 0: stop after this many seconds of wall time, whatever the levels (frame budget runs).
    double seconds = 0.0;
};

class SoakDirector final : public engine::EngineSystem {
public:
    SoakDirector(SoakDef def, SoakSummary& summary);

    void OnEndFrame() override;
    /// True once the run has finished (the app was asked to quit).
    bool Finished() const { return finished_; }

private:
    void TrackCoins(const game::PlayerEconomy& manager);
    void WatchBattle(game::BattleManager& battle, game::PlayerEconomy& manager);
    void EndLevel(const game::BattleManager& battle, bool won);
    void OfferedRevival(game::BattleManager& battle);
    void Shop(game::PlayerEconomy& manager);
    bool BuyCheapestUpgrade(game::PlayerEconomy& manager);
    bool BuyCar(game::PlayerEconomy& manager);
    void Finish(const char* reason);

    SoakDef def_;
    SoakSummary& summary_;
    engine::Ref<game::BattleManager> battle_;
    game::EGameState lastState_ = game::EGameState::Delay;
    bool lastLosed_ = false;
    int lastLevelsLost_ = 0;
    int lastRevivals_ = 0;
    int lastCoins_ = -1;
    bool inLevel_ = false;
    long long levelStartFrame_ = 0;
    long long levelStartCoins_ = 0;
    int levelRevivals_ = 0;
    long long lastEndFrame_ = 0;
    int gaps_ = 0;
    int shopInFrames_ = -1;
    bool finished_ = false;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point lastFrameEnd_{};
};

} // namespace soak
