/*
 * Holds the proportions of each car and turns them into objects and preview clips. BuildCarParts
 * hangs the pictures under a "root" object, either as sprite renderers in the world or as widgets
 * in the collection. CarPreviewAnimations makes the clips for an owned and a not yet owned car,
 * and these address the parts by path, so the names and nesting used by the two functions must
 * agree. Both take their sprite names from CarSprite.
 */
#include "game/presentation/CarArt.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UISprite.h"

namespace game {

using namespace engine;

namespace {

// Printed by tools/skin_art/make_skins.py from the same numbers the art is drawn with.
constexpr std::array<CarSkin, CAR_SKIN_COUNT> SKINS = {{
    {"jeep", 0.95f, {0.00f, 0.72f}, 0.30f, -0.58f, 0.58f, 0.30f},
    {"bus", 0.95f, {0.00f, 1.30f}, 0.26f, -0.68f, 0.70f, 0.26f},
    {"tank", 0.95f, {0.00f, 0.92f}, 0.22f, -0.86f, 0.86f, 0.30f},
    {"racer", 0.95f, {0.12f, 0.74f}, 0.26f, -0.60f, 0.66f, 0.26f},
    {"icecream", 0.95f, {0.00f, 1.12f}, 0.26f, -0.66f, 0.66f, 0.26f},
    {"monster", 0.95f, {0.14f, 1.10f}, 0.44f, -0.62f, 0.62f, 0.44f},
    {"ufo", 0.95f, {0.00f, 1.18f}, 0.16f, -0.44f, 0.44f, 0.29f},
    {"plough", 0.95f, {-0.50f, 1.08f}, 0.27f, -0.66f, 0.40f, 0.27f},
    {"police", 0.95f, {0.00f, 1.02f}, 0.26f, -0.62f, 0.64f, 0.26f},
    {"wagon", 0.95f, {0.30f, 0.76f}, 0.32f, -0.62f, 0.62f, 0.32f},
    {"limo", 0.95f, {0.14f, 0.84f}, 0.24f, -0.74f, 0.76f, 0.24f},
    {"buggy", 0.95f, {0.00f, 0.90f}, 0.34f, -0.70f, 0.70f, 0.34f},
    {"robot", 0.95f, {0.00f, 1.00f}, 0.28f, -0.50f, 0.50f, 0.28f},
}};

// Scales the table's world units to widget positions: a body height of 0.95 becomes 95.
constexpr float PIXELS_PER_UNIT = 100.0f;
constexpr const char* SHADOW_SPRITE = "car_skin_shadow";

// One part: a sprite renderer in the world, a widget in the collection.
void AddPicture(GameObject& part, std::string_view sprite, ECarPartSpace space, int order) {
    if (space == ECarPartSpace::World) {
        part.AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = sprite, .sortingOrder = order});
        return;
    }
    // A widget is given its size explicitly, so the art's own size is looked up first.
    const Vec2 size = SpriteLibrary::NativeSize(InternSprite(sprite));
    auto& w = part.AddComponent<UISprite>(sprite, size.x, size.y);
    w.depth = order;
}

GameObject& Part(Scene& scene, GameObject& parent, const char* name, Vec2 at, ECarPartSpace space) {
    GameObject& o = scene.CreateObject(name, &parent.GetTransform());
    const float k = space == ECarPartSpace::World ? 1.0f : PIXELS_PER_UNIT;
    o.GetTransform().SetLocalPosition({at.x * k, at.y * k, 0.0f});
    return o;
}

} // namespace

// An index outside the table takes the nearest end: -1 gives the jeep, 13 gives the robot.
const CarSkin& CarSkinAt(int index) { return SKINS[static_cast<size_t>(std::clamp(index, 0, CAR_SKIN_COUNT - 1))]; }

// For example, index 3 with "wheel" and dark set gives "car_03_wheel_dark". The index is clamped
// as in CarSkinAt, so sprite and proportions come from the same car. A name longer than 47
// characters would be cut short.
std::string CarSprite(int index, const char* part, bool dark) {
    char name[48];
    std::snprintf(name, sizeof name, "car_%02d_%s%s", std::clamp(index, 0, CAR_SKIN_COUNT - 1), part, dark ? "_dark" : "");
    return name;
}

void BuildCarParts(Scene& scene, GameObject& car, int index, ECarPartSpace space, int order) {
    const CarSkin& look = CarSkinAt(index);
    GameObject& root = Part(scene, car, "root", {}, space);
    AddPicture(Part(scene, root, "Shadow", {0.0f, 0.0f}, space), SHADOW_SPRITE, space, order);
    GameObject& body = Part(scene, root, "Body", {0.0f, look.bodyY}, space);
    // With an order of 10 the shadow gets 10, the cannon 11, the body 12 and the wheels 13, so a
    // caller should keep four consecutive values free for one car.
    AddPicture(body, CarSprite(index, "body"), space, order + 2);
    // As a child of the body, the cannon is placed relative to it and follows its stretching; the
    // wheels hang from the root and keep their shape.
    AddPicture(Part(scene, body, "Cannon", look.cannon, space), CarSprite(index, "cannon"), space, order + 1);
    // W1 and W2 hold the place of each wheel, while the picture inside sits at their origin and
    // can turn without shifting the axle.
    GameObject& w1 = Part(scene, root, "W1", {look.rightWheelX, look.wheelY}, space);
    AddPicture(Part(scene, w1, "Right-Wheel", {}, space), CarSprite(index, "wheel"), space, order + 3);
    GameObject& w2 = Part(scene, root, "W2", {look.leftWheelX, look.wheelY}, space);
    AddPicture(Part(scene, w2, "Left-Wheel", {}, space), CarSprite(index, "wheel"), space, order + 3);
}

std::shared_ptr<const PartAnimationSet> CarPreviewAnimations(int index) {
    // Each part gets a single key at time 0, which swaps its sprite for the whole clip. The shadow
    // is left out, having no dark version here.
    auto paint = [&](AnimationClip& clip, bool dark) {
        clip.Sprites("root/Body", {{0.0f, InternSprite(CarSprite(index, "body", dark))}});
        clip.Sprites("root/Body/Cannon", {{0.0f, InternSprite(CarSprite(index, "cannon", dark))}});
        clip.Sprites("root/W1/Right-Wheel", {{0.0f, InternSprite(CarSprite(index, "wheel", dark))}});
        clip.Sprites("root/W2/Left-Wheel", {{0.0f, InternSprite(CarSprite(index, "wheel", dark))}});
    };

    // Owned: the wheels turn as if it drove on the spot and the body breathes on its springs.
    auto nor = std::make_shared<AnimationClip>(AnimationClip{.name = "set_nor", .length = 1.6f, .loop = true});
    paint(*nor, false);
    // The last key equals the first, so the loop has no jump. The wheels likewise end on a whole
    // turn, one every 1.6 seconds whatever their radius.
    nor->Curve("root/Body", EAnimatedProperty::ScaleY, {{0.0f, 1.0f}, {0.4f, 1.035f}, {0.8f, 1.0f}, {1.2f, 0.975f}, {1.6f, 1.0f}});
    nor->Curve("root/W1/Right-Wheel", EAnimatedProperty::Rotation, {{0.0f, 0.0f}, {1.6f, -360.0f}});
    nor->Curve("root/W2/Left-Wheel", EAnimatedProperty::Rotation, {{0.0f, 0.0f}, {1.6f, -360.0f}});

    // Not owned yet: a still, dark shape, the body at rest.
    auto shadow = std::make_shared<AnimationClip>(AnimationClip{.name = "set_shadow", .length = 0.1f, .loop = false});
    paint(*shadow, true);
    // These keys cover the properties that set_nor animates, so the still pose doesn't depend on
    // where that clip was stopped.
    shadow->Curve("root/Body", EAnimatedProperty::ScaleY, {{0.0f, 1.0f}});
    shadow->Curve("root/W1/Right-Wheel", EAnimatedProperty::Rotation, {{0.0f, 0.0f}});
    shadow->Curve("root/W2/Left-Wheel", EAnimatedProperty::Rotation, {{0.0f, 0.0f}});

    // Nothing is cached: each call builds new clips, so a caller showing the same car repeatedly
    // should keep the set.
    auto set = std::make_shared<PartAnimationSet>();
    set->Add(nor).Add(shadow);
    return set;
}

} // namespace game
