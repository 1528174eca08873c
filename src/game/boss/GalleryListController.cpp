/*
 * Builds the gallery grid and keeps its cells in step with the photo files. FlushList clears the
 * grid and refills it in a fixed order: stored photos, earned empty slots, the camera cell, one
 * locked cell. Photo cells start without a model and get it once their picture has loaded, while
 * the others get theirs at once. GarbegeClick turns delete mode on for the loaded photos;
 * ResetGarbegeClick turns it off, renames the cells to match the files and reports upwards.
 */
#include "game/boss/GalleryListController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UIGrid.h"
#include "game/MessageNames.h"
#include "game/boss/BossPictures.h"
#include "game/boss/GalleryItemContro.h"
#include "game/boss/PhotoFolder.h"
#include "game/progress/EffectPools.h"

namespace game {

void GalleryListController::Awake() {
    // A grid that is already set is kept; the path is only the fallback. With no grid the later
    // methods return early or add nothing.
    if (!grid) grid = engine::UIFind::Get<engine::UIGrid>(GetGameObject(), GRID_PATH);
    if (!grid) engine::Log::Error("gallery: no grid at ", GRID_PATH, "; no cells are shown");
    // Before anything counts the photos: a renumbering that a crash cut short is finished
    // now, so that every photo keeps a number and the numbers have no gap.
    PhotoFolder::Persistent().Repair();
}

const engine::MessageMap& GalleryListController::Messages() const {
    static const engine::MessageMap map = engine::MessageMap::Of({
        {"FlushList", engine::Op(&GalleryListController::FlushList)},
        {msg::RESET_GARBEGE_CLICK, engine::Op(&GalleryListController::ResetGarbegeClick)},
    });
    return map;
}

// The list's own template comes before the shared prefab. Null when there is neither, which
// AddItem reports.
engine::GameObject* GalleryListController::Template() const {
    if (engine::GameObject* t = itemTemplate.Get()) return t;
    EffectPools* manager = EffectPools::Live();
    return manager ? manager->_galleryItemPrefab.Get() : nullptr;
}

// Returns null when the grid or the template is missing, or when the template carries no
// GalleryItemContro, so callers test the result before use.
GalleryItemContro* GalleryListController::AddItem(const std::string& name) {
    engine::UIGrid* g = grid.Get();
    engine::GameObject* original = Template();
    if (!g || !original) {
        engine::Log::Error("gallery: cannot add ", name, g ? ": no cell template" : ": no grid");
        return nullptr;
    }
    engine::GameObject& cell = engine::Instantiate(*original, {.parent = &g->GetTransform()});
    cell.SetName(name);
    // Switched on explicitly, so a template kept inactive still gives visible cells.
    cell.SetActive(true);
    return cell.GetComponent<GalleryItemContro>();
}

void GalleryListController::FlushList() {
    engine::UIGrid* g = grid.Get();
    if (!g) return;
    engine::GameObject& gridObject = g->GetGameObject();
    for (int i = 0; i < gridObject.ChildCount(); ++i) engine::Destroy(gridObject.Child(i));

    const PhotoFolder folder = PhotoFolder::Persistent();
    // Without a folder no photo count is sent up, but the slots, the camera cell and the locked
    // cell are still added.
    if (folder.Files().FolderExists()) {
        // Only the photos' own names: a stray "holiday.jpg" is not a photo and has no number.
        const std::vector<std::string> photos = folder.List();
        GetGameObject().SendMessageUpwards(msg::ON_SET_UN_LOCKED_ITEM_COUNT, static_cast<int>(photos.size()));
        engine::Log::Info("FlushList: ", photos.size(), " photos");
        for (size_t i = 0; i < photos.size(); ++i) {
            // The file name is made from the index, not taken from photos[i]. That holds only
            // while the numbers run from 0 without a gap, which Repair in Awake sees to: three
            // photos give Item0 to Item2, loading image0.jpg to image2.jpg.
            if (GalleryItemContro* cell = AddItem("Item" + std::to_string(i)))
                cell->DownLoadImage(PhotoFolder::NameOf(static_cast<int>(i)));
            engine::Log::Info("FlushList ", photos[i]);
        }
    }
    AddReadyPhotoItem();
    UpdateGrid();
    AddCameraItem();
    UpdateGrid();
    AddLockItem(1);
    UpdateGrid();
}

void GalleryListController::AddReadyPhotoItem() {
    EffectPools* manager = EffectPools::Live();
    // Without a live EffectPools there are no empty slots.
    const int ready = manager ? manager->ReadyPhotoTimes() : 0;
    for (int i = 0; i < ready; ++i)
        if (GalleryItemContro* cell = AddItem("ReadyPhoto" + std::to_string(i)))
            cell->SetItemModel(GalleryItemModel(EGalleryItemState::ReadyPhoto));
    UpdateGrid();
}

void GalleryListController::AddCameraItem() {
    // The picture is fetched once and kept for later refills. With no art name it stays empty, and
    // the cell shows its template's texture.
    if (!cameraRewardTexture && !cameraRewardArt.empty()) cameraRewardTexture = BossPictures::Get(cameraRewardArt);
    if (GalleryItemContro* cell = AddItem("Camera"))
        cell->SetItemModel(GalleryItemModel(EGalleryItemState::RewardCamera, cameraRewardTexture));
}

void GalleryListController::AddLockItem(int number) {
    if (!disableTexture && !disableArt.empty()) disableTexture = BossPictures::Get(disableArt);
    for (int i = 0; i < number; ++i)
        if (GalleryItemContro* cell = AddItem("Lock"))
            cell->SetItemModel(GalleryItemModel(EGalleryItemState::Locked, disableTexture));
}

void GalleryListController::UpdateGrid() {
    if (engine::UIGrid* g = grid.Get()) {
        g->SetEnabled(true);
        g->Reposition();
    }
}

namespace {

// Keeps the grid's own order, which ResetGarbegeClick relies on to number the photos.
std::vector<GalleryItemContro*> Cells(engine::UIGrid& grid) {
    std::vector<GalleryItemContro*> out;
    for (engine::Transform* t : grid.GetChildList())
        if (auto* cell = t->GetGameObject().GetComponent<GalleryItemContro>()) out.push_back(cell);
    return out;
}

// A photo cell that is still loading has no model and does not count.
bool IsLoadedPhoto(const GalleryItemContro& cell) {
    return cell.ItemModel() && cell.ItemModel()->ItemState() == EGalleryItemState::UnLocked;
}

} // namespace

void GalleryListController::GarbegeClick() {
    engine::UIGrid* g = grid.Get();
    if (!g) return;
    for (GalleryItemContro* cell : Cells(*g))
        if (IsLoadedPhoto(*cell)) cell->SetToGarbegeModel();
}

// Runs after a deletion, but also after a failed one and when the camera cell is touched; with no
// file removed, each photo cell gets the same name again.
void GalleryListController::ResetGarbegeClick() {
    engine::UIGrid* g = grid.Get();
    if (!g) return;
    // After a deletion the files were renumbered in order; the photo cells that stay are
    // pointed at their new names, so a second deletion removes the photo it shows.
    int photo = 0;
    for (GalleryItemContro* cell : Cells(*g)) {
        // Tests the path, not the model, so a photo still loading takes its number too. If
        // image1.jpg of three is deleted, the cell that held image2.jpg becomes Item1 with
        // image1.jpg.
        if (!cell->imagePath.empty()) {
            cell->imagePath = PhotoFolder::NameOf(photo);
            cell->GetGameObject().SetName("Item" + std::to_string(photo));
            ++photo;
        }
        // Follows the renaming because FlushSelf writes the shown number from imagePath. It also
        // hides the selection mark of every loaded photo.
        if (IsLoadedPhoto(*cell)) {
            cell->isGarbegeModel = false;
            cell->FlushSelf();
        }
    }
    UpdateGrid();
    // Sent last, when names, marks and layout are settled. It tells that delete mode has ended,
    // not that a photo was removed.
    GetGameObject().SendMessageUpwards(msg::DELETE_FINISHED);
}

} // namespace game
