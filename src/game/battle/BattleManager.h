#pragma once
// The battle controller: the per-level state machine, spawning and the level end. The
// class spreads over topic files: BattleManager.cpp (set-up and the states),
// BattleManagerSpawn.cpp (field lines, queues, stone creation), BattleManagerEnd.cpp (win,
// loss, revival, restart) and BattleManagerTuning.cpp (remote tuning lists, fixed maps, the
// level model and stone HP).

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/battle/BattleScreenEvents.h"
#include "game/battle/BattleSounds.h"
#include "game/EGameState.h"
#include "game/battle/EStoneSizeType.h"
#include "game/progress/EStoneType.h"
#include "game/battle/LevelModel.h"
#include "game/battle/StoneEvents.h"
#include "game/player/BattleFlow.h"
#include "game/battle/TuningList.h"

namespace game {

class BattleFloorController;
class BulletManager;
class PlayerController;
class RemoteHelper;
class Stone;
class StoneManager;

class BattleManager : public engine::Cloneable<BattleManager, BattleFlow> {
public:
    // ---- the state machine ------------------------------------------------------------------
    /// The current state; the car, bullets, autopilot and coin counter read it every frame.
    EGameState GameState() const override { return gameState; }
    bool IsLosed() const override { return isLosed; }
    /// Stores the state and restarts both counters; entering the battle sets the spawn
    /// timer to 100, so the first stone comes on the 31st battle frame.
    void SetGameState(EGameState value);

    bool isWined = false;  ///< the level has been won
    bool isLosed = false;  ///< the car has been hit; the battle, bullets and autopilot stop
    int revivalTime = 0;   ///< revivals (and the final refusal) in this level
    int score = 0;         ///< score of this level
    int lvCoin = 0;        ///< coins collected in this level
    float coinDegreem = 1.0f; ///< coin factor of this level, read by new stones

    EGameState gameState = EGameState::GameStart;
    int frameCounter = 0;
    int spawnStoneTimer = 100;
    int spawnStoneDelayFrame = 130;
    bool isInShowStiState = false;
    bool isShowGuideState = false;
    bool theLvUnLockedThem = false;
    bool willMultiSpeed = false;
    int bestScore = 0;
    int lowMapStonesMiniment = 2;
    /// Relief factors a car hit multiplies into the player's (never assigned, see Lose).
    float reduceDiffcultHpParam = 0.0f;
    float reduceDiffcultExpMin = 0.0f;
    float reduceDiffcultExpMax = 0.0f;

    // ---- lifecycle ----------------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void OnDestroy() override; // hands the scene's report counts to the run's
    void Update() override;
    const engine::MessageMap& Messages() const override;

    /// Level parameters: hurt per second, coin factor, level copy, theme and stone skin.
    void InitParams();
    /// A fresh attempt at the current level; leaves the state at GamePre.
    void RestoreGameState();
    void FlushUI();
    /// The tutorial card was put away by its button: the battle begins at once, through the
    /// same fresh attempt as the drag after the card, so the level's end leads on to the
    /// upgrade tutorial as it does when the card times out.
    void OnGuideCardDismissed();

    // ---- field geometry (computed at start from the small stone and the bottom line) ----------
    float stoneRadius = 0.5f;
    float playerBottomLineY = -5.0f;
    float smallLineY = 0.0f, centerLineY = 0.0f, largeLineY = 0.0f, hugeLineY = 0.0f;
    float SmallLineY() const { return smallLineY; }
    float CenterLineY() const { return centerLineY; }
    float LargeLineY() const { return largeLineY; }
    float HugeLineY() const { return hugeLineY; }
    /// The four line heights from stoneRadius and playerBottomLineY.
    void CaculateLineHeights();

    // ---- weights and spawning -----------------------------------------------------------------
    int stoneNumber = 0;    ///< live weight, in small stones
    int breakedNumber = 0;  ///< weight broken in this level
    int StoneNumber() const { return stoneNumber; }
    std::deque<EStoneSizeType> extraStones;

    void SpawnStone(EStoneSizeType size);
    void GoSpawnSequece();
    /// Creates, sets up and registers one stone (nullptr when the level is over or the
    /// template is missing).
    Stone* CreateStone(const engine::GameObject* stoneTemplate, EStoneSizeType size, EStoneType kind);
    void PushExtraStones(EStoneSizeType size);
    void ReduceStoneNumber(int n = 1);
    void IncreaseBreakNumber(int n = 1);
    void PushStoneToStoneManager(Stone* stone);
    void ReMoveStoneFromStoneManager(Stone* stone);

    // ---- the end of a level -------------------------------------------------------------------
    void UpdateScore(int gainScore);
    void UpdateCoin(int coin) override;
    void Win();
    bool CheckUnLockThemMap();
    void PlayStiState();
    void WinInstitialAdClosed(const std::string& msg);
    void NormalReGame();
    /// A stone reached the car.
    void Lose();
    /// The rewarded advertisement finished: play goes on with three seconds of invincibility.
    void Revival();
    /// The player declined the revival or let the countdown end.
    void ShowOverPage();
    int GetWatchAdGainCoin();
    void ShowBossWarningSpinAnim();
    void ReStart();
    void HidenRunPanel();
    /// Leaves the menu for the level: the menu screens go, the header comes, the guide state
    /// follows. The boss selection calls it to start its level without waiting for a drag.
    void GameStartState();

    // ---- figures of this scene, added to the run's for the exit report ---------------------------
    int levelsWon = 0;
    int levelsLost = 0;
    int revivals = 0;
    int stonesBroken = 0;
    /// Writes `warning` to the log the first time this battle sees it.
    void WarnOnce(const std::string& warning) {
        if (tuningWarnings_.First(warning)) engine::Log::Warning(warning);
    }
    /// Adds the battle's figures to the report's "game" object.
    void ReportFigures(nlohmann::json& game) const;

    // ---- what the battle found at set-up ------------------------------------------------------
    engine::Ref<StoneManager> stoneManager;
    engine::Ref<BattleFloorController> battleFloorController;
    engine::Ref<BulletManager> bulletManager;
    engine::Ref<PlayerController> playerController;
    /// The small stone template; only its collider radius is read.
    engine::Ref<engine::GameObject> smallStonePrefab;
    /// What this battle tells the screens; the screens' builders subscribe.
    BattleScreenEvents screenEvents;
    /// The battle's one-shot sounds.
    BattleSounds sounds;
    /// What the stones of this battle raise for the effects to show.
    StoneEvents stoneEvents;

    /// Copies of the last configured entry appended to the level-indexed lists, so the last
    /// configured value holds for every later level.
    static constexpr int EXTEND_COPIES = 5000;

    // ---- fixed maps of the early levels (sizes 0 small .. 3 huge) ---------------------------
    static inline const std::vector<int> map1StoneType{0, 0, 0, 0, 0};
    static inline const std::vector<int> map2StoneType{2, 0, 1, 0, 2, 1};
    static inline const std::vector<int> map3StoneType{0, 2, 0, 2, 0, 1, 3};
    static inline const std::vector<int> map4StoneType{1, 0, 3, 0, 2, 1, 1};
    static inline const std::vector<int> map5StoneType{3, 0, 1, 2, 1, 2, 2};
    static inline const std::vector<int> map6StoneType{2, 1, 3, 1, 2, 1, 2};
    static inline const std::vector<int> map7StoneType{2, 1, 3, 1, 2, 1, 2};
    static inline const std::vector<int> map8StoneType{3, 0, 1, 2, 1, 2, 3};
    static inline const std::vector<int> map9StoneType{2, 1, 3, 1, 2, 1, 3};
    static inline const std::vector<int> map10StoneType{3, 1, 2, 1, 2, 1, 3};
    static inline const std::vector<int> map11StoneType{3, 1, 2, 1, 3, 1, 2};
    static inline const std::vector<int> map12StoneType{2, 1, 2, 1, 3, 2, 3};
    static inline const std::vector<int> map13StoneType{3, 1, 2, 1, 2, 1, 3};
    static inline const std::vector<int> map14StoneType{3, 1, 2, 1, 2, 1, 3};
    static inline const std::vector<int> map15StoneType{2, 3, 1, 3, 0, 1, 3};
    static inline const std::vector<int> reduceMap1StoneType{3, 0, 1, 2, 1, 2, 2};
    static inline const std::vector<int> reduceMap2StoneType{2, 0, 3, 0, 2, 1, 2};
    static inline const std::vector<int> reduceMap3StoneType{1, 0, 2, 0, 2, 1, 3};

    // ---- fixed HP of the stones of levels 1 to 5, in spawn order ------------------------------
    static inline const std::vector<int> map1StoneHp{1, 1, 1, 1, 1};
    static inline const std::vector<int> map2StoneHp{1, 2, 2, 1, 2, 2};
    static inline const std::vector<int> map3StoneHp{3, 3, 3, 3, 3, 4, 2};
    static inline const std::vector<int> map4StoneHp{4, 4, 4, 4, 7, 4, 8};
    static inline const std::vector<int> map5StoneHp{5, 5, 8, 6, 7, 4, 6};

    /// The fixed map of `level` (1 to 15), or nullptr.
    static const std::vector<int>* MapStoneType(int level);

    // ---- tuning lists (GetRemoteConfig) ---------------------------------------------------------
    std::vector<int> expList;
    std::vector<float> coinGainDegreenList;
    std::vector<int> diffcultIntervalList;
    std::vector<float> diffcultDegreenList;
    std::vector<float> minHpDegreenList;
    std::vector<float> maxHpDegreenList;
    std::vector<int> parentBallNumberList;
    std::vector<int> minExpBallIntervalList;
    std::vector<int> maxExpBallIntervalList;
    std::vector<float> adJustExpMinList;
    std::vector<float> adJustExpMaxList;

    // ---- level state the tuning half reads and writes -----------------------------------------
    int currentLevelIndex = 0;   ///< the battle's copy of the saved level index
    float hurtValue = 0.0f;      ///< hurt per second fixed for this attempt
    int mapReadIndex = 0;        ///< read position in the fixed HP table
    std::shared_ptr<LevelModel> currentLevelModel;
    std::deque<EStoneSizeType> lowMapStones;
    engine::Ref<RemoteHelper> remoteHelper;

    /// Reads every tuning key into the lists and the manager's single values.
    void GetRemoteConfig();
    void LoadTotalExpData();
    void LoadCoinGainDegreenData();
    void LoadDiffcultIntervalData();
    void LoadDifficultDegreenData();
    void LoadHpIntervalData();
    void LoadParentBallNumberData();
    void LoadExpBallIntervalData();
    void LoadAdJustExpNumberData();
    void LoadSingleData();

    void PushLowMapStones(EStoneSizeType size);
    void ClearLowMapStones();
    /// Refills the map queue from `map` and returns its total weight.
    int GetArrayMulti(const std::vector<int>& map);

    /// Builds currentLevelModel for the saved level (and refills the map queue on map levels).
    void CaculateLevelData();
    /// HP of the next stone of levels 1 to 5 from the fixed tables.
    int GetMapHp();
    /// HP drawn from the level's range.
    int GetRandomHp(float hurtValue, float diffcultDegreen, float minHpDegreen, float maxHpDegreen);

private:
    void GameGuideState();
    void GamePreState();
    void EnterBattle();
    void GameBattleState();
    void GameWinState();
    void GameGuideEndState();
    void ReGameState();
    bool PointerDraging() const;
    bool PointerClickDown() const;
    bool PointerClickUp() const;

    RemoteHelper* FindRemoteHelper();
    int SavedLevelIndex() const;

    TuningWarnings tuningWarnings_;
};

} // namespace game
