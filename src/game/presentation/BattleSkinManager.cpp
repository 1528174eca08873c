/*
 * Swaps the battle's car and puts theme or level art on its backdrop, floor, bullets and stones.
 * Bullets and stones are dressed through their templates, which FindTemplates takes from the live
 * EffectPools. Awake collects the templates, their tints and the car's parent, then spawns the
 * saved car; Start applies the saved theme. Later calls can replace the stone art with a level
 * skin, and a theme change puts the theme's skin and tint back.
 */
#include "game/presentation/BattleSkinManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureRenderer.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/player/BulletsPool.h"
#include "game/player/PlayerController.h"
#include "game/presentation/ThemeArt.h"
#include "game/progress/EffectPools.h"

namespace game {

using namespace engine;

namespace {
// Level skins begin at slot 3 because slots 0 to 2 are the ones StoneSkinSlotForTheme hands to
// themes.
constexpr int FIRST_LEVEL_SKIN = 3;
constexpr int LAST_LEVEL_SKIN = 19;

void SetSprite(const Ref<GameObject>& object, SpriteId sprite) {
    if (GameObject* o = object.Get())
        if (auto* r = o->GetComponent<SpriteRenderer>()) r->SetSprite(sprite);
}

// An index outside the list gives 0, which ChangeBulletSkin takes as nothing to change.
SpriteId At(const std::vector<SpriteId>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : 0;
}
} // namespace

// Several themes share a stone skin: theme 4 gives slot 0, theme 5 gives slot 1, and theme 1 or an
// unlisted number such as 9 gives slot 2.
int BattleSkinManager::StoneSkinSlotForTheme(int theme) {
    switch (theme) {
    case 0: case 2: case 3: case 5: return 1;
    case 4: case 6: return 0;
    default: return 2;
    }
}

// Rebuilds the lists from scratch, so calling it again does not append. Backdrops, floors and
// bullets are filled in one loop and stay equally long, which matters because CheckedTheme
// measures backSprites alone and its result indexes all three.
void BattleSkinManager::UseDefaultArt() {
    backSprites.clear();
    floorSprites.clear();
    bulletSkins.clear();
    for (int i = 0; i < THEME_LOOK_COUNT; ++i) {
        backSprites.push_back(InternSprite(ThemeBackdrop(i)));
        floorSprites.push_back(InternSprite(ThemeFloor(i)));
        bulletSkins.push_back(InternSprite(ThemeBullet(i)));
    }
    // One ball per slot; the stone's own scale makes it small or huge.
    for (auto* list : {&hugeStoneSkins, &largeStoneSkins, &centerStoneSkins, &smallStoneSkins}) {
        // All four sizes receive the same skins in the same slot order, so one slot number dresses
        // a whole set of stones.
        list->clear();
        for (int slot = 0; slot < STONE_SKIN_COUNT; ++slot) list->push_back(InternSprite(StoneSkin(slot)));
    }
}

void BattleSkinManager::FindTemplates() {
    EffectPools* m = EffectPools::Live();
    if (!m) return;
    // Templates that are already set are kept; the pools fill just the empty ones.
    if (!bulletTemplate) bulletTemplate = m->_bulletPrefab;
    // The order small, center, large, huge must match the skins array in PutStoneSkin, since both
    // are walked with the same index.
    const std::array<Ref<GameObject>, STONE_SIZES> stones = {m->_stoneSmallPrefab, m->_stoneCenterPrefab, m->_stoneLargePrefab,
                                                             m->_stoneHugePrefab};
    const std::array<Ref<GameObject>, STONE_SIZES> bosses = {m->_bossStoneSmallPrefab, m->_bossStoneCenterPrefab,
                                                             m->_bossStoneLargePrefab, m->_bossStoneHugePrefab};
    for (size_t i = 0; i < STONE_SIZES; ++i) {
        if (!stoneTemplates[i]) stoneTemplates[i] = stones[i];
        if (!bossStoneTemplates[i]) bossStoneTemplates[i] = bosses[i];
    }
}

// The order matters. Templates must be found before their tints are read, and the tints must be
// noted before a level skin overwrites them. The battle manager and the car's parent are needed by
// SpawnNormalCar, which also destroys the car the parent is read from.
void BattleSkinManager::Awake() {
    if (GameObject* controller = GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER))
        battleManager = controller->GetComponent<BattleManager>();
    FindTemplates();
    for (size_t i = 0; i < STONE_SIZES; ++i)
        if (GameObject* o = stoneTemplates[i].Get())
            if (auto* r = o->GetComponent<SpriteRenderer>()) stoneTemplateColors[i] = r->GetColor();
    // New cars go where the scene's own car stands (the lift of the car's floor); a scene
    // without a car puts them under its "Floor".
    if (!CarParent)
        if (GameObject* car = GameObject::FindWithTag(contract::TAG_PLAYER)) CarParent = car->Parent();
    // This also covers a car that stands at the top of the scene and so has no parent.
    if (!CarParent) CarParent = GameObject::Find(contract::CAR_FLOOR_NAME);
    EffectPools* m = EffectPools::Live();
    SpawnNormalCar(m ? m->CarIndex() : 0);
}

void BattleSkinManager::Start() {
    EffectPools* m = EffectPools::Live();
    ChangeBackSkin(m ? m->BackThemsIndex() : 0);
}

// Remembers the last bad index so a repeated one is logged once: 20, 20, 21 with thirteen cars
// gives two warnings, and car 0 each time. An empty carArray also yields 0, so the caller has to
// rule that out first.
int BattleSkinManager::CheckedCar(int index) {
    if (index >= 0 && index < static_cast<int>(carArray.size())) return index;
    if (warnedCar_ != index) Log::Warning("car index ", index, " is out of range; car 0 instead");
    warnedCar_ = index;
    return 0;
}

int BattleSkinManager::CheckedTheme(int index) {
    if (index >= 0 && index < static_cast<int>(backSprites.size())) return index;
    if (warnedTheme_ != index) Log::Warning("theme index ", index, " is out of range; theme 0 instead");
    warnedTheme_ = index;
    return 0;
}

// Every early return comes before the old car is touched, so a missing template leaves the scene
// with the car it had.
void BattleSkinManager::SpawnNormalCar(int index) {
    if (carArray.empty()) return;
    const int car = CheckedCar(index);
    GameObject* templ = carArray[static_cast<size_t>(car)].Get();
    if (!templ) return;

    Vec3 localPosition{};
    // The tagged car is looked up before the new one exists, so the search cannot return the
    // replacement. Its local position is copied out before it is destroyed.
    if (GameObject* old = GameObject::FindWithTag(contract::TAG_PLAYER)) {
        localPosition = old->GetTransform().LocalPosition();
        Destroy(*old);
    }
    GameObject& fresh = Instantiate(*templ, InstantiateDef{.placed = true, .position = {0.0f, posY, 0.0f}});
    if (GameObject* parent = CarParent.Get()) fresh.GetTransform().SetParent(&parent->GetTransform(), true);
    // A zero position means that no old car was found or that it stood exactly at its parent's
    // origin; in both cases the car keeps the place given by posY.
    if (!(localPosition == Vec3{})) fresh.GetTransform().SetLocalPosition(localPosition);
    // The car controller finds its wheels, colliders and animator again on the new body.
    if (auto* controller = fresh.GetComponent<PlayerController>()) {
        controller->InitComponents();
        // The battle may still point at the controller of the car just destroyed, so it is given
        // the new one.
        if (BattleManager* battle = battleManager.Get()) battle->playerController = controller;
    }
}

// The index is checked once here, and the checked theme goes on to the bullets and stones, so a
// bad index falls back to theme 0 for all of them together.
void BattleSkinManager::ChangeBackSkin(int index) {
    const int theme = CheckedTheme(index);
    if (SpriteRenderer* back = backRender.Get()) back->SetSprite(At(backSprites, theme));
    if (SpriteRenderer* floor = floorRender.Get()) floor->SetSprite(At(floorSprites, theme));
    ChangeBulletSkin(theme);
    ChangeStoneSkin(theme);
}

void BattleSkinManager::ChangeBulletSkin(int index) { ChangeBulletSkin(At(bulletSkins, index)); }

void BattleSkinManager::ChangeBulletSkin(SpriteId sprite) {
    if (!sprite) return;
    SetSprite(bulletTemplate, sprite);
    // The template passes its sprite to copies made from it, so the live pool is told separately.
    if (BulletsPool* pool = BulletsPool::bulletsPoolInstance.Get()) pool->ChangeBulletSprite(sprite);
}

void BattleSkinManager::ChangeStoneSkin(int index) { PutStoneSkin(StoneSkinSlotForTheme(index), false); }

// Acts on Brask levels alone; other level types keep the stones as they are. The slot is drawn at
// random, but in the SCENE_MAIN03_AI scene the saved boss selection replaces it when a save is
// live. That saved number is why the range check follows.
void BattleSkinManager::ChangeStoneSkin(ELevelType levelType) {
    if (levelType != ELevelType::Brask) return;
    int slot = Random::Range(FIRST_LEVEL_SKIN, LAST_LEVEL_SKIN);
    if (SceneManager::GetActiveScene().Name() == contract::SCENE_MAIN03_AI)
        if (EffectPools* m = EffectPools::Live()) slot = m->BossSkinSelectIndex();
    if (slot < 0 || slot >= STONE_SKIN_COUNT) {
        Log::Warning("stone skin ", slot, " is out of range; skin ", FIRST_LEVEL_SKIN, " instead");
        slot = FIRST_LEVEL_SKIN;
    }
    Log::Info("stone skin ", slot);
    PutStoneSkin(slot, true);
}

void BattleSkinManager::ChangeStoneSkin(ELevelType levelType, int index) {
    if (levelType != ELevelType::Brask) return;
    // Here the caller picks the skin and the number is pulled into range without a warning: 1
    // becomes 3, 25 becomes 19, and 7 stays 7.
    const int slot = std::clamp(index, FIRST_LEVEL_SKIN, LAST_LEVEL_SKIN);
    Log::Info("stone skin ", slot);
    PutStoneSkin(slot, true);
}

// Dresses the four normal stone templates; boss stones are left alone. The tints restored for a
// theme are those noted in Awake, so a theme applied after a level skin gets the original colours
// back.
void BattleSkinManager::PutStoneSkin(int slot, bool ownColours) {
    const std::array<const std::vector<SpriteId>*, STONE_SIZES> skins = {&smallStoneSkins, &centerStoneSkins,
                                                                          &largeStoneSkins, &hugeStoneSkins};
    for (size_t i = 0; i < STONE_SIZES; ++i) {
        SetSprite(stoneTemplates[i], At(*skins[i], slot));
        // A hidden stone shows its template's tint until it is hit: a level skin is seen in
        // its own colours, a theme's skin in the template's.
        if (GameObject* o = stoneTemplates[i].Get())
            if (auto* r = o->GetComponent<SpriteRenderer>()) r->SetColor(ownColours ? Color{} : stoneTemplateColors[i]);
    }
}

// A boss stone's face is a child drawn from a texture instead of a sprite, so the change goes into
// that renderer's material. Empty templates and stones without the child are skipped.
void BattleSkinManager::ChangeBossStoneSkin(const TexturePtr& texture) {
    Log::Info(" 改变当前的 Spin 贴图 ");
    for (const Ref<GameObject>& boss : bossStoneTemplates) {
        GameObject* o = boss.Get();
        if (!o) continue;
        if (Transform* face = o->GetTransform().Find("Spin-Face"))
            if (auto* r = face->GetGameObject().GetComponent<TextureRenderer>()) r->SharedMaterial()->mainTexture = texture;
    }
}

// The map is built on the first call and shared by all managers. Senders use the string, so
// renaming the method must leave the string unchanged or their messages no longer match.
const MessageMap& BattleSkinManager::Messages() const {
    static const MessageMap map = MessageMap::Of({
        {"SpawnNormalCar", Op(&BattleSkinManager::SpawnNormalCar)},
    });
    return map;
}

} // namespace game
