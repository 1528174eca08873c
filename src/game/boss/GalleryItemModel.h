#pragma once
// What one gallery cell holds: its kind and, for photos and the special cells, its picture.

#include <cstdint>
#include <memory>

#include "engine/image/Texture.h"

namespace game {

enum class EGalleryItemState : std::int32_t {
    RewardCamera = 0, ///< the camera-reward cell: offers the new-photo advertisement
    UnLocked = 1,     ///< a stored photo whose picture has loaded
    Locked = 2,       ///< the locked cell: does nothing
    ReadyPhoto = 3,   ///< an earned photo slot still without a photo: opens the camera panel
};

class GalleryItemModel {
public:
    explicit GalleryItemModel(EGalleryItemState state) : itemState(state) {}
    GalleryItemModel(EGalleryItemState state, engine::TexturePtr image) : itemState(state), itemImage(std::move(image)) {}

    EGalleryItemState ItemState() const { return itemState; }
    void SetItemState(EGalleryItemState value) { itemState = value; }
    const engine::TexturePtr& ItemImage() const { return itemImage; }
    void SetItemImage(engine::TexturePtr value) { itemImage = std::move(value); }

    EGalleryItemState itemState;
    engine::TexturePtr itemImage; ///< may be empty
};

} // namespace game
