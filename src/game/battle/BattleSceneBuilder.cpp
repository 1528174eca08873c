#include "game/battle/BattleSceneBuilder.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/CollisionLayers.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/battle/StoneManager.h"
#include "game/battle/StoneTemplates.h"
#include "game/progress/EffectPools.h"
#include "game/progress/GameConstants.h"

namespace game {
namespace {

// ---- the feel of the field ---------------------------------------------------------------
// The ground line is y = -4.7 (where the stones' shadows lie); the bottom line sits on it,
// so the small line is 9 small radii (2.7) above it, at the autopilot's danger line of -2.
//
// Gravity is the world's 9.81 with a gravity scale of 1 on every stone: the rebound speeds
// fixed per size (9.33 to 12.45 units per second) then lift a small stone 4.4 units and a
// huge one 7.9 units above the ground, so the big ones arc high through the field and stay
// below the header. Because the floor sets the rebound speed itself, the floor's own
// bounciness never decides anything and no stone can come to rest on it: every landing is a
// new contact that throws it up again.
//
// Floor, walls and lid are a full unit thick. The fastest stone (about 12.5 units per
// second after a bounce, a little more falling from the top of a huge arc) covers about
// 0.25 units in the longest step of 0.017 s, far less than the thickness or the smallest
// radius (0.3), and dynamic bodies are always swept against fixed ones; so no stone
// tunnels through. (Stones are not swept against each other: that would cost most of a
// crowded step, and two stones can at worst overlap for one step before they separate.)
// Walls are frictionless and give back the full speed, so stones keep crossing the field.
// The lid is above the screen top: only a stone thrown up by a pile-up ever reaches it.
constexpr float GROUND_Y = -4.7f;
constexpr float HALF_WIDTH = GameConstants::SCREEN_SAFE_WIDTH * GameConstants::PARAMS_UNIT * GameConstants::PARAMS_HALF;
constexpr float LID_Y = 7.4f;
constexpr float THICKNESS = 1.0f;

void BuildField(engine::Scene& scene) {
    engine::GameObject& field = scene.CreateObject(contract::BATTLE_FIELD_NAME);
    const float height = LID_Y - GROUND_Y;
    const float midY = (LID_Y + GROUND_Y) * 0.5f;
    const struct { const char* name; const char* tag; engine::Vec2 at; engine::Vec2 size; float bounce; bool floor; } walls[] = {
        {"Floor", contract::TAG_BOTTOM_BORD, {0.0f, GROUND_Y - THICKNESS * 0.5f}, {2 * HALF_WIDTH + 4 * THICKNESS, THICKNESS}, 0.0f, true},
        {"Wall-Left", "Untagged", {-HALF_WIDTH - THICKNESS * 0.5f, midY}, {THICKNESS, height + 2 * THICKNESS}, 1.0f, false},
        {"Wall-Right", "Untagged", {HALF_WIDTH + THICKNESS * 0.5f, midY}, {THICKNESS, height + 2 * THICKNESS}, 1.0f, false},
        {"Lid", "Untagged", {0.0f, LID_Y + THICKNESS * 0.5f}, {2 * HALF_WIDTH + 4 * THICKNESS, THICKNESS}, 0.6f, false},
    };
    for (const auto& wall : walls) {
        engine::GameObject& o = scene.CreateObject(wall.name, &field.GetTransform());
        o.SetTag(wall.tag);
        o.GetTransform().SetPosition({wall.at.x, wall.at.y, 0.0f});
        o.AddComponent<engine::BoxCollider2D>(engine::BoxCollider2DDef{
            .size = wall.size,
            .collider = {.material = {.friction = 0.0f, .bounciness = wall.bounce}, .filter = wall.floor ? layers::FLOOR : layers::WALL}});
    }
    // The ground under the car and the stones; drawn behind everything of the battle.
    engine::GameObject& ground = scene.CreateObject("Sprite-Ground", &field.GetTransform());
    ground.GetTransform().SetPosition({0.0f, GROUND_Y - 1.0f, 0.0f});
    ground.AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{.sprite = "battle_ground", .sortingOrder = -20, .size = {2 * HALF_WIDTH, 2.0f}});

    engine::GameObject& line = scene.CreateObject("BottomLine", &field.GetTransform());
    line.SetTag(contract::TAG_BOTTOM_LINE);
    line.GetTransform().SetPosition({0.0f, GROUND_Y, 0.0f});
}

} // namespace

void BuildBattle(engine::Scene& scene, MainSceneRefs& refs) {
    engine::Physics2D::SetGravity({0.0f, -9.81f});
    BuildField(scene);

    EffectPools* manager = refs.gameManager ? refs.gameManager->GetComponent<EffectPools>() : nullptr;
    engine::GameObject* templates[2][4] = {};
    for (int boss = 0; boss < 2; ++boss)
        for (int size = 0; size < 4; ++size)
            templates[boss][size] = &BuildStoneTemplate(scene, static_cast<EStoneSizeType>(size), boss == 1);
    if (manager) {
        manager->_stoneSmallPrefab = templates[0][0];
        manager->_stoneCenterPrefab = templates[0][1];
        manager->_stoneLargePrefab = templates[0][2];
        manager->_stoneHugePrefab = templates[0][3];
        manager->_bossStoneSmallPrefab = templates[1][0];
        manager->_bossStoneCenterPrefab = templates[1][1];
        manager->_bossStoneLargePrefab = templates[1][2];
        manager->_bossStoneHugePrefab = templates[1][3];
    }

    engine::GameObject& controller = scene.CreateObject(contract::BATTLE_CONTROLLER_NAME);
    controller.SetTag(contract::TAG_BATTLE_CONTROLLER);
    BattleManager& battle = controller.AddComponent<BattleManager>();
    battle.smallStonePrefab = templates[0][0];
    controller.AddComponent<StoneManager>();
    refs.battleController = &controller;
}

} // namespace game
