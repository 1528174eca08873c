/*
 * Takes the pause screen from opening to resume. ShowPanel activates the object, puts the guide
 * cards away and paints the two toggles. A tap on the panel runs OnClick, which lifts the clock's
 * pause, gives the battle its resumeState and closes through HidenPanel. The list hiddenCards_
 * joins both ends: showing fills it and hiding empties it. Awake must have run first, since it
 * fetches the buttons and subscribes their handlers.
 */
#include "game/ui/screens/PausePanelContro.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFind.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/progress/OfflineClock.h"
#include "game/ui/screens/LanguageSettingPanel.h"
#include "game/ui/screens/ScreenCalls.h"
#include "game/ui/screens/SettingToggles.h"

namespace game {

using engine::UIFind;

const engine::MessageMap& PausePanelContro::Messages() const {
    static const engine::MessageMap map = engine::MessageMap::Of({
        {"OnClick", engine::Op(&PausePanelContro::OnClick)},
    });
    return map;
}

void PausePanelContro::Awake() {
    engine::GameObject& self = GetGameObject();
    // The resume button is a component of the panel's own object, while the other three are
    // children found by path.
    reSumeBtn = self.GetComponent<engine::UIButton>();
    vebratingBtn = UIFind::Get<engine::UIButton>(self, VIBRATION_PATH);
    soundBtn = UIFind::Get<engine::UIButton>(self, SOUND_PATH);
    languageBtn = UIFind::Get<engine::UIButton>(self, LANGUAGE_PATH);
    battleManager = screens::FindBattle();
    auto wire = [this](engine::Ref<engine::UIButton>& button, void (PausePanelContro::*handler)()) {
        // A button that was not found is skipped, so the remaining ones still get their handlers.
        if (engine::UIButton* b = button.Get()) b->onClick.Subscribe(this, [this, handler] { (this->*handler)(); });
    };
    wire(reSumeBtn, &PausePanelContro::OnClick);
    wire(vebratingBtn, &PausePanelContro::OnVebratingBtnClick);
    wire(soundBtn, &PausePanelContro::OnSoundOnBtnClick);
    wire(languageBtn, &PausePanelContro::OnLanguageClick);
}

void PausePanelContro::Start() { GetGameObject().SetActive(false); }

void PausePanelContro::ShowPanel() {
    GetGameObject().SetActive(true);
    HideCards();
    screens::ShowSavedSettings(vebratingBtn.Get(), soundBtn.Get());
}

void PausePanelContro::HideCards() {
    // A card waiting for its "Got it!" lies under the pause screen's dim, and its text would
    // run through the pause title; it steps aside until the game resumes.
    const engine::Scene& scene = GetGameObject().GetScene();
    for (const char* name : contract::GUIDE_PANEL_NAMES) {
        const std::string path = std::string(contract::UI_ROOT_NAME) + "/" + contract::GUIDE_MANAGER_NAME + "/" + name;
        if (engine::GameObject* card = scene.FindByPath(path, true)) {
            card->SetActive(false);
            hiddenCards_.emplace_back(card);
        }
    }
}

void PausePanelContro::ShowHiddenCards() {
    for (engine::Ref<engine::GameObject>& card : hiddenCards_)
        if (engine::GameObject* o = card.Get()) o->SetActive(true);
    // Emptied so that a second HidenPanel without a new pause cannot bring old cards back.
    hiddenCards_.clear();
}

void PausePanelContro::OnClick() {
    // OnClick is also reachable as a message, so it can arrive while the panel is hidden; without
    // this check it would force resumeState on a battle that is not paused.
    if (!GetGameObject().IsActiveInHierarchy()) return;
    if (OfflineClock* manager = OfflineClock::Live()) manager->CancelPauseGame();
    if (!battleManager) battleManager = screens::FindBattle();
    // resumeState is read but not reset, so the next pause reuses it unless the opener sets it
    // again.
    if (BattleManager* battle = battleManager.Get()) battle->SetGameState(resumeState);
    HidenPanel();
}

// Restores the view only: the clock and the battle state are handled in OnClick, so calling this
// alone does not resume the game.
void PausePanelContro::HidenPanel() {
    if (BattleManager* battle = battleManager.Get()) battle->HidenRunPanel();
    GetGameObject().SetActive(false);
    ShowHiddenCards();
}

void PausePanelContro::OnVebratingBtnClick() { screens::FlipVibration(vebratingBtn.Get()); }

void PausePanelContro::OnSoundOnBtnClick() { screens::FlipSound(soundBtn.Get()); }

void PausePanelContro::OnLanguageClick() {
    if (LanguageSettingPanel* panel = langSettingPanel.Get()) panel->ShowPanel();
}

} // namespace game
