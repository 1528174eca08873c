/*
 * Builds every group of screens under the scene's UI root and hands the pause and language panels
 * back through refs. Without a root it logs an error, builds nothing and leaves those two refs as
 * they were.
 */
#include "game/ui/screens/ScreensSceneBuilder.h"

#include "engine/core/Log.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/screens/LanguageSettingPanel.h"
#include "game/ui/screens/PausePanelContro.h"
#include "game/ui/screens/ScreensLayout.h"

namespace game {

void BuildScreens(engine::Scene& scene, MainSceneRefs& refs) {
    engine::GameObject* root = refs.uiRoot.Get();
    if (!root) {
        engine::Log::Error("screens: no UI Root to build under; the game scene has no screens");
        return;
    }
    kit::Kit ui(scene, *root);
    screens::BuildResultScreens(ui);
    screens::BuildCoinScreens(ui);
    const screens::BuiltScreens built = screens::BuildMenuScreens(ui);
    refs.pausePanel = &built.pause->GetGameObject();
    refs.languagePanel = &built.language->GetGameObject();
}

} // namespace game
