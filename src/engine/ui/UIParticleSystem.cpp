#include "engine/ui/UIParticleSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIParticleSystem::UIParticleSystem(ParticleSystemDef def) : Cloneable(std::move(def)) {}

ParticleSystem::ParticleFrame UIParticleSystem::Frame() const {
    const UIPlacement at = UIRoot::PlacementOf(GetTransform());
    const float r = at.rotation * DEG_TO_RAD;
    const Vec2 x{std::cos(r), std::sin(r)};
    const Vec2 y{-x.y, x.x};
    ParticleFrame f;
    f.origin = at.position;
    f.ex = x * at.scale.x;
    f.ey = y * at.scale.y;
    f.rotation = at.rotation;
    f.scale = (std::fabs(at.scale.x) + std::fabs(at.scale.y)) * 0.5f;
    return f;
}

DrawItem UIParticleSystem::BaseItem() const {
    DrawItem item = ParticleSystem::BaseItem();
    item.space = EDrawSpace::Screen;
    const GameObject& own = GetGameObject();
    const UIPanel* panel = UIPanel::Of(own);
    if (panel) {
        item.order += panel->depth * 1000;
        Rect clip;
        if (panel->ScreenClip(clip)) {
            item.clipped = true;
            item.clip = clip;
        }
    }
    // A widget's own colour tints only itself, so only the widgets above count here.
    float alpha = 1.0f;
    if (const UIPanel* p = own.GetComponent<UIPanel>()) alpha *= p->alpha;
    for (const GameObject* o = own.Parent(); o; o = o->Parent()) {
        if (const UIWidget* w = o->GetComponent<UIWidget>()) alpha *= w->color.a;
        if (const UIPanel* p = o->GetComponent<UIPanel>()) alpha *= p->alpha;
    }
    item.color.a = alpha;
    return item;
}

// Root space has its origin at the screen's centre and y up; the screen, top left and y down.
ParticleSystem::ItemSpaceMap UIParticleSystem::ItemSpace() const {
    return {.offset = UIRoot::RootToScreen({}), .ySign = -1.0f};
}

} // namespace engine
