/*
 * Gives each battle state its name as a string literal, so the pointer stays valid for the whole
 * run and nobody frees it.
 */
#include "game/EGameState.h"

namespace game {

const char* EGameStateName(EGameState state) {
    switch (state) {
    case EGameState::BossEndToStart: return "BossEndToStart";
    case EGameState::GameStart: return "GameStart";
    case EGameState::GameGuideStart: return "GameGuideStart";
    case EGameState::GamePre: return "GamePre";
    case EGameState::GameBattle: return "GameBattle";
    case EGameState::GameWin: return "GameWin";
    case EGameState::GameGuideEnd: return "GameGuideEnd";
    case EGameState::CollectBossIcon: return "CollectBossIcon";
    case EGameState::BossGuide: return "BossGuide";
    case EGameState::PlayInsti: return "PlayInsti";
    case EGameState::ReGame: return "ReGame";
    case EGameState::Delay: return "Delay";
    case EGameState::GamePause: return "GamePause";
    case EGameState::GameLose: return "GameLose";
    }
    // Reached only by a number outside the enumerators, such as 14 cast to the type, so callers
    // never get a null pointer.
    return "Unknown";
}

} // namespace game
