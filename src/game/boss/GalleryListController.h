#pragma once
// The photo gallery of the boss selection panel: one cell per stored photo (by number),
// one per earned empty slot, the camera-reward cell and the locked cell, in that order,
// laid out by the grid "Scroll View/Grid". Cells are copies of the manager's gallery-cell
// template. The list reports the photo count ("OnSetUnLockedItemCount") and the end of
// delete mode ("DeleteFinished") upwards to the panel.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/image/Texture.h"

namespace engine { class GameObject; class UIGrid; }

namespace game {

class GalleryItemContro;

class GalleryListController : public engine::Cloneable<GalleryListController, engine::Behaviour> {
public:
    static constexpr const char* GRID_PATH = "Scroll View/Grid";

    engine::Ref<engine::UIGrid> grid;
    engine::TexturePtr cameraRewardTexture; ///< picture of the camera-reward cell
    engine::TexturePtr disableTexture;      ///< picture of the locked cell
    /// Art drawn into the two pictures above when the list first needs them (so building the
    /// scene draws no art a run may never show).
    std::string cameraRewardArt, disableArt;
    /// The cell template (empty: the manager's `_galleryItemPrefab`).
    engine::Ref<engine::GameObject> itemTemplate;

    void Awake() override;
    const engine::MessageMap& Messages() const override;

    /// Rebuilds every cell from the data folder.
    void FlushList();
    void AddReadyPhotoItem();
    void AddCameraItem();
    void AddLockItem(int number);
    /// Enables the grid and lays it out at once.
    void UpdateGrid();
    /// Delete mode on for every loaded photo cell.
    void GarbegeClick();
    /// Delete mode off for every loaded photo cell; reports "DeleteFinished".
    void ResetGarbegeClick();

private:
    GalleryItemContro* AddItem(const std::string& name);
    engine::GameObject* Template() const;
};

} // namespace game
