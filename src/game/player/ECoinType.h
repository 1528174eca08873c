#pragma once
// The five coin kinds a broken stone can drop, with their worth when collected.

#include <cstdint>

namespace game {

enum class ECoinType : std::int32_t {
    E_CoinType_A = 0,
    E_CoinType_B = 1,
    E_CoinType_C = 2,
    E_CoinType_D = 3,
    E_CoinType_E = 4,
};

/// Coins added to the tally when a coin of `type` is collected (0 outside A to E). A D coin
/// stands for 20 units of a stone's coin budget but pays 50: the drop favours it on purpose.
constexpr int CoinWorth(ECoinType type) {
    switch (type) {
    case ECoinType::E_CoinType_A: return 1;
    case ECoinType::E_CoinType_B: return 5;
    case ECoinType::E_CoinType_C: return 10;
    case ECoinType::E_CoinType_D: return 50;
    case ECoinType::E_CoinType_E: return 100;
    }
    return 0;
}

} // namespace game
