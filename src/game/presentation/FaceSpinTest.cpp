/*
 * Puts textures on test objects and saves a cut of the rendered screen as a picture. GetCapture
 * only starts a coroutine, which waits for the end of the frame, then crops, encodes and writes,
 * so lastCapture changes later and only when the write succeeds. The first FaceSpinTest to wake
 * holds the shared instance. TestSpinTex is independent of it and works on its own object.
 */
#include "game/presentation/FaceSpinTest.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/image/ImageEncoder.h"
#include "engine/os/Files.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureRenderer.h"
#include "game/platform/NativePlantformCallHelper.h"

namespace game {

using namespace engine;

namespace {
constexpr int CAPTURE_W = 400, CAPTURE_H = 300;
constexpr int GRAB_W = 360, GRAB_H = 300;

// `src`'s rectangle at (x, y) copied to the top left of a fresh picture; parts outside the
// screen stay transparent.
Image Crop(const Image& src, int x, int y) {
    // The zero fill is what makes untouched pixels transparent. The grab is 40 pixels narrower
    // than the picture, so the last 40 columns stay clear on any screen.
    Image out{CAPTURE_W, CAPTURE_H, std::vector<std::uint8_t>(static_cast<size_t>(CAPTURE_W * CAPTURE_H * 4), 0)};
    for (int row = 0; row < GRAB_H; ++row) {
        const int sy = y + row;
        if (sy < 0 || sy >= src.height) continue;
        // Clips the row to the screen but keeps its offset in the picture: with x = -50 and a
        // screen 300 wide, columns 0 to 299 land in columns 50 to 349.
        const int sx0 = std::max(x, 0), sx1 = std::min(x + GRAB_W, src.width);
        if (sx1 <= sx0) continue;
        std::memcpy(&out.rgba[static_cast<size_t>((row * CAPTURE_W + (sx0 - x)) * 4)],
                    &src.rgba[static_cast<size_t>((sy * src.width + sx0) * 4)], static_cast<size_t>((sx1 - sx0) * 4));
    }
    return out;
}
} // namespace

void FaceSpinTest::Awake() {
    if (!instance) instance = this;
}

void FaceSpinTest::OnDestroy() {
    // Only the holder clears the reference, so destroying a second aid leaves the first one
    // registered.
    if (instance.Get() == this) instance.Reset();
}

void FaceSpinTest::SetFaceSpinMaterialImage(const TexturePtr& texture) {
    if (texture) Log::Info("加载到图片 设置到游戏内部对象");
    // A null texture is assigned too, replacing whatever the material held.
    if (TextureRenderer* face = faceRender.Get()) face->SharedMaterial()->mainTexture = texture;
}

void FaceSpinTest::TakePhoto() { Log::Info("打开摄像机"); }

void FaceSpinTest::OpenGallery() {
    Log::Info("打开相册");
    if (NativePlantformCallHelper* bridge = NativePlantformCallHelper::_instance.Get()) bridge->OpenGallery("test.jpg");
}

void FaceSpinTest::CameraStart() { Log::Warning("camera: this platform has no camera device to start"); }

void FaceSpinTest::GetCapture() { StartCoroutine(CaptureAtEndOfFrame()); }

Routine FaceSpinTest::CaptureAtEndOfFrame() {
    co_await EndOfFrame{};
    App* app = App::Current();
    if (!app) co_return;
    const Image screen = app->Render().Capture();
    if (!screen.Valid()) {
        Log::Warning("capture: nothing was drawn");
        co_return;
    }
    // On a 1280 by 720 screen the cut starts at (440, 310) and takes columns 440 to 799 and rows
    // 310 to 609.
    const Image picture = Crop(screen, screen.width / 2 - 200, screen.height / 2 - 50);
    const EncodedImage png = ImageEncoder::EncodePng(picture);
    if (!png.Ok()) {
        Log::Warning("capture: ", png.error);
        co_return;
    }
    const Files photos(Application::PersistentDataPath() / "Photoes");
    const std::string name = std::to_string(Time::GameTime()) + ".jpg";
    if (photos.Write(name, png.bytes).Ok()) lastCapture = photos.PathOf(name);
}

void TestSpinTex::Start() {
    if (GameObject* o = obj.Get())
        if (auto* r = o->GetComponent<TextureRenderer>()) r->SetTextureOverride(texture);
}

void TestSpinTex::OnSpacePressed() {
    if (GameObject* o = obj.Get()) Instantiate(*o, InstantiateDef{.placed = true, .position = {0.0f, 0.0f, 0.0f}});
}

} // namespace game
