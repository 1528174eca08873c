#pragma once
// The boss entrance on the main menu: a button that opens the boss selection panel (or,
// on the first visit, the camera panel), a tutorial hand and a dimming backdrop for the
// first time it appears, and a slide that takes it off screen while a level is played.
// Its face preview shows the photo the boss stones will wear; while none is chosen the
// entrance art's own face shows through.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine { class GameObject; class Texture; class TweenPosition; class UIButton; class UITexture; }

namespace game {

class SpinRenderQueueContro;

class BossShowPanel : public engine::Cloneable<BossShowPanel, engine::Behaviour> {
public:
    static constexpr const char* HIT_BOSS_PATH = "Button-HitBoss";
    static constexpr const char* HAND_PATH = "HandParent";
    static constexpr const char* BG_PATH = "Sprite-Bg";
    /// The boss face preview on the button, whose render order the guide lifts.
    static constexpr const char* SPIN_FACE_PATH = "Button-HitBoss/Spin-Face";
    /// From this level index on the entrance is shown.
    static constexpr int FIRST_BOSS_LEVEL = 5;

    engine::Ref<engine::UIButton> hitBossBtn;
    engine::Ref<engine::GameObject> handParent;
    engine::Ref<engine::GameObject> bgObj;
    engine::Ref<engine::TweenPosition> moveTween;
    engine::Ref<SpinRenderQueueContro> spinRenderQueueContro;

    void Awake() override;
    void Start() override;
    /// Follows the menu: on screen in the main menu, slid away during a level.
    void Update() override;
    const engine::MessageMap& Messages() const override;

    void OnHitBossClick();
    void FlushHitBossState();
    void ShowBossGuide();
    void MoveIn();
    void MoveOut();
    void ShowBg();
    void HidenBg();
    void ShowHandParent();
    void HidenHandParent();
    /// Shows the photo the boss stones will wear on the preview (it loads first), or none.
    void FlushFace();

private:
    // What the preview shows follows these; the menu checks them every frame.
    struct FaceChoice {
        bool checked = false;
        int index = -1;
        const engine::Texture* selected = nullptr;
        bool operator==(const FaceChoice&) const = default;
    };
    FaceChoice CurrentFaceChoice() const;
    engine::UITexture* FaceWidget() const;
    void SetFaceOrder(bool top);
    bool inMenu_ = false;
    bool guided_ = false;
    FaceChoice shownFace_;
    bool faceShown_ = false;
    // A photo load that a newer choice overtook must not land on the preview.
    std::uint64_t faceRequest_ = 0;
};

} // namespace game
