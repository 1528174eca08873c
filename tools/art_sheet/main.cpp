// Lays out every sprite of assets/art on one page: at its own size, and (for sliced art)
// stretched wide and tall, tinted, and as a radial fill. Usage: art_sheet OUT.png [SCALE]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteLibrary.h"

namespace {

// Submits its stored items each time it is asked, so the scene builder only has to fill the list
// once.
class Sheet : public engine::Cloneable<Sheet, engine::Renderable> {
public:
    std::vector<engine::DrawItem> items;
    void Submit(engine::DrawList& list) override {
        for (const auto& i : items) list.Add(i);
    }
};

// A screen-space item is placed by its centre, so callers add half the size to a top-left corner.
engine::DrawItem Item(engine::SpriteId id, engine::Vec2 center, engine::Vec2 size) {
    engine::DrawItem it;
    it.space = engine::EDrawSpace::Screen;
    it.kind = engine::EDrawKind::Sprite;
    it.sprite = id;
    it.center = center;
    it.size = size;
    return it;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: art_sheet OUT.png [SCALE]\n");
        return 2;
    }
    // atof gives 0 for text that is no number, which the lower bound turns into 0.25.
    const float scale = argc > 2 ? std::max(0.25f, static_cast<float>(std::atof(argv[2]))) : 1.0f;
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(engine::SpriteLibrary::ArtDir()))
        if (e.path().extension() == ".svg") names.push_back(e.path().stem().string());
    // Directory order is unspecified; sorting keeps the rows in the same order from run to run.
    std::sort(names.begin(), names.end());

    engine::AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    // Captures names by reference, which holds because app is declared later in main and so is
    // destroyed first.
    def.scenes.push_back({"sheet", [&](engine::Scene& s) {
        auto& sheet = s.CreateObject("Sheet").AddComponent<Sheet>();
        // One row per sprite, in design pixels: plain, tinted, then stretched or filled.
        float y = 20.0f;
        for (const auto& name : names) {
            const engine::SpriteId id = engine::InternSprite(name);
            const engine::SpriteInfo* info = engine::SpriteLibrary::Find(id);
            // A skipped sprite leaves y alone, so it makes no gap.
            if (!info) continue;
            const engine::Vec2 sz = info->size * 0.6f;
            const float x0 = 20.0f;
            // Short sprites still get 80 pixels: a height of 40 gives 60 + 20, one of 100 gives
            // 120.
            const float rowH = std::max(sz.y, 60.0f) + 20.0f;
            auto plain = Item(id, {x0 + sz.x * 0.5f, y + sz.y * 0.5f}, sz);
            sheet.items.push_back(plain);
            float x = x0 + sz.x + 15.0f;
            auto tinted = Item(id, {x + sz.x * 0.5f, y + sz.y * 0.5f}, sz);
            tinted.color = {0.6f, 0.6f, 0.6f, 1.0f}; // the pressed/disabled look
            sheet.items.push_back(tinted);
            x += sz.x + 15.0f;
            auto variant = Item(id, {}, sz);
            if (info->svg && (info->slice[0] > 0 || info->slice[1] > 0)) {
                // Stretches to x = 730, 20 short of the page edge, but never below the sprite's
                // own width. With x = 200 and a width of 90 it becomes 530 wide.
                variant.size = {std::max(sz.x, 730.0f - x), sz.y};
                // The borders shrink by the same 0.6 as the size, to stay in proportion.
                for (int i = 0; i < 4; ++i) variant.slice[i] = info->slice[static_cast<size_t>(i)] * 0.6f;
                variant.fill = engine::EFillMethod::Horizontal;
                variant.fillAmount = 0.8f;
            } else {
                variant.fill = engine::EFillMethod::Radial360;
                variant.fillAmount = 0.62f;
                variant.color = {1.0f, 0.8f, 0.2f, 1.0f};
            }
            // Set last, because the width may have changed above.
            variant.center = {x + variant.size.x * 0.5f, y + sz.y * 0.5f};
            sheet.items.push_back(variant);
            y += rowH;
        }
        auto bg = Item(engine::InternSprite("ui_white"), {375, 667}, {750, 1334});
        bg.color = engine::Color::FromBytes(118, 196, 255);
        // The page colour belongs behind the sprites, so it gets a lower order and also goes first
        // in the list.
        bg.order = -1;
        sheet.items.insert(sheet.items.begin(), bg);
    }});
    engine::App app(std::move(def));
    // A scale of 1.5 gives a page of 1125x2001 pixels.
    app.Render().SetOffscreenSize(static_cast<int>(750 * scale), static_cast<int>(1334 * scale));
    app.RunFrame();
    return app.Render().SaveScreenshot(argv[1]) ? 0 : 1;
}
