// A stone's numbers and looks: set-up, HP label and colour bands, damage, the hit pulse,
// the break with its split, and the coins it carries. Motion and contacts are in
// StoneMotion.cpp.

#include "game/battle/Stone.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureRenderer.h"
#include "engine/text/TextMesh.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleSounds.h"
#include "game/battle/StoneEvents.h"
#include "game/battle/StoneTemplates.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/player/Coin.h"
#include "game/player/CoinPools.h"
#include "game/progress/EffectPools.h"
#include "game/progress/PlayerEconomy.h"

namespace game {
namespace {

// Sorting orders by size: smaller stones draw over larger ones.
int RandomSortOrder(EStoneSizeType size) {
    // Start multiplies the number drawn here by four to make room for a stone's layers, so these
    // ranges are not the final sorting orders.
    switch (size) {
    case EStoneSizeType::E_Small: return engine::Random::Range(100, 140);
    case EStoneSizeType::E_Center: return engine::Random::Range(65, 100);
    case EStoneSizeType::E_Large: return engine::Random::Range(35, 60);
    case EStoneSizeType::E_Huge: return engine::Random::Range(10, 30);
    }
    // A value outside the four sizes gets the lowest number of the small stones.
    return 100;
}

} // namespace

// Gives null for a path the stone lacks, which lets FindParts record the gap and carry on.
engine::GameObject* Stone::Find(const char* path) const {
    engine::Transform* t = GetTransform().Find(path);
    return t ? &t->GetGameObject() : nullptr;
}

void Stone::Awake() { FindParts(); }

void Stone::PlaySound(const char* name, float volume) {
    // Through the battle's sounds, which look the player up once, not once a hit.
    if (BattleManager* battle = stoneModel.gameManager.Get()) battle->sounds.PlaySound(name, volume);
}

// Looks up every part once and notes the absent ones by name. It logs nothing itself, because the
// battle that reports them is known only after SetStoneModel; Start passes the names on.
void Stone::FindParts() {
    engine::GameObject& self = GetGameObject();
    engine::GameObject* label = Find(contract::STONE_HP_TEXT_PATH);
    hpText = label ? label->GetComponent<engine::TextMesh>() : nullptr;
    flashAnimator = label ? label->GetComponent<engine::Animator>() : nullptr;
    canvas = Find(contract::STONE_CANVAS_NAME);
    spriteRenderer = self.GetComponent<engine::SpriteRenderer>();
    engine::GameObject* trigger = Find(contract::STONE_DAMAGE_TRIGGER_NAME);
    extraRender = trigger ? trigger->GetComponent<engine::SpriteRenderer>() : nullptr;
    slideTrigger = trigger ? trigger->GetComponent<engine::CircleCollider2D>() : nullptr;
    rb2d = self.GetComponent<engine::Rigidbody2D>();
    colliders = self.GetComponent<engine::CircleCollider2D>();
    // Emptied first, so a repeated lookup does not list a part twice.
    missingParts_.clear();
    if (!hpText) missingParts_.push_back(contract::STONE_HP_TEXT_PATH);
    if (!canvas) missingParts_.push_back(contract::STONE_CANVAS_NAME);
    if (!trigger) missingParts_.push_back(contract::STONE_DAMAGE_TRIGGER_NAME);
    if (!rb2d) missingParts_.push_back("Rigidbody2D");
    if (!colliders) missingParts_.push_back("CircleCollider2D");
    if (!spriteRenderer) missingParts_.push_back("SpriteRenderer");
    partsFound_ = true;
}

// Has to run before Start, which reads the type, HP and battle from the model. CreateStone calls
// it right after instantiating a child.
void Stone::SetStoneModel(const StoneModel& model) {
    stoneModel = model;
    // The parts are needed just below, so they are looked up here if Awake has not done it yet.
    if (!partsFound_) FindParts();
    InitBossSpinComponents();
}

void Stone::InitBossSpinComponents() {
    if (stoneModel.stoneType == EStoneType::HidenBoth) {
        if (canvas) canvas->SetActive(false);
    } else if (stoneModel.stoneType == EStoneType::Boss) {
        spinAnimators.clear();
        // The label's own animator is left out, because TakeDamage sends its hit triggers to the
        // first two entries of this list and those must belong to the face.
        for (engine::Animator* a : GetGameObject().GetComponentsInChildren<engine::Animator>(true))
            if (a != flashAnimator.Get()) spinAnimators.emplace_back(a);
        if (spinAnimators.empty()) engine::Log::Info("当前无Spin球形状");
    }
}

void Stone::Start() {
    // A template without one of its parts still plays; the battle says so once per part,
    // not once a stone.
    if (BattleManager* battle = stoneModel.gameManager.Get())
        for (const char* part : missingParts_) battle->WarnOnce(std::string("stone template has no ") + part + "; the stone plays on without it");
    UpdateHpShow();
    const EStoneType kind = stoneModel.stoneType;
    if (kind == EStoneType::Normal) {
        EffectPools* manager = EffectPools::Live();
        CaculateColorScore(manager ? manager->GetHurtDamagePerSecond() : 1.0f);
        ResetColor(GetColorIndex(stoneModel.currentHp));
        if (spriteRenderer) spriteRenderer->SetColor({colorR, colorG, colorB, 1.0f});
    } else if (kind == EStoneType::HidenBoth || kind == EStoneType::Boss) {
        if (hpText) hpText->GetGameObject().SetActive(false);
    }
    // Stones whose colour says nothing wear the speckled art, unless a skin dressed them.
    if ((kind == EStoneType::HidenBoth || kind == EStoneType::HidenColor) && spriteRenderer &&
        spriteRenderer->Sprite() == engine::InternSprite(StoneArtName(stoneSizeType, "")))
        spriteRenderer->SetSprite(StoneArtName(stoneSizeType, "hidden_"));
    currentStoneRadius = colliders ? colliders->Radius() * std::max(std::fabs(GetTransform().LossyScale().x), std::fabs(GetTransform().LossyScale().y)) : 0.5f;
    if (rb2d) rb2d->SetAngularVelocity(engine::Random::Range(-maxAngleSpeed, maxAngleSpeed));

    // Each stone takes four consecutive orders (body, face, gloss, label), so no other
    // stone's picture lands between its layers.
    const int order = RandomSortOrder(stoneSizeType) * 4;
    if (spriteRenderer) spriteRenderer->SetSortingOrder(order);
    for (auto* t : GetGameObject().GetComponentsInChildren<engine::TextureRenderer>(true)) t->SetSortingOrder(order + 1);
    for (auto* s : GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (s != spriteRenderer.Get()) s->SetSortingOrder(order + (s == extraRender.Get() ? 2 : 1));
    if (hpText) hpText->sortingOrder = order + 3;

    if (stoneModel.isNewStone) {
        InitPosition();
        DisablePhysic();
        willMoveTo = true;
        CaculateSpawnCoinList();
    } else {
        // A child split off a stone that was still sliding in can start beyond the wall;
        // inside a static wall the solver may push it out the far side, so it starts
        // against the wall's inner face instead.
        KeepInsideField(0.0f);
        SetSlideTrigger(false);
        if (rb2d) rb2d->SetVelocity({stoneModel.isFromLeft ? -horizontalSpeed : horizontalSpeed, verticalSpeed});
    }

    if (EffectPools* manager = EffectPools::Live()) {
        if (engine::Transform* taken = manager->GetShadowEffect()) {
            shadow = &taken->GetGameObject();
            if (StoneEvents* events = Events()) {
                const engine::Vec3 at = GetTransform().Position();
                events->shadowCast.Raise({.shadow = *taken, .size = stoneSizeType, .at = {at.x, at.y}});
            }
        }
    }
    started_ = true;
}

// ---- HP label and colour ------------------------------------------------------------------

void Stone::UpdateHpShow() {
    if (!hpText) return;
    std::string text = PlayerEconomy::GetNumberToString(stoneModel.currentHp);
    // The label's size fits three characters across the disc; the four of "1.5K" and the
    // like shrink a little so they stay inside it at every stone size.
    hpText->characterSize = text.size() <= 3 ? 1.0f : 3.2f / static_cast<float>(text.size());
    hpText->SetText(std::move(text));
}

// Spreads six thresholds evenly up to twice the damage per second, so a colour tells how long a
// stone will last and not its bare HP. At 30 damage per second they are 10, 20, 30, 40, 50 and 60.
void Stone::CaculateColorScore(float hurt) {
    for (int i = 0; i < 6; ++i) {
        boxColorScoreArr[static_cast<size_t>(i)] = static_cast<int>(2.0f * hurt * static_cast<float>(i + 1) / 6.0f);
        engine::Log::Debug("当前危险值:", 3.0f * hurt);
    }
}

int Stone::GetColorIndex(int hp) const {
    // Searching from the top finds the highest band the HP reaches: with thresholds 10, 20, 30 and
    // 40, HP 35 gives band 2.
    for (int i = MAX_BOX_COLOR_INDEX - 1; i >= 0; --i) {
        const int threshold = boxColorScoreArr[static_cast<size_t>(i)];
        // A weak player's low thresholds truncate to 0, which any HP would reach, so those bands
        // are skipped.
        if (threshold > 0 && threshold <= hp) return i;
    }
    return 0;
}

// Sets the band's full colour and the step by which later hits fade it towards the band below.
// TakeDamage subtracts one step per hit, whatever the damage, until the HP falls into another band
// and this runs again.
void Stone::ResetColor(int index) {
    index = std::clamp(index, 0, 5);
    const auto i = static_cast<size_t>(index);
    _colorIndex = index;
    colorR = boxColorArrR[i];
    colorG = boxColorArrG[i];
    colorB = boxColorArrB[i];
    if (index > 0) {
        // With HP 35 in band 2 and a lower threshold of 20, the difference is split into 16 steps.
        // The band was chosen because the HP reaches its threshold, so the count is at least 1 and
        // the divisions below are defined.
        const float count = static_cast<float>(stoneModel.currentHp - boxColorScoreArr[i - 1] + 1);
        colorFactorR = (boxColorArrR[i] - boxColorArrR[i - 1]) / count;
        colorFactorG = (boxColorArrG[i] - boxColorArrG[i - 1]) / count;
        colorFactorB = (boxColorArrB[i] - boxColorArrB[i - 1]) / count;
    } else {
        // The lowest band has no neighbour to fade to, so its colour stays put.
        colorFactorR = colorFactorG = colorFactorB = 0.0f;
    }
}

StoneColor32 Stone::GetStoneColor() const {
    const engine::Color c = spriteRenderer ? spriteRenderer->GetColor() : engine::Color{};
    // Adding 0.5 rounds to the nearest byte, so 0.5 becomes 128; the clamp keeps the result within
    // 0 to 255.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// ---- damage ---------------------------------------------------------------------------------

void Stone::TakeDamage(int damage) {
    // The model changes first, because the label and the colour band below are worked out from its
    // new HP.
    stoneModel.TakeDamage(damage);
    switch (stoneModel.stoneType) {
    case EStoneType::Normal: {
        UpdateHpShow();
        const int index = GetColorIndex(stoneModel.currentHp);
        // Within a band the colour slides one step; on a change of band it jumps to the new band's
        // own colour, which also drops any error the steps have built up.
        if (index == _colorIndex) {
            colorR -= colorFactorR;
            colorG -= colorFactorG;
            colorB -= colorFactorB;
        } else {
            ResetColor(index);
        }
        if (spriteRenderer) spriteRenderer->SetColor({colorR, colorG, colorB, 1.0f});
        break;
    }
    case EStoneType::HidenBoth:
        if (spriteRenderer) spriteRenderer->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        break;
    case EStoneType::Boss:
        // The face reacts only when both of its animators are there. The two smaller sizes play
        // hit01 and the two larger ones hit02.
        if (spinAnimators.size() >= 2 && spinAnimators[0] && spinAnimators[1]) {
            const bool small = stoneModel.sizeType == EStoneSizeType::E_Small || stoneModel.sizeType == EStoneSizeType::E_Center;
            spinAnimators[0]->SetTrigger(small ? "hit01" : "hit02");
            spinAnimators[1]->SetTrigger(small ? "hit01" : "hit02");
        }
        break;
    case EStoneType::HidenColor:
    case EStoneType::HidenHp:
        break;
    }
}

StoneEvents* Stone::Events() const {
    BattleManager* battle = stoneModel.gameManager.Get();
    return battle ? &battle->stoneEvents : nullptr;
}

void Stone::ShowHitEffect(engine::Vec3 at, StoneColor32 color) {
    if (StoneEvents* events = Events())
        events->hit.Raise({.at = at, .color = engine::Color::FromBytes(color.r, color.g, color.b, color.a)});
}

// Bullets have no collider (so that a hit is dealt once), so this is the path every hit in
// play takes: it is heard with its effect, once per 15 frames at most, as a volley of many
// bullets on one stone would otherwise be one long rattle.
void Stone::BulletDamage(engine::Vec3 bulletPos, int damage) {
    HitByBullet(damage, bulletPos, true, true, EHitSound::WithHitEffect);
}

// The hit sequence shared by the registry's scan and the two trigger paths: `throttled`
// limits hit effects to one per 15 frames; `redOnHidden` colours the effect red on hidden
// and boss stones (the registry path, so a hit on a stone without a number still reads);
// `sound` says when a survivor's hit sound plays.
void Stone::HitByBullet(int damage, engine::Vec3 bulletPos, bool throttled, bool redOnHidden, EHitSound sound) {
    if (stoneModel.currentHp - damage <= 0) isDied = true;
    const engine::Vec3 center = GetTransform().Position();
    engine::Vec2 toward{bulletPos.x - center.x, bulletPos.y - center.y};
    const float length = std::sqrt(toward.x * toward.x + toward.y * toward.y);
    if (length > 0.0f) toward = {toward.x / length, toward.y / length};
    const engine::Vec3 contact{center.x + toward.x * currentStoneRadius, center.y + toward.y * currentStoneRadius, center.z};
    const bool effectShown = !throttled || hitEffectFrameCounter > 14;
    if (effectShown) {
        const bool hidden = stoneModel.stoneType == EStoneType::HidenBoth || stoneModel.stoneType == EStoneType::Boss;
        ShowHitEffect(contact, redOnHidden && hidden ? StoneColor32{255, 26, 26, 255} : GetStoneColor());
        if (throttled) hitEffectFrameCounter = 0;
    }
    if (BattleManager* battle = stoneModel.gameManager.Get()) battle->UpdateScore(damage);
    if (damage < stoneModel.currentHp) {
        TakeDamage(damage);
        if (sound == EHitSound::EveryHit || (sound == EHitSound::WithHitEffect && effectShown)) {
            if (stoneModel.stoneType == EStoneType::Boss) PlaySound("behit", 1.0f);
            else PlaySound("hit", 0.3f);
        }
    } else {
        SpawnChildenStones();
        DestoryThis();
    }
    ShowScaleAnim();
}

// ---- hit pulse ------------------------------------------------------------------------------
// The pulse scales the picture and the label, not the object: a scaled object would resize
// its colliders, and a rebuilt collider starts its contacts afresh.

void Stone::ShowScaleAnim() {
    // A running pulse is not restarted, otherwise rapid fire would hold the stone at its enlarged
    // size.
    if (currentAnimFrame >= 0) return;
    if (canvas) canvas->GetTransform().SetLocalScale({1.0f + SCALE_FACTORY, 1.0f + SCALE_FACTORY, 1.0f});
    if (spriteRenderer) spriteRenderer->SetSize({2.0f * currentStoneRadius * (1.0f + SCALE_FACTORY), 2.0f * currentStoneRadius * (1.0f + SCALE_FACTORY)});
    // ShowScoreScaleAnim counts this down: after the first jump of one SCALE_FACTORY the scale
    // goes to three, two and one above normal, and at 0 back to exactly 1.
    currentAnimFrame = 4;
}

void Stone::ShowScoreScaleAnim() {
    --currentAnimFrame;
    // The step at 0 still runs, because it restores the normal size. Below 0 the pulse is over and
    // ShowScaleAnim may start another.
    if (currentAnimFrame < 0) return;
    const float scale = 1.0f + static_cast<float>(currentAnimFrame) * SCALE_FACTORY;
    if (canvas) canvas->GetTransform().SetLocalScale({scale, scale, 1.0f});
    // The picture's size is always built from the radius and not from its last size, so repeated
    // pulses cannot make it drift.
    if (spriteRenderer) spriteRenderer->SetSize({2.0f * currentStoneRadius * scale, 2.0f * currentStoneRadius * scale});
}

// ---- break and split --------------------------------------------------------------------------

void Stone::SpawnChildenStones() {
    EffectPools* manager = EffectPools::Live();
    BattleManager* battle = stoneModel.gameManager.Get();
    const bool boss = stoneModel.stoneType == EStoneType::Boss;
    switch (stoneSizeType) {
    case EStoneSizeType::E_Small:
        if (battle) {
            battle->ReduceStoneNumber(1);
            battle->IncreaseBreakNumber(1);
        }
        SpawnCoin();
        return;
    case EStoneSizeType::E_Center:
        CreateStone(manager ? (boss ? manager->_bossStoneSmallPrefab : manager->_stoneSmallPrefab).Get() : nullptr);
        return;
    case EStoneSizeType::E_Large:
        CreateStone(manager ? (boss ? manager->_bossStoneCenterPrefab : manager->_stoneCenterPrefab).Get() : nullptr);
        return;
    case EStoneSizeType::E_Huge:
        CreateStone(manager ? (boss ? manager->_bossStoneLargePrefab : manager->_stoneLargePrefab).Get() : nullptr);
        return;
    }
}

void Stone::CreateStone(const engine::GameObject* stoneTemplate) {
    if (!stoneTemplate) {
        engine::Log::Warning("no stone template one size below ", static_cast<int>(stoneSizeType), "; the stone breaks without children");
        return;
    }
    const size_t half = spawnCoinList.size() / 2;
    std::vector<ECoinType> leftCoins(spawnCoinList.begin(), spawnCoinList.begin() + static_cast<std::ptrdiff_t>(half));
    std::vector<ECoinType> rightCoins(spawnCoinList.begin() + static_cast<std::ptrdiff_t>(half), spawnCoinList.end());

    engine::Scene& scene = GetGameObject().GetScene();
    const engine::Vec3 at = GetTransform().Position();
    auto make = [&](float dx) -> Stone* {
        engine::GameObject& o = scene.Instantiate(*stoneTemplate, {.placed = true, .position = {at.x + dx, at.y, 0.0f}});
        return o.GetComponent<Stone>();
    };
    Stone* left = make(-0.5f * currentStoneRadius);
    Stone* right = make(0.5f * currentStoneRadius);

    const int childHp = stoneModel.initHp >= 2 ? stoneModel.initHp / 2 : 1;
    const auto childSize = static_cast<EStoneSizeType>(std::max(0, static_cast<int>(stoneSizeType) - 1));
    BattleManager* battle = stoneModel.gameManager.Get();
    const bool sliding = willMoveTo;
    const StoneModel leftModel(childHp, sliding ? stoneModel.isFromLeft : false, true, stoneModel.stoneType, childSize, battle);
    const StoneModel rightModel(childHp, sliding ? !stoneModel.isFromLeft : false, false, stoneModel.stoneType, childSize, battle);
    if (left) {
        left->spawnCoinList = std::move(leftCoins);
        left->SetStoneModel(leftModel);
    }
    if (right) {
        right->spawnCoinList = std::move(rightCoins);
        right->SetStoneModel(rightModel);
    }

    EffectPools* manager = EffectPools::Live();
    const bool bossLevel = manager && (manager->currentLevelType == ELevelType::Boss || manager->currentLevelType == ELevelType::BossAndBrask);
    if (bossLevel && manager->currentSelectedBossTexure && stoneModel.stoneType == EStoneType::Boss) {
        if (left) left->ApplyBossFace();
        if (right) right->ApplyBossFace();
    }
    if (battle) {
        if (left) battle->PushStoneToStoneManager(left);
        if (right) battle->PushStoneToStoneManager(right);
    }
}

void Stone::ApplyBossFace() {
    EffectPools* manager = EffectPools::Live();
    engine::GameObject* face = Find(contract::STONE_SPIN_FACE_NAME);
    if (!manager || !face || !manager->currentSelectedBossTexure) return;
    // The face is this stone's own picture; the template and the other stones keep theirs.
    if (auto* renderer = face->GetComponent<engine::TextureRenderer>()) renderer->SetTextureOverride(manager->currentSelectedBossTexure);
    if (engine::GameObject* own = Find(contract::STONE_DEFAULT_FACE_PATH)) own->SetActive(false);
}

void Stone::DestoryThis() {
    if (NativePlantformCallHelper* host = NativePlantformCallHelper::_instance.Get())
        host->CallVibrating(static_cast<int>(stoneSizeType));
    if (BattleManager* battle = stoneModel.gameManager.Get()) battle->ReMoveStoneFromStoneManager(this);
    EffectPools* manager = EffectPools::Live();
    if (manager && shadow) manager->SaveShadowFeect(shadow->GetTransform());
    shadow = nullptr;
    PlaySound("stone_explode", 0.6f);
    // The camera's shake only sets its numbers, so it may follow the sound: the burst's
    // effect is still taken from its pool right after the sound, as it always was.
    if (StoneEvents* events = Events()) events->broken.Raise({.at = GetTransform().Position(), .size = stoneSizeType});
    engine::Destroy(GetGameObject());
}

// ---- coins ------------------------------------------------------------------------------------

std::vector<ECoinType> Stone::CoinsForAmount(int amount) {
    static constexpr struct { int size; ECoinType type; } steps[] = {
        {100, ECoinType::E_CoinType_E}, {20, ECoinType::E_CoinType_D}, {10, ECoinType::E_CoinType_C},
        {5, ECoinType::E_CoinType_B}, {1, ECoinType::E_CoinType_A}};
    std::vector<ECoinType> coins;
    for (const auto& step : steps) {
        while (amount >= step.size) {
            coins.push_back(step.type);
            amount -= step.size;
        }
    }
    return coins;
}

// Mixes the coins in place. CoinsForAmount lists them from large to small and CreateStone cuts the
// list in the middle, so without this the left child would get all the valuable ones.
void Stone::ListRandom(std::vector<ECoinType>& list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        const int r = n > 1 ? engine::Random::Range(0, n - 1) : 0;
        if (r != i) std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(r)]);
    }
}

void Stone::CaculateSpawnCoinList() {
    EffectPools* manager = EffectPools::Live();
    BattleManager* battle = stoneModel.gameManager.Get();
    const float factor = battle ? battle->coinDegreem : 1.0f;
    const float gain = manager ? manager->onLineCoinGainDegreen : 1.0f;
    const float m = static_cast<float>(static_cast<int>(stoneSizeType) + 1);
    // Far beyond any real budget; keeps a huge remote factor from asking for billions of coins.
    const float raw = factor * (static_cast<float>(stoneModel.currentHp) * m) * gain;
    const int amount = std::isfinite(raw) ? static_cast<int>(std::clamp(raw, -1.0f, 100000.0f)) : 0;
    engine::Log::Debug("当前金币的系数k", factor, "当前金币产出:  ", amount);
    spawnCoinList = CoinsForAmount(amount);
    ListRandom(spawnCoinList);
}

void Stone::SpawnCoin() {
    CoinPools* pools = CoinPools::Live();
    if (!pools) return;
    const engine::Vec3 at = GetTransform().Position();
    for (ECoinType type : spawnCoinList) {
        engine::GameObject* coin = pools->GetCoinPrefabFromPoor(type);
        if (!coin) continue;
        if (auto* c = coin->GetComponent<Coin>()) c->AddRandomVelocity();
        coin->GetTransform().SetPosition({at.x, at.y, 0.0f});
    }
}

} // namespace game
