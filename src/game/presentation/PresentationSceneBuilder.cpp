#include "game/presentation/PresentationSceneBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIRoot.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/BackThemsPoolContro.h"
#include "game/presentation/BattleCarTemplates.h"
#include "game/presentation/BattleSkinManager.h"
#include "game/presentation/CarPoolPanelContro.h"
#include "game/presentation/CarTemplates.h"
#include "game/presentation/CollectionScreens.h"
#include "game/presentation/MinorSceneBuilders.h"
#include "game/presentation/ThemeArt.h"
#include "game/presentation/UnLockBackThemPanel.h"
#include "game/progress/PlayState.h"
#include "game/ui/screens/MainUpperUIController.h"

namespace game {

using namespace engine;

namespace {

// The floor strip's top edge (grass, sand, road) is the ground line stones land on.
constexpr float GROUND_LINE_Y = -4.7f;
// The strip is 3.2 units tall with its top edge 0.4 below the top of the picture.
constexpr float FLOOR_CENTRE_BELOW_GROUND = 1.2f;
// Cars draw over the floor and under the screens; stones use 10 to 139.
constexpr int CAR_SORTING_ORDER = 150;
// The battle's ground picture, wherever the car's floor has put it.
constexpr const char* BATTLE_GROUND_NAME = "Sprite-Ground";

SpriteRenderer& AddBackdrop(Scene& scene) {
    GameObject& back = scene.CreateObject(contract::BATTLE_BACKGROUND_NAME);
    return back.AddComponent<SpriteRenderer>(SpriteRendererDef{.sortingOrder = -100, .size = BACKDROP_SIZE, .fillsSideBars = true});
}

// The battle's own ground picture when it has one (it shakes and rises with the car's
// floor); otherwise a strip of ours.
SpriteRenderer& FloorRenderer(Scene& scene) {
    if (GameObject* ground = scene.FindByPath(BATTLE_GROUND_NAME, false))
        if (auto* r = ground->GetComponent<SpriteRenderer>()) {
            r->SetFillsSideBars(true);
            return *r;
        }
    GameObject* floor = scene.FindByPath(contract::CAR_FLOOR_NAME, false);
    GameObject& strip = scene.CreateObject("FloorSkin", floor ? &floor->GetTransform() : nullptr);
    strip.GetTransform().SetPosition({0.0f, GROUND_LINE_Y - FLOOR_CENTRE_BELOW_GROUND, 0.0f});
    return strip.AddComponent<SpriteRenderer>(SpriteRendererDef{.sortingOrder = -50, .size = {8.0f, 3.2f}, .fillsSideBars = true});
}

// The menu's car and theme buttons open the collections. A panel answers only while it is
// switched on, as a panel found by its path would.
void OpenFromMenu(Scene& scene, GameObject& carPool, GameObject& themePool) {
    GameObject* menuObject = scene.FindByPath(contract::MAIN_UPPER_PANEL_PATH, false);
    auto* menu = menuObject ? menuObject->GetComponent<MainUpperUIController>() : nullptr;
    if (!menu) return;
    if (auto* cars = carPool.GetComponent<CarPoolPanelContro>())
        menu->carPoolAsked.Subscribe(cars, [cars] { if (cars->GetGameObject().IsActiveInHierarchy()) cars->ShowPanel(); });
    if (auto* themes = themePool.GetComponent<BackThemsPoolContro>())
        menu->themsPoolAsked.Subscribe(themes, [themes] { if (themes->GetGameObject().IsActiveInHierarchy()) themes->ShowPanel(); });
}

// The level's back theme, and the unlock a won level brings; the skin manager and the
// panel own their subscriptions.
void HearBattle(BattleScreenEvents& e, BattleSkinManager& skins, GameObject& unlock) {
    BattleSkinManager* skin = &skins;
    e.backSkin.Subscribe(skin, [skin](int index) { skin->ChangeBackSkin(index); });
    if (auto* panel = unlock.GetComponent<UnLockBackThemPanel>())
        e.themeUnlocked.Subscribe(panel, [panel](int index) { panel->ShowPanel(index); });
}

} // namespace

void BuildPresentation(Scene& scene, MainSceneRefs& refs) {
    // A later scene's manager removes itself, so the title's music plays on.
    GameObject& audio = scene.CreateObject(contract::AUDIO_MANAGER_NAME);
    audio.AddComponent<AudioManager>();
    refs.audioManager = &audio;

    GameObject& skins = scene.CreateObject(contract::BATTLE_SKIN_MANAGER_NAME);
    auto& manager = skins.AddComponent<BattleSkinManager>();
    manager.UseDefaultArt();
    manager.backRender = &AddBackdrop(scene);
    manager.floorRender = &FloorRenderer(scene);
    // The battle's cars are the scene's own car in each car's art; a scene without the
    // car's builder still gets cars to look at.
    if (GameObject* car = refs.player.Get()) manager.carArray = MakeBattleCarTemplates(scene, *car);
    else manager.carArray = MakeCarTemplates(scene, contract::TAG_PLAYER, CAR_SORTING_ORDER);
    refs.skinManager = &skins;
    // The manager's per-level check asks for the stone dressing; the skins answer while
    // switched on, as a skin manager found by its name would.
    if (PlayState* play = refs.gameManager ? refs.gameManager->GetComponent<PlayState>() : nullptr)
        play->stoneSkinAsked.Subscribe(&manager, [&manager](ELevelType levelType) {
            if (manager.GetGameObject().IsActiveInHierarchy()) manager.ChangeStoneSkin(levelType);
        });

    GameObject* uiRoot = refs.uiRoot.Get();
    if (!uiRoot) {
        uiRoot = &scene.CreateObject(contract::UI_ROOT_NAME);
        uiRoot->AddComponent<UIRoot>();
        refs.uiRoot = uiRoot;
    }
    GameObject& carPool = BuildCarPoolPanel(scene, *uiRoot, manager);
    GameObject& themePool = BuildThemePoolPanel(scene, *uiRoot, manager);
    GameObject& unlock = BuildUnlockThemePanel(scene, *uiRoot, manager);
    OpenFromMenu(scene, carPool, themePool);
    if (GameObject* battle = refs.battleController.Get())
        if (auto* flow = battle->GetComponent<BattleManager>()) HearBattle(flow->screenEvents, manager, unlock);

    AddFrameRateReadout(scene);
}

} // namespace game
