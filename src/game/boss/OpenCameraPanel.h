#pragma once
// The camera panel: asks the host for a photo from the camera or the gallery, under the
// name of the next photo. Opened by the boss entrance on the first visit, by an empty
// photo slot and after the new-photo advertisement. When the host brings no photo (a
// device without a camera, a picker left empty) it opens again and says so.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine { class UIButton; }

namespace game {

class OpenCameraPanel : public engine::Cloneable<OpenCameraPanel, engine::Behaviour> {
public:
    static constexpr const char* OPEN_CAMERA_PATH = "Sprite-Bg/Button-OpenCamera";
    static constexpr const char* OPEN_GALLERY_PATH = "Sprite-Bg/Button-OpenGalley";
    static constexpr const char* CLOSE_PATH = "Sprite-Bg/Button-Close";
    /// The line that says the last request brought no photo.
    static constexpr const char* FAIL_LABEL_PATH = "Sprite-Bg/Label-Fail";

    engine::Ref<engine::UIButton> openCameraBtn, openGalleryBtn, closeBtn;

    void Awake() override;
    void Start() override;
    const engine::MessageMap& Messages() const override;

    void ShowPanel();
    /// Hides; with `resetFirstBossOpen` the boss mode counts as opened from now on.
    void HidenPanel(bool resetFirstBossOpen = false);
    void OpenCameraClick();
    void OpenGalleryClick();
    void CloseClick();
    /// The name the next photo is stored under.
    static std::string GetNextFileName();
    /// A request of this panel brought no photo: the panel opens again with the failure line.
    void OnPhotoFailed(const std::string& text);

private:
    void ShowFailLine(bool on);
    bool waiting_ = false; // a request is out; only its failure reopens the panel
};

} // namespace game
