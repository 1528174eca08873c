#pragma once
// The top of the main menu: logo, crown with the best score, the settings button with its
// vibration and sound toggles, and the entries to the car and theme collections. Played
// forward its tween slides it away; in reverse it slides back in.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/SceneContract.h"

namespace engine { class GameObject; class TweenPosition; class UIButton; class UILabel; }

namespace game {

class LanguageSettingPanel;

class MainUpperUIController : public engine::Cloneable<MainUpperUIController, engine::Behaviour> {
public:
    static constexpr const char* SETTING_PATH = "Button-Setting";
    static constexpr const char* CAR_PATH = "Button-Car";
    static constexpr const char* THEMES_PATH = "Button-BackThems";
    static constexpr const char* VIBRATION_PATH = "Button-NoVabreting";
    static constexpr const char* SOUND_PATH = "Button-SoundOff";
    static constexpr const char* LANGUAGE_PATH = "Button-Language";
    static constexpr const char* LOGO_PATH = "Sprite-Logo";
    static constexpr const char* CROWN_PATH = "Sprite-Crown";
    static constexpr const char* BACK_PATH = "Sprite-Back";
    /// Where the collections are; they are other screens, built above this one.
    static constexpr const char* CAR_POOL_PATH = contract::CAR_POOL_PANEL_PATH;
    static constexpr const char* THEMES_POOL_PATH = contract::THEMES_POOL_PANEL_PATH;

    /// The car and theme buttons ask for their collection; the collections' builder
    /// subscribes each panel's ShowPanel. Nobody subscribed: the press is a log line.
    engine::Event<> carPoolAsked, themsPoolAsked;

    engine::Ref<LanguageSettingPanel> langSettingPanel; ///< assigned by the builder
    bool isShowSettingItems = false;                    ///< the settings group is open

    void MoveIn();
    void HidenMoveIn();
    void MoveOut();
    void FlushCrown();
    void ShowCrown();
    void HidenCrown();
    void ShowLogo();
    void HidenLogo();
    void InitBtnsSprite();
    void OnSettingBtnClick();
    void OnVebratingBtnClick();
    void OnSoundOnBtnClick();
    void OnCarPoolClick();
    void OnThemsPoolClick();
    void OnLanguageClick();

    void Awake() override;
    void Start() override;
    const engine::MessageMap& Messages() const override;

private:
    void ShowSettingItems();

    engine::Ref<engine::TweenPosition> moveTween;
    engine::Ref<engine::UIButton> settingBtn, carBtn, backThemsBtn, vebratingBtn, soundBtn, languageBtn;
    engine::Ref<engine::GameObject> logoSprite, crownSprite, backSprite;
    engine::Ref<engine::UILabel> bestScoreLabel;
};

} // namespace game
