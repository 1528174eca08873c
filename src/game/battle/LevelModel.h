#pragma once
// The tuning of one attempt at a level: its total weight, kind and HP scale, and the
// per-interval values that follow the broken weight as the level goes on.

#include <vector>

#include "game/battle/TuningList.h"
#include "game/progress/GameTypes.h"

namespace game {

/// What a LevelModel is built from (CaculateLevelData fills it).
struct LevelModelDef {
    int totalExp = 10;                 ///< total weight of the level, in small stones
    float diffcultDegreen = 1.0f;      ///< HP scale
    float adjustExpMinK = 1.0f;        ///< factor of the live-weight minimum
    float adjustExpMaxK = 1.0f;        ///< factor of the live-weight maximum
    std::vector<int> expInterval;      ///< interval bounds, percent of the total weight
    std::vector<float> minHpDegreen;   ///< HP range factors per interval
    std::vector<float> maxHpDegreen;
    std::vector<int> minExpBallInterval; ///< live-weight range per interval
    std::vector<int> maxExpBallInterval;
    std::vector<int> parentBallNumber; ///< per-interval count (logged)
    std::vector<float> coinGainDegreen; ///< per-interval coin factor (logged)
    float reduceDiffcultHpParam = 1.0f; ///< the player's relief factors when built
    float reduceDiffcultExpMin = 1.0f;
    float reduceDiffcultExpMax = 1.0f;
    ELevelType levelType = ELevelType::Normal;
};

class LevelModel {
public:
    explicit LevelModel(LevelModelDef def);

    /// Re-selects the interval values for `breakedBallNumber` broken weight.
    void FlushData(int breakedBallNumber);

    int MTotalExp() const { return mTotalExp; }
    float MDiffcultDegreen() const { return mDiffcultDegreen; }
    ELevelType LevelType() const { return levelType; }
    float MinHpX() const { return minHpX; }
    float MaxHpY() const { return maxHpY; }
    /// Never 0: a live-weight minimum of 0 would stop spawning for good.
    int MinExpBall() {
        if (minExpBall == 0) minExpBall = 1;
        return minExpBall;
    }
    int MaxExpBall() const { return maxExpBall; }
    int ParentStoneNumber() const { return parentStoneNumber; }
    float CoinGainDegreen() const { return coinGainDegreen; }

    int mTotalExp = 10;
    float mDiffcultDegreen = 1.0f;
    ELevelType levelType = ELevelType::Normal;
    // Copies of the battle's lists: the model only reads them, and a copy cannot dangle
    // when the battle object is copied or rebuilt.
    std::vector<int> mExpInterval;
    std::vector<float> mMinHpDegreen;
    std::vector<float> mMaxHpDegreen;
    std::vector<int> mMinExpBallInterval;
    std::vector<int> mMaxExpBallInterval;
    std::vector<int> mParentBallNumber;
    std::vector<float> mCoinGainDegreen;
    float mAdjustExpMinK = 1.0f;
    float mAdjustExpMaxK = 1.0f;
    float mReduceDiffcultHpParam = 1.0f;
    float mReduceDiffcultExpMin = 1.0f;
    float mReduceDiffcultExpMax = 1.0f;

    float minHpX = 0.0f;
    float maxHpY = 0.0f;
    int minExpBall = 0;
    int maxExpBall = 0;
    int parentStoneNumber = 0;
    float coinGainDegreen = 0.0f;

    /// The interval FlushData selected last (-1 before the first selection).
    int SelectedInterval() const { return selectedInterval_; }

private:
    int selectedInterval_ = -1;
    TuningWarnings warnings_;
};

} // namespace game
