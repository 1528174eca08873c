/*
 * Puts together the splash and the title from code: camera, backdrop sprites, interface widgets
 * and the components that drive them. The splash needs no input, as its controller leaves the
 * scene on a timer, while the title waits for a press on a screen-wide collider. Sorting orders
 * decide what covers what in the world: backdrop −100, clouds −90, ground −80, cars 10. Both
 * scenes end by adding the optional frame-rate readout.
 */
#include "game/presentation/MinorSceneBuilders.h"

#include <cstdlib>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/SceneContract.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/CarArt.h"
#include "game/presentation/CarTemplates.h"
#include "game/presentation/CloudMove.h"
#include "game/presentation/SceneSwitches.h"
#include "game/presentation/ShowFPS.h"
#include "game/presentation/SkinManager.h"
#include "game/presentation/StartPlayerContro.h"
#include "game/presentation/ThemeArt.h"
#include "game/ui/kit/Kit.h"

namespace game {

using namespace engine;

namespace {

constexpr Color PLUM = Color::FromBytes(46, 36, 80);
constexpr Color WHITE{};

// The camera every scene of ours uses: the design width always in view.
void AddCamera(Scene& scene) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    cam.AddComponent<Camera>().FitToScreen();
}

// The game's name, big, in the house outline.
UILabel& Title(kit::Kit& ui, Vec2 at, float size) {
    // The outline grows with the text, at a twelfth of its size: 8 for the splash's 96, about 9.2
    // for the title's 110.
    return ui.Label("Label-Title", at, {.text = "Splitstone", .size = size, .color = WHITE, .depth = 10,
                                        .effect = ETextEffect::Outline, .effectColor = PLUM, .effectDistance = size / 12.0f});
}

UISprite& Emblem(kit::Kit& ui, Vec2 at, float side) {
    return ui.Sprite("Sprite-Emblem", at, "splash_emblem", {.size = {side, side}, .depth = 5});
}

void AddClouds(Scene& scene) {
    struct Cloud { float x, y, scale; };
    // The lower a cloud sits, the smaller it is. Order −90 keeps all three in front of the sky and
    // behind the ground.
    for (const Cloud c : {Cloud{-2.2f, 4.6f, 1.0f}, Cloud{2.0f, 2.9f, 0.75f}, Cloud{-0.6f, 1.2f, 0.55f}}) {
        GameObject& o = scene.CreateObject("Cloud");
        o.GetTransform().SetLocalPosition({c.x, c.y, 0.0f});
        o.GetTransform().SetLocalScale({c.scale, c.scale, 1.0f});
        o.AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = "title_cloud", .sortingOrder = -90});
        o.AddComponent<CloudMove>();
    }
}

} // namespace

void BuildSplash(Scene& scene) {
    AddCamera(scene);
    GameObject& back = scene.CreateObject("Background");
    back.AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = "ui_white", .color = Color::FromBytes(255, 244, 214),
                                                        .sortingOrder = -100, .size = {9.0f, 18.0f}, .fillsSideBars = true});
    kit::Kit ui = kit::Kit::Root(scene);
    UISprite& emblem = Emblem(ui, {0.0f, 110.0f}, 300.0f);
    // The bounce takes 0.6 s, so it finishes within the one second the splash stays.
    kit::Pulse(emblem.GetGameObject(), 0.85f, 1.0f, {.duration = 0.6f, .method = EEaseMethod::BounceOut, .play = true});
    Title(ui, {0.0f, -110.0f}, 96.0f);
    scene.CreateObject("SplashController").AddComponent<SpanshSceneContro>();
    AddFrameRateReadout(scene);
}

void BuildTitle(Scene& scene) {
    AddCamera(scene);

    // The sky and the ground take the saved theme at start.
    GameObject& sky = scene.CreateObject("Sky");
    // No sprite is given here; the SkinManager below receives this renderer together with the
    // pictures to choose from.
    auto& skyRender = sky.AddComponent<SpriteRenderer>(SpriteRendererDef{.sortingOrder = -100, .size = BACKDROP_SIZE, .fillsSideBars = true});
    GameObject& ground = scene.CreateObject("Building");
    // The strip's top edge (its grass, sand or road) meets the car's wheels at y = −3.95.
    ground.GetTransform().SetLocalPosition({0.0f, -5.75f, 0.0f});
    // At 4.8 tall and centred on −5.75 the picture reaches up to −3.35, so the visible edge at
    // −3.95 lies 0.6 below the picture's top.
    auto& groundRender = ground.AddComponent<SpriteRenderer>(SpriteRendererDef{.sortingOrder = -80, .size = {8.0f, 4.8f}, .fillsSideBars = true});
    AddClouds(scene);

    GameObject& skins = scene.CreateObject("SkinManager");
    auto& manager = skins.AddComponent<SkinManager>();
    manager.skyRender = &skyRender;
    manager.buildingRender = &groundRender;
    // Both lists grow in the same pass, so one theme index picks a matching sky and ground.
    for (int i = 0; i < THEME_LOOK_COUNT; ++i) {
        manager.skySprites.push_back(InternSprite(ThemeBackdrop(i)));
        manager.buildingSprites.push_back(InternSprite(ThemeFloor(i)));
    }
    // The callback gives each template its roaming component; order 10 draws the cars over the
    // ground.
    manager.carArray = MakeCarTemplates(scene, contract::TAG_PLAYER_NORMAL, 10, [](GameObject& car, int index) {
        auto& drive = car.AddComponent<StartPlayerContro>();
        // Wheel radius belongs to the car's art, so it is looked up by index rather than shared.
        drive.carWheelRadius = CarSkinAt(index).wheelRadius;
    });

    // A tap anywhere on the screen starts the game.
    GameObject& tap = scene.CreateObject("StartInput");
    // A trigger, so that the area takes presses without being a solid obstacle in the scene.
    tap.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {8.0f, 18.0f}, .collider = {.isTrigger = true}});
    tap.AddComponent<StartInput>();

    kit::Kit ui = kit::Kit::Root(scene);
    Emblem(ui, {0.0f, 470.0f}, 170.0f);
    UILabel& title = Title(ui, {0.0f, 330.0f}, 110.0f);
    // PingPong runs the swell back and forth, 1.4 s each way, for as long as the title is shown.
    kit::Pulse(title.GetGameObject(), 1.0f, 1.04f,
               {.duration = 1.4f, .method = EEaseMethod::EaseInOut, .style = ETweenStyle::PingPong, .play = true});
    UILabel& hint = ui.Label("Label-TapToStart", {0.0f, -60.0f},
                             {.key = "presentation.tap_to_start", .size = 44.0f, .color = WHITE, .depth = 10,
                              .effect = ETextEffect::Outline, .effectColor = PLUM, .effectDistance = 4.0f});
    // The low end is 0.45 rather than 0, so the hint dims but never disappears.
    kit::Fade(hint.GetGameObject(), 0.45f, 1.0f,
              {.duration = 0.9f, .method = EEaseMethod::EaseInOut, .style = ETweenStyle::PingPong, .play = true});

    // The music starts here and plays on into the game.
    scene.CreateObject(contract::AUDIO_MANAGER_NAME).AddComponent<AudioManager>();
    AddFrameRateReadout(scene);
}

bool AddFrameRateReadout(Scene& scene) {
    const char* flag = std::getenv("SPLITSTONE_SHOW_FPS");
    // The null test must come first: getenv returns null for an unset variable, and a string_view
    // must not be built from null. Only an empty value or exactly "0" counts as off; "false" would
    // switch the readout on.
    if (!flag || std::string_view(flag).empty() || std::string_view(flag) == "0") return false;
    scene.CreateObject(contract::SHOW_FPS_NAME).AddComponent<ShowFPS>();
    return true;
}

} // namespace game
