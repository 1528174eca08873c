#pragma once
// The widget trees of the car collection, the theme collection and the theme unlock
// announcement, under "UI Root", with their controllers on them.

#include "engine/core/Scene.h"

namespace game {

class BattleSkinManager;

/// "UI Root/Panel-CarPool" with a CarPoolPanelContro: thirteen car previews.
engine::GameObject& BuildCarPoolPanel(engine::Scene& scene, engine::GameObject& uiRoot, BattleSkinManager& skins);
/// "UI Root/Panel-BackThemsPool" with a BackThemsPoolContro: eleven theme cards.
engine::GameObject& BuildThemePoolPanel(engine::Scene& scene, engine::GameObject& uiRoot, BattleSkinManager& skins);
/// "UI Root/Panel-UnLockThem" with an UnLockBackThemPanel, waiting above the screen.
engine::GameObject& BuildUnlockThemePanel(engine::Scene& scene, engine::GameObject& uiRoot, BattleSkinManager& skins);

} // namespace game
