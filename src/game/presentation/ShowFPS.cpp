/*
 * Measures the frame rate over wall-clock time and draws it as a label on its own object. Awake
 * finds or makes the label, Start sets the first time mark, Update counts frames into a static
 * rate, and LateUpdate shows that rate. The rate stays 0 until the first full second has passed.
 */
#include "game/presentation/ShowFPS.h"

#include <chrono>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/os/Clock.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"

namespace game {

using namespace engine;

namespace {
// The corner rectangle the readout is drawn in: (10, 20), 512 × 750 design pixels.
constexpr Vec2 CORNER{10.0f, 20.0f};
constexpr float FONT_SIZE = 28.0f;
} // namespace

// From 41 to 50 both tests hold, so red and green mix to yellow: 45 gives (1, 1, 0).
Color ShowFPS::ColorFor(std::int64_t fps) { return Color{fps <= 50 ? 1.0f : 0.0f, fps > 40 ? 1.0f : 0.0f, 0.0f, 1.0f}; }

std::int64_t ShowFPS::NowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::Now().time_since_epoch()).count();
}

void ShowFPS::Awake() {
    UILabel* label = GetGameObject().GetComponent<UILabel>();
    if (!label) label = &GetGameObject().AddComponent<UILabel>("", FONT_SIZE);
    label->pivot = {0.0f, 1.0f};
    label->alignment = ETextAlignment::Left;
    label->effect = ETextEffect::Shadow;
    label->depth = 1000;
    label_ = label;
}

void ShowFPS::Start() { mLastFrameTime = NowMilliseconds(); }

void ShowFPS::Update() {
    ++mFrameCount;
    const std::int64_t now = NowMilliseconds();
    const std::int64_t elapsed = now - mLastFrameTime;
    if (elapsed < 1000) return;
    // Divides by the real elapsed time, since the window ends on a frame and can exceed a second:
    // 60 frames in 1250 ms give 48. The cast drops the fraction.
    mLastFps = static_cast<std::int64_t>(static_cast<float>(mFrameCount) / (static_cast<float>(elapsed) / 1000.0f));
    mFrameCount = 0;
    mLastFrameTime = now;
}

void ShowFPS::LateUpdate() {
    UILabel* label = label_.Get();
    if (!label) return;
    const Rect visible = UIRoot::VisibleRect();
    UIRoot::SetRootPosition(GetTransform(), UIRoot::ScreenToRoot({visible.x + CORNER.x, visible.y + CORNER.y}));
    label->SetText("FPS: " + std::to_string(mLastFps));
    label->color = ColorFor(mLastFps);
}

} // namespace game
