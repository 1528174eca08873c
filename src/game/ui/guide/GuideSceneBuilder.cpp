/*
 * Assembles the two tutorials under the UI root and connects them to the battle. The hint cards
 * share one GuideManager, and the upgrade overlay has its own UpgradeGuideManager. Both are built
 * first, because the wiring step subscribes the finished components to the battle's screen events.
 * From then on the battle drives them: codes slide cards in and out, and a request object opens
 * the overlay and carries back the answer that it was shown.
 */
#include "game/ui/guide/GuideSceneBuilder.h"

#include "engine/core/Log.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UITexture.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/ui/guide/GuideManager.h"
#include "game/ui/guide/UpgradeGuideManager.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/upgrade/UpgradeWidgets.h"

namespace game {

using namespace upgrade;

namespace {

constexpr engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color INK = engine::Color::FromBytes(38, 30, 72);
constexpr engine::Color PLUM = engine::Color::FromBytes(74, 58, 140);

// The overlay's panel depth is higher than the cards', so the overlay lies in front if both are
// up.
constexpr int CARD_DEPTH = 55;
constexpr int OVERLAY_DEPTH = 60;

// What differs from card to card: the key of the hint's text and the sprite shown beside it.
struct Card {
    const char* textKey;
    const char* art;
};

// The row number is the card's code: row i is built into the panel GUIDE_PANEL_NAMES[i], whose
// slide GuideManager looks up for code i. Reordering the rows changes which hint the battle's
// codes bring up.
constexpr Card CARDS[5] = {
    {"guide.hintOne", "guide_drag"},
    {"guide.hintTwo", "guide_split"},
    {"guide.hintThree", "upgrade_coin"},
    {"guide.hintFour", "upgrade_video"},
    {"guide.hintFive", "upgrade_icon_damage"},
};

GuideManager& BuildCards(kit::Kit& ui) {
    engine::GameObject& holder = ui.Group(contract::GUIDE_MANAGER_NAME);
    holder.SetTag(contract::TAG_GUIDE_MANAGER);
    kit::Kit cards = ui.Into(holder);
    // Added before the loop because each card's button handler captures a reference to it.
    GuideManager& guide = holder.AddComponent<GuideManager>();
    for (int i = 0; i < 5; ++i) {
        // Below the battle's score, which stays readable while the card is up.
        kit::Kit card = cards.Panel(contract::GUIDE_PANEL_NAMES[i], {0.0f, 170.0f}, {.depth = CARD_DEPTH});
        card.Sprite("Sprite-Back", {0, 0}, "ui_panel", {.size = {660.0f, 340.0f}, .slice = {44, 44}});
        card.Sprite("Sprite-Art", {-220.0f, 40.0f}, CARDS[i].art, {.size = {140.0f, 140.0f}, .depth = 1});
        // Only the first card gets a hand, at depth 2 so that it lies over the art at depth 1.
        if (i == 0) MakeHand(card, "Texture-HandRight", {-168.0f, -66.0f}, 2);
        // Wraps at the box's width and grows down from the card's top: room for five lines.
        engine::UILabel& hint = card.Label("Label-Hint", {74.0f, 136.0f},
                                           {.key = CARDS[i].textKey, .size = 28.0f, .color = PLUM, .depth = 2,
                                            .overflow = engine::ELabelOverflow::ResizeHeight, .box = {410.0f, 0.0f}});
        // With the pivot at the top centre, y = 136 is the text's upper edge, 34 below the top of
        // the 340-high back. The 410-wide box around x = 74 starts at -131, just clear of the art,
        // which ends at -150.
        hint.pivot = {0.5f, 1.0f};
        // Card 4 closes towards the win interstitial, while cards 0 to 3 let the battle begin. The
        // flag is captured by value, since the handler runs long after the loop has ended.
        const bool last = i == 4;
        card.Button("Button-Ok", {150.0f, -114.0f},
                    {.art = "ui_button_green", .size = {230.0f, 84.0f}, .depth = 3, .slice = {46, 48},
                     .caption = {.key = "guide.ok", .size = 36.0f, .color = WHITE, .effect = engine::ETextEffect::Outline,
                                 .effectColor = INK, .effectDistance = 2.5f, .overflow = engine::ELabelOverflow::ShrinkContent,
                                 .box = {190.0f, 50.0f}}},
                    [&guide, last] { last ? guide.OnGuideFiveBtnClick() : guide.OnGuideBtnClick(); });
        // Forward slides the card in from the left edge.
        kit::Slide(card.Object(), {-760.0f, 0.0f}, {0.0f, 0.0f}, {.duration = 0.4f, .method = engine::EEaseMethod::EaseOut});
    }
    return guide;
}

// Builds the overlay from back to front: the dimming sheet, the tip, two tabs, then the pay
// buttons. The tabs and pay buttons are the overlay's own widgets, so they stay tappable above the
// sheet that blocks the rest of the screen.
UpgradeGuideManager& BuildOverlay(kit::Kit& ui) {
    kit::Kit overlay = ui.Panel("Panel-UpgradeGuide", PANEL_AT,
                                {.depth = OVERLAY_DEPTH, .keepToEdge = true, .edge = engine::EAnchorSide::Bottom});
    // Dims the whole screen and catches every tap the overlay's own buttons do not take.
    overlay.Sprite("Sprite-Dim", {0.0f, 562.0f}, "ui_white", {.size = {2000.0f, 4000.0f}, .color = {0.05f, 0.03f, 0.12f, 0.62f}, .blocksInput = true, .coversWindow = true});
    overlay.Sprite("Sprite-TipBack", {0.0f, 262.0f}, "ui_panel", {.size = {640.0f, 110.0f}, .depth = 1, .slice = {44, 44}});
    overlay.Label("Label-Tip", {0.0f, 264.0f},
                  {.key = "guide.tapSpeedTab", .size = 36.0f, .color = PLUM, .depth = 2, .overflow = engine::ELabelOverflow::ShrinkContent,
                   .box = {580.0f, 80.0f}});

    engine::UIButton& speedTab = MakeTab(overlay, 0, 10);
    // The hand is made a child of the tab, so it moves and is switched off together with it.
    kit::Kit speedKit = overlay.Into(speedTab);
    MakeHand(speedKit, "Texture-HandRight", {64.0f, -66.0f}, 40);
    engine::UIButton& fireTab = MakeTab(overlay, 1, 10);
    kit::Kit fireKit = overlay.Into(fireTab);
    // Mirrors the first tab's hand: the left-hand texture at x = -64 instead of the right-hand one
    // at 64.
    MakeHand(fireKit, "Texture-HandLeft", {-64.0f, -66.0f}, 40);

    kit::Kit bg = overlay.Into(overlay.Group(contract::UPGRADE_BOTTOM_BG));
    kit::Kit box = bg.Into(bg.Group("Container-SpeedUp"));
    // One definition serves both pay buttons, so their captions cannot drift apart.
    const kit::LabelDef caption{.key = "upgrade.free", .size = 44.0f, .color = WHITE, .effect = engine::ETextEffect::Outline,
                                .effectColor = INK, .effectDistance = 3.0f, .overflow = engine::ELabelOverflow::ShrinkContent,
                                .box = {200.0f, 56.0f}};
    engine::UIButton& speedUp = box.Button(contract::UPGRADE_PAY_BUTTON, PAY_AT,
                                           {.art = "ui_button_green", .size = PAY_SIZE, .depth = 20, .slice = {46, 48}, .caption = caption});
    kit::Kit speedUpKit = box.Into(speedUp);
    // Depth 40 puts the hand over the button, which has depth 20.
    MakeHand(speedUpKit, "Texture-HandRight", {84.0f, -30.0f}, 40);
    // Takes the same place, size and depth as the speed button, so the two cover each other
    // exactly whenever both are active.
    box.Button("Button-UpGradeDamage", PAY_AT, {.art = "ui_button_green", .size = PAY_SIZE, .depth = 20, .slice = {46, 48}, .caption = caption});

    return overlay.Object().AddComponent<UpgradeGuideManager>();
}

// The battle brings the hint cards up and down, and asks for the upgrade tutorial after
// levels 1 and 2; each tutorial owns its subscriptions.
void HearBattle(BattleScreenEvents& e, GuideManager& cards, UpgradeGuideManager& upgrade) {
    // The handlers copy this pointer because the function's own parameters are gone when an event
    // arrives. The same component is passed as the subscription's owner.
    GuideManager* guide = &cards;
    e.guideCardShown.Subscribe(guide, [guide](int code) { guide->ShowGuidePanel(code); });
    e.guideCardHidden.Subscribe(guide, [guide](int code) { guide->HidenGuidePanel(code); });
    UpgradeGuideManager* tutorial = &upgrade;
    // The request is taken by reference, so what the handler writes into it reaches the object the
    // event was raised with.
    e.upgradeGuide.Subscribe(tutorial, [tutorial](UpgradeGuideRequest& request) {
        tutorial->ShowPanel();
        // Level 1 leads to the first guide and any other level to the second, so a request for
        // level 3 would also get the second.
        if (request.level == 1) tutorial->ShowFirstUpgradeGuide();
        else tutorial->ShowSecondUpgreadeGuide();
        // Set last, once the panel and its step have been brought up.
        request.shown = true;
    });
}

} // namespace

// Without a UI root nothing is built.
void BuildGuide(engine::Scene& scene, MainSceneRefs& refs) {
    engine::GameObject* root = refs.uiRoot.Get();
    if (!root) {
        engine::Log::Warning("guide: no UI Root; the tutorials are left out");
        return;
    }
    kit::Kit ui(scene, *root);
    GuideManager& cards = BuildCards(ui);
    UpgradeGuideManager& upgrade = BuildOverlay(ui);
    // Without a battle the tutorials still exist and can be called directly, but no event brings
    // them up.
    if (engine::GameObject* battle = refs.battleController.Get())
        if (auto* flow = battle->GetComponent<BattleManager>()) HearBattle(flow->screenEvents, cards, upgrade);
}

} // namespace game
