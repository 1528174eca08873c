/*
 * Drives the top of the main menu: the crown with the best score, the folding settings group, and
 * the buttons that lead to other panels. Awake finds the children, wires the buttons and applies
 * the folded state; Start then fills in what depends on saved data. isShowSettingItems is the
 * single state behind the settings group, and ShowSettingItems copies it to the widgets. The crown
 * is read anew from the save by FlushCrown, at start, on each MoveIn and on request by message.
 */
#include "game/ui/screens/MainUpperUIController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UILabel.h"
#include "game/progress/PlayerSave.h"
#include "game/ui/screens/LanguageSettingPanel.h"
#include "game/ui/screens/ScreenCalls.h"
#include "game/ui/screens/SettingToggles.h"

namespace game {

using engine::UIFind;

namespace {
// The collection panels belong to another screen set, which subscribes to the buttons.
void OpenCollection(engine::Event<>& asked, const char* path) {
    if (!asked.Empty()) asked.Raise();
    else engine::Log::Info("main menu: no collection at ", path);
}
} // namespace

// Lets FlushCrown be called by name, so a sender needs no reference to this class.
const engine::MessageMap& MainUpperUIController::Messages() const {
    static const engine::MessageMap map = engine::MessageMap::Of({
        {"FlushCrown", engine::Op(&MainUpperUIController::FlushCrown)},
    });
    return map;
}

void MainUpperUIController::Awake() {
    engine::GameObject& self = GetGameObject();
    moveTween = self.GetComponent<engine::TweenPosition>();
    settingBtn = UIFind::Get<engine::UIButton>(self, SETTING_PATH);
    carBtn = UIFind::Get<engine::UIButton>(self, CAR_PATH);
    backThemsBtn = UIFind::Get<engine::UIButton>(self, THEMES_PATH);
    vebratingBtn = UIFind::Get<engine::UIButton>(self, VIBRATION_PATH);
    soundBtn = UIFind::Get<engine::UIButton>(self, SOUND_PATH);
    languageBtn = UIFind::Get<engine::UIButton>(self, LANGUAGE_PATH);
    logoSprite = UIFind::Object(self, LOGO_PATH);
    crownSprite = UIFind::Object(self, CROWN_PATH);
    backSprite = UIFind::Object(self, BACK_PATH);
    // The score label is found among the crown's children, so without a crown there is no label,
    // and the code below tests the two separately.
    if (engine::GameObject* crown = crownSprite.Get()) bestScoreLabel = crown->GetComponentInChildren<engine::UILabel>(true);

    // Subscribes a member function to a button's click. A button the layout lacks is skipped, and
    // the rest of the menu keeps working.
    auto wire = [this](engine::Ref<engine::UIButton>& button, void (MainUpperUIController::*handler)()) {
        if (engine::UIButton* b = button.Get()) b->onClick.Subscribe(this, [this, handler] { (this->*handler)(); });
    };
    wire(settingBtn, &MainUpperUIController::OnSettingBtnClick);
    wire(vebratingBtn, &MainUpperUIController::OnVebratingBtnClick);
    wire(soundBtn, &MainUpperUIController::OnSoundOnBtnClick);
    wire(carBtn, &MainUpperUIController::OnCarPoolClick);
    wire(backThemsBtn, &MainUpperUIController::OnThemsPoolClick);
    wire(languageBtn, &MainUpperUIController::OnLanguageClick);
    // Must come after the lookups, since it acts on the references they fill. It brings the
    // widgets in line with isShowSettingItems, which starts out false, so the group begins folded.
    ShowSettingItems();
}

void MainUpperUIController::Start() {
    InitBtnsSprite();
    FlushCrown();
}

void MainUpperUIController::ShowSettingItems() {
    screens::SetActive(vebratingBtn ? &vebratingBtn->GetGameObject() : nullptr, isShowSettingItems);
    screens::SetActive(soundBtn ? &soundBtn->GetGameObject() : nullptr, isShowSettingItems);
    screens::SetActive(backSprite.Get(), isShowSettingItems);
    // The language dialog is reached from the pause screen on the desktop; the menu keeps
    // its own language button hidden.
    screens::SetActive(languageBtn ? &languageBtn->GetGameObject() : nullptr, false);
}

void MainUpperUIController::InitBtnsSprite() { screens::ShowSavedSettings(vebratingBtn.Get(), soundBtn.Get()); }

// Shows the saved best score, or hides the crown when there is no save or the score is 0 or less.
// In that case the logo is left as it is; a positive score switches it on as well.
void MainUpperUIController::FlushCrown() {
    PlayerSave* manager = PlayerSave::Live();
    const int best = manager ? manager->bestScore : 0;
    if (best <= 0) {
        HidenCrown();
        return;
    }
    ShowCrown();
    ShowLogo();
    if (engine::UILabel* label = bestScoreLabel.Get()) label->SetText(std::to_string(best));
}

void MainUpperUIController::ShowCrown() {
    screens::SetActive(crownSprite.Get(), true);
    // HidenCrown switches off the label's own object too, so activating the crown alone would
    // bring it back without its number.
    if (engine::UILabel* label = bestScoreLabel.Get()) label->GetGameObject().SetActive(true);
}

void MainUpperUIController::HidenCrown() {
    screens::SetActive(crownSprite.Get(), false);
    if (engine::UILabel* label = bestScoreLabel.Get()) label->GetGameObject().SetActive(false);
}

void MainUpperUIController::ShowLogo() { screens::SetActive(logoSprite.Get(), true); }

void MainUpperUIController::HidenLogo() { screens::SetActive(logoSprite.Get(), false); }

void MainUpperUIController::OnSettingBtnClick() {
    // The flag is flipped first because ShowSettingItems reads it to decide what to show.
    isShowSettingItems = !isShowSettingItems;
    ShowSettingItems();
}

void MainUpperUIController::OnVebratingBtnClick() { screens::FlipVibration(vebratingBtn.Get()); }

void MainUpperUIController::OnSoundOnBtnClick() { screens::FlipSound(soundBtn.Get()); }

// The path serves just the log line. Opening the panel is up to whoever subscribed to
// carPoolAsked.
void MainUpperUIController::OnCarPoolClick() { OpenCollection(carPoolAsked, CAR_POOL_PATH); }

void MainUpperUIController::OnThemsPoolClick() { OpenCollection(themsPoolAsked, THEMES_POOL_PATH); }

void MainUpperUIController::OnLanguageClick() {
    if (LanguageSettingPanel* panel = langSettingPanel.Get()) panel->ShowPanel();
}

// Refreshes the crown before sliding in, so a best score saved since the last showing is already
// on it. Reverse is the way in for this tween.
void MainUpperUIController::MoveIn() {
    FlushCrown();
    if (engine::TweenPosition* tween = moveTween.Get()) tween->PlayReverse();
}

// Slides in like MoveIn but without crown and logo. It skips FlushCrown, which would switch both
// back on for a positive best score.
void MainUpperUIController::HidenMoveIn() {
    HidenCrown();
    HidenLogo();
    if (engine::TweenPosition* tween = moveTween.Get()) tween->PlayReverse();
}

// Leaves crown and logo as they are; the next slide in decides what they show.
void MainUpperUIController::MoveOut() {
    if (engine::TweenPosition* tween = moveTween.Get()) tween->PlayForward();
}

} // namespace game
