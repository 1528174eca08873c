#pragma once
// What the battle tells the screens: the menu and battle transitions, the header's figures,
// the result panels, the tutorials, the boss warning, the theme unlock and the back skin.
// The screens sit above the battle, so they subscribe (their builders wire them, each screen
// its own component as owner) and the battle raises these where it moves on; a scene
// without a screen simply has no subscriber there.
//
// Each event stands for one step of the battle: one that is raised twice in a row in the
// battle's code is two steps the screens see in that order.

#include "engine/core/Event.h"

namespace game {

/// The level was won: the win panel shows the score and the revivals, then the level.
struct LevelWon {
    int score = 0;
    int revivalTime = 0;
    int level = 0;
};

/// The level was lost for good: what the game-over panel shows.
struct LevelLost {
    int score = 0;
    int best = 0;     ///< the best score stored before this level
    int level = 0;
    float fraction = 0.0f; ///< the broken share of the level's weight
};

/// The car was hit with a revival left.
struct RevivalOffered {
    int revivalTime = 0;      ///< revivals used so far in this level
    bool normalMulti = false; ///< the offer doubles the fire rate
};

/// The battle asks for the upgrade tutorial after level 1 or 2. A tutorial that takes the
/// request sets `shown`; the battle moves on by itself when nobody did.
struct UpgradeGuideRequest {
    int level = 0;
    bool shown = false;
};

struct BattleScreenEvents {
    // ---- the main menu: the "drag to play" prompt and the menu header -------------------------
    engine::Event<> runPanelIn;
    engine::Event<> runPanelOut;
    engine::Event<> menuHeaderIn;
    engine::Event<> menuHeaderOut;
    /// The menu header comes back without its buttons (over the win panel).
    engine::Event<> menuHeaderHiddenIn;

    // ---- the battle header ------------------------------------------------------------------------
    engine::Event<int> levelIndex;
    /// The broken share of the level, 0 to 1.
    engine::Event<float> expProgress;
    engine::Event<int> scoreChanged;
    engine::Event<> headerShown;
    engine::Event<> headerHidden;

    // ---- the result panels ----------------------------------------------------------------------
    engine::Event<const LevelWon&> levelWon;
    engine::Event<> winPanelHidden;
    engine::Event<const RevivalOffered&> revivalOffered;
    /// The game-over panel comes in; its figures follow with levelLost.
    engine::Event<> losePanelShown;
    engine::Event<const LevelLost&> levelLost;

    // ---- the upgrade panel ------------------------------------------------------------------------
    engine::Event<> upgradePanelIn;
    engine::Event<> upgradePanelOut;

    // ---- the tutorials ----------------------------------------------------------------------------
    /// The hint card of `code` (0 for level 1, 1 for level 2) comes up, or goes.
    engine::Event<int> guideCardShown;
    engine::Event<int> guideCardHidden;
    engine::Event<UpgradeGuideRequest&> upgradeGuide;

    // ---- the field around the battle ----------------------------------------------------------------
    engine::Event<> bossWarning;
    /// The theme of this index was unlocked by the level just won.
    engine::Event<int> themeUnlocked;
    /// The level plays on the back theme of this index.
    engine::Event<int> backSkin;
};

} // namespace game
