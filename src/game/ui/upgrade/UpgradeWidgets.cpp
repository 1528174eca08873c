/*
 * Assembles tabs and pointing hands from kit widgets. Both are texture widgets, so each gets its
 * picture through SpriteMaterial, and a tab is then tinted by TabColor. The caller chooses parent
 * and depth, and for a hand the position too.
 */
#include "game/ui/upgrade/UpgradeWidgets.h"

#include <memory>

#include "engine/render/DrawList.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UITexture.h"
#include "game/ui/upgrade/BattleUpgradePanelController.h"

namespace game::upgrade {

engine::Color TabColor(int index) {
    using P = BattleUpgradePanelController;
    // No range check: the index must be a valid entry of all three colour tables.
    const auto i = static_cast<size_t>(index);
    return {P::COLOR_R[i], P::COLOR_G[i], P::COLOR_B[i], 1.0f};
}

engine::UIMaterialPtr SpriteMaterial(const std::string& name, const char* art) {
    // Each call makes a new material, so changing one widget's material leaves the others alone.
    return std::make_shared<engine::UIMaterial>(engine::UIMaterial{.name = name, .sprite = engine::InternSprite(art)});
}

engine::UIButton& MakeTab(kit::Kit& parent, int index, int depth) {
    const UpgradeLook& look = UPGRADE_KINDS[index].look;
    engine::UITexture& picture = parent.Texture(look.tab, {TabX(index), TAB_Y}, TAB_SIZE, depth);
    picture.material = SpriteMaterial(std::string(look.tab) + " material", TAB_ART);
    picture.color = TabColor(index);
    // The icon ignores `depth`: at 31 it stays above the background (20) even while its tab lies
    // beneath.
    parent.Into(picture).Sprite("Sprite-Icon", {0.0f, 6.0f}, look.icon, {.size = {64.0f, 64.0f}, .depth = ICON_DEPTH});
    return picture.GetGameObject().AddComponent<engine::UIButton>();
}

engine::GameObject& MakeHand(kit::Kit& parent, const std::string& handName, engine::Vec2 at, int depth) {
    engine::GameObject& holder = parent.Group("HandParent", at);
    // Any other name gives the left hand.
    const bool right = handName == "Texture-HandRight";
    engine::UITexture& hand = parent.Into(holder).Texture(handName, {0.0f, 0.0f}, {96.0f, 110.0f}, depth);
    hand.material = SpriteMaterial(handName, right ? "guide_hand_right" : "guide_hand_left");
    // Taps towards its target: up, and towards the side it points to.
    kit::Slide(hand.GetGameObject(), {0.0f, 0.0f}, {right ? -14.0f : 14.0f, 18.0f},
               {.duration = 0.45f, .method = engine::EEaseMethod::EaseInOut, .style = engine::ETweenStyle::PingPong, .play = true});
    // The holder stays still while the hand slides inside it.
    return holder;
}

} // namespace game::upgrade
