// A boss photo from the camera to the fight, by the player's presses only: the boss entrance
// on the menu, the camera panel of a first visit, the simulated host's camera, the selection
// that picks the new photo, its start button, and the boss level whose stones wear the face.

#include <filesystem>
#include <memory>

#include "engine/image/ImageEncoder.h"
#include "engine/render/TextureRenderer.h"
#include "game/progress/EStoneType.h"
#include "game/journeys/JourneyFixture.h"
#include "game/platform/SimulatedHostActivity.h"
#include "game/progress/PlayState.h"
#include "game/progress/SavedKeys.h"
#include "support/Pictures.h"

namespace saved = game::saved;

namespace {

namespace contract = game::contract;

std::string Under(const char* root, const char* child) { return std::string(root) + "/" + child; }

const engine::GameObject* Descendant(const engine::GameObject& root, std::string_view name) {
    for (int i = 0; i < root.GetTransform().ChildCount(); ++i) {
        const engine::GameObject& o = root.GetTransform().GetChild(i)->GetGameObject();
        if (o.Name() == name) return &o;
        if (const engine::GameObject* found = Descendant(o, name)) return found;
    }
    return nullptr;
}

class BossPhotoJourney : public test::JourneyTest {};

TEST_F(BossPhotoJourney, ACameraPhotoBecomesTheFaceOnTheBossStones) {
    test::TempFolder source;
    ASSERT_EQ(engine::ImageEncoder::Save(test::Picture(64, 48, {180, 180, 180, 180}), source / "face.png"), "");
    game::HostActivity::Set(std::make_shared<game::SimulatedHostActivity>(game::SimulatedHostDef{.photoFile = source / "face.png"}));

    // A player who has reached level 5, where the boss entrance opens.
    Start(contract::SCENE_MAIN);
    app->Prefs().SetInt(saved::LV_INDEX.name, 5);
    engine::SceneManager::LoadScene(contract::SCENE_MAIN);
    hand->Wait(3);

    const std::string entrance = Under(contract::BOSS_SHOW_PANEL_PATH, "Button-HitBoss");
    ASSERT_TRUE(WaitReachable(entrance, 90));
    ASSERT_TRUE(hand->Tap(entrance));
    // A first visit opens the camera panel.
    const std::string camera = Under(contract::OPEN_GALLERY_PANEL_PATH, "Sprite-Bg/Button-OpenCamera");
    ASSERT_TRUE(WaitReachable(camera, 90));
    EXPECT_FALSE(Shown(contract::BOSS_SELECT_PANEL_PATH));
    ASSERT_TRUE(hand->Tap(camera));

    // The host stores the photo; the selection opens on its own and picks it once loaded.
    const std::string start = Under(contract::BOSS_SELECT_PANEL_PATH, "Sprite-PanelBg/Button-Start");
    ASSERT_TRUE(WaitReachable(start, 45 * 5));
    EXPECT_TRUE(std::filesystem::exists(folder / "image0.jpg"));
    EXPECT_EQ(SavedInt(saved::FIRST_BOSS_OPEN.name), 1);
    const engine::GameObject* cell = Descendant(*engine::GameObject::Find(contract::BOSS_SELECT_PANEL_PATH), "Item0");
    ASSERT_NE(cell, nullptr) << "the new photo has a cell";
    const engine::GameObject* mark = Descendant(*cell, "Sprite-SelectedPot");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->IsActiveInHierarchy()) << "the new photo is marked as chosen";
    const game::PlayState* manager = game::PlayState::Live();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(hand->Tap(start));
    const engine::TexturePtr chosen = manager->currentSelectedBossTexure;
    ASSERT_NE(chosen, nullptr) << "the start takes the chosen photo as the boss face";

    // The boss level begins without a drag, and its boss stones carry the photo.
    EXPECT_FALSE(Shown(contract::BOSS_SELECT_PANEL_PATH));
    const game::Stone* boss = nullptr;
    ASSERT_TRUE(WaitFor("a boss stone on the field", [&] {
        engine::GameObject* battle = engine::GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER);
        if (const auto* stones = battle ? battle->GetComponent<game::StoneManager>() : nullptr)
            for (const auto& ref : stones->ALiveStones())
                if (const game::Stone* s = ref.Get(); s && s->stoneModel.stoneType == game::EStoneType::Boss) boss = s;
        return boss != nullptr;
    }, 45 * 6));
    const engine::Transform* faceSlot = boss->GetTransform().Find(contract::STONE_SPIN_FACE_NAME);
    ASSERT_NE(faceSlot, nullptr);
    const auto* renderer = faceSlot->GetGameObject().GetComponent<engine::TextureRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->MainTexture(), chosen);
    const engine::Transform* ownFace = faceSlot->Find(contract::STONE_DEFAULT_FACE_NAME);
    ASSERT_NE(ownFace, nullptr);
    EXPECT_FALSE(ownFace->GetGameObject().IsActiveSelf()) << "the boss's own face makes way for the photo";
}

} // namespace
