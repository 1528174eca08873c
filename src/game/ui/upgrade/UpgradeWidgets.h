#pragma once
// The look of the upgrade panel, shared with the upgrade tutorial, whose overlay puts its
// own copies of a tab and of the pay button exactly over the panel's.
//
// Coordinates are design pixels relative to the panel's root, which stands at the bottom
// edge of the screen (PANEL_AT under "UI Root").

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UIMaterial.h"
#include "game/progress/UpgradeKinds.h"
#include "game/ui/kit/Kit.h"

namespace engine { class UIButton; }

namespace game::upgrade {

inline constexpr engine::Vec2 PANEL_AT{0.0f, -667.0f + 105.0f};  ///< the panel's root under "UI Root"
inline constexpr engine::Vec2 BG_SIZE{750.0f, 210.0f};            ///< the shared background
/// The tabs share the width of the screen: 186 pixels apart and 176 wide while they fit.
inline constexpr float TAB_PITCH = UPGRADE_KIND_COUNT * 186.0f <= 750.0f ? 186.0f : 750.0f / UPGRADE_KIND_COUNT;
inline constexpr engine::Vec2 TAB_SIZE{TAB_PITCH - 10.0f, 84.0f};
inline constexpr float TAB_Y = 105.0f + 42.0f - 16.0f;            ///< tabs overlap the background's top
/// The middle of tab `index`, the tabs centred on the panel.
constexpr float TabX(int index) { return (static_cast<float>(index) - static_cast<float>(UPGRADE_KIND_COUNT - 1) * 0.5f) * TAB_PITCH; }
inline constexpr engine::Vec2 PAY_AT{232.0f, -12.0f};              ///< pay and advertisement button, in a container
inline constexpr engine::Vec2 PAY_SIZE{236.0f, 108.0f};
inline constexpr engine::Vec2 LOCKED_HINT_AT{0.0f, TAB_Y + 92.0f};  ///< the locked-tab note, over the tabs
inline constexpr float SLIDE_DOWN = 420.0f;                       ///< how far MoveOut takes the panel

/// Depths inside the panel: unchosen tabs sit under the background, the chosen tab
/// (depth 30) over it, next to the container's widgets.
inline constexpr int TAB_DEPTH = 5;
inline constexpr int BG_DEPTH = 20;
inline constexpr int ICON_DEPTH = 31;
inline constexpr int CONTENT_DEPTH = 32;

/// Tab art; each tab's icon is its row's (UPGRADE_KINDS).
inline constexpr const char* TAB_ART = "upgrade_tab";
inline constexpr const char* TAB_LIT_ART = "upgrade_tab_lit";

/// The colour of tab `index` (the panel's table).
engine::Color TabColor(int index);
/// A material of texture widgets showing atlas sprite `art`.
engine::UIMaterialPtr SpriteMaterial(const std::string& name, const char* art);
/// The tab of row `index`: a texture widget with its own material, a button, and its icon
/// "Sprite-Icon".
engine::UIButton& MakeTab(kit::Kit& parent, int index, int depth);
/// A pointing hand: "HandParent" with the texture widget `handName` ("Texture-HandRight"
/// points up and to the left from the lower right, "Texture-HandLeft" the mirror), bobbing
/// towards what it points at.
engine::GameObject& MakeHand(kit::Kit& parent, const std::string& handName, engine::Vec2 at, int depth);

} // namespace game::upgrade
