#pragma once
// A development aid for boss faces: grabs the middle of the screen into a picture file,
// asks the host for a gallery photo, and puts a texture on a test face. The device camera
// feed it can start on a phone does not exist on the desktop; CameraStart says so.

#include <filesystem>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/image/Texture.h"

namespace engine { class TextureRenderer; }

namespace game {

class FaceSpinTest : public engine::Cloneable<FaceSpinTest, engine::Behaviour> {
public:
    /// The first aid set up.
    inline static engine::Ref<FaceSpinTest> instance;

    /// The test face.
    engine::Ref<engine::TextureRenderer> faceRender;
    /// The last picture GetCapture wrote (empty before one).
    std::filesystem::path lastCapture;

    /// Puts `texture` on the test face.
    void SetFaceSpinMaterialImage(const engine::TexturePtr& texture);
    /// Only logs: taking a photo goes through the host.
    void TakePhoto();
    /// Asks the host to open the gallery for "test.jpg".
    void OpenGallery();
    /// At the end of this frame: the screen's middle (360 × 300 from (W/2 − 200, H/2 − 50))
    /// into a 400 × 300 picture, PNG-encoded, as <data folder>/Photoes/<frame time>.jpg.
    void GetCapture();
    /// Asks for the device camera; there is none on the desktop (one log line).
    void CameraStart();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine CaptureAtEndOfFrame();
};

/// A development aid for per-renderer textures: puts `texture` on `obj`'s renderer alone,
/// and makes a copy of `obj` at the origin on each press of the space key.
class TestSpinTex : public engine::Cloneable<TestSpinTex, engine::Behaviour> {
public:
    engine::Ref<engine::GameObject> obj;
    engine::TexturePtr texture;

    void Start() override;
    /// What a press of the space key does (the engine has no keyboard events yet).
    void OnSpacePressed();
};

} // namespace game
