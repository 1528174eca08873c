#pragma once
// The battle controller: the per-level state machine, spawning and the level end. This
// header grows with each half of the class; the tuning half (remote tuning lists, fixed
// maps, the level model and stone HP) lives in BattleManagerTuning.cpp.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/battle/EStoneSizeType.h"
#include "game/battle/LevelModel.h"
#include "game/battle/TuningList.h"

namespace game {

class RemoteHelper;

class BattleManager : public engine::Cloneable<BattleManager, engine::Behaviour> {
public:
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
    RemoteHelper* FindRemoteHelper();
    int SavedLevelIndex() const;

    TuningWarnings tuningWarnings_;
};

} // namespace game
