// Text and widget costs: rasterising a stone's HP number and a caption that needs the
// fallback font, drawing a screenful of widgets
// and labels whose text did not change, and hit-testing a press among them.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/App.h"
#include "engine/render/Renderable.h"
#include "engine/text/TextBlock.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIRouter.h"
#include "engine/ui/UISprite.h"

namespace {

void BM_RasterizeHpNumber(benchmark::State& state) {
    const engine::TextStyle style{.fontSize = 40, .bold = true, .effect = engine::ETextEffect::Outline};
    int hp = 0;
    for (auto _ : state) {
        // The number runs from 1000 to 9999 and then starts again, so it has four digits each time
        // and the iterations stay comparable, while the same text returns only after 9000 of them.
        engine::Image img = engine::TextRenderer::Rasterize(std::to_string(1000 + (hp++ % 9000)), style, 2.0f);
        benchmark::DoNotOptimize(img.rgba.data());
    }
}
BENCHMARK(BM_RasterizeHpNumber)->Unit(benchmark::kMicrosecond);

// A stone's HP number counting down, as its text mesh sees it: new text, then the picture.
void BM_ChangingHpNumber(benchmark::State& state) {
    engine::TextBlock hp;
    hp.SetStyle({.fontSize = 40, .bold = true, .effect = engine::ETextEffect::Outline});
    int value = 9999;
    for (auto _ : state) {
        hp.SetText(std::to_string(value--));
        // The text was set before the decrement, so 1000 is still shown; the value is then 999 and
        // goes back to 9999, which keeps the text at four digits.
        if (value < 1000) value = 9999;
        benchmark::DoNotOptimize(hp.Picture(2.0f));
    }
}
BENCHMARK(BM_ChangingHpNumber)->Unit(benchmark::kMicrosecond);

// A Turkish button caption: its ş and İ come from the fallback font, so the line is laid
// out and drawn run by run.
void BM_RasterizeFallbackCaption(benchmark::State& state) {
    const engine::TextStyle style{.fontSize = 40, .bold = true, .effect = engine::ETextEffect::Outline};
    const char* captions[] = {"İptal", "Taş 12", "Yeniden başla", "Ödülü iki katına çıkar"};
    int i = 0;
    for (auto _ : state) {
        // Captions of different lengths take turns, so the result is an average over the four. The
        // 4 must match the number of captions.
        engine::Image img = engine::TextRenderer::Rasterize(captions[i++ % 4], style, 2.0f);
        benchmark::DoNotOptimize(img.rgba.data());
    }
}
BENCHMARK(BM_RasterizeFallbackCaption)->Unit(benchmark::kMicrosecond);

// Builds count buttons under one panel, each with a sprite and a child label, so a screen holds
// twice count such widgets. The builder captures count by value because it is stored in the app's
// definition and must not refer to this function's parameter.
std::unique_ptr<engine::App> MakeScreen(int count) {
    engine::AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    def.logLevel = engine::ELogLevel::Warning;
    def.scenes.push_back({"bench", [count](engine::Scene& s) {
                              engine::GameObject& root = s.CreateObject("UI Root");
                              root.AddComponent<engine::UIRoot>();
                              engine::GameObject& panel = s.CreateObject("Panel", &root.GetTransform());
                              panel.AddComponent<engine::UIPanel>().depth = 3;
                              for (int i = 0; i < count; ++i) {
                                  engine::GameObject& b = s.CreateObject("Button" + std::to_string(i), &panel.GetTransform());
                                  // Seven buttons to a row, in cells of 100 by 40: button 10 is
                                  // column 3 of row 1, at x = 0 and y = -560. The 90 by 36 sprites
                                  // leave gaps between neighbours.
                                  b.GetTransform().SetLocalPosition({static_cast<float>(i % 7) * 100.0f - 300.0f,
                                                                     static_cast<float>(i / 7) * 40.0f - 600.0f, 0.0f});
                                  b.AddComponent<engine::UISprite>("ui_button_blue", 90, 36).depth = i;
                                  b.AddComponent<engine::UIButton>();
                                  engine::GameObject& l = s.CreateObject("Label", &b.GetTransform());
                                  // The label lies one depth above its own sprite. It shares that
                                  // depth with the next button's sprite, which sits in another
                                  // cell.
                                  l.AddComponent<engine::UILabel>(std::to_string(i), 24).depth = i + 1;
                              }
                          }});
    return std::make_unique<engine::App>(std::move(def));
}

void BM_SubmitUnchangedWidgets(benchmark::State& state) {
    // The app is not named again but must live to the end of the function, because it holds the
    // widgets that the static ForEach below walks.
    auto app = MakeScreen(static_cast<int>(state.range(0)));
    engine::DrawList list;
    engine::Renderable::ForEach([&](engine::Renderable& r) { r.Submit(list); }); // first rasterisation
    for (auto _ : state) {
        // The list is reused, so without clearing it each pass would add to the last one and the
        // size read after the loop would not be that of a single pass.
        list.Clear();
        engine::Renderable::ForEach([&](engine::Renderable& r) { r.Submit(list); });
        benchmark::DoNotOptimize(list.Size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(list.Size()));
}
BENCHMARK(BM_SubmitUnchangedWidgets)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_HitTestPress(benchmark::State& state) {
    auto app = MakeScreen(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        // The steps 37 and 91 share no factor with 750 and 1334, so x and y each take every whole
        // value in their range before repeating. The presses start at (0, 0), (37, 91), (74, 182)
        // and are the same in every run, so results can be compared.
        const engine::Vec2 p{static_cast<float>((i * 37) % 750), static_cast<float>((i * 91) % 1334)};
        ++i;
        benchmark::DoNotOptimize(engine::UIRouter::WidgetAt(p));
    }
}
BENCHMARK(BM_HitTestPress)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
