#pragma once
// Builds the tutorials: the hint cards under "UI Root/GuideManager" and the upgrade
// tutorial overlay "UI Root/Panel-UpgradeGuide". Runs after BuildUpgrade (the overlay
// finds the upgrade panel it teaches).
//
// The battle's screen events bring the cards up and down and ask for the overlay; the
// builder wires both to the scene's battle. For screenshots and tools, call the components:
//   GameObject::Find(contract::GUIDE_MANAGER_NAME)->GetComponent<GuideManager>()->ShowGuidePanel(0);  // card 1 (0 to 4)
// and, on the overlay's UpgradeGuideManager (scene.FindByPath(contract::UPGRADE_GUIDE_PATH,
// false): it is switched off while unused):
//   ShowPanel(); ShowFirstUpgradeGuide();   // the fire-rate step, its first tap
//   OnSpeedClick();                         // its second tap
//   ShowPanel(); ShowSecondUpgreadeGuide(); OnDamageClick();   // the damage step
// Cards slide for 0.4 s; the hands bob on their own.

#include "engine/core/Scene.h"
#include "game/MainSceneRefs.h"

namespace game {

void BuildGuide(engine::Scene& scene, MainSceneRefs& refs);

} // namespace game
