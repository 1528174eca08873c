/*
 * Fills the theme strip from the saved unlocks and carries the player's choice to both the save
 * and the battle. CollectionPanel drives it through the overrides: Shape describes the strip,
 * FlushThems refreshes cells and counter, and UseCurrent applies the theme at currentIndex. A
 * cell's place in backThemItems is its theme index.
 */
#include "game/presentation/BackThemsPoolContro.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "game/presentation/BackThemItem.h"
#include "game/presentation/BattleSkinManager.h"
#include "game/progress/PlayerSave.h"

namespace game {

using namespace engine;

namespace {
constexpr CollectionShape SHAPE{.count = BackThemsPoolContro::backThemNumber,
                                .pitch = BackThemsPoolContro::CELL_PITCH,
                                .snapRate = 15.0f,
                                .framePath = "Sprite-ThemsBg",
                                .scrollViewPath = BackThemsPoolContro::SCROLL_VIEW_PATH};

// An index beyond the saved pool counts as locked, so a save with 8 slots leaves themes 8 to 10
// locked.
bool Unlocked(const PlayerSave& m, int index) {
    return index >= 0 && index < static_cast<int>(m.themsPool.size()) && m.themsPool[static_cast<size_t>(index)] == 1;
}
} // namespace

const CollectionShape& BackThemsPoolContro::Shape() const { return SHAPE; }

void BackThemsPoolContro::Awake() {
    // The base runs first because the search for cells below reads carScorollView.
    CollectionPanel::Awake();
    themNumberLabel = UIFind::Get<UILabel>(GetGameObject(), NUMBER_PATH);
    // Clearing first keeps a repeated Awake from listing the cells twice, which would shift the
    // match between position and theme.
    backThemItems.clear();
    if (UIScrollView* view = carScorollView.Get())
        for (BackThemItem* item : view->GetGameObject().GetComponentsInChildren<BackThemItem>(true)) backThemItems.emplace_back(item);
}

void BackThemsPoolContro::FlushThems() {
    PlayerSave* m = PlayerSave::Live();
    if (!m) return;
    for (int i = 0; i < static_cast<int>(backThemItems.size()); ++i)
        if (BackThemItem* item = backThemItems[static_cast<size_t>(i)].Get()) Unlocked(*m, i) ? item->UnLock() : item->Lock();
    // Out of the themes on the strip, counting only those: the store keeps more slots than
    // the strip shows, and a count over all of them out of ten read "11/10" for a player
    // who had opened every theme.
    int open = 0;
    for (int i = 0; i < backThemNumber; ++i) open += Unlocked(*m, i) ? 1 : 0;
    if (UILabel* l = themNumberLabel.Get()) l->SetText(std::to_string(open) + "/" + std::to_string(backThemNumber));
}

void BackThemsPoolContro::FlushBtnStateShow() {
    PlayerSave* m = PlayerSave::Live();
    // Without a live save the choice is shown as locked, with theme 0 as the one in use.
    ShowChoice(m && Unlocked(*m, currentIndex), m ? m->BackThemsIndex() : 0);
}

void BackThemsPoolContro::UseCurrent() {
    // The save and the battle are updated independently: a scene without a skin manager still
    // records the choice.
    if (PlayerSave* m = PlayerSave::Live()) m->SetBackThemsIndex(currentIndex);
    if (BattleSkinManager* skins = skinManager.Get()) skins->ChangeBackSkin(currentIndex);
}

} // namespace game
