// libFuzzer target: whatever the store holds under the game's keys (a hand-edited or
// damaged save, an old version's values, values of the wrong type) is read into the game
// manager and played with: the game scene loads, the autopilot plays a little, and every
// upgrade, coin and offline computation runs on it. Nothing may crash or overflow.
// Run: build-fuzz/fuzz/saved_values_fuzz -max_len=2048
#include <fuzzer/FuzzedDataProvider.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prefs/PlayerPrefs.h"
#include "FuzzGame.h"
#include "game/battle/PlayerAIController.h"
#include "game/progress/OfflineClock.h"
#include "game/progress/PlayerEconomy.h"
#include "game/progress/SavedKeys.h"
#include "game/progress/UpgradeKinds.h"

extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2-2.0.so\n"; }

namespace {

using engine::PlayerPrefs;

namespace saved = game::saved;

constexpr int INTS[] = {0, 1, -1, 2, 3, 12, 13, 14, 20, 24, 25, 100, 1000000, INT_MAX, INT_MIN, INT_MAX / 2, INT_MIN / 2};
constexpr float FLOATS[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.5f, 1.1f, 1e-45f, 1e-20f, 1e10f, 3e9f, FLT_MAX, -FLT_MAX, -1e10f};

int PickInt(FuzzedDataProvider& in) {
    return in.ConsumeBool() ? in.PickValueInArray(INTS) : in.ConsumeIntegral<int>();
}

float PickFloat(FuzzedDataProvider& in) {
    if (in.ConsumeBool()) return in.PickValueInArray(FLOATS);
    const float f = in.ConsumeFloatingPoint<float>();
    return std::isfinite(f) ? f : 0.0f; // the store refuses NaN and infinities on the way in
}

std::string PickText(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0: return std::to_string(in.ConsumeIntegral<std::int64_t>());
    case 1: return std::string(in.ConsumeIntegralInRange<size_t>(0, 40), static_cast<char>('0' + in.ConsumeIntegralInRange(0, 9)));
    default: return in.ConsumeRandomLengthString(64);
    }
}

// Mostly the type the game writes, sometimes another one, sometimes nothing at all.
void WriteKey(FuzzedDataProvider& in, std::string_view key, saved::EType type) {
    const int choice = in.ConsumeIntegralInRange(0, 7);
    if (choice == 0) return;
    if (choice == 1) type = static_cast<saved::EType>(in.ConsumeIntegralInRange(0, 2));
    switch (type) {
    case saved::EType::Int: PlayerPrefs::SetInt(key, PickInt(in)); break;
    case saved::EType::Float: PlayerPrefs::SetFloat(key, PickFloat(in)); break;
    case saved::EType::String: PlayerPrefs::SetString(key, PickText(in)); break;
    }
}

// What the panels and the battle ask of the manager between and during levels.
void PlayEconomy(FuzzedDataProvider& in, game::PlayerEconomy& m, game::OfflineClock& clock) {
    for (int i = 0; i < 4 && in.remaining_bytes() > 0; ++i) {
        switch (in.ConsumeIntegralInRange(0, 6)) {
        case 0: {
            const game::UpgradeKindDef& kind = game::UPGRADE_KINDS[in.ConsumeIntegralInRange(0, game::UPGRADE_KIND_COUNT - 1)];
            m.Upgrade(kind, in.ConsumeBool());
            break;
        }
        case 1: m.AddCoin(PickInt(in)); break;
        case 2: m.ReduceCoin(PickInt(in)); break;
        case 3: (void)game::PlayerEconomy::GetNumberToString(PickInt(in)); break;
        case 4: (void)game::OfflineClock::OfflineCoinsFor(PickInt(in), PickFloat(in)); break;
        case 5: m.ChangeWinOrDiePointerData(in.ConsumeBool()); m.CheckMultiDiffcult(); break;
        default: (void)m.GetHurtDamagePerSecond(); (void)m.CanShowAdUpgradebtn(); (void)clock.CanShowInstitialAd(); break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::PlayerAIController::requested = true;
    engine::App& app = fuzz::GameApp();
    FuzzedDataProvider in(data, size);
    engine::SceneManager::LoadScene("empty");
    app.RunFrame();
    PlayerPrefs::DeleteAll();
    // Every key the game reads back, with the type it writes there.
    for (const saved::KeyEntry& k : saved::ALL_KEYS) WriteKey(in, k.name, k.type);
    for (const saved::IntKeyFamily& family : saved::FAMILIES)
        for (int i = 0; i < family.count; ++i) WriteKey(in, family.Name(i), saved::EType::Int);
    fuzz::LoadGameScene(app);
    fuzz::RunFrames(app, in.ConsumeIntegralInRange(1, 90));
    game::PlayerEconomy* m = game::PlayerEconomy::Live();
    game::OfflineClock* clock = game::OfflineClock::Live();
    if (m && clock) {
        PlayEconomy(in, *m, *clock);
        clock->CheckShowOffline();
    }
    fuzz::RunFrames(app, 3);
    return 0;
}
