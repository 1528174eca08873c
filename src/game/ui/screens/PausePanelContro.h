#pragma once
// The pause screen: game time stopped and the music off until the player taps it. It
// carries the vibration and sound toggles and, on the desktop, the way to the language
// dialog (the main menu keeps its language button hidden).

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/EGameState.h"

namespace engine { class GameObject; class UIButton; }

namespace game {

class BattleManager;
class LanguageSettingPanel;

class PausePanelContro : public engine::Cloneable<PausePanelContro, engine::Behaviour> {
public:
    static constexpr const char* VIBRATION_PATH = "Button-NoVabreting";
    static constexpr const char* SOUND_PATH = "Button-SoundOff";
    static constexpr const char* LANGUAGE_PATH = "Button-Language";

    engine::Ref<LanguageSettingPanel> langSettingPanel; ///< assigned by the builder
    /// The state a tap returns to. The pause button sets it: a pause in battle resumes the
    /// battle, and a pause while the level waits for its first drag resumes the waiting
    /// rather than starting the battle without the level's set-up.
    EGameState resumeState = EGameState::GameBattle;

    void ShowPanel();
    void HidenPanel();
    void OnClick();
    void OnVebratingBtnClick();
    void OnSoundOnBtnClick();
    void OnLanguageClick();

    void Awake() override;
    void Start() override;
    const engine::MessageMap& Messages() const override;

private:
    engine::Ref<BattleManager> battleManager;
    engine::Ref<engine::UIButton> reSumeBtn, vebratingBtn, soundBtn, languageBtn;
    // The hint cards the pause put away, shown again when it ends.
    std::vector<engine::Ref<engine::GameObject>> hiddenCards_;
    void HideCards();
    void ShowHiddenCards();
};

} // namespace game
