#pragma once
// Dresses the battle in the chosen car and theme: background, floor, bullet sprite and the
// sprites of the four stone sizes. Skins go onto the templates that stones and bullets are
// copied from, so what is already on the field keeps its look and what comes next wears
// the new one.

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/image/Texture.h"
#include "engine/render/DrawList.h"
#include "game/progress/GameTypes.h"

namespace engine {
class GameObject;
class SpriteRenderer;
} // namespace engine

namespace game {

class BattleManager;

class BattleSkinManager : public engine::Cloneable<BattleSkinManager, engine::Behaviour> {
public:
    /// Stone sizes in the order of the template arrays: small, center, large, huge.
    static constexpr int STONE_SIZES = 4;

    /// Cars are placed under this object (the battle's "Floor").
    engine::Ref<engine::GameObject> CarParent;
    /// One car template per car index.
    std::vector<engine::Ref<engine::GameObject>> carArray;
    /// Background, floor and bullet sprite per theme index.
    std::vector<engine::SpriteId> backSprites, floorSprites, bulletSkins;
    /// Stone sprites per skin slot: 0 to 2 for the themes, 3 to 19 for the hidden-stone levels.
    std::vector<engine::SpriteId> hugeStoneSkins, largeStoneSkins, centerStoneSkins, smallStoneSkins;
    /// The battle background and floor.
    engine::Ref<engine::SpriteRenderer> backRender, floorRender;
    /// Height at which a new car is made.
    float posY = -4.549f;
    /// Found at set-up on the object tagged "BattleController".
    engine::Ref<BattleManager> battleManager;

    /// The templates the skins go onto: the bullet, the stones by size (small .. huge) and
    /// the boss stones by size; the game manager's unless set. Empty handles are skipped.
    engine::Ref<engine::GameObject> bulletTemplate;
    std::array<engine::Ref<engine::GameObject>, STONE_SIZES> stoneTemplates;
    std::array<engine::Ref<engine::GameObject>, STONE_SIZES> bossStoneTemplates;
    /// The stone templates' own tints, put back when a theme's skin (which the game tints
    /// by HP) replaces a hidden-stone skin (which shows its own colours).
    std::array<engine::Color, STONE_SIZES> stoneTemplateColors{};

    /// Replaces the car (tag "Player") with a copy of car `index`, keeping its place.
    void SpawnNormalCar(int index);
    /// Background, floor, bullet and stones of theme `index`.
    void ChangeBackSkin(int index);
    /// The bullet sprite of theme `index`.
    void ChangeBulletSkin(int index);
    /// `sprite` onto the bullet template and every bullet made from it.
    void ChangeBulletSkin(engine::SpriteId sprite);
    /// The stone skin slot of theme `index` onto the four stone templates.
    void ChangeStoneSkin(int index);
    /// A random skin (slots 3 to 18; the saved choice in "main03_ai") for hidden-stone levels.
    void ChangeStoneSkin(ELevelType levelType);
    /// Skin slot `index` clamped to 3..19 for hidden-stone levels.
    void ChangeStoneSkin(ELevelType levelType, int index);
    /// The boss face onto the "Spin-Face" of the four boss-stone templates.
    void ChangeBossStoneSkin(const engine::TexturePtr& texture);

    /// The stone skin slot a theme uses: 1 for themes 0, 2, 3, 5; 0 for 4 and 6; 2 otherwise.
    static int StoneSkinSlotForTheme(int theme);
    /// Fills the sprite arrays with the game's art (every theme and all twenty slots).
    void UseDefaultArt();

    /// Finds the battle controller and the floor, and puts the saved car in place.
    void Awake() override;
    /// Puts on the saved theme.
    void Start() override;
    const engine::MessageMap& Messages() const override;

private:
    void PutStoneSkin(int slot, bool ownColours);
    void FindTemplates();
    int CheckedTheme(int index);
    int CheckedCar(int index);
    // The battle asks for the saved theme at every level: a bad one is told once.
    int warnedTheme_ = 0;
    int warnedCar_ = 0;
};

} // namespace game
