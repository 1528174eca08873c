#pragma once
// Shared pieces of the screens' layout: the palette, the common looks and the level
// progress strip, which three screens carry. Used by the ScreensLayout*.cpp builders only.

#include <string>

#include "engine/core/Math.h"
#include "game/ui/kit/Kit.h"

namespace game {

class CoinPanelContro;
class SliderExpContro;
class LanguageSettingPanel;
class OffLineCoinShowPanel;
class ScreenBurst;
class PausePanelContro;

namespace screens {

inline constexpr engine::Color PLUM = engine::Color::FromBytes(74, 58, 140);
inline constexpr engine::Color WHITE{};
inline constexpr engine::Color GOLD = engine::Color::FromBytes(255, 201, 40);
inline constexpr engine::Color GREEN_DARK = engine::Color::FromBytes(29, 107, 34);
inline constexpr engine::Color BLUE_DARK = engine::Color::FromBytes(28, 78, 150);
inline constexpr engine::Color DIM = engine::Color::FromBytes(16, 12, 40, 170);
inline constexpr kit::Slice CARD{44, 44};
inline constexpr kit::Slice ROUND{40, 40};
inline constexpr kit::Slice RIBBON{70, 30};
/// Far past the edges of the tallest phone: backdrops of this size cover any screen.
inline constexpr engine::Vec2 COVER{2400.0f, 3400.0f};
/// Panels that slide in from below start this far down.
inline constexpr float OFF_SCREEN = 3200.0f;

/// The object name a scene path ends in ("UI Root/Panel-Coin" gives "Panel-Coin"), so that a
/// panel is built under the very name the rest of the game finds it by.
std::string LastName(const char* path);

/// A caption in white with the plum outline every title uses.
kit::LabelDef Title(const std::string& key, float size);
/// A caption for text on the light cards.
kit::LabelDef CardText(const std::string& key, float size);
/// A big green button with an outlined caption.
kit::ButtonDef GreenButton(const std::string& key, engine::Vec2 size, int depth);
/// A blue button with an outlined caption.
kit::ButtonDef BlueButton(const std::string& key, engine::Vec2 size, int depth);
/// A round icon button (settings, pause, toggles).
kit::ButtonDef IconButton(const std::string& art, float size, int depth);
/// A dimming backdrop that catches every press behind a dialog.
void Backdrop(kit::Kit& panel, int depth);
/// A card with a ribbon title on top.
void Card(kit::Kit& panel, engine::Vec2 at, engine::Vec2 size, const std::string& titleKey, int depth);
/// The level progress strip on a new object `name`: bar, "Label-PercentValue", four level
/// cells and "Sprite-Boss" at its right end.
SliderExpContro& BuildStrip(kit::Kit& parent, const std::string& name, engine::Vec2 at, float width, int depth);

/// Coins that fly from `from` to the coin counter, on a panel of their own under `ui`.
ScreenBurst& CoinBurst(kit::Kit& ui, const std::string& name, engine::Vec2 from);
/// Coloured sparkles bursting out of `at`, on a panel of their own under `ui`.
ScreenBurst& StarBurst(kit::Kit& ui, const std::string& name, engine::Vec2 at);

/// What the layout builders hand back for the wiring between screens.
struct BuiltScreens {
    PausePanelContro* pause = nullptr;
    LanguageSettingPanel* language = nullptr;
};

/// The coin counter and the welcome-back panel, which follow the game manager's coins.
struct CoinScreens {
    CoinPanelContro* counter = nullptr;
    OffLineCoinShowPanel* offline = nullptr;
};

void BuildResultScreens(kit::Kit& ui);
CoinScreens BuildCoinScreens(kit::Kit& ui);
BuiltScreens BuildMenuScreens(kit::Kit& ui);

} // namespace screens
} // namespace game
