// libFuzzer target: arbitrary bytes as the defaults text and as every remote tuning value.
// Whatever arrives, reading must end in lists (possibly empty) and log lines, never a crash.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/json/GuardedJson.h"
#include "game/battle/BattleManager.h"
#include "game/battle/RemoteHelper.h"
#include "game/platform/HostActivity.h"
#include "game/platform/NoneHostActivity.h"

namespace {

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
    return 0;
}
