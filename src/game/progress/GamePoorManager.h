#pragma once
// The game's global manager: one lives in every game scene, and everything else reaches it
// through GamePoorManager::_instance. It is a front over its parts, each in its own header:
//   PlayerSave     the saved values, one load and one save per key
//   PlayerEconomy  coins, upgrade prices and gains, difficulty bookkeeping
//   OfflineClock   offline earnings, advertisement pacing, pause, frame-rate target
//   PlayState      the level being played, in memory only
//   EffectPools    templates, effect pools and the match queue (the coin queues are
//                  game/player's CoinPools, on the manager's object)
//   StepMover, GameConstants  geometry helpers and class-wide constants
// It inherits them all, so every name stays a name of the manager; what the front adds is
// the component's lifecycle, loading everything at once (the saved values and the clock), and
// the level's stone skin, whose photo loader runs on the component. A component that needs one part includes that part's
// header and reaches it through the part's Live().

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/progress/EffectPools.h"
#include "game/progress/GameConstants.h"
#include "game/progress/OfflineClock.h"
#include "game/progress/PlayerEconomy.h"
#include "game/progress/StepMover.h"

namespace game {

class GamePoorManager : public engine::Cloneable<GamePoorManager, engine::Behaviour>,
                        public GameConstants,
                        public PlayerEconomy,
                        public OfflineClock,
                        public EffectPools,
                        public StepMover {
public:
    /// The live manager; reads as none once its object is destroyed.
    inline static engine::Ref<GamePoorManager> _instance;

    // ---- lifecycle -------------------------------------------------------------------------
    void Awake() override;  // becomes the instance, frame target, LoadAll
    void Start() override;  // offline check, once every object of the scene is set up
    void Update() override;     // keeps the offline reference time at "now" while the game runs
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;  // the next scene reads the offline reference time
    const engine::MessageMap& Messages() const override;

    // ---- loading as a whole: the saved values and the offline reference time -----------------
    void LoadAll();
    void PreLoad();

    // ---- the level's stone skin, which may start the boss photo's loader ------------------------
    void CheckChangeLevelStoneSkin();
    engine::Routine LoadImage(std::string imageName);
};

} // namespace game
