/*
 * Connects the language buttons to the engine's language switch and to the player's save. Awake
 * wires the buttons, then Start applies the saved language and hides the dialog. A choice goes
 * through ChooseLanguage, which applies it, saves it and repaints the buttons.
 */
#include "game/ui/screens/LanguageSettingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UILanguageSwitch.h"
#include "game/progress/PlayerSave.h"
#include "game/ui/screens/ScreenCalls.h"

namespace game {

using engine::UIFind;

const engine::MessageMap& LanguageSettingPanel::Messages() const {
    static const engine::MessageMap map = engine::MessageMap::Of({
        {"ResetSetedlanguage", engine::Op(&LanguageSettingPanel::ResetSetedlanguage)},
    });
    return map;
}

void LanguageSettingPanel::Awake() {
    engine::GameObject& self = GetGameObject();
    dialog = UIFind::Object(self, DIALOG_PATH);
    languageSwitch = self.GetComponent<engine::UILanguageSwitch>();
    // The panel works without a switch placed on its object beforehand: it adds its own.
    if (!languageSwitch) languageSwitch = &self.AddComponent<engine::UILanguageSwitch>();
    if (engine::GameObject* grid = UIFind::Object(self, GRID_PATH)) {
        for (size_t i = 0; i < LANGUAGES.size(); ++i) {
            buttons[i] = UIFind::Get<engine::UIButton>(*grid, LANGUAGES[i].button);
            // Copied into the handler, because the local is gone by the time of a click.
            const std::string name = LANGUAGES[i].name;
            if (engine::UIButton* b = buttons[i].Get()) b->onClick.Subscribe(this, [this, name] { ChooseLanguage(name); });
        }
    }
    closeBtn = UIFind::Get<engine::UIButton>(self, CLOSE_PATH);
    if (engine::UIButton* b = closeBtn.Get()) b->onClick.Subscribe(this, [this] { HidenPanel(); });
}

void LanguageSettingPanel::Start() {
    ResetSetedlanguage();
    HidenPanel();
}

void LanguageSettingPanel::ResetSetedlanguage() {
    PlayerSave* manager = PlayerSave::Live();
    engine::UILanguageSwitch* change = languageSwitch.Get();
    if (!manager || !change) return;
    // A first start stores the system's language name, which may be none the game knows:
    // the switch then falls back to English and says so once.
    change->language = manager->LanguageSetting();
    // An empty setting leaves the current language as it is.
    if (!change->language.empty()) change->ApplyLanguage();
}

void LanguageSettingPanel::ChooseLanguage(const std::string& name) {
    if (engine::UILanguageSwitch* change = languageSwitch.Get()) {
        change->language = name;
        change->ApplyLanguage();
    }
    // Saved even when there is no switch to apply it, so the next ResetSetedlanguage can pick it
    // up.
    if (PlayerSave* manager = PlayerSave::Live()) manager->SetLanguageSetting(name);
    engine::Log::Info("language: ", name);
    MarkCurrent();
}

void LanguageSettingPanel::ShowPanel() {
    // Marked before the dialog appears, since the language may have been set elsewhere than by its
    // buttons.
    MarkCurrent();
    screens::SetActive(dialog.Get(), true);
}

void LanguageSettingPanel::MarkCurrent() {
    // Reads the language in use, not the saved name; the two can differ after the switch has
    // fallen back to English.
    const std::string current = engine::Localization::Language();
    for (size_t i = 0; i < LANGUAGES.size(); ++i)
        if (engine::UIButton* b = buttons[i].Get()) b->SetNormalSprite(current == LANGUAGES[i].name ? CURRENT_ART : OTHER_ART);
}

// Only the child dialog is switched off; the object that carries this component stays as it is, so
// ShowPanel can bring the dialog back.
void LanguageSettingPanel::HidenPanel() { screens::SetActive(dialog.Get(), false); }

// Reads the dialog's own active flag, and is false when no dialog was found.
bool LanguageSettingPanel::IsShown() const {
    const engine::GameObject* d = dialog.Get();
    return d && d->IsActiveSelf();
}

} // namespace game
