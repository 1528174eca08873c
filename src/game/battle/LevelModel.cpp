/*
 * Holds the tuning of one attempt and picks the set of values that fits its progress. FlushData
 * turns the broken weight into a percentage, finds the interval that contains it, and refreshes
 * the HP range, live-weight range, parent count and coin factor together. The getters answer from
 * that last selection, so FlushData has to run once before they mean anything.
 */
#include "game/battle/LevelModel.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace game {
namespace {

// The engine log takes whole lines; the two lines below are built from fixed templates.
std::string Format(const char* pattern, auto... values) {
    // A line longer than the buffer is cut at 511 bytes, not written past its end.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

} // namespace

// Takes over the lists and copies the relief factors as they are now, so later changes to the
// player's factors do not reach this model. No interval is selected yet.
LevelModel::LevelModel(LevelModelDef def)
    : mTotalExp(def.totalExp),
      mDiffcultDegreen(def.diffcultDegreen),
      levelType(def.levelType),
      mExpInterval(std::move(def.expInterval)),
      mMinHpDegreen(std::move(def.minHpDegreen)),
      mMaxHpDegreen(std::move(def.maxHpDegreen)),
      mMinExpBallInterval(std::move(def.minExpBallInterval)),
      mMaxExpBallInterval(std::move(def.maxExpBallInterval)),
      mParentBallNumber(std::move(def.parentBallNumber)),
      mCoinGainDegreen(std::move(def.coinGainDegreen)),
      mAdjustExpMinK(def.adjustExpMinK),
      mAdjustExpMaxK(def.adjustExpMaxK),
      mReduceDiffcultHpParam(def.reduceDiffcultHpParam),
      mReduceDiffcultExpMin(def.reduceDiffcultExpMin),
      mReduceDiffcultExpMax(def.reduceDiffcultExpMax) {}

void LevelModel::FlushData(int breakedBallNumber) {
    // The product is formed in long long so that a large weight cannot overflow before the
    // division. 37 broken of 200 gives 18, rounded down; a total of 0 counts as 0 percent.
    const int percent = mTotalExp == 0 ? 0 : static_cast<int>(static_cast<long long>(breakedBallNumber) * 100 / mTotalExp);
    int interval = -1;
    for (size_t i = 0; i < mExpInterval.size(); ++i) {
        // Bounds are inclusive and must ascend, because the first match wins. With bounds 20, 50,
        // 100, 20 percent selects interval 0 and 21 percent selects interval 1.
        if (mExpInterval[i] >= percent) {
            interval = static_cast<int>(i);
            break;
        }
    }
    if (interval < 0) {
        // Past every bound: the last interval's values hold. A model that never selected
        // one (no bounds at all) still needs usable values, so it takes interval 0.
        if (selectedInterval_ >= 0) return;
        if (warnings_.First("diffcultIntervalList"))
            engine::Log::Warning("tuning list diffcultIntervalList has no bound for ", percent, "%; using interval 0");
        interval = 0;
    }
    selectedInterval_ = interval;

    minHpX = TuningEntry(mMinHpDegreen, interval, "minHpDegreenList", 1.0f, warnings_) * mReduceDiffcultHpParam;
    maxHpY = TuningEntry(mMaxHpDegreen, interval, "maxHpDegreenList", 1.0f, warnings_) * mReduceDiffcultHpParam;
    parentStoneNumber = TuningEntry(mParentBallNumber, interval, "parentBallNumberList", 1, warnings_);

    const float minBall = mReduceDiffcultExpMin *
                          static_cast<float>(TuningEntry(mMinExpBallInterval, interval, "minExpBallIntervalList", 1, warnings_)) *
                          mAdjustExpMinK;
    const float maxBall = mReduceDiffcultExpMax *
                          static_cast<float>(TuningEntry(mMaxExpBallInterval, interval, "maxExpBallIntervalList", 1, warnings_)) *
                          mAdjustExpMaxK;
    // Truncation toward zero; out-of-range products (absurd remote factors) clamp first.
    auto truncated = [](float v) {
        // At least one stone must be allowed, so a product of 0.5 gives 1, while 3.7 gives 3.
        if (!(v > 1.0f)) return 1; // also NaN
        return v >= 2.0e9f ? 2000000000 : static_cast<int>(v);
    };
    minExpBall = truncated(minBall);
    maxExpBall = truncated(maxBall);
    coinGainDegreen = TuningEntry(mCoinGainDegreen, interval, "coinGainDegreenList", 1.0f, warnings_);

    if (engine::Log::Level() > engine::ELogLevel::Info) return; // spare the formatting
    engine::Log::Info(Format("难度降低【ExpMin，ExpMax】=[%g,%g],挂壁衰减值:【mReduceDiffcultExpMin,mReduceDiffcultExpMax】= [%g,%g]，",
                             static_cast<double>(mAdjustExpMinK), static_cast<double>(mAdjustExpMaxK),
                             static_cast<double>(mReduceDiffcultExpMin), static_cast<double>(mReduceDiffcultExpMax)));
    engine::Log::Info(Format("生命值:[%g,%g],宗球数%d,经验球数[%d,%d],金币系数%g", static_cast<double>(minHpX),
                             static_cast<double>(maxHpY), parentStoneNumber, minExpBall, maxExpBall,
                             static_cast<double>(coinGainDegreen)));
}

} // namespace game
