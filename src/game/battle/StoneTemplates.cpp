#include "game/battle/StoneTemplates.h"

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureRenderer.h"
#include "engine/text/TextMesh.h"
#include "game/CollisionLayers.h"
#include "game/SceneContract.h"
#include "game/battle/Stone.h"
#include "game/battle/StoneDamageTrigger.h"

namespace game {
namespace {

using engine::EAnimatedProperty;

const char* ArtSizeName(EStoneSizeType size) {
    switch (size) {
    case EStoneSizeType::E_Small: return "small";
    case EStoneSizeType::E_Center: return "center";
    case EStoneSizeType::E_Large: return "large";
    case EStoneSizeType::E_Huge: return "huge";
    }
    return "small";
}

const char* SizeName(EStoneSizeType size) {
    switch (size) {
    case EStoneSizeType::E_Small: return "Small";
    case EStoneSizeType::E_Center: return "Center";
    case EStoneSizeType::E_Large: return "Large";
    case EStoneSizeType::E_Huge: return "Huge";
    }
    return "Small";
}

// The label's flash when a stone reaches the car: a quick swell and blink of the number.
std::shared_ptr<const engine::AnimatorController> FlashController() {
    static const auto controller = [] {
        auto flash = std::make_shared<engine::AnimationClip>(engine::AnimationClip{.name = "ShowFlash", .length = 0.6f});
        flash->Curve("", EAnimatedProperty::ScaleX, {{0.0f, 1.0f}, {0.1f, 1.45f}, {0.3f, 1.0f}, {0.4f, 1.3f}, {0.6f, 1.0f}});
        flash->Curve("", EAnimatedProperty::ScaleY, {{0.0f, 1.0f}, {0.1f, 1.45f}, {0.3f, 1.0f}, {0.4f, 1.3f}, {0.6f, 1.0f}});
        flash->Curve("", EAnimatedProperty::Alpha, {{0.0f, 1.0f}, {0.15f, 0.25f}, {0.3f, 1.0f}, {0.45f, 0.25f}, {0.6f, 1.0f}});
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddTrigger("ShowFlash").AddState("Idle", nullptr).AddState("Flash", flash)
            .AddTransition({.from = std::string(engine::AnimatorController::ANY_STATE), .to = "Flash", .conditions = {{"ShowFlash"}}})
            .AddTransition({.from = "Flash", .to = "Idle", .hasExitTime = true, .exitTime = 1.0f});
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

// The boss face reacts to hits: a short squash for small stones ("hit01"), a deeper
// squash with a wobble for large ones ("hit02").
std::shared_ptr<const engine::AnimatorController> FaceController() {
    static const auto controller = [] {
        auto hit01 = std::make_shared<engine::AnimationClip>(engine::AnimationClip{.name = "hit01", .length = 0.2f});
        hit01->Curve("", EAnimatedProperty::ScaleX, {{0.0f, 1.0f}, {0.07f, 1.12f}, {0.2f, 1.0f}});
        hit01->Curve("", EAnimatedProperty::ScaleY, {{0.0f, 1.0f}, {0.07f, 0.88f}, {0.2f, 1.0f}});
        auto hit02 = std::make_shared<engine::AnimationClip>(engine::AnimationClip{.name = "hit02", .length = 0.32f});
        hit02->Curve("", EAnimatedProperty::ScaleX, {{0.0f, 1.0f}, {0.08f, 1.18f}, {0.18f, 0.94f}, {0.32f, 1.0f}});
        hit02->Curve("", EAnimatedProperty::ScaleY, {{0.0f, 1.0f}, {0.08f, 0.82f}, {0.18f, 1.06f}, {0.32f, 1.0f}});
        hit02->Curve("", EAnimatedProperty::Rotation, {{0.0f, 0.0f}, {0.1f, 8.0f}, {0.2f, -6.0f}, {0.32f, 0.0f}});
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddTrigger("hit01").AddTrigger("hit02").AddState("Idle", nullptr).AddState("Hit01", hit01).AddState("Hit02", hit02)
            .AddTransition({.from = std::string(engine::AnimatorController::ANY_STATE), .to = "Hit01", .conditions = {{"hit01"}}})
            .AddTransition({.from = std::string(engine::AnimatorController::ANY_STATE), .to = "Hit02", .conditions = {{"hit02"}}})
            .AddTransition({.from = "Hit01", .to = "Idle", .hasExitTime = true, .exitTime = 1.0f})
            .AddTransition({.from = "Hit02", .to = "Idle", .hasExitTime = true, .exitTime = 1.0f});
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

// The label size by stone size: big bold numbers that fill about half the disc. The text
// is at most four characters in the short number format ("999", "1.5K"), so these sizes
// keep it inside the stone.
float LabelFontSize(EStoneSizeType size) {
    switch (size) {
    case EStoneSizeType::E_Small: return 30.0f;
    case EStoneSizeType::E_Center: return 40.0f;
    case EStoneSizeType::E_Large: return 54.0f;
    case EStoneSizeType::E_Huge: return 72.0f;
    }
    return 30.0f;
}

} // namespace

std::string StoneArtName(EStoneSizeType size, const char* kind) {
    return std::string("battle_stone_") + kind + ArtSizeName(size);
}

engine::GameObject& BuildStoneTemplate(engine::Scene& scene, EStoneSizeType size, bool boss) {
    const float r = STONE_RADII[static_cast<size_t>(size)];
    engine::GameObject& root = scene.CreateTemplate(std::string(boss ? "BossStone-" : "Stone-") + SizeName(size));
    root.SetTag(contract::TAG_STONE);
    // A neutral slate tone: Normal stones replace it with their band colour at once, the
    // hidden kinds keep it.
    root.AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = StoneArtName(size, boss ? "boss_" : ""), .color = engine::Color::FromBytes(150, 160, 190), .size = {2 * r, 2 * r}});
    // Not swept against other stones: against the floor and walls every body is swept
    // anyway, and stone-on-stone sweeping costs most of a crowded step for nothing a player
    // would see (see the battle builder for the speeds).
    root.AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.gravityScale = 1.0f, .mass = 1.0f, .angularDrag = 0.0f});
    // No friction, so a stone never rolls to a stop against a wall or another stone; walls
    // give its full speed back; the floor's rebound is set by the stone itself.
    root.AddComponent<engine::CircleCollider2D>(engine::CircleCollider2DDef{
        .radius = r, .collider = {.material = {.friction = 0.0f, .bounciness = 1.0f}, .filter = layers::STONE}});
    Stone& stone = root.AddComponent<Stone>();
    stone.stoneSizeType = size;

    if (boss) {
        // The face slot: the photo is drawn clipped to a circle inside the ring of the art.
        engine::GameObject& face = scene.CreateObject(contract::STONE_SPIN_FACE_NAME, &root.GetTransform());
        face.AddComponent<engine::TextureRenderer>(engine::TextureRendererDef{.size = {1.36f * r, 1.36f * r}, .circleMask = true});
        face.AddComponent<engine::Animator>(FaceController());
        // Until a photo is chosen the slot shows the boss's own grumpy face; the photo, once
        // applied, switches it off. A child of the face, so it reacts to hits with it.
        engine::GameObject& defaultFace = scene.CreateObject(contract::STONE_DEFAULT_FACE_NAME, &face.GetTransform());
        defaultFace.AddComponent<engine::SpriteRenderer>(
            engine::SpriteRendererDef{.sprite = "battle_stone_boss_face", .size = {1.36f * r, 1.36f * r}});
        engine::GameObject& ring = scene.CreateObject("Spin-Ring", &face.GetTransform());
        ring.AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{.sprite = "battle_stone_boss_ring", .size = {1.5f * r, 1.5f * r}});
        ring.AddComponent<engine::Animator>(FaceController());
    }

    engine::GameObject& canvas = scene.CreateObject(contract::STONE_CANVAS_NAME, &root.GetTransform());
    engine::GameObject& label = scene.CreateObject("Text-Hp", &canvas.GetTransform());
    auto& text = label.AddComponent<engine::TextMesh>();
    text.SetStyle(engine::TextStyle{.fontSize = LabelFontSize(size), .color = engine::Color{1, 1, 1, 1}, .bold = true,
                                    .effect = engine::ETextEffect::Outline, .effectColor = engine::Color::FromBytes(40, 24, 60),
                                    .effectDistance = size == EStoneSizeType::E_Small ? 2.0f : 3.0f});
    label.AddComponent<engine::Animator>(FlashController());

    engine::GameObject& trigger = scene.CreateObject(contract::STONE_DAMAGE_TRIGGER_NAME, &root.GetTransform());
    trigger.AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{.sprite = "battle_stone_gloss", .size = {2 * r, 2 * r}});
    trigger.AddComponent<engine::CircleCollider2D>(engine::CircleCollider2DDef{.radius = r, .collider = {.isTrigger = true, .filter = layers::STONE_DAMAGE_TRIGGER}});
    trigger.AddComponent<StoneDamageTrigger>();
    return root;
}

} // namespace game
