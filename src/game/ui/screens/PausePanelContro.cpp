#include "game/ui/screens/PausePanelContro.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFind.h"
#include "game/MessageNames.h"
#include "game/battle/BattleManager.h"
#include "game/progress/GamePoorManager.h"
#include "game/ui/screens/LanguageSettingPanel.h"
#include "game/ui/screens/ScreenCalls.h"
#include "game/ui/screens/SettingToggles.h"

namespace game {

using engine::UIFind;

const engine::MessageMap& PausePanelContro::Messages() const {
    static const engine::MessageMap map = engine::MessageMap::Of({
        {msg::SHOW_PANEL, engine::Op(&PausePanelContro::ShowPanel)},
        {msg::HIDEN_PANEL, engine::Op(&PausePanelContro::HidenPanel)},
        {"OnClick", engine::Op(&PausePanelContro::OnClick)},
    });
    return map;
}

void PausePanelContro::Awake() {
    engine::GameObject& self = GetGameObject();
    reSumeBtn = self.GetComponent<engine::UIButton>();
    vebratingBtn = UIFind::Get<engine::UIButton>(self, VIBRATION_PATH);
    soundBtn = UIFind::Get<engine::UIButton>(self, SOUND_PATH);
    languageBtn = UIFind::Get<engine::UIButton>(self, LANGUAGE_PATH);
    battleManager = screens::FindBattle();
    const engine::Ref<PausePanelContro> me(this);
    auto wire = [&me](engine::Ref<engine::UIButton>& button, void (PausePanelContro::*handler)()) {
        if (engine::UIButton* b = button.Get())
            b->onClick.Add([me, handler] { if (auto* p = me.Get()) (p->*handler)(); });
    };
    wire(reSumeBtn, &PausePanelContro::OnClick);
    wire(vebratingBtn, &PausePanelContro::OnVebratingBtnClick);
    wire(soundBtn, &PausePanelContro::OnSoundOnBtnClick);
    wire(languageBtn, &PausePanelContro::OnLanguageClick);
}

void PausePanelContro::Start() { GetGameObject().SetActive(false); }

void PausePanelContro::ShowPanel() {
    GetGameObject().SetActive(true);
    screens::ShowSavedSettings(vebratingBtn.Get(), soundBtn.Get());
}

void PausePanelContro::OnClick() {
    if (!GetGameObject().IsActiveInHierarchy()) return;
    if (GamePoorManager* manager = screens::Manager()) manager->CancelPauseGame();
    if (!battleManager) battleManager = screens::FindBattle();
    if (BattleManager* battle = battleManager.Get()) battle->SetGameState(resumeState);
    HidenPanel();
}

void PausePanelContro::HidenPanel() {
    if (BattleManager* battle = battleManager.Get()) battle->HidenRunPanel();
    GetGameObject().SetActive(false);
}

void PausePanelContro::OnVebratingBtnClick() { screens::FlipVibration(vebratingBtn.Get()); }

void PausePanelContro::OnSoundOnBtnClick() { screens::FlipSound(soundBtn.Get()); }

void PausePanelContro::OnLanguageClick() {
    if (LanguageSettingPanel* panel = langSettingPanel.Get()) panel->ShowPanel();
}

} // namespace game
