/*
 * Assembles a car from child objects, sprites, colliders and scripts, and builds the two animation
 * state machines for the car and its floor. DressCar lays out the parts and attaches the shared
 * car controller, whose shoot clip sends the recoil event that CarBodyContro turns into a volley
 * message. Clip curves find their parts by path, so the part names and nesting in DressCar must
 * agree with those paths.
 */
#include "game/player/CarBuilder.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/CollisionLayers.h"
#include "game/MessageNames.h"
#include "game/SceneContract.h"
#include "game/player/CarBodyContro.h"
#include "game/player/PlayerController.h"
#include "game/player/RunAnimListener.h"
#include "game/player/Wheel.h"

namespace game {
namespace {

using engine::EAnimatedProperty;

// Drawing order of the car's parts: the cannon tucks behind the body; the wheels stay in
// front, so the body dips behind them at every recoil like a car on its springs.
constexpr int ORDER_SHADOW = 2, ORDER_CANNON = 6, ORDER_BODY = 7, ORDER_WHEEL = 8;

engine::GameObject& Part(engine::Scene& scene, engine::GameObject& parent, const char* name, engine::Vec2 at) {
    engine::GameObject& o = scene.CreateObject(name, &parent.GetTransform());
    o.GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
    return o;
}

void Picture(engine::GameObject& o, const std::string& sprite, int order) {
    o.AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{.sprite = sprite, .sortingOrder = order});
}

} // namespace

std::shared_ptr<const engine::AnimatorController> CarAnimatorController() {
    // Built on the first call and shared as const by every car, so nothing that differs between
    // cars can be kept in it.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto drive = std::make_shared<engine::AnimationClip>(engine::AnimationClip{.name = "drive", .length = DRIVE_CLIP_SECONDS, .loop = true});
        // A lazy sway of the body while the car idles in the menu.
        drive->Curve(contract::CAR_BODY_PATH, EAnimatedProperty::Rotation,
                     {{0.0f, 0.0f}, {1.0f, 1.2f}, {2.0f, 0.0f}, {3.0f, -1.2f}, {4.0f, 0.0f}})
            .Event(0.0f, msg::WILL_MOVE_LEFT)
            .Event(DRIVE_CLIP_SECONDS / 2, msg::WILL_MOVE_RIGHT);
        auto shoot = std::make_shared<engine::AnimationClip>(engine::AnimationClip{.name = "shoot", .length = SHOOT_CLIP_SECONDS, .loop = true});
        // A single key holds the body level, ending any sway left from the drive clip. The curve
        // touches rotation only, which leaves the body's local y to the recoil tween in
        // CarBodyContro.
        shoot->Curve(contract::CAR_BODY_PATH, EAnimatedProperty::Rotation, {{0.0f, 0.0f}})
            .Event(0.0f, msg::PLAY_FIRE_ANIMATION, RECOIL_SECONDS);
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddBool("shoot")
            .AddState("Drive", drive)
            .AddState("Shoot", shoot)
            .AddTransition({.from = "Drive", .to = "Shoot", .conditions = {{"shoot"}}})
            .AddTransition({.from = "Shoot", .to = "Drive", .conditions = {{"shoot", engine::EConditionMode::IfNot}}});
        return c;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> FloorAnimatorController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto up = std::make_shared<engine::AnimationClip>(engine::AnimationClip{.name = "moveUp", .length = LIFT_SECONDS});
        // Most of the rise comes early: 0.9 units by 0.27 s, the last 0.1 by 0.45 s.
        up->Curve("CarLift", EAnimatedProperty::PositionY,
                  {{0.0f, 0.0f}, {LIFT_SECONDS * 0.6f, MENU_LIFT * 0.9f}, {LIFT_SECONDS, MENU_LIFT}});
        auto down = std::make_shared<engine::AnimationClip>(engine::AnimationClip{.name = "moveDown", .length = LIFT_SECONDS});
        // Starts at the height where the up clip ends, so the switch shows no jump once the rise
        // has finished.
        down->Curve("CarLift", EAnimatedProperty::PositionY,
                    {{0.0f, MENU_LIFT}, {LIFT_SECONDS * 0.6f, MENU_LIFT * 0.1f}, {LIFT_SECONDS, 0.0f}});
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddTrigger("MoveUp")
            .AddTrigger("MoveDown")
            .AddState("Up", up)
            .AddState("Down", down)
            .AddTransition({.from = "Down", .to = "Up", .conditions = {{"MoveUp"}}})
            .AddTransition({.from = "Up", .to = "Down", .conditions = {{"MoveDown"}}});
        return c;
    }();
    return controller;
}

void DressCar(engine::Scene& scene, engine::GameObject& car, const CarLook& look) {
    car.SetTag(contract::TAG_PLAYER);
    const float r = look.wheelRadius;

    // The car's origin is at axle height, so the shadow goes one wheel radius down plus a little:
    // -0.34 for a radius of 0.32. It hangs on the car, outside root.
    Picture(Part(scene, car, "Shadow", {0.0f, -r - 0.02f}), look.shadow, ORDER_SHADOW);
    engine::GameObject& root = Part(scene, car, "root", {});
    engine::GameObject& w2 = Part(scene, root, "W2", {-look.wheelSpacing / 2, 0.0f});
    engine::GameObject& left = Part(scene, w2, "Left-Wheel", {});
    Picture(left, look.wheel, ORDER_WHEEL);
    left.AddComponent<Wheel>();
    engine::GameObject& w1 = Part(scene, root, "W1", {look.wheelSpacing / 2, 0.0f});
    engine::GameObject& right = Part(scene, w1, "Right-Wheel", {});
    Picture(right, look.wheel, ORDER_WHEEL);
    right.AddComponent<Wheel>();

    engine::GameObject& body = Part(scene, root, "Body", look.bodyOffset);
    Picture(body, look.body, ORDER_BODY);
    // As a child of the body, the cannon dips with each recoil and takes the emit point with it.
    engine::GameObject& cannon = Part(scene, body, "Cannon", look.cannonOffset);
    cannon.GetTransform().SetLocalScale({look.cannonScale, look.cannonScale, 1.0f});
    Picture(cannon, look.cannon, ORDER_CANNON);
    // The cannon's scale applies to this offset: 0.75 times 0.85 puts the muzzle 0.6375 above the
    // cannon centre, which is 1.9675 above the axles.
    Part(scene, cannon, contract::EMIT_POS_NAME, {0.0f, look.muzzleY});

    // The car moves by game code; its colliders are triggers, so stones and coins report
    // touching it without being pushed.
    car.AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.bodyType = engine::ERigidbodyType2D::Kinematic});
    // This box keeps its size whatever the look; only its offset follows. Both boxes sit on the
    // car itself, so they stay put while the body recoils.
    car.AddComponent<engine::BoxCollider2D>(engine::BoxCollider2DDef{
        .size = {1.9f, 0.95f}, .collider = {.isTrigger = true, .offset = look.bodyOffset, .filter = layers::CAR}});
    const float cannonHeight = 1.0f * look.cannonScale;
    // The offset is measured from the car, so the heights of body and cannon add up: 0.39 + 0.94 =
    // 1.33. At the default scale the box is 0.289 by 0.85.
    car.AddComponent<engine::BoxCollider2D>(engine::BoxCollider2DDef{
        .size = {0.34f * look.cannonScale, cannonHeight},
        .collider = {.isTrigger = true,
                     .offset = {look.cannonOffset.x, look.bodyOffset.y + look.cannonOffset.y},
                     .filter = layers::CAR}});

    car.AddComponent<engine::Animator>(CarAnimatorController());
    car.AddComponent<RunAnimListener>();
    auto& recoil = car.AddComponent<CarBodyContro>();
    // CarBodyContro does nothing while body is empty, so without this link no recoil would send
    // its volley message.
    recoil.body = &body;
    auto& controller = car.AddComponent<PlayerController>();
    controller.carWheelRadius = r;
}

} // namespace game
