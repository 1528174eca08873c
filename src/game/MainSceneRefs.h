#pragma once
// What the builders of a game scene hand on to the builders after them. The composer
// (MainScene.cpp) runs the builders in a fixed order; each fills its own fields, and a later
// builder may read what an earlier one filled. Every field is a weak handle, so a subsystem
// that is left out of a scene simply leaves its fields empty.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

struct MainSceneRefs {
    /// "main", "main02" or "main03_ai": the variants differ only where the game says so.
    std::string variant;

    engine::Ref<engine::GameObject> gameManager;      ///< GamePoorManager + RemoteHelper + CoinPools (progress)
    engine::Ref<engine::GameObject> nativeHelper;     ///< NativePlantformCallHelper (platform)
    engine::Ref<engine::GameObject> battleController; ///< BattleManager, StoneManager, BulletManager (battle)
    engine::Ref<engine::GameObject> player;           ///< the car (player)
    engine::Ref<engine::GameObject> uiRoot;           ///< "UI Root", parent of every screen (ui)
    engine::Ref<engine::GameObject> bossSelectPanel;  ///< "Panel-BossSelect" under "UI Root" (boss)
    engine::Ref<engine::GameObject> audioManager;     ///< AudioManager (presentation)
    engine::Ref<engine::GameObject> skinManager;      ///< BattleSkinManager (presentation)
    engine::Ref<engine::GameObject> pausePanel;       ///< PausePanelContro, switched off at start (screens)
    engine::Ref<engine::GameObject> languagePanel;    ///< LanguageSettingPanel, whose ShowPanel opens the dialog (screens)
};

} // namespace game
