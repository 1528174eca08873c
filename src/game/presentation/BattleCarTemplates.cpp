#include "game/presentation/BattleCarTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/PlayerController.h"
#include "game/presentation/CarArt.h"

namespace game {

using namespace engine;

namespace {

// The parts of the game's car, as its builder names them. It stands on its axles: its
// origin is at the wheel centres.
constexpr const char* RIGHT_WHEEL = "root/W1/Right-Wheel";
constexpr const char* LEFT_WHEEL = "root/W2/Left-Wheel";
constexpr const char* BODY = "root/Body";
constexpr const char* CANNON = "root/Body/Cannon";
constexpr const char* MUZZLE = "Emit-Pos";
// Our wheels are drawn over the body's wheel arches, and the cannon behind the body.
constexpr int ORDER_SHADOW = 2, ORDER_CANNON = 6, ORDER_BODY = 7, ORDER_WHEEL = 8;
// The muzzle, above the cannon's centre: the top of every cannon of the set.
constexpr float MUZZLE_Y = 0.62f;
// The body's collider: the size of the bodies of the set (the art is 2.4 × 2 units with
// the cannon; the body itself about 2.2 × 0.8 above the wheels).
constexpr Vec2 BODY_BOX{2.1f, 0.95f};
constexpr Vec2 CANNON_BOX{0.36f, 1.2f};

void Dress(GameObject& car, const char* path, const std::string& sprite, Vec2 at, int order) {
    Transform* t = path[0] ? car.GetTransform().Find(path) : &car.GetTransform();
    if (!t) return;
    t->SetLocalPosition({at.x, at.y, 0.0f});
    if (auto* r = t->GetGameObject().GetComponent<SpriteRenderer>()) {
        r->SetSprite(sprite);
        r->SetSize({}); // the art's own size
        r->SetSortingOrder(order);
    }
}

} // namespace

void WearCarSkin(GameObject& car, int index) {
    const CarSkin& skin = CarSkinAt(index);
    const float axle = skin.wheelY;
    const Vec2 body{0.0f, skin.bodyY - axle};
    Dress(car, "Shadow", "car_skin_shadow", {0.0f, -axle}, ORDER_SHADOW);
    // The wheel objects sit at the axle ends; the wheel pictures turn on them.
    if (Transform* w1 = car.GetTransform().Find("root/W1")) w1->SetLocalPosition({skin.rightWheelX, 0.0f, 0.0f});
    if (Transform* w2 = car.GetTransform().Find("root/W2")) w2->SetLocalPosition({skin.leftWheelX, 0.0f, 0.0f});
    Dress(car, RIGHT_WHEEL, CarSprite(index, "wheel"), {}, ORDER_WHEEL);
    Dress(car, LEFT_WHEEL, CarSprite(index, "wheel"), {}, ORDER_WHEEL);
    Dress(car, BODY, CarSprite(index, "body"), body, ORDER_BODY);
    Transform* cannon = car.GetTransform().Find(CANNON);
    if (cannon) {
        Dress(car, CANNON, CarSprite(index, "cannon"), skin.cannon, ORDER_CANNON);
        cannon->SetLocalScale({1.0f, 1.0f, 1.0f});
        if (Transform* muzzle = cannon->Find(MUZZLE)) muzzle->SetLocalPosition({0.0f, MUZZLE_Y, 0.0f});
    }
    // The first box is the body's, the second the cannon's (as the car's builder makes them).
    const std::vector<BoxCollider2D*> boxes = car.GetComponents<BoxCollider2D>();
    if (!boxes.empty()) {
        boxes[0]->SetSize(BODY_BOX);
        boxes[0]->SetOffset(body);
    }
    if (boxes.size() > 1) {
        boxes[1]->SetSize(CANNON_BOX);
        boxes[1]->SetOffset(body + skin.cannon);
    }
    if (auto* controller = car.GetComponent<PlayerController>()) controller->carWheelRadius = skin.wheelRadius;
}

std::vector<Ref<GameObject>> MakeBattleCarTemplates(Scene& scene, const GameObject& car) {
    GameObject& holder = scene.CreateTemplate("BattleCars");
    std::vector<Ref<GameObject>> cars;
    for (int i = 0; i < CAR_SKIN_COUNT; ++i) {
        GameObject& copy = scene.Instantiate(car, InstantiateDef{.parent = &holder.GetTransform()});
        copy.SetName("Car" + std::to_string(i));
        WearCarSkin(copy, i);
        cars.emplace_back(&copy);
    }
    return cars;
}

} // namespace game
