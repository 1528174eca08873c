#pragma once
// Builds the tutorials: the hint cards under "UI Root/GuideManager" and the upgrade
// tutorial overlay "UI Root/Panel-UpgradeGuide". Runs after BuildUpgrade (the overlay
// finds the upgrade panel it teaches).
//
// For screenshots and tools, each is put in a known state by its named operations:
//   GameObject::Find(contract::GUIDE_MANAGER_NAME)->SendMessage("ShowGuidePanel", 0);   // card 1 (0 to 4)
//   overlay->SendMessage("ShowPanel"); overlay->SendMessage("ShowFirstUpgradeGuide");  // fire-rate step
//   overlay->SendMessage("OnSpeedClick");                                               // its second tap
// where the overlay is scene.FindByPath(contract::UPGRADE_GUIDE_PATH, false) (it is
// switched off while unused); "ShowSecondUpgreadeGuide" and "OnDamageClick" for the damage
// step. Cards slide for 0.4 s.

#include "engine/core/Scene.h"
#include "game/scenes/MainSceneRefs.h"

namespace game {

void BuildGuide(engine::Scene& scene, MainSceneRefs& refs);

} // namespace game
