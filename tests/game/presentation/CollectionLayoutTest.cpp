// What the collection screens show where: the lock text of a theme card within its card in
// every language (and out of sight on a neighbour peeking at the strip's edge), and the
// theme unlock announcement clear of the win panel's ribbon that it comes over.

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "game/battle/BattleManager.h"
#include "game/presentation/CollectionFixture.h"
#include "game/progress/SavedKeys.h"
#include "support/PlayerHand.h"

namespace saved = game::saved;

using namespace engine;
using test::CollectionTest;
using test::RunFrames;

namespace {

struct Box {
    float left, top, right, bottom; // design screen pixels, y down
};
Box BoxOf(const Rect& r) {
    return {std::min(r.x, r.x + r.w), std::min(r.y, r.y + r.h), std::max(r.x, r.x + r.w), std::max(r.y, r.y + r.h)};
}
bool Inside(const Box& inner, const Box& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top && inner.bottom <= outer.bottom;
}
template <class T> T& Widget(const std::string& path) {
    GameObject* o = GameObject::Find(path);
    T* w = o ? o->GetComponent<T>() : nullptr;
    if (!w) throw std::runtime_error("no widget at " + path);
    return *w;
}

// What the label prints: its rectangle, widened to the text where one word is wider.
Box Printed(UILabel& label) {
    Box b = BoxOf(label.ScreenRect());
    const float wide = label.PrintedSize().x, middle = (b.left + b.right) * 0.5f;
    b.left = std::min(b.left, middle - wide * 0.5f);
    b.right = std::max(b.right, middle + wide * 0.5f);
    return b;
}

} // namespace

TEST_F(CollectionTest, ThemeCardLockTextsFitTheirCardsInEveryLanguage) {
    Start(); // a new player: every theme but the first is locked
    Themes().ShowPanel();
    RunFrames(*app, 2);
    const std::string grid = std::string(game::contract::UI_ROOT_NAME) + "/" + game::contract::THEME_POOL_PANEL_NAME +
                             "/Sprite-ThemsBg/Scroll View/Grid/";
    Rect clip;
    ASSERT_TRUE(Themes().carScorollView->GetGameObject().GetComponent<UIPanel>()->ScreenClip(clip));
    const Box window = BoxOf(clip);
    for (const std::string& language : Localization::KnownLanguages()) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(Localization::SetLanguage(language));
        RunFrames(*app, 2);
        for (int i = 1; i < game::BackThemsPoolContro::backThemNumber; ++i) {
            SCOPED_TRACE(i);
            const std::string cell = grid + "Cell-" + std::to_string(i);
            auto& label = Widget<UILabel>(cell + "/Sprite-Clock/Label-Locked");
            ASSERT_TRUE(label.GetGameObject().IsActiveInHierarchy());
            const Box text = Printed(label), card = BoxOf(Widget<UIWidget>(cell + "/Sprite-Frame").ScreenRect());
            EXPECT_GT(text.bottom - text.top, 20.0f) << "measured";
            EXPECT_TRUE(Inside(text, card)) << label.Text() << ": " << text.left << ".." << text.right << " x " << text.top
                                            << ".." << text.bottom << " in " << card.left << ".." << card.right << " x "
                                            << card.top << ".." << card.bottom;
            // On the first card, the second peeks in at the window's right edge: its picture
            // may show there, not a cut-off piece of its text.
            if (i == 1) {
                EXPECT_GT(text.left, window.right) << label.Text();
            }
        }
    }
}

TEST_F(CollectionTest, TheThemeUnlockCardStaysBelowTheWinRibbonWhileItShakes) {
    Start([] { PlayerPrefs::SetInt(saved::LV_INDEX.name, 15); });
    game::BattleManager& battle = *Skins().battleManager;
    battle.Win();
    Manager().currentLevelIndex = 15; // a fifth level past the fifth unlocks the next theme
    RunFrames(*app, 60);
    // The tap that leaves the won level brings the announcement.
    test::PlayerHand hand(*app);
    hand.TapAt({375, 760});
    ASSERT_EQ(battle.GameState(), game::EGameState::GameWin) << "waiting for the press on the announcement";
    RunFrames(*app, 30); // slid in

    const Box ribbon = BoxOf(Widget<UIWidget>(std::string(game::contract::WIN_PANEL_PATH) + "/Sprite-Ribbon").ScreenRect());
    const std::string them = std::string(game::contract::UNLOCK_THEME_PANEL_PATH) + "/Panel-Them";
    float highest = 1e9f, angle = 0.0f;
    for (int frame = 0; frame < 60; ++frame) { // more than one swing of the shake
        app->RunFrame();
        // The card turns about its middle: the corner that rises most sets its top.
        const Box card = BoxOf(Widget<UIWidget>(them + "/Sprite-Frame").ScreenRect());
        const float turn = GameObject::Find(them)->GetTransform().Rotation() * 3.14159265f / 180.0f;
        const float halfW = (card.right - card.left) * 0.5f, halfH = (card.bottom - card.top) * 0.5f;
        const float top = (card.top + card.bottom) * 0.5f - (halfW * std::fabs(std::sin(turn)) + halfH * std::fabs(std::cos(turn)));
        highest = std::min(highest, top);
        angle = std::max(angle, std::fabs(turn));
        // The title turns with the card: back in the card's own upright frame it lies on it.
        const Box title = BoxOf(Widget<UIWidget>(them + "/Label-Title").ScreenRect());
        const Vec2 off{(title.left + title.right - card.left - card.right) * 0.5f, -(title.top + title.bottom - card.top - card.bottom) * 0.5f};
        const Vec2 upright{off.x * std::cos(turn) + off.y * std::sin(turn), -off.x * std::sin(turn) + off.y * std::cos(turn)};
        EXPECT_LE(std::fabs(upright.x) + (title.right - title.left) * 0.5f, halfW + 0.5f);
        EXPECT_LE(std::fabs(upright.y) + (title.bottom - title.top) * 0.5f, halfH + 0.5f);
    }
    EXPECT_GT(angle, 0.03f) << "the card shook";
    EXPECT_GT(highest, ribbon.bottom) << "the card reaches up to " << highest << ", the ribbon down to " << ribbon.bottom;
}
