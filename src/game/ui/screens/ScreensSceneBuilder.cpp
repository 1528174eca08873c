#include "game/ui/screens/ScreensSceneBuilder.h"

#include "engine/core/Log.h"
#include "game/progress/OfflineClock.h"
#include "game/progress/PlayerEconomy.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/screens/CoinPanelContro.h"
#include "game/ui/screens/OffLineCoinShowPanel.h"
#include "game/ui/screens/LanguageSettingPanel.h"
#include "game/ui/screens/PausePanelContro.h"
#include "game/ui/screens/ScreensLayout.h"

namespace game {
namespace {

// The counter and the welcome-back panel answer the manager only while they are switched
// on, as panels found by their paths would.
void FollowTheCoins(engine::GameObject* gameManager, const screens::CoinScreens& coins) {
    if (!gameManager) return;
    CoinPanelContro* counter = coins.counter;
    if (auto* economy = gameManager->GetComponent<PlayerEconomy>(); economy && counter)
        economy->coinsChanged.Subscribe(counter, [counter](int total) {
            if (counter->GetGameObject().IsActiveInHierarchy()) counter->UpdateCoin(total);
        });
    OffLineCoinShowPanel* offline = coins.offline;
    if (auto* clock = gameManager->GetComponent<OfflineClock>(); clock && offline)
        clock->offlineCoinsReady.Subscribe(offline, [offline](int earned) {
            if (offline->GetGameObject().IsActiveInHierarchy()) offline->ShowPanel(earned);
        });
}

} // namespace

void BuildScreens(engine::Scene& scene, MainSceneRefs& refs) {
    engine::GameObject* root = refs.uiRoot.Get();
    if (!root) {
        engine::Log::Error("screens: no UI Root to build under; the game scene has no screens");
        return;
    }
    kit::Kit ui(scene, *root);
    screens::BuildResultScreens(ui);
    FollowTheCoins(refs.gameManager.Get(), screens::BuildCoinScreens(ui));
    const screens::BuiltScreens built = screens::BuildMenuScreens(ui);
    refs.pausePanel = &built.pause->GetGameObject();
    refs.languagePanel = &built.language->GetGameObject();
}

} // namespace game
