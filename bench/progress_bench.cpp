// The game manager's per-scene-load cost (LoadAll against a filled store) and the short
// number format that every coin, price and HP label goes through.

#include <benchmark/benchmark.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/GamePoorManager.h"

namespace {

void BM_LoadAll(benchmark::State& state) {
    engine::PlayerPrefs::DeleteAll();
    {
        game::GamePoorManager seed;
        seed.LoadAll();
        seed.SaveAll(); // every key present, as on a returning player's device
    }
    for (auto _ : state) {
        game::GamePoorManager m;
        m.LoadAll();
        benchmark::DoNotOptimize(m.playerCoinNumber);
    }
}
BENCHMARK(BM_LoadAll);

void BM_GetNumberToString(benchmark::State& state) {
    const int numbers[] = {36, 1500, 99999, 12345678, 2147483647};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::GamePoorManager::GetNumberToString(numbers[i++ % 5]));
    }
}
BENCHMARK(BM_GetNumberToString);

} // namespace

BENCHMARK_MAIN();
