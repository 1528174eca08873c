/*
 * Builds the game's screens under the UI root and connects them to the objects that drive them.
 * BuildScreens makes the widgets first and then looks the controllers up by path, so the building
 * has to come before the subscribing. From then on data runs one way: the battle, the economy and
 * the offline clock raise signals, and small lambdas hand the values to the screens. A screen or
 * source that is not found is skipped, and the others still work.
 */
#include "game/ui/screens/ScreensSceneBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/progress/OfflineClock.h"
#include "game/progress/PlayerEconomy.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/screens/BattleUpperUIController.h"
#include "game/ui/screens/CoinPanelContro.h"
#include "game/ui/screens/DiePanelContro.h"
#include "game/ui/screens/LanguageSettingPanel.h"
#include "game/ui/screens/LosePanelController.h"
#include "game/ui/screens/MainRunPanelUIController.h"
#include "game/ui/screens/MainUpperUIController.h"
#include "game/ui/screens/OffLineCoinShowPanel.h"
#include "game/ui/screens/PausePanelContro.h"
#include "game/ui/screens/ScreensLayout.h"
#include "game/ui/screens/WinPanelController.h"

namespace game {
namespace {

// The false argument lets the search find hidden objects too, which matters because panels may be
// switched off when the subscriptions are made. The result is null when either the object or the
// component is missing.
template <class C> C* At(engine::Scene& scene, const char* path) {
    engine::GameObject* o = scene.FindByPath(path, false);
    return o ? o->GetComponent<C>() : nullptr;
}

// The menu, the header and the result panels follow the battle; each screen owns its
// subscriptions, so a screen that goes takes them along.
void HearBattle(engine::Scene& scene, BattleScreenEvents& e) {
    // In each of these blocks the subscription's owner and the captured pointer must be the same
    // screen. With another owner the lambda could outlive the screen it calls.
    if (auto* run = At<MainRunPanelUIController>(scene, contract::RUN_PANEL_PATH)) {
        e.runPanelIn.Subscribe(run, [run] { run->MoveIn(); });
        e.runPanelOut.Subscribe(run, [run] { run->MoveOut(); });
    }
    if (auto* menu = At<MainUpperUIController>(scene, contract::MAIN_UPPER_PANEL_PATH)) {
        e.menuHeaderIn.Subscribe(menu, [menu] { menu->MoveIn(); });
        e.menuHeaderOut.Subscribe(menu, [menu] { menu->MoveOut(); });
        e.menuHeaderHiddenIn.Subscribe(menu, [menu] { menu->HidenMoveIn(); });
    }
    if (auto* header = At<BattleUpperUIController>(scene, contract::BATTLE_UPPER_PANEL_PATH)) {
        e.levelIndex.Subscribe(header, [header](int level) { header->SetLvIndex(level); });
        e.expProgress.Subscribe(header, [header](float share) { header->UpdateExpSlider(share); });
        e.scoreChanged.Subscribe(header, [header](int score) { header->UpdateScore(score); });
        e.headerShown.Subscribe(header, [header] { header->ShowPanel(); });
        e.headerHidden.Subscribe(header, [header] { header->HidenUpperUI(); });
    }
    if (auto* win = At<WinPanelController>(scene, contract::WIN_PANEL_PATH)) {
        e.levelWon.Subscribe(win, [win](const LevelWon& won) {
            // One event feeds both calls: ShowPanel starts the slide and picks the boss or the
            // normal line, then UpdatePanel fills in the level number.
            win->ShowPanel(won.score, won.revivalTime);
            win->UpdatePanel(won.level);
        });
        e.winPanelHidden.Subscribe(win, [win] { win->HidenPanel(); });
    }
    if (auto* die = At<DiePanelContro>(scene, contract::DIE_PANEL_PATH))
        e.revivalOffered.Subscribe(die, [die](const RevivalOffered& offer) { die->ShowDiePanel(offer.revivalTime, offer.normalMulti); });
    // Unlike a win, a loss comes as two events: one opens the panel and the other brings its
    // figures.
    if (auto* lose = At<LosePanelController>(scene, contract::LOSE_PANEL_PATH)) {
        e.losePanelShown.Subscribe(lose, [lose] { lose->ShowPanel(); });
        e.levelLost.Subscribe(lose, [lose](const LevelLost& lost) {
            lose->UpdateLosePanel(lost.score, lost.best, lost.level, lost.fraction);
        });
    }
}

// The counter and the welcome-back panel answer the manager only while they are switched
// on, as panels found by their paths would.
void FollowTheCoins(engine::GameObject* gameManager, const screens::CoinScreens& coins) {
    if (!gameManager) return;
    // The pointers are copied out of `coins` and the lambdas capture the copies, so they do not
    // depend on how long the argument lives.
    CoinPanelContro* counter = coins.counter;
    if (auto* economy = gameManager->GetComponent<PlayerEconomy>(); economy && counter)
        economy->coinsChanged.Subscribe(counter, [counter](int total) {
            // The test runs at each notification and not at subscription, so a counter that is
            // hidden now still follows the coins once it is shown. A total raised while it is
            // hidden is dropped, not kept for later.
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
    // Without a root nothing is built or subscribed, and the panel references in refs stay as they
    // were.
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
    // This comes last because HearBattle finds the screens by their paths. Without a battle
    // manager the screens exist but hear no battle events.
    if (engine::GameObject* battle = refs.battleController.Get())
        if (auto* flow = battle->GetComponent<BattleManager>()) HearBattle(scene, flow->screenEvents);
}

} // namespace game
