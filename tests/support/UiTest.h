#pragma once
// Helpers for widget tests: collect the frame's draw items, press and drag the pointer.

#include <vector>

#include "engine/app/App.h"
#include "engine/core/Input.h"
#include "engine/os/Platform.h"
#include "engine/render/Renderable.h"
#include "engine/ui/UIRouter.h"

namespace test {

/// Every item the listed renderables submit now for `target`, sorted as the backend sorts them.
inline std::vector<engine::DrawItem> CollectDraw(const engine::DrawTarget& target = {}) {
    engine::DrawList list;
    list.SetTarget(target);
    engine::Renderable::ForEach([&](engine::Renderable& r) { r.Submit(list); });
    list.Sort();
    return list.Items();
}

/// Sends one pointer event at design pixel `p` through the app's router, with the engine's
/// pointer state moved there as a real finger moves it (the car reads where the finger is
/// from that state, not from the event).
inline void Pointer(engine::App& app, engine::EPointerPhase phase, engine::Vec2 p) {
    const engine::Vec2 window = app.GetPlatform().Mapping().ToWindow(p);
    engine::InputState& in = app.GetEngine().GetInput();
    in.screen = window;
    in.design = p;
    if (phase == engine::EPointerPhase::Down) in.held = true;
    if (phase == engine::EPointerPhase::Up) in.held = false;
    app.GetUIRouter().OnPointer(engine::PointerEvent{.phase = phase, .screen = window, .design = p});
}

/// Root space (centre origin, y up) → design screen pixels, for pressing on widgets.
inline engine::Vec2 At(float x, float y) { return {375.0f + x, 667.0f - y}; }

} // namespace test
