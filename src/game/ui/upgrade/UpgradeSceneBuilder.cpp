#include "game/ui/upgrade/UpgradeSceneBuilder.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/upgrade/BattleUpgradePanelController.h"
#include "game/ui/upgrade/DamageUpController.h"
#include "game/ui/upgrade/LockedTabHint.h"
#include "game/ui/upgrade/OffLineCoinUpContro.h"
#include "game/ui/upgrade/OnLineCoinUpContro.h"
#include "game/ui/upgrade/ShakeAnimation.h"
#include "game/ui/upgrade/SpeedUpContro.h"
#include "game/ui/upgrade/UpgradeWidgets.h"

namespace game {

using namespace upgrade;

namespace {

constexpr engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
// Outline colour of every label built here, set against the white lettering.
constexpr engine::Color INK = engine::Color::FromBytes(38, 30, 72);

// The widgets of one container; its button component is added by the caller once they exist.
engine::GameObject& BuildContainer(kit::Kit& bg, int index) {
    const UpgradeLook& text = UPGRADE_KINDS[index].look;
    // The container's own name, the last part of its path below the panel.
    const std::string_view path = text.container;
    kit::Kit box = bg.Into(bg.Group(std::string(path.substr(path.rfind('/') + 1))));
    box.Sprite("Sprite-IconBack", {-292.0f, -6.0f}, "ui_circle", {.size = {132.0f, 132.0f}, .depth = CONTENT_DEPTH, .color = {1, 1, 1, 0.55f}});
    box.Sprite("Sprite-Icon", {-292.0f, -6.0f}, text.icon, {.size = {108.0f, 108.0f}, .depth = CONTENT_DEPTH + 1});
    box.Label("Label-Title", {-44.0f, 44.0f},
              {.key = text.titleKey, .size = 34.0f, .color = WHITE, .depth = CONTENT_DEPTH, .effect = engine::ETextEffect::Outline,
               .effectColor = INK, .effectDistance = 2.5f, .overflow = engine::ELabelOverflow::ShrinkContent, .box = {300.0f, 46.0f}});
    box.Label(text.valueLabel, {-44.0f, -26.0f},
              {.key = text.valueKey, .params = {{text.valueParam, "0"}}, .size = 58.0f, .color = WHITE, .depth = CONTENT_DEPTH,
               .effect = engine::ETextEffect::Outline, .effectColor = INK, .effectDistance = 3.5f,
               .overflow = engine::ELabelOverflow::ShrinkContent, .box = {300.0f, 70.0f}});

    // A greyed price takes no input, and a press on it would fall through to the field and
    // start the level; this clear backing under the button keeps such a press on the panel.
    box.Sprite("Sprite-PayBacking", PAY_AT, "ui_white",
               {.size = PAY_SIZE, .depth = CONTENT_DEPTH - 1, .color = {1, 1, 1, 0}, .blocksInput = true});
    // The price is the first label beneath the pay button, so its caption comes first.
    engine::UIButton& pay = box.Button(contract::UPGRADE_PAY_BUTTON, PAY_AT,
                                       {.art = "ui_button_green", .size = PAY_SIZE, .depth = CONTENT_DEPTH, .slice = {46, 48},
                                        .disabledArt = "ui_button_grey",
                                        .caption = {.text = "1", .size = 46.0f, .color = WHITE, .effect = engine::ETextEffect::Outline,
                                                    .effectColor = INK, .effectDistance = 3.0f},
                                        .captionAt = {26.0f, 4.0f}});
    box.Into(pay).Sprite("Sprite-Coin", {-62.0f, 4.0f}, "upgrade_coin", {.size = {54.0f, 54.0f}, .depth = CONTENT_DEPTH + 2});
    pay.GetGameObject().AddComponent<engine::Animator>(ShakeAnimatorController());

    engine::UIButton& ad = box.Button(contract::UPGRADE_AD_BUTTON, PAY_AT,
                                      {.art = "ui_button_orange", .size = PAY_SIZE, .depth = CONTENT_DEPTH, .slice = {46, 48},
                                       .caption = {.key = "upgrade.free", .size = 40.0f, .color = WHITE,
                                                   .effect = engine::ETextEffect::Outline, .effectColor = INK, .effectDistance = 3.0f,
                                                   .overflow = engine::ELabelOverflow::ShrinkContent, .box = {130.0f, 50.0f}},
                                       .captionAt = {28.0f, 4.0f}});
    box.Into(ad).Sprite("Sprite-Video", {-66.0f, 4.0f}, "upgrade_video", {.size = {58.0f, 58.0f}, .depth = CONTENT_DEPTH + 2});
    ad.GetGameObject().AddComponent<engine::Animator>(ShakeAnimatorController());
    ad.GetGameObject().SetActive(false);
    return box.Object();
}

} // namespace

void BuildUpgrade(engine::Scene& scene, MainSceneRefs& refs) {
    engine::GameObject* root = refs.uiRoot.Get();
    if (!root) {
        engine::Log::Warning("upgrade: no UI Root; the upgrade panel is left out");
        return;
    }
    kit::Kit ui(scene, *root);
    kit::Kit panel = ui.Panel("Panel-BattleUpgrade", PANEL_AT, {.depth = 10, .keepToEdge = true, .edge = engine::EAnchorSide::Bottom});

    for (int i = 0; i < UPGRADE_KIND_COUNT; ++i) {
        engine::UIButton& tab = MakeTab(panel, i, TAB_DEPTH + i);
        // A locked tab's button takes no input; this keeps its press from falling through
        // to the field, where a press and a drag start the next level.
        if (UPGRADE_KINDS[i].look.lockedKey) tab.GetGameObject().AddComponent<engine::UIEventTrigger>();
    }
    engine::UISprite& hint = panel.Sprite(contract::UPGRADE_LOCKED_HINT, LOCKED_HINT_AT, "ui_panel_dark",
                                          {.size = {580.0f, 76.0f}, .depth = CONTENT_DEPTH + 4, .slice = {30, 30}});
    panel.Into(hint).Label("Label-Hint", {0.0f, 0.0f},
                           {.key = "upgrade.lockedDamage", .size = 32.0f, .color = WHITE, .depth = CONTENT_DEPTH + 5,
                            .overflow = engine::ELabelOverflow::ShrinkContent, .box = {540.0f, 60.0f}});
    hint.GetGameObject().AddComponent<LockedTabHint>();
    hint.GetGameObject().SetActive(false);

    // The background takes no presses: the drag that starts a level may begin anywhere on
    // the field, the panel's bare background included; only tabs and buttons answer.
    engine::UISprite& bg = panel.Sprite(contract::UPGRADE_BOTTOM_BG, {0.0f, 0.0f}, "upgrade_bg",
                                        {.size = BG_SIZE, .depth = BG_DEPTH, .color = TabColor(0), .slice = {40, 40}});
    kit::Kit back = panel.Into(bg);
    back.Sprite("Sprite-Line", {0.0f, 84.0f}, "upgrade_line", {.size = {700.0f, 10.0f}, .depth = BG_DEPTH + 1, .slice = {5, 0}});

    // The first four kinds keep their own classes (the tutorial and the tools find them by
    // them); a later kind is the shared button configured by its row.
    // The buttons join once every container exists.
    std::vector<engine::GameObject*> boxes;
    for (int i = 0; i < UPGRADE_KIND_COUNT; ++i) boxes.push_back(&BuildContainer(back, i));
    for (int i = 0; i < UPGRADE_KIND_COUNT; ++i) {
        engine::GameObject& box = *boxes[static_cast<size_t>(i)];
        switch (i) {
        case SpeedUpContro::KIND: box.AddComponent<SpeedUpContro>(); break;
        case DamageUpController::KIND: box.AddComponent<DamageUpController>(); break;
        case OnLineCoinUpContro::KIND: box.AddComponent<OnLineCoinUpContro>(); break;
        case OffLineCoinUpContro::KIND: box.AddComponent<OffLineCoinUpContro>(); break;
        default: box.AddComponent<UpgradeButtonContro>(i);
        }
    }

    engine::GameObject& object = panel.Object();
    kit::Slide(object, {0.0f, 0.0f}, {0.0f, -SLIDE_DOWN}, {.duration = 0.35f});
    auto& controller = object.AddComponent<BattleUpgradePanelController>();
    controller.highLighMaterial = SpriteMaterial("upgrade highlight", TAB_LIT_ART);
    // The panel comes in after a win and goes when the next level starts.
    if (engine::GameObject* battle = refs.battleController.Get())
        if (auto* flow = battle->GetComponent<BattleManager>()) {
            BattleUpgradePanelController* panelController = &controller;
            flow->screenEvents.upgradePanelIn.Subscribe(panelController, [panelController] { panelController->MoveIn(); });
            flow->screenEvents.upgradePanelOut.Subscribe(panelController, [panelController] { panelController->MoveOut(); });
        }
}

} // namespace game
