#pragma once
// Builds the upgrade panel "UI Root/Panel-BattleUpgrade" with a tab and a container for
// each upgrade kind of UPGRADE_KINDS. Runs after BuildUi (it needs refs.uiRoot).
//
// For screenshots and tools, the panel is put in a known state by its named operations:
//   GameObject::Find(contract::BATTLE_UPGRADE_PANEL_PATH)->SendMessage("DamageUpClick");
// chooses the damage tab (likewise "SpeedUpClick", "OnLineCoinGainClick",
// "OffLineCoinGainClick"), and the controller's MoveIn / MoveOut slide it (the battle's
// screen events call them after a win and as the next level starts); the values, prices
// and coins it shows are those of GamePoorManager, and the advertisement offer shows on the
// tab of CurrentPanelType once CanShowAdUpgradebtn() holds and the host has an ad loaded.

#include "engine/core/Scene.h"
#include "game/MainSceneRefs.h"

namespace game {

void BuildUpgrade(engine::Scene& scene, MainSceneRefs& refs);

} // namespace game
