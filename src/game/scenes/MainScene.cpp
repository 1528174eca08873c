#include "game/scenes/MainScene.h"

#include "game/battle/BattleSceneBuilder.h"
#include "game/boss/BossSceneBuilder.h"
#include "game/platform/PlatformSceneBuilder.h"
#include "game/scenes/PlayerSceneBuilder.h"
#include "game/presentation/PresentationSceneBuilder.h"
#include "game/scenes/ProgressSceneBuilder.h"
#include "game/MainSceneRefs.h"
#include "game/ui/UiSceneBuilder.h"
#include "game/ui/guide/GuideSceneBuilder.h"
#include "game/ui/screens/ScreensSceneBuilder.h"
#include "game/ui/upgrade/UpgradeSceneBuilder.h"

namespace game {

// The order matters only where a builder reads what an earlier one put into `refs`:
//   progress  — the game manager first: everything else finds it at set-up
//   platform  — the host bridge
//   battle    — the battle controller, field lines, floor, walls, stone templates
//   player    — the car, bullets, coins and effect templates
//   ui        — "UI Root" and every screen
//   screens   — result panels, coin counter, offline panel, menus, header, pause, language
//   upgrade   — the upgrade panel (under "UI Root")
//   guide     — the hint cards and the upgrade tutorial, over the upgrade panel
//   boss      — boss entrance, selection and gallery screens (under "UI Root")
//   presentation — audio, skins, visual feedback
// A new subsystem adds its folder's builder and one line here (docs/NEW_SUBSYSTEM.md).
// The three variants "main", "main02" and "main03_ai" are this one scene: `refs.variant`
// holds the name, and the few components that differ read the active scene's name.
void BuildMainScene(engine::Scene& scene) {
    MainSceneRefs refs;
    refs.variant = scene.Name();
    BuildProgress(scene, refs);
    BuildPlatform(scene, refs);
    BuildBattle(scene, refs);
    BuildPlayer(scene, refs);
    BuildUi(scene, refs);
    BuildScreens(scene, refs);
    BuildUpgrade(scene, refs);
    BuildGuide(scene, refs);
    BuildBoss(scene, refs);
    BuildPresentation(scene, refs);
}

} // namespace game
