#pragma once
// Helpers for widget tests: collect the frame's draw items, press and drag the pointer.

#include <vector>

#include "engine/app/App.h"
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

/// Sends one pointer event at design pixel `p` through the app's router.
inline void Pointer(engine::App& app, engine::EPointerPhase phase, engine::Vec2 p) {
    app.GetUIRouter().OnPointer(engine::PointerEvent{.phase = phase, .screen = p, .design = p});
}

/// Root space (centre origin, y up) → design screen pixels, for pressing on widgets.
inline engine::Vec2 At(float x, float y) { return {375.0f + x, 667.0f - y}; }

} // namespace test
