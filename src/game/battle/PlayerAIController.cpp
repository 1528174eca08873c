/*
 * Drives the car through a battle by moving a held finger over the field. On each frame of a
 * running battle it refreshes the list of low stones, picks a new target if the old one is gone,
 * and then places the finger: over the target while no stone is low, otherwise beside the nearest
 * low one. The placing step reads what the first two stored, so it has to come last. Outside a
 * running battle, or on disable, the finger is lifted.
 */
#include "game/battle/PlayerAIController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/SceneContract.h"
#include "game/battle/AutopilotMenuPlay.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Stone.h"
#include "game/battle/StoneManager.h"
#include "game/player/AutopilotFinger.h"
#include "game/player/BulletManager.h"
#include "game/player/PlayerController.h"

namespace game {
namespace {

// Furthest world x, to either side of 0, that a chase or a dodge may ask for.
constexpr float FIELD_LIMIT = 3.5f;

float Distance(engine::Vec2 a, engine::Vec2 b) { return (a - b).Length(); }

} // namespace

void PlayerAIController::Awake() {
    pc = GetGameObject().GetComponent<PlayerController>();
    // Without a tagged battle object the three references stay empty, and Update stops at its null
    // check.
    if (engine::GameObject* battle = engine::GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER)) {
        bulletManager = battle->GetComponent<BulletManager>();
        battleManager = battle->GetComponent<BattleManager>();
        stoneManager = battle->GetComponent<StoneManager>();
    }
}

void PlayerAIController::DrawDangrousLine() {
    // The line is an editor aid only; the game draws nothing.
}

AutopilotFinger* PlayerAIController::Finger() {
    // Retried while empty, so a finger component added to the car after this controller's Awake is
    // still found.
    if (!finger) finger = GetGameObject().GetComponent<AutopilotFinger>();
    return finger.Get();
}

void PlayerAIController::Update() {
    DrawDangrousLine();
    BattleManager* bm = battleManager.Get();
    if (!bm || !pc) return;
    // Only the battle itself is played with the held finger: before it the menu hands press
    // the hint card and drag the level in, and once it is decided the finger comes off, as
    // a player's does (the car then stops, and the win screen takes the release).
    if (bm->isWined || bm->isLosed || bm->GameState() != EGameState::GameBattle) {
        LiftFinger();
        return;
    }
    CheckDangrousStones();
    SeachAStone();
    AttackStone();
}

void PlayerAIController::OnDisable() { LiftFinger(); }

void PlayerAIController::HoldFingerAt(float x) {
    AutopilotFinger* f = Finger();
    if (!f) return;
    if (auto at = AutopilotFinger::FieldAt(x)) {
        f->Hold(*at);
        holding_ = true;
    } else {
        LiftFinger();
    }
}

void PlayerAIController::LiftFinger() {
    // Update calls this on every frame outside the battle; the flag makes the repeats do nothing
    // and leaves alone a finger this controller did not put down.
    if (!holding_) return;
    holding_ = false;
    if (AutopilotFinger* f = Finger()) f->Lift();
}

void PlayerAIController::CheckDangrousStones() {
    StoneManager* sm = stoneManager.Get();
    if (sm) {
        for (const engine::Ref<Stone>& ref : sm->aLiveStones) {
            Stone* stone = ref.Get();
            if (!stone) continue;
            auto it = std::find(dangrousStones.begin(), dangrousStones.end(), ref);
            // With the default line of -2, a stone at y -2.3 joins the list once and leaves it
            // when it is back up at -1.9.
            if (stone->GetTransform().Position().y <= dangrousLine) {
                if (it == dangrousStones.end()) dangrousStones.push_back(ref);
            } else if (it != dangrousStones.end()) {
                dangrousStones.erase(it);
            }
        }
    }
    // A stone that broke while low may no longer be in the live list, where the loop above would
    // meet it, so dead entries are dropped here.
    std::erase_if(dangrousStones, [](const engine::Ref<Stone>& s) { return !s || s->GetGameObject().IsDestroying(); });
}

void PlayerAIController::SeachAStone() {
    Stone* target = currentAttackStone.Get();
    // A living target is kept even when another stone becomes weaker, so the car does not swing
    // between stones.
    if (target && !target->GetGameObject().IsDestroying()) return;
    StoneManager* sm = stoneManager.Get();
    if (!sm) return;
    int best = 10000000;
    Stone* chosen = nullptr;
    for (const engine::Ref<Stone>& ref : sm->aLiveStones) {
        Stone* stone = ref.Get();
        if (!stone || stone->GetGameObject().IsDestroying()) continue;
        // Strictly less, so the earlier stone wins a tie: with 40, 15 and 15 HP the second is
        // chosen.
        if (stone->stoneModel.currentHp < best) {
            best = stone->stoneModel.currentHp;
            chosen = stone;
        }
    }
    currentAttackStone = chosen;
}

void PlayerAIController::AttackStone() {
    Stone* target = currentAttackStone.Get();
    if (target && target->GetGameObject().IsDestroying()) target = nullptr;
    const engine::Vec2 car = pc->GetTransform().Position().XY();
    if (target) {
        engine::Log::Debug("当前的Ai 容错距离 ：", Distance(target->GetTransform().Position().XY(), car));
        if (dangrousStones.empty()) {
            HoldFingerAt(std::clamp(target->GetTransform().Position().x, -FIELD_LIMIT, FIELD_LIMIT));
            return;
        }
        if (ShelterStones()) return;
    }
    // No target: the finger stays down where the car stands, so the cannon never stops.
    HoldFingerAt(car.x);
}

bool PlayerAIController::ShelterStones() {
    const engine::Vec2 car = pc->GetTransform().Position().XY();
    float best = 1000.0f;
    Stone* nearest = nullptr;
    for (const engine::Ref<Stone>& ref : dangrousStones) {
        Stone* stone = ref.Get();
        if (!stone) {
            engine::Log::Debug("AI 计算目标被销毁");
            continue;
        }
        const float d = Distance(stone->GetTransform().Position().XY(), car);
        if (d < best) {
            best = d;
            nearest = stone;
        }
    }
    if (!nearest) return false;
    const float sx = nearest->GetTransform().Position().x;
    // The car stays on the side of the stone it is already on: with the stone at x 1.0 and the car
    // at 1.5, the finger goes somewhere from 2.3 to 3.2. An equal x counts as being on the left.
    const float offset = sx < car.x ? engine::Random::Range(1.3f, 2.2f) : engine::Random::Range(-2.2f, -1.3f);
    const float x = std::clamp(sx + offset, -FIELD_LIMIT, FIELD_LIMIT);
    HoldFingerAt(x);
    engine::Log::Debug("躲避球");
    return true;
}

void AddAutopilotIfAsked(engine::GameObject& car) {
    // A second call for the same car adds neither another controller nor another set of hands.
    if (!PlayerAIController::requested || car.GetComponent<PlayerAIController>()) return;
    car.AddComponent<PlayerAIController>();
    AddAutopilotHands(car);
}

} // namespace game
