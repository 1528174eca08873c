/*
 * Gives a level cell its sprite, size and number. SetCellState stores the state and hands over to
 * one of three setters, which can also be called directly because each stores its own state. Awake
 * must run first, since the setters skip a sprite or label that has not been found.
 */
#include "game/ui/screens/LevelCellContro.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace game {

void LevelCellContro::Awake() {
    cellSprite = GetGameObject().GetComponent<engine::UISprite>();
    cellLevelLabel = engine::UIFind::Get<engine::UILabel>(GetGameObject(), LEVEL_LABEL_PATH);
}

void LevelCellContro::SetCellState(ELevelCellState state) {
    cellState = state;
    switch (state) {
    case ELevelCellState::HadPlay: SetToHadPlay(); break;
    case ELevelCellState::Playing: SetToPlaying(); break;
    case ELevelCellState::WillPlay: SetToWillPlay(); break;
    }
}

void LevelCellContro::SetToHadPlay() {
    cellState = ELevelCellState::HadPlay;
    if (engine::UISprite* s = cellSprite.Get()) s->SetSpriteName(hadPlayImagePath);
    SetSmall();
    if (engine::UILabel* l = cellLevelLabel.Get()) l->color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

// The one state that uses the large size. The other two call SetSmall, so a cell shrinks back once
// it is no longer being played.
void LevelCellContro::SetToPlaying() {
    cellState = ELevelCellState::Playing;
    if (engine::UISprite* s = cellSprite.Get()) s->SetSpriteName(playingImagePath);
    SetLarge();
}

void LevelCellContro::SetToWillPlay() {
    cellState = ELevelCellState::WillPlay;
    if (engine::UISprite* s = cellSprite.Get()) s->SetSpriteName(willPlayImagePath);
    SetSmall();
}

void LevelCellContro::SetLevelIndex(int levelIndex) {
    if (engine::UILabel* l = cellLevelLabel.Get()) l->SetText(std::to_string(levelIndex));
}

void LevelCellContro::SetSmall() {
    // The sprite is square, its width serving as height too: 45 by 45 here and 60 by 60 in
    // SetLarge, while the label's box doubles from 38 by 24 to 76 by 48.
    if (engine::UISprite* s = cellSprite.Get()) s->SetDimensions(sizeMinWidth, sizeMinWidth);
    if (engine::UILabel* l = cellLevelLabel.Get()) l->SetDimensions(minSize.x, minSize.y);
}

void LevelCellContro::SetLarge() {
    if (engine::UISprite* s = cellSprite.Get()) s->SetDimensions(sizeMaxWidth, sizeMaxWidth);
    if (engine::UILabel* l = cellLevelLabel.Get()) l->SetDimensions(maxSize.x, maxSize.y);
}

} // namespace game
