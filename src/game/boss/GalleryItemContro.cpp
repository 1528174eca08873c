/*
 * Runs one gallery cell from its creation to its deletion. A cell gets its model either directly
 * through SetItemModel or, for a photo, from DownLoadImage, whose callback delivers the picture
 * later; both ways end in FlushSelf, which redraws everything from the model. A click is then
 * routed by the model's state and, for photos, by isGarbegeModel, as a message to the objects
 * above. Deleting a photo changes the files first and the grid second, and then asks the list to
 * renumber.
 */
#include "game/boss/GalleryItemContro.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UILocalize.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/MessageNames.h"
#include "game/boss/BossPictures.h"
#include "game/boss/PhotoFolder.h"
#include "game/platform/NativePlantformCallHelper.h"

namespace game {

using engine::UIFind;

namespace {

// The middle of the picture at the shape of the window, so a photo of any shape fills the
// frame without being squeezed.
void FitPicture(engine::UITexture& window) {
    const engine::TexturePtr picture = window.MainTexture();
    // Starts from the whole picture, so a crop left by an earlier picture does not survive when
    // the sizes below are unusable.
    window.uvRect = {0.0f, 0.0f, 1.0f, 1.0f};
    // Guards the divisions below against zero sizes.
    if (!picture || picture->Width() <= 0 || picture->Height() <= 0 || window.width <= 0.0f || window.height <= 0.0f) return;
    const float pictureShape = static_cast<float>(picture->Width()) / static_cast<float>(picture->Height());
    const float windowShape = window.width / window.height;
    if (pictureShape > windowShape) {
        // A picture wider than the window loses its sides: shape 2.0 in a square window gives w =
        // 0.5, starting at 0.25.
        const float w = windowShape / pictureShape;
        window.uvRect = {(1.0f - w) * 0.5f, 0.0f, w, 1.0f};
    } else {
        // A taller one loses top and bottom: a 240 x 320 photo (0.75) in a square window gives h =
        // 0.75, starting at 0.125.
        const float h = pictureShape / windowShape;
        window.uvRect = {0.0f, (1.0f - h) * 0.5f, 1.0f, h};
    }
}

} // namespace

void GalleryItemContro::Awake() {
    engine::GameObject& self = GetGameObject();
    spriteIcon = UIFind::Get<engine::UITexture>(self, ICON_PATH);
    selectedSpotSprite = UIFind::Get<engine::UISprite>(self, SELECTED_PATH);
    garbegeSprite = UIFind::Get<engine::UISprite>(self, GARBEGE_PATH);
    itemBtn = self.GetComponent<engine::UIButton>();
    if (engine::UIButton* button = itemBtn.Get()) button->onClick.Subscribe(this, [this] { OnGalleryItemClick(); });
    // Marks stay hidden until the cell knows what it is.
    if (auto* s = selectedSpotSprite.Get()) s->GetGameObject().SetActive(false);
    if (auto* g = garbegeSprite.Get()) g->GetGameObject().SetActive(false);
}

const engine::MessageMap& GalleryItemContro::Messages() const {
    static const engine::MessageMap map = engine::MessageMap::Of({
        {"OnGalleryItemClick", engine::Op(&GalleryItemContro::OnGalleryItemClick)},
        {"SeletItem", engine::Op(&GalleryItemContro::SeletItem)},
        {"UnSelectItem", engine::Op(&GalleryItemContro::UnSelectItem)},
    });
    return map;
}

void GalleryItemContro::SetItemModel(GalleryItemModel model) {
    itemModel = std::move(model);
    FlushSelf();
}

void GalleryItemContro::OnGalleryItemClick() {
    if (!itemModel) return; // a photo that has not loaded (or never will) takes no touch
    engine::GameObject& self = GetGameObject();
    switch (itemModel->ItemState()) {
    case EGalleryItemState::RewardCamera:
        // Without a bridge only the click event is skipped; the messages still go up.
        if (NativePlantformCallHelper* bridge = NativePlantformCallHelper::_instance.Get())
            bridge->LogEvent("click_setphoto_rw_btn", "click");
        // Ends delete mode in the list before the reward is offered.
        self.SendMessageUpwards(msg::RESET_GARBEGE_CLICK);
        self.SendMessageUpwards(msg::TURN_TO_PHOTO_REWAD);
        break;
    case EGalleryItemState::ReadyPhoto: self.SendMessageUpwards(msg::TURN_TO_CAMERA_PANEL); break;
    case EGalleryItemState::UnLocked:
        // The same touch deletes in delete mode and selects otherwise. The cell passes itself
        // along so that the receiver knows which one was chosen.
        if (isGarbegeModel) DeleteThisPhoto();
        else self.SendMessageUpwards(msg::SELECTED_ITEM, &self);
        break;
    case EGalleryItemState::Locked: break;
    }
}

void GalleryItemContro::DownLoadImage(const std::string& imagePathToSet) {
    engine::Log::Info("DownLoadImage ", imagePath.empty() ? "(none)" : imagePath, " -> ", imagePathToSet);
    // Set before the bridge is looked up: a non-empty imagePath is what makes the list count this
    // as a photo cell, even if the picture never arrives.
    imagePath = imagePathToSet;
    NativePlantformCallHelper* bridge = NativePlantformCallHelper::_instance.Get();
    if (!bridge) {
        engine::Log::Warning("gallery cell ", GetGameObject().Name(), ": no bridge to load ", imagePath);
        return;
    }
    // The list may destroy this cell while the picture is loading; the callback asks the Ref and
    // drops the result if the cell is gone.
    engine::Ref<GalleryItemContro> me(this);
    bridge->LoadImage(imagePath, this, [me](engine::TexturePtr picture) {
        if (GalleryItemContro* c = me.Get()) c->LoadFinishImageSetItemModel(GalleryItemModel(EGalleryItemState::UnLocked, std::move(picture)));
    });
}

// The model goes in before the message because FlushSelf hides the selection mark; a SeletItem
// made in answer would otherwise be wiped out.
void GalleryItemContro::LoadFinishImageSetItemModel(GalleryItemModel gm) {
    SetItemModel(std::move(gm));
    GetGameObject().SendMessageUpwards(msg::SELECTED_TAIL_ITEM, &GetGameObject());
}

// Redraws from the model and hides both marks, so a chosen cell that is redrawn needs SeletItem
// again. Without a model the icon and the name stay as they are.
void GalleryItemContro::FlushSelf() {
    engine::Log::Info("FlushSelf ", GetGameObject().Name());
    engine::UITexture* icon = spriteIcon.Get();
    if (icon && itemModel) {
        // An empty image leaves the texture the icon already has.
        if (itemModel->ItemImage()) icon->SetMainTexture(itemModel->ItemImage());
        if (itemModel->ItemState() == EGalleryItemState::ReadyPhoto) icon->SetMainTexture(BossPictures::Get(READY_PHOTO_PICTURE));
        // Comes after the texture is set, since the crop is worked out from it.
        FitPicture(*icon);
    }
    WriteName();
    if (auto* s = selectedSpotSprite.Get()) s->GetGameObject().SetActive(false);
    if (auto* g = garbegeSprite.Get()) g->GetGameObject().SetActive(false);
}

void GalleryItemContro::WriteName() {
    auto* name = UIFind::Get<engine::UILocalize>(GetGameObject(), NAME_PATH);
    if (!name || !itemModel) return;
    switch (itemModel->ItemState()) {
    case EGalleryItemState::UnLocked:
        name->SetKey("boss.cell.photo");
        // Players count from one; the files from zero.
        name->SetParameter("number", std::to_string(PhotoFolder::NumberOf(imagePath) + 1));
        break;
    case EGalleryItemState::ReadyPhoto: name->SetKey("boss.cell.ready"); break;
    case EGalleryItemState::RewardCamera: name->SetKey("boss.cell.reward"); break;
    case EGalleryItemState::Locked: name->SetKey("boss.cell.locked"); break;
    }
}

void GalleryItemContro::SeletItem() {
    if (auto* s = selectedSpotSprite.Get()) s->GetGameObject().SetActive(true);
}

void GalleryItemContro::UnSelectItem() {
    if (auto* s = selectedSpotSprite.Get()) s->GetGameObject().SetActive(false);
}

void GalleryItemContro::SetToGarbegeModel() {
    UnSelectItem();
    if (auto* g = garbegeSprite.Get()) g->GetGameObject().SetActive(true);
    isGarbegeModel = true;
}

// The redraw hides the delete mark. GalleryListController::ResetGarbegeClick takes the same two
// steps itself, so a change here belongs there too.
void GalleryItemContro::ResetModel() {
    isGarbegeModel = false;
    FlushSelf();
}

void GalleryItemContro::DeleteThisPhoto() {
    const PhotoFolder folder = PhotoFolder::Persistent();
    // A file that is already gone counts as deleted, and its cell is removed as usual.
    if (folder.Files().Exists(imagePath) && !folder.Delete(imagePath)) {
        // The photo is still there: keep the cell and its number rather than renumber
        // around a file that did not go.
        engine::Log::Error("photo ", imagePath, " could not be deleted; the gallery stays as it is");
        GetGameObject().SendMessageUpwards(msg::RESET_GARBEGE_CLICK);
        return;
    }
    // Closes the gap in the file numbers before the list hears of it: ResetGarbegeClick hands out
    // names by position without looking at the folder.
    OrderFile();
    // Gone from the grid first, so that the list lays out and renumbers the cells that stay.
    engine::Destroy(GetGameObject());
    GetGameObject().SendMessageUpwards(msg::RESET_GARBEGE_CLICK);
}

void GalleryItemContro::OrderFile() { PhotoFolder::Persistent().OrderFile(); }

} // namespace game
