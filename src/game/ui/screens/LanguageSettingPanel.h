#pragma once
// The language dialog: eleven language buttons and a close button. A button applies its
// language at once (every localised label follows by the end of the frame) and saves it.
// At its first activation the dialog applies the saved language, which is how the choice
// takes effect each time the game starts.

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine { class GameObject; class UIButton; class UILanguageSwitch; }

namespace game {

class LanguageSettingPanel : public engine::Cloneable<LanguageSettingPanel, engine::Behaviour> {
public:
    static constexpr const char* DIALOG_PATH = "Dialog-LanguageSetting";
    static constexpr const char* GRID_PATH = "Dialog-LanguageSetting/Grid";
    static constexpr const char* CLOSE_PATH = "Dialog-LanguageSetting/Button-Close";

    /// One language button: its code, its button under the grid, the name passed and stored.
    struct Language {
        const char* code;
        const char* button;
        const char* name;
    };
    static constexpr std::array<Language, 11> LANGUAGES{{
        {"CN", "Button-CN", "Chinese"},
        {"EN", "Button-EN", "English"},
        {"IT", "Button-IT", "Italian"},
        {"ES", "Button-ES", "Spanish"},
        {"FR", "Button-FR", "French"},
        {"PT", "Button-PT", "Portuguese"},
        {"NL", "Button-NL", "Dutch"},
        {"DT", "Button-DT", "German"},
        {"RU", "Button-RU", "Russian"},
        {"JP", "Button-JP", "Japanese"},
        {"TR", "Button-TR", "Türkçe"},
    }};

    void ShowPanel();
    void HidenPanel();
    void ResetSetedlanguage();
    /// What each language button does: apply `name`, store it as the saved language.
    void ChooseLanguage(const std::string& name);
    bool IsShown() const;

    void OnCNBtnClick() { ChooseLanguage("Chinese"); }
    void OnEnBtnClick() { ChooseLanguage("English"); }
    void OnITBtnClick() { ChooseLanguage("Italian"); }
    void OnESBtnClick() { ChooseLanguage("Spanish"); }
    void OnFRBtnClick() { ChooseLanguage("French"); }
    void OnPTBtnClick() { ChooseLanguage("Portuguese"); }
    void OnNLBtnClick() { ChooseLanguage("Dutch"); }
    void OnDTBtnClick() { ChooseLanguage("German"); }
    void OnRUBtnClick() { ChooseLanguage("Russian"); }
    void OnJPBtnClick() { ChooseLanguage("Japanese"); }
    void OnTRBtnClick() { ChooseLanguage("Türkçe"); }

    void Awake() override;
    void Start() override;
    const engine::MessageMap& Messages() const override;

    /// The art of the button of the language in use, and of the others.
    static constexpr const char* CURRENT_ART = "ui_button_green";
    static constexpr const char* OTHER_ART = "ui_button_blue";

private:
    void MarkCurrent();

    engine::Ref<engine::GameObject> dialog;
    engine::Ref<engine::UILanguageSwitch> languageSwitch;
    std::array<engine::Ref<engine::UIButton>, 11> buttons;
    engine::Ref<engine::UIButton> closeBtn;
};

} // namespace game
