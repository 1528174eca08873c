#include "game/ui/screens/SliderExpContro.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/ui/screens/LevelCellContro.h"

namespace game {

void SliderExpContro::Awake() {
    sliderExp = GetGameObject().GetComponent<engine::UIProgressBar>();
    FindParts();
}

// The cells are found once; callers may reach the strip before its own set-up ran.
void SliderExpContro::FindParts() {
    if (found_) return;
    found_ = true;
    percentlabel = engine::UIFind::Get<engine::UILabel>(GetGameObject(), PERCENT_LABEL_PATH);
    bossSprite = engine::UIFind::Get<engine::UISprite>(GetGameObject(), BOSS_SPRITE_PATH);
    levelCellContros = GetGameObject().GetComponentsInChildren<LevelCellContro>(true);
}

const std::vector<LevelCellContro*>& SliderExpContro::Cells() {
    FindParts();
    return levelCellContros;
}

void SliderExpContro::UpdateSlider(float value) {
    FindParts();
    if (!sliderExp) sliderExp = GetGameObject().GetComponent<engine::UIProgressBar>();
    if (engine::UILabel* label = percentlabel.Get())
        label->SetText(value == 0.0f ? "0%" : std::to_string(static_cast<int>(value * 100.0f)) + "%");
    if (engine::UIProgressBar* bar = sliderExp.Get()) bar->SetValue(value);
}

// r = index mod 5 picks how many cells lie behind the current level: r = 1 puts it first,
// r = 4 last, and r = 0 (a boss-mark level) leaves all four behind it.
void SliderExpContro::SetLevelCellData(int currentIndex) {
    FindParts();
    const int r = currentIndex % 5;
    if (r < 0) return;
    const int current = r == 0 ? 4 : r - 1; // cell of the current level; 4: none
    const int first = currentIndex - (r == 0 ? 4 : r - 1);
    for (size_t i = 0; i < levelCellContros.size() && i < 4; ++i) {
        LevelCellContro* cell = levelCellContros[i];
        const int n = static_cast<int>(i);
        cell->SetCellState(n < current ? ELevelCellState::HadPlay : n == current ? ELevelCellState::Playing : ELevelCellState::WillPlay);
        cell->SetLevelIndex(first + n);
    }
}

void SliderExpContro::HidenAllElemes() { ShowElemes(false); }

void SliderExpContro::ShowAllElemes() { ShowElemes(true); }

void SliderExpContro::ShowElemes(bool on) {
    FindParts();
    for (LevelCellContro* cell : levelCellContros) cell->GetGameObject().SetActive(on);
    if (engine::UISprite* boss = bossSprite.Get()) boss->GetGameObject().SetActive(on);
}

} // namespace game
