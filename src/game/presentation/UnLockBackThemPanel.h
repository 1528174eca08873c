#pragma once
// The announcement of a newly unlocked theme: it slides in with the theme's picture
// shaking, and a press puts the theme into use and lets the battle go on.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class TweenPosition;
class UIButton;
class UISprite;
} // namespace engine

namespace game {

class BattleManager;
class BattleSkinManager;

class UnLockBackThemPanel : public engine::Cloneable<UnLockBackThemPanel, engine::Behaviour> {
public:
    static constexpr const char* PICTURE_PATH = "Panel-Them/Sprite-Them";
    static constexpr const char* SHAKE_PATH = "Panel-Them";

    engine::Ref<BattleSkinManager> battleSkinManager;
    engine::Ref<engine::TweenPosition> moveTween;
    engine::Ref<engine::UIButton> quitBtn;
    engine::Ref<engine::UISprite> backThemSprite;
    int backIndex = 0;
    engine::Ref<engine::Animator> shakeAnim;
    engine::Ref<engine::ParticleSystem> particleController;
    /// Found at set-up on the object tagged "BattleController".
    engine::Ref<BattleManager> battleManager;

    /// Slides in with theme `index` and saves it as unlocked.
    void ShowPanel(int index);
    /// Puts the theme into use, moves the battle on and slides out.
    void QuitClick();

    void Awake() override;
};

} // namespace game
