#pragma once
// The battle states. The battle flow (BattleManager) sets them; the car, its cannon, the
// screens and the tools read them, so they sit below all of those. Other subsystems
// compare them numerically (the car fires in 2 to 4, the autopilot plays in 2 to 5), so
// the values are fixed.

#include <cstdint>

namespace game {

enum class EGameState : std::int32_t {
    BossEndToStart = 0, ///< after a boss level's result: waiting for the release, then the menu
    GameStart = 1,      ///< main menu; waiting for a drag
    GameGuideStart = 2, ///< level started; tutorial card on levels 1 and 2
    GamePre = 3,        ///< preparation; waiting for a drag
    GameBattle = 4,     ///< the battle
    GameWin = 5,        ///< won; result screen shown
    GameGuideEnd = 6,   ///< after a win: upgrade tutorial on levels 1 and 2
    CollectBossIcon = 7,
    BossGuide = 8,
    PlayInsti = 9,      ///< waiting for a tap to show the win interstitial
    ReGame = 10,        ///< waiting for a drag to play the next level
    Delay = 11,         ///< never entered
    GamePause = 12,     ///< paused by the pause button
    GameLose = 13,      ///< never entered: a loss is carried by BattleManager::isLosed
};

/// The state's name as the report and the logs write it ("GameBattle").
const char* EGameStateName(EGameState state);

} // namespace game
