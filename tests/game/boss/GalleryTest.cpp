// The gallery of the boss selection panel: which cells it shows, what loading does to
// them, selecting, deleting and the photos that cannot be shown.

#include "game/boss/BossFixture.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"

namespace {

using game::EGalleryItemState;
using game::contract::BOSS_SELECT_PANEL_PATH;

// Checks the gallery through its cells, the play state and the photo files together, since a touch
// on a cell can change all three. Tests start the game first, then call Open, and look cells up by
// name again after a deletion because the names shift.
class GalleryTest : public test::BossTest {
protected:
    // The slot count is set before the panel is shown, so the cells built for this opening include
    // it.
    void Open(int ready) {
        manager->SetReadyPhotoTimes(ready);
        select->ShowPanel();
        test::RunFrames(*app, 3); // loads end on a later frame
    }
};

TEST_F(GalleryTest, CellsArePhotosByNumberThenReadySlotsThenTheCameraAndTheLockedCell) {
    struct Case {
        int photos, ready;
        std::vector<std::string> names;
    };
    // Each list holds the photos, the ready slots and two closing cells, so its length is photos
    // plus ready plus 2: one photo and three slots give six cells.
    const std::vector<Case> cases = {
        {0, 0, {"Camera", "Lock"}},
        {0, 1, {"ReadyPhoto0", "Camera", "Lock"}},
        {1, 0, {"Item0", "Camera", "Lock"}},
        {1, 3, {"Item0", "ReadyPhoto0", "ReadyPhoto1", "ReadyPhoto2", "Camera", "Lock"}},
        {3, 1, {"Item0", "Item1", "Item2", "ReadyPhoto0", "Camera", "Lock"}},
        {3, 3, {"Item0", "Item1", "Item2", "ReadyPhoto0", "ReadyPhoto1", "ReadyPhoto2", "Camera", "Lock"}},
    };
    for (const Case& c : cases) {
        // Every row needs a fresh game, but the folder stays the same across the teardown. The old
        // pictures are removed so that a row sees just the photos its own Start puts there.
        TearDown();
        SetUp();
        for (const auto& e : std::filesystem::directory_iterator(folder.Path()))
            if (e.path().extension() == ".jpg") std::filesystem::remove(e.path());
        Start(c.photos);
        Open(c.ready);
        EXPECT_EQ(CellNames(), c.names) << c.photos << " photos, " << c.ready << " slots";
        for (int i = 0; i < c.photos; ++i) {
            game::GalleryItemContro* cell = Cell("Item" + std::to_string(i));
            ASSERT_NE(cell, nullptr);
            // The cell exists before its picture does; its model is filled when the load ends,
            // which Open has waited for.
            ASSERT_TRUE(cell->ItemModel().has_value()) << "Item" << i << " loaded";
            EXPECT_EQ(cell->ItemModel()->ItemState(), EGalleryItemState::UnLocked);
            // The picture arrives as the centred square the face is drawn from.
            EXPECT_EQ(cell->ItemModel()->ItemImage()->Width(), 16);
            EXPECT_EQ(cell->ItemModel()->ItemImage()->Height(), 16);
        }
    }
}

// Follows one choice from the saved index to the start of the boss level. The index in the play
// state, the mark on the cell and the panel's selected cell must agree after each touch.
TEST_F(GalleryTest, ReopeningRestoresTheChosenPhotoAndTouchingTheThirdChoosesIt) {
    Start(3);
    // Set before the panel opens, because the panel restores the choice from this index when the
    // photos have loaded.
    manager->SetCheckBossIndex(1);
    Open(0);
    ASSERT_NE(select->selectedItemContro.Get(), nullptr);
    EXPECT_EQ(select->selectedItemContro->GetGameObject().Name(), "Item1");
    EXPECT_TRUE(select->startBtn->GetIsEnabled());

    Cell("Item2")->OnGalleryItemClick();
    EXPECT_EQ(manager->CheckBossIndex(), 2);
    EXPECT_TRUE(manager->IsCheckedBoss());
    EXPECT_TRUE(select->useBossToggle->Value());
    EXPECT_FALSE(Cell("Item1")->selectedSpotSprite->GetGameObject().IsActiveSelf()) << "one mark at a time";
    EXPECT_TRUE(Cell("Item2")->selectedSpotSprite->GetGameObject().IsActiveSelf());

    // The locked cell takes no touch.
    Cell("Lock")->OnGalleryItemClick();
    EXPECT_EQ(manager->CheckBossIndex(), 2);
    EXPECT_EQ(select->selectedItemContro->GetGameObject().Name(), "Item2");

    select->StartBossGame();
    // Compares the texture objects themselves: the level takes the very picture the cell shows.
    EXPECT_EQ(manager->CurrentSelectedBossTexure(), Cell("Item2")->ItemModel()->ItemImage());
    EXPECT_EQ(manager->CurrentLevelType(), game::ELevelType::Boss);
    EXPECT_EQ(host->Count("PostEvent boss_start"), 1);
    EXPECT_FALSE(select->GetGameObject().IsActiveSelf());
}

// Deletes twice, because the first deletion renumbers what follows it: of photos 0, 1 and 2,
// removing 1 turns photo 2 into photo 1, both on disk and in the list. The second round shows that
// the renumbered cell acts on the new file name.
TEST_F(GalleryTest, DeleteModeRemovesTheTouchedPhotoAndTheNextDeletionStillHitsTheRightOne) {
    Start(3);
    manager->SetCheckBossIndex(0);
    Open(0);
    ASSERT_TRUE(select->startBtn->GetIsEnabled());
    // Kept to recognise the third photo after its cell has become Item1.
    const auto third = Cell("Item2")->ItemModel()->ItemImage();

    // Entering delete mode also drops the current choice and blocks the start button, so no level
    // can begin with a photo that is about to go.
    Click(select->GetGameObject(), game::BossSelectPanel::GARBEGE_PATH);
    EXPECT_FALSE(manager->IsCheckedBoss());
    EXPECT_FALSE(select->startBtn->GetIsEnabled());
    EXPECT_EQ(select->selectedItemContro.Get(), nullptr);
    EXPECT_TRUE(Cell("Item1")->isGarbegeModel);
    EXPECT_FALSE(Cell("Camera")->isGarbegeModel) << "only photos can be deleted";

    // The bytes must be read before the touch, since the file has another name afterwards.
    const auto before2 = test::BossTest::Read(folder / "image2.jpg");
    Cell("Item1")->OnGalleryItemClick();
    test::RunFrames(*app, 1);
    EXPECT_EQ(CellNames(), (std::vector<std::string>{"Item0", "Item1", "Camera", "Lock"}));
    EXPECT_FALSE(std::filesystem::exists(folder / "image2.jpg"));
    EXPECT_EQ(test::BossTest::Read(folder / "image1.jpg"), before2) << "the third photo is now number 1";
    EXPECT_FALSE(Cell("Item0")->isGarbegeModel) << "a deletion ends delete mode for the whole list";
    EXPECT_EQ(Cell("Item1")->ItemModel()->ItemImage(), third);

    // The panel still thinks it is in delete mode: its next press only leaves it.
    Click(select->GetGameObject(), game::BossSelectPanel::GARBEGE_PATH);
    EXPECT_FALSE(select->isGarbegeState);
    // The press above left delete mode and this one enters it again, so the next touch deletes
    // instead of choosing.
    Click(select->GetGameObject(), game::BossSelectPanel::GARBEGE_PATH);
    Cell("Item1")->OnGalleryItemClick();
    test::RunFrames(*app, 1);
    EXPECT_TRUE(std::filesystem::exists(folder / "image0.jpg"));
    EXPECT_FALSE(std::filesystem::exists(folder / "image1.jpg")) << "the cell pointed at its photo's new name";
}

// Puts three unusable files before one good photo, each bad in its own way: plain text, a JPEG cut
// in half and a file of 17 MiB. Each must leave its cell in place without a model, and the good
// photo behind them must still load.
TEST_F(GalleryTest, APhotoThatIsNoPictureHugeOrCutShortKeepsItsCellEmptyAndLogsOnce) {
    PutFile("image0.jpg", "this is not a picture");
    PutPhoto(1);
    {
        // The inner block closes the reader before the test goes on. The cut file keeps a valid
        // beginning, so it fails later in reading than plain text does.
        std::ifstream in(folder / "image1.jpg", std::ios::binary);
        std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        PutFile("image1.jpg", whole.substr(0, whole.size() / 2));
    }
    PutFile("image2.jpg", std::string(17u << 20, '\xff'));
    PutPhoto(3);
    Start();
    // The remembered choice is the good photo, so the missing selection checked below does not
    // come from pointing at a bad one.
    manager->SetCheckBossIndex(3);
    Open(0);
    for (const char* name : {"Item0", "Item1", "Item2"}) {
        game::GalleryItemContro* cell = Cell(name);
        ASSERT_NE(cell, nullptr) << name;
        EXPECT_FALSE(cell->ItemModel().has_value()) << name << " shows its empty frame";
        cell->OnGalleryItemClick(); // ignored: nothing to select
    }
    // One line for each file, even though the cells were touched after the failed load: a touch
    // must not report it again.
    for (const char* file : {"image0.jpg", "image1.jpg", "image2.jpg"})
        EXPECT_EQ(LinesWith(std::string("photo ") + file + " did not load"), 1) << file;
    ASSERT_TRUE(Cell("Item3")->ItemModel().has_value());
    // Three photos never report, so the count stays short and nothing is chosen for the player.
    EXPECT_EQ(select->selectedItemContro.Get(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(folder / "image2.jpg")) << "a photo that cannot be shown is not lost";
}

} // namespace

namespace {

// Each cell is a framed portrait with its name on the plate: photos count from one, the
// other cells say what a touch on them does.
TEST_F(GalleryTest, EveryCellNamesItselfOnItsPlate) {
    // Two photos and one ready slot give five cells, so every kind of plate appears at least once.
    Start(2);
    Open(1);
    std::vector<std::string> plates;
    for (game::GalleryItemContro* cell : Cells()) {
        auto* label = engine::UIFind::Get<engine::UILabel>(cell->GetGameObject(), game::GalleryItemContro::NAME_PATH);
        ASSERT_NE(label, nullptr) << cell->GetGameObject().Name();
        plates.push_back(label->Text());
    }
    EXPECT_EQ(plates, (std::vector<std::string>{"Boss 1", "Boss 2", "Take photo", "Free slot", "Locked"}));
    // A photo fills its window at the window's shape instead of being squeezed into it.
    auto* window = engine::UIFind::Get<engine::UITexture>(Cell("Item0")->GetGameObject(), game::GalleryItemContro::ICON_PATH);
    ASSERT_NE(window, nullptr);
    // The shape of the part of the texture that is drawn: its width and height in pixels, each
    // scaled by the share the UV rectangle takes. A 16x16 picture shown with a UV width of 0.75
    // and height of 1 gives 12 / 16 = 0.75, which fits a 3:4 window without stretching.
    const float shown = static_cast<float>(window->MainTexture()->Width()) * window->uvRect.w /
                        (static_cast<float>(window->MainTexture()->Height()) * window->uvRect.h);
    EXPECT_NEAR(shown, window->width / window->height, 0.01f);
}

} // namespace
