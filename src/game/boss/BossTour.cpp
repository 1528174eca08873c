/*
 * Puts the running game scene into one named boss state, ready for a screenshot. OpenTourState
 * matches the name, finds the panel by its contract path, writes the level, slot count or choice
 * the state needs into the live PlayerSave, and then calls the panel's own methods. The gallery
 * states first see to it that there are photos: EnsureSamplePhotos stores three portraits that
 * SampleFace paints pixel by pixel. Values go in before a panel opens; delete mode and the failed
 * photo request come after.
 */
#include "game/boss/BossTour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/image/ImageEncoder.h"
#include "game/SceneContract.h"
#include "game/boss/BossSelectPanel.h"
#include "game/boss/BossShowPanel.h"
#include "game/boss/BossWarningSpinContro.h"
#include "game/boss/OpenCameraPanel.h"
#include "game/boss/PhotoFolder.h"
#include "game/progress/PlayerSave.h"

namespace game::boss {
namespace {

// Null when either the object or its component is absent, so a single test at the caller covers
// both and ends in missing().
template <class T> T* At(const char* path) {
    engine::GameObject* object = engine::SceneManager::GetActiveScene().FindByPath(path, false);
    return object ? object->GetComponent<T>() : nullptr;
}

// A stand-in for a player's photo: a head-and-shoulders portrait with soft light, shaded
// skin, hair, eyes and a smile, on a blurred-looking room behind, at a phone camera's
// upright 3:4 shape.
struct Rgb {
    float r, g, b;
};

// A linear blend: t = 0 gives a, t = 1 gives b. The painter passes the coverage from Inside as t,
// so a layer replaces the colour within its shape and fades into it along the edge.
Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Scale(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }

// 1 inside the ellipse, 0 outside, with a soft edge of about `soft` pixels.
float Inside(float x, float y, float cx, float cy, float rx, float ry, float soft = 1.5f) {
    // dx and dy are measured in radii, so the square root is 1 on the outline. The smaller radius
    // turns the difference into pixels, exactly along the short axis and roughly elsewhere. With
    // soft = 1.5 the result is 0.5 on the outline, 1 from 0.75 pixels inside and 0 from 0.75
    // pixels outside. Neither radius may be zero.
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    const float d = (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
    return std::clamp(0.5f - d / soft, 0.0f, 1.0f);
}

// Paints from back to front, so the order of the Mix calls is the depth order; moving one changes
// what covers what. `which` must not be negative because it picks the look through % 3; 3 gives
// the first look again.
engine::Image SampleFace(int which) {
    struct Look {
        Rgb skin, hair, shirt, wallTop, wallBottom, iris;
        // The hair ellipse runs from row 52 - 0.1 * hairLength to row 236 + 0.9 * hairLength, so
        // the value moves mainly the lower end: 10 ends at 245, just below the chin at 234, while
        // 110 reaches 335, past the bottom of the picture.
        float hairLength; ///< how far the hair falls beside the face
    };
    static constexpr Look LOOKS[3] = {
        {{0.98f, 0.82f, 0.70f}, {0.36f, 0.22f, 0.12f}, {0.20f, 0.45f, 0.80f}, {0.80f, 0.86f, 0.92f}, {0.52f, 0.60f, 0.70f}, {0.25f, 0.45f, 0.60f}, 40.0f},
        {{0.80f, 0.58f, 0.42f}, {0.10f, 0.08f, 0.07f}, {0.85f, 0.35f, 0.25f}, {0.95f, 0.84f, 0.66f}, {0.70f, 0.52f, 0.36f}, {0.30f, 0.20f, 0.12f}, 110.0f},
        {{0.55f, 0.37f, 0.26f}, {0.06f, 0.05f, 0.05f}, {0.25f, 0.62f, 0.40f}, {0.78f, 0.90f, 0.80f}, {0.42f, 0.58f, 0.50f}, {0.18f, 0.12f, 0.08f}, 10.0f},
    };
    const Look& look = LOOKS[which % 3];
    const int w = 240, h = 320;
    engine::Image image;
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4u);
    const float cx = 120.0f, cy = 150.0f; // the middle of the face
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            // Shapes are sampled at pixel centres: columns 119 and 120 lie at 119.5 and 120.5,
            // equally far from cx, which keeps the face symmetric.
            const float x = static_cast<float>(px) + 0.5f, y = static_cast<float>(py) + 0.5f;
            // The room: a soft gradient, darker towards the corners.
            const float vx = (x - cx) / 170.0f, vy = (y - 140.0f) / 220.0f;
            Rgb c = Scale(Mix(look.wallTop, look.wallBottom, y / static_cast<float>(h)), 1.0f - 0.35f * (vx * vx + vy * vy));
            // Hair behind the head, falling beside it.
            c = Mix(c, look.hair, Inside(x, y, cx, cy - 6.0f + look.hairLength * 0.4f, 82.0f, 92.0f + look.hairLength * 0.5f));
            // Shoulders and the shirt's collar, the neck above them.
            const float shoulders = Inside(x, y, cx, 352.0f, 150.0f, 100.0f, 2.0f);
            c = Mix(c, Scale(look.shirt, 0.85f + 0.15f * (1.0f - std::abs(x - cx) / 150.0f)), shoulders);
            // The ellipse would start at row 198; the cut at 210 drops its top, and the wider face
            // painted later hides the straight edge.
            c = Mix(c, Scale(look.skin, 0.78f), Inside(x, y, cx, 238.0f, 30.0f, 40.0f) * (y > 210.0f ? 1.0f : 0.0f));
            // Multiplying by the shoulder coverage keeps this skin within the shirt's outline, so
            // it reads as an open collar.
            c = Mix(c, Scale(look.skin, 0.9f), Inside(x, y, cx, 262.0f, 26.0f, 14.0f) * shoulders);
            // Ears, then the face lit from the upper left.
            for (float ex : {-66.0f, 66.0f}) c = Mix(c, Scale(look.skin, 0.85f), Inside(x, y, cx + ex, cy + 8.0f, 13.0f, 20.0f));
            const float face = Inside(x, y, cx, cy, 66.0f, 84.0f);
            // The brightest point lies 28 pixels left of and 36 above the middle of the face. From
            // 1.08 there the light falls with the squared distance and stops at 0.7.
            const float lx = (x - cx + 28.0f) / 90.0f, ly = (y - cy + 36.0f) / 110.0f;
            const float light = std::clamp(1.08f - 0.45f * (lx * lx + ly * ly), 0.7f, 1.08f);
            c = Mix(c, Scale(look.skin, light), face);
            // Cheeks, nose shadow, the mouth.
            for (float ex : {-36.0f, 36.0f}) c = Mix(c, Mix(c, {0.95f, 0.45f, 0.45f}, 0.25f), Inside(x, y, cx + ex, cy + 26.0f, 16.0f, 10.0f, 8.0f) * face);
            c = Mix(c, Scale(look.skin, 0.78f), Inside(x, y, cx + 4.0f, cy + 16.0f, 6.0f, 14.0f, 4.0f) * face);
            // Only the lower half of the ellipse counts, which gives a flat upper lip at row 190
            // and a curve below it.
            const float smile = Inside(x, y, cx, cy + 40.0f, 26.0f, 12.0f) * (y > cy + 40.0f ? 1.0f : 0.0f);
            c = Mix(c, {0.62f, 0.18f, 0.22f}, smile);
            // The teeth's ellipse starts at row 188, above the lip; the smile factor trims it to
            // the open mouth.
            c = Mix(c, {0.97f, 0.95f, 0.92f}, Inside(x, y, cx, cy + 43.0f, 18.0f, 5.0f) * smile);
            // Eyes: white, iris, pupil, a catch light; brows above.
            for (float ex : {-26.0f, 26.0f}) {
                const float ey = cy - 8.0f;
                c = Mix(c, {0.98f, 0.98f, 0.97f}, Inside(x, y, cx + ex, ey, 14.0f, 8.0f));
                c = Mix(c, look.iris, Inside(x, y, cx + ex, ey, 7.0f, 7.0f) * Inside(x, y, cx + ex, ey, 14.0f, 8.0f, 0.8f));
                c = Mix(c, {0.05f, 0.04f, 0.04f}, Inside(x, y, cx + ex, ey, 3.2f, 3.2f));
                c = Mix(c, {1.0f, 1.0f, 1.0f}, Inside(x, y, cx + ex - 2.5f, ey - 2.5f, 1.6f, 1.6f, 0.8f));
                c = Mix(c, Scale(look.hair, 1.2f), Inside(x, y, cx + ex, ey - 17.0f, 17.0f, 4.0f) * (y < ey - 15.0f ? 1.0f : 0.6f));
            }
            // The fringe over the forehead.
            c = Mix(c, look.hair, Inside(x, y, cx + 6.0f, cy - 74.0f, 72.0f, 34.0f) * (y < cy - 44.0f ? 1.0f : 0.0f));
            // Rows are stored from the top, four bytes to a pixel.
            std::uint8_t* p = image.rgba.data() + (static_cast<size_t>(py) * static_cast<size_t>(w) + static_cast<size_t>(px)) * 4u;
            // The clamp is needed because lit skin can pass 1 (0.98 * 1.08 is about 1.06), and a
            // float beyond the byte's range has no defined conversion.
            p[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255.0f);
            p[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255.0f);
            p[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255.0f);
            p[3] = 255;
        }
    return image;
}

void EnsureSamplePhotos() {
    const PhotoFolder folder = PhotoFolder::Persistent();
    // A folder with even one photo is left as it is, so samples are not mixed with photos already
    // there.
    if (folder.Count() > 0) return;
    for (int i = 0; i < 3; ++i) {
        const std::filesystem::path path = folder.Files().PathOf(PhotoFolder::NameOf(i));
        if (path.empty()) return;
        // Save answers with an empty string on success and the reason otherwise. A failure is
        // logged and the next face is still tried.
        if (std::string why = engine::ImageEncoder::Save(SampleFace(i), path); !why.empty())
            engine::Log::Warning("boss tour: sample photo not stored: ", why);
    }
}

} // namespace

bool OpenTourState(std::string_view name) {
    auto missing = [name] {
        engine::Log::Warning("boss tour: no screen for '", name, "' in this scene");
        return false;
    };
    PlayerSave* manager = PlayerSave::Live();
    if (name == "boss-entrance" || name == "boss-first-visit") {
        auto* entrance = At<BossShowPanel>(contract::BOSS_SHOW_PANEL_PATH);
        if (!entrance || !manager) return missing();
        // Index 6 lies past FIRST_BOSS_LEVEL (5). It is set before the entrance is refreshed and
        // moved in.
        manager->currentLevelIndex = 6;
        entrance->FlushHitBossState();
        entrance->MoveIn();
        if (name == "boss-first-visit") entrance->ShowBossGuide();
        return true;
    }
    if (name == "boss-selection" || name == "boss-delete") {
        auto* select = At<BossSelectPanel>(contract::BOSS_SELECT_PANEL_PATH);
        if (!select || !manager) return missing();
        EnsureSamplePhotos();
        manager->readyPhotoTimes = 1;
        // Counted from zero: 1 is the second face.
        manager->checkBossIndex = 1;
        select->ShowPanel();
        if (name == "boss-delete") select->GarbegeClick();
        return true;
    }
    if (name == "boss-camera" || name == "boss-camera-fail") {
        auto* camera = At<OpenCameraPanel>(contract::OPEN_GALLERY_PANEL_PATH);
        if (!camera) return missing();
        camera->ShowPanel();
        if (name == "boss-camera-fail") camera->OnPhotoFailed("Fail");
        return true;
    }
    if (name == "boss-warning") {
        auto* warning = At<BossWarningSpinContro>(contract::BOSS_WARNING_PATH);
        if (!warning) return missing();
        warning->ShowWarningAnim();
        return true;
    }
    engine::Log::Warning("boss tour: unknown state '", name, "'");
    return false;
}

} // namespace game::boss
