#pragma once
/// A button: a hit area (its object's widget), a look per state (tint and sprite) on a
/// target widget, and click handlers.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {

class UIWidget;

/// A button's look.
enum class EButtonState { Normal, Hover, Pressed, Disabled };

/// A button. Its hit area is the rect of the UIWidget on its own object.
class UIButton : public Cloneable<UIButton, Behaviour>, public UIEventReceiver {
public:
    Ref<GameObject> tweenTarget;  ///< object whose widget changes look (empty: this object)
    Color hover = Color::FromBytes(225, 200, 150);   ///< tint while hovered
    Color pressed = Color::FromBytes(183, 163, 123); ///< tint while pressed
    Color disabledColor = Color::FromBytes(128, 128, 128); ///< tint while disabled
    float duration = 0.2f;        ///< seconds of an animated tint change (real time)
    std::string hoverSprite;      ///< sprite while hovered ("" keeps the normal one)
    std::string pressedSprite;    ///< sprite while pressed ("" keeps the normal one)
    std::string disabledSprite;   ///< sprite while disabled ("" keeps the normal one)
    UIEvent<> onClick;            ///< called on a click while the button takes input

    /// Whether the button takes input (the `isEnabled` switch).
    bool GetIsEnabled() const { return isEnabled_; }
    /// Lets the button take input or not, and moves to the normal or disabled look
    /// (animated; use SetState to change the look at once).
    void SetIsEnabled(bool on);
    /// The current look.
    EButtonState State() const { return state_; }
    /// Changes the look, at once or with a tint tween of `duration`.
    void SetState(EButtonState state, bool immediate);
    /// The sprite of the normal look.
    const std::string& NormalSprite() const { return normalSprite_; }
    /// Changes the sprite of the normal look (shown now when the button looks normal).
    void SetNormalSprite(std::string name);
    /// The tint of the normal look (the target's colour when first needed).
    Color DefaultColor();
    /// Changes the tint of the normal look.
    void SetDefaultColor(Color c);

    /// Takes the looks from the target as it is at start.
    void Start() override;
    /// Runs the tint tween.
    void Update() override;

    /// Input while enabled and active.
    bool AcceptsInput() const override { return isEnabled_ && IsActiveAndEnabled(); }
    /// Pressed look while held, normal when released or left.
    void OnUIPress(bool down) override;
    /// Calls onClick.
    void OnUIClick() override;

private:
    UIWidget* Target() const;
    void Capture();
    void ApplySprite();

    std::string normalSprite_;
    Color defaultColor_{};
    bool captured_ = false;
    bool isEnabled_ = true;
    EButtonState state_ = EButtonState::Normal;
    Color tweenFrom_{}, tweenTo_{};
    float tweenTime_ = -1.0f; // < 0: no tint tween running
};

} // namespace engine
