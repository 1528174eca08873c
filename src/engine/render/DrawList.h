#pragma once
/// The request list every frame is drawn from. Renderable components add DrawItems during
/// the draw phase; the backend sorts them (stable) and draws them. Nothing draws directly.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/image/Texture.h"

namespace engine {

/// An interned sprite name: cheap to copy and compare. 0 means "no sprite".
using SpriteId = std::uint32_t;

/// The id of sprite `name` ("MAIN_ui_wave"); the same name always gives the same id.
SpriteId InternSprite(std::string_view name);
/// The name behind an id ("" for 0 or an unknown id).
std::string_view SpriteName(SpriteId id);

/// An axis-aligned rectangle: x, y of its top-left (screen space) or bottom-left (world
/// space) corner, and its size.
struct Rect {
    float x = 0.0f; ///< left
    float y = 0.0f; ///< top (screen space) or bottom (world space)
    float w = 0.0f; ///< width
    float h = 0.0f; ///< height
    constexpr bool operator==(const Rect&) const = default;
};

/// Where an item's coordinates live.
enum class EDrawSpace {
    World,  ///< world units, y up, seen through the world camera; drawn first
    Screen, ///< design pixels (750 × 1334 screen, origin top left, y down); drawn over the world
};

/// What an item shows.
enum class EDrawKind {
    Sprite,  ///< a sprite of the art atlas, by id
    Texture, ///< a texture (text, photos, generated pictures)
    Rect,    ///< a plain filled rectangle in `color`
};

/// How much of an item is shown (progress rings, bars).
enum class EFillMethod { None, Horizontal, Vertical, Radial360 };

/// One quad to draw.
struct DrawItem {
    EDrawSpace space = EDrawSpace::World; ///< coordinate space
    int order = 0;                 ///< sorting order within the space and layer; higher is on top
    EDrawKind kind = EDrawKind::Sprite; ///< what to show
    SpriteId sprite = 0;           ///< for Sprite
    const Texture* texture = nullptr; ///< for Texture; must live until the frame is drawn
    Vec2 center{};                 ///< centre of the quad, in the space's units
    Vec2 size{};                   ///< width and height, in the space's units (negative flips)
    float rotation = 0.0f;         ///< degrees, counter-clockwise in the world
    Color color{};                 ///< tint and alpha, multiplied with the picture
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f}; ///< part of the picture, 0..1, origin top left
    float slice[4] = {0, 0, 0, 0}; ///< nine-slice borders left, top, right, bottom, in the space's units (all 0: simple)
    EFillMethod fill = EFillMethod::None; ///< partial display
    float fillAmount = 1.0f;       ///< 0..1 of the fill
    bool fillClockwise = true;     ///< Radial360 direction (from 12 o'clock)
    bool circleMask = false;       ///< clip the picture to the inscribed ellipse (photo faces)
    bool clipped = false;          ///< true: only the part inside `clip` is drawn
    Rect clip{};                   ///< clip rectangle in design pixels (either space)
    int layer = 0;                 ///< coarse band before `order` (a material's render queue − 3000); higher is on top
    bool overWindow = false;       ///< may draw over the whole window, not only the part the game shows (dims, side-bar fills)
};

/// What a list is drawn into; text and other generated pictures follow it.
struct DrawTarget {
    float pixelScale = 1.0f; ///< window pixels per design pixel
    bool pixels = true;      ///< false: the list is only collected (headless, no capture), so pictures need only their size
};

/// The items of one frame.
class DrawList {
public:
    /// What the items will be drawn into (set by the renderer before anything submits).
    const DrawTarget& Target() const { return target_; }
    /// Sets what the items will be drawn into.
    void SetTarget(const DrawTarget& target) { target_ = target; }
    /// Adds one item.
    void Add(const DrawItem& item) {
        if (sortPending_) SortNow();
        items_.push_back(item);
    }
    /// Adds one item as it is built (default values to start with).
    DrawItem& Emplace() {
        if (sortPending_) SortNow();
        return items_.emplace_back();
    }
    /// Sorts by space (world first), then layer, then order, keeping submission order for ties.
    /// The work is done when the items are next read or added to: a headless frame that
    /// nobody looks at never pays for it.
    void Sort() { sortPending_ = items_.size() > 1; }
    /// All items (sorted after Sort).
    const std::vector<DrawItem>& Items() const {
        if (sortPending_) SortNow();
        return items_;
    }
    /// Empties the list, keeping its memory.
    void Clear() {
        items_.clear();
        sortPending_ = false;
    }
    /// Number of items.
    size_t Size() const { return items_.size(); }

private:
    // Sorting moves small keys, not items: an item is over a hundred bytes, and a busy
    // frame has hundreds of them.
    struct SortKey {
        std::uint64_t major; // space, then layer
        std::uint64_t minor; // order, then submission index
    };
    void SortNow() const;

    mutable std::vector<DrawItem> items_;
    mutable std::vector<SortKey> keys_;          // the sort's scratch, kept for its memory
    mutable std::vector<std::uint64_t> minors_;  // the sort's scratch, kept for its memory
    mutable std::vector<DrawItem> sorted_;       // the sort's scratch, kept for its memory
    mutable bool sortPending_ = false;
    DrawTarget target_;
};

} // namespace engine
