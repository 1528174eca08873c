/*
 * Turns button clicks into photo requests to the native bridge and shows the panel again when a
 * request fails. Awake wires the buttons; Start joins the bridge's failure event and hides the
 * panel. A request hides the panel, sets `waiting_` and passes the next photo name on; a failure
 * coming back through the event is acted on only while that flag is set.
 */
#include "game/boss/OpenCameraPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFind.h"
#include "game/boss/PhotoFolder.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/progress/PlayerSave.h"

namespace game {

using engine::UIFind;

void OpenCameraPanel::Awake() {
    engine::GameObject& self = GetGameObject();
    openCameraBtn = UIFind::Get<engine::UIButton>(self, OPEN_CAMERA_PATH);
    openGalleryBtn = UIFind::Get<engine::UIButton>(self, OPEN_GALLERY_PATH);
    closeBtn = UIFind::Get<engine::UIButton>(self, CLOSE_PATH);
    if (!openCameraBtn || !openGalleryBtn || !closeBtn) engine::Log::Error("camera panel: a button of its contract is missing");
    if (auto* b = openCameraBtn.Get()) b->onClick.Subscribe(this, [this] { OpenCameraClick(); });
    if (auto* b = openGalleryBtn.Get()) b->onClick.Subscribe(this, [this] { OpenGalleryClick(); });
    if (auto* b = closeBtn.Get()) b->onClick.Subscribe(this, [this] { CloseClick(); });
}

void OpenCameraPanel::Start() {
    if (NativePlantformCallHelper* bridge = NativePlantformCallHelper::_instance.Get()) {
        engine::Ref<OpenCameraPanel> me(this);
        // Joined with this panel as owner, so the event skips the call once the panel is
        // destroyed; `me` is checked again inside.
        bridge->mImagePathFailEvent.Add(this, [me](const std::string& text) {
            // Only a request of this panel's reopens it, not a photo the host sent unasked.
            OpenCameraPanel* p = me.Get();
            if (!p || !p->waiting_) return;
            p->waiting_ = false;
            p->OnPhotoFailed(text);
        });
    }
    // Uses the default argument, so hiding at start does not mark the boss mode as opened.
    HidenPanel();
}

const engine::MessageMap& OpenCameraPanel::Messages() const {
    // A message sent by this name calls OnPhotoFailed directly and does not look at `waiting_`.
    static const engine::MessageMap map = engine::MessageMap::Of({
        {"OnPhotoFailed", engine::Op(&OpenCameraPanel::OnPhotoFailed)},
    });
    return map;
}

void OpenCameraPanel::ShowPanel() {
    ShowFailLine(false);
    GetGameObject().SetActive(true);
}

void OpenCameraPanel::HidenPanel(bool resetFirstBossOpen) {
    GetGameObject().SetActive(false);
    if (!resetFirstBossOpen) return;
    if (PlayerSave* manager = PlayerSave::Live()) manager->SetIsFirstBossOpen(1);
}

void OpenCameraPanel::OpenCameraClick() {
    HidenPanel(true);
    NativePlantformCallHelper* bridge = NativePlantformCallHelper::_instance.Get();
    if (!bridge) return;
    // Set before the call, so even a failure raised during it would count as this panel's.
    waiting_ = true;
    bridge->OpenCamera(GetNextFileName());
}

void OpenCameraPanel::OpenGalleryClick() {
    HidenPanel(true);
    NativePlantformCallHelper* bridge = NativePlantformCallHelper::_instance.Get();
    if (!bridge) return;
    waiting_ = true;
    bridge->OpenGallery(GetNextFileName());
}

void OpenCameraPanel::CloseClick() {
    // Gives up the outstanding request: a failure arriving later leaves the panel closed.
    waiting_ = false;
    HidenPanel(true);
}

std::string OpenCameraPanel::GetNextFileName() {
    const PhotoFolder folder = PhotoFolder::Persistent();
    // Without a folder the numbering starts at "image0.jpg". Otherwise the highest number decides,
    // not the count: with image0 and image2 stored, the next name is "image3.jpg".
    if (!folder.Files().FolderExists()) return PhotoFolder::NameOf(0);
    const std::string next = folder.NextFileName();
    engine::Log::Info("GetNextFileName: ", folder.Count(), " photos, next ", next);
    return next;
}

void OpenCameraPanel::OnPhotoFailed(const std::string& text) {
    engine::Log::Info("camera panel: no photo came back (", text.substr(0, 64), ")");
    GetGameObject().SetActive(true);
    ShowFailLine(true);
}

void OpenCameraPanel::ShowFailLine(bool on) {
    if (engine::GameObject* line = UIFind::Object(GetGameObject(), FAIL_LABEL_PATH)) line->SetActive(on);
}

} // namespace game
