#pragma once
// One cell of the photo gallery: a stored photo, an earned empty slot, the camera-reward
// cell or the locked cell. A cell tells the list and the selection panel above it what
// happened by operation name ("SelectedItem", "TurnToPhotoRewad", ...), so it knows
// neither of them.

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/boss/GalleryItemModel.h"

namespace engine { class UIButton; class UISprite; class UITexture; }

namespace game {

class GalleryItemContro : public engine::Cloneable<GalleryItemContro, engine::Behaviour> {
public:
    /// Children of a cell.
    static constexpr const char* ICON_PATH = "Texture-Icon";
    static constexpr const char* SELECTED_PATH = "Sprite-SelectedPot";
    static constexpr const char* GARBEGE_PATH = "Sprite-Garbege";
    static constexpr const char* NAME_PATH = "Label-Name"; ///< the cell's name on its plate
    /// The picture of an earned empty slot.
    static constexpr const char* READY_PHOTO_PICTURE = "UI/ui_hitbossA04";

    engine::Ref<engine::UITexture> spriteIcon;
    engine::Ref<engine::UISprite> selectedSpotSprite;
    engine::Ref<engine::UISprite> garbegeSprite;
    engine::Ref<engine::UIButton> itemBtn;
    std::string imagePath;        ///< the photo's file name, for photo cells
    bool isGarbegeModel = false;  ///< delete mode

    /// The model; empty until known (a photo cell until its picture has loaded).
    const std::optional<GalleryItemModel>& ItemModel() const { return itemModel; }
    /// Stores the model and redraws the cell.
    void SetItemModel(GalleryItemModel model);

    void Awake() override;
    const engine::MessageMap& Messages() const override;

    void OnGalleryItemClick();
    /// Starts loading the photo `imagePathToSet` through the bridge.
    void DownLoadImage(const std::string& imagePathToSet);
    /// The bridge's loader has the picture.
    void LoadFinishImageSetItemModel(GalleryItemModel gm);
    void FlushSelf();
    void SeletItem();
    void UnSelectItem();
    void SetToGarbegeModel();
    void ResetModel();
    void DeleteThisPhoto();
    void OrderFile();

private:
    /// The name on the cell's plate, by what the cell holds.
    void WriteName();

    std::optional<GalleryItemModel> itemModel;
};

} // namespace game
