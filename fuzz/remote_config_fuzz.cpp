// libFuzzer target: arbitrary bytes as the defaults text and as every remote tuning value.
// Whatever arrives, reading must end in lists (possibly empty) and log lines, never a crash;
// and over defaults that are in range, every list the game gets is in range too, however
// large or small the remote numbers (remote_config_fuzz.dict holds the extremes:
// `-dict=fuzz/remote_config_fuzz.dict`).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/json/GuardedJson.h"
#include "game/battle/BattleManager.h"
#include "game/battle/RemoteHelper.h"
#include "game/platform/HostActivity.h"
#include "game/platform/NoneHostActivity.h"

namespace {

// Defaults of the game's own shape, every number inside its key's range.
constexpr const char* IN_RANGE_DEFAULTS = R"({
  "total_exp": "[20, 26, 32]", "diffcult_interval": "[25, 50, 75, 100]", "diffcult_degreen": "[0.04, 0.05]",
  "min_hp_degreen": "[0.8, 1.0, 1.2, 1.4]", "max_hp_degreen": "[1.6, 2.0, 2.4, 2.8]", "relaxed_ball_number": "[2]",
  "parent_ball_number": "[1, 1, 2, 2]", "exp_ball_min_interval": "[2, 3, 4, 4]", "exp_ball_max_interval": "[6, 8, 10, 12]",
  "coin_gain_degreen": "[1.0, 0.5]", "reduce_diffculty_hp_param": 0.9, "reduce_diffculty_exp_min": 0.9,
  "reduce_diffculty_exp_max": 0.9, "adjust_diffculty_exp_min_k": "[1.0, 1.5]", "adjust_diffculty_exp_max_k": "[1.0, 1.7]",
  "first_gap_time": 120, "gap_time": 60, "gap_counter": 3, "boss_hp_multi": 3, "firespeed_add_params": 5})";

template <class T> void MustHold(const std::vector<T>& list, const game::TuningRange& range) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (!range.Holds(static_cast<double>(list[i]))) std::abort();
        if (range.ascending && i > 0 && list[i] < list[i - 1]) std::abort();
    }
}

// A host that answers every key with the fuzzer's bytes.
class FuzzHost : public game::NoneHostActivity {
public:
    std::string answer;
    bool IsPresent() const override { return true; }
    std::string GetString(const std::string&) override { return answer; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetLevel(engine::ELogLevel::Off);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);

    (void)engine::ParseGuardedJson(text);

    static auto host = std::make_shared<FuzzHost>();
    game::HostActivity::Set(host);
    host->answer = text;

    game::RemoteHelper remote;
    remote.LoadGameSettingFromText(text);
    game::BattleManager battle;
    battle.remoteHelper = &remote;
    battle.LoadTotalExpData();
    battle.LoadCoinGainDegreenData();
    battle.LoadDiffcultIntervalData();
    battle.LoadDifficultDegreenData();
    battle.LoadHpIntervalData();
    battle.LoadParentBallNumberData();
    battle.LoadExpBallIntervalData();
    battle.LoadAdJustExpNumberData();

    game::RemoteHelper sane;
    if (!sane.LoadGameSettingFromText(IN_RANGE_DEFAULTS)) std::abort();
    game::BattleManager checked;
    checked.remoteHelper = &sane;
    checked.LoadTotalExpData();
    checked.LoadCoinGainDegreenData();
    checked.LoadDiffcultIntervalData();
    checked.LoadDifficultDegreenData();
    checked.LoadHpIntervalData();
    checked.LoadParentBallNumberData();
    checked.LoadExpBallIntervalData();
    checked.LoadAdJustExpNumberData();
    using R = game::RemoteHelper;
    MustHold(checked.expList, R::TOTAL_EXP_RANGE);
    MustHold(checked.coinGainDegreenList, R::COIN_GAIN_DEGREEN_RANGE);
    MustHold(checked.diffcultIntervalList, R::DIFFCULT_INTERAL_RANGE);
    MustHold(checked.diffcultDegreenList, R::DIFFCULT_DEGREEN_RANGE);
    MustHold(checked.minHpDegreenList, R::HP_DEGREEN_RANGE);
    MustHold(checked.maxHpDegreenList, R::HP_DEGREEN_RANGE);
    MustHold(checked.parentBallNumberList, R::PARENT_BALL_NUMBER_RANGE);
    MustHold(checked.minExpBallIntervalList, R::EXP_BALL_INTERVAL_RANGE);
    MustHold(checked.maxExpBallIntervalList, R::EXP_BALL_INTERVAL_RANGE);
    MustHold(checked.adJustExpMinList, R::ADJUST_DIFFCULTY_EXP_K_RANGE);
    MustHold(checked.adJustExpMaxList, R::ADJUST_DIFFCULTY_EXP_K_RANGE);
    return 0;
}
