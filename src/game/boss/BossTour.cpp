/*
 * Puts the boss screens into fixed states for screenshots. OpenTourState finds a screen's
 * component by path in the active scene, writes the few manager fields the state depends on and
 * then calls the screen's own public methods, so the screen builds itself in its usual way. The
 * gallery states first make sure that there are photos to show, drawn by SampleFace.
 */
#include "game/boss/BossTour.h"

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
#include "game/progress/GamePoorManager.h"

namespace game::boss {
namespace {

template <class T> T* At(const char* path) {
    engine::GameObject* object = engine::SceneManager::GetActiveScene().FindByPath(path, false);
    return object ? object->GetComponent<T>() : nullptr;
}

// A round cartoon face on a coloured ground: what a player's photo looks like in a cell.
engine::Image SampleFace(int which) {
    static constexpr std::uint8_t SKIN[3][3] = {{250, 210, 175}, {195, 140, 100}, {140, 96, 66}};
    static constexpr std::uint8_t BACK[3][3] = {{100, 180, 240}, {240, 150, 80}, {130, 215, 130}};
    const int w = 320, h = 240;
    engine::Image image;
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4u);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Offsets from the centre, with rows counted from the top: the eyes lie at dy -24, the
            // mouth between 30 and 42. Later tests paint over earlier ones, so the face must come
            // before its features.
            const float dx = static_cast<float>(x - w / 2), dy = static_cast<float>(y - h / 2);
            const std::uint8_t* c = BACK[which];
            static constexpr std::uint8_t DARK[3] = {30, 26, 40}, MOUTH[3] = {170, 50, 60};
            if (dx * dx + dy * dy < 96.0f * 96.0f) c = SKIN[which];
            for (float ex : {-34.0f, 34.0f})
                if ((dx - ex) * (dx - ex) + (dy + 24.0f) * (dy + 24.0f) < 144.0f) c = DARK;
            // The mouth narrows downwards: at dy 31 its half width is 39 pixels, at dy 41 it is
            // 29.
            if (dy > 30.0f && dy < 42.0f && std::abs(dx) < 40.0f - (dy - 30.0f)) c = MOUTH;
            std::uint8_t* p = image.rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4u;
            p[0] = c[0];
            p[1] = c[1];
            p[2] = c[2];
            p[3] = 255;
        }
    return image;
}

void EnsureSamplePhotos() {
    const PhotoFolder folder = PhotoFolder::Persistent();
    // One stored photo is enough to leave the folder as it is, so existing pictures are not
    // overwritten.
    if (folder.Count() > 0) return;
    for (int i = 0; i < 3; ++i) {
        const std::filesystem::path path = folder.Files().PathOf(PhotoFolder::NameOf(i));
        if (path.empty()) return;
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
    GamePoorManager* manager = GamePoorManager::_instance.Get();
    if (name == "boss-entrance" || name == "boss-first-visit") {
        auto* entrance = At<BossShowPanel>(contract::BOSS_SHOW_PANEL_PATH);
        if (!entrance || !manager) return missing();
        // Must be at least FIRST_BOSS_LEVEL, which is 5, or FlushHitBossState would hide the
        // button.
        manager->currentLevelIndex = 6;
        entrance->FlushHitBossState();
        entrance->MoveIn();
        // Called directly because FlushHitBossState shows the guide once at most, and not to a
        // player who has opened the boss before.
        if (name == "boss-first-visit") entrance->ShowBossGuide();
        return true;
    }
    if (name == "boss-selection" || name == "boss-delete") {
        auto* select = At<BossSelectPanel>(contract::BOSS_SELECT_PANEL_PATH);
        if (!select || !manager) return missing();
        EnsureSamplePhotos();
        manager->readyPhotoTimes = 1;
        // Set before ShowPanel, whose flush restores the cell at this index; 1 is the second
        // photo.
        manager->checkBossIndex = 1;
        select->ShowPanel();
        // GarbegeClick toggles, so the panel must not be in delete mode yet. Photos that load
        // afterwards join the mode through SelectedTailItem.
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
        // The band hides itself after SHOW_SECONDS, so the capture has to come before that.
        warning->ShowWarningAnim();
        return true;
    }
    engine::Log::Warning("boss tour: unknown state '", name, "'");
    return false;
}

} // namespace game::boss
