/*
 * Places child objects on a fixed grid by their order among the children that count. Reposition
 * does the layout at once, while setting repositionNow defers it to the next Update, so several
 * changes can share one pass.
 */
#include "engine/ui/UIGrid.h"

#include "engine/core/GameObject.h"

namespace engine {

std::vector<Transform*> UIGrid::GetChildList() const {
    std::vector<Transform*> out;
    const Transform& t = GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        Transform* c = t.GetChild(i);
        const GameObject& o = c->GetGameObject();
        if (o.IsDestroying()) continue; // a cell destroyed this frame is already gone for the layout
        if (hideInactive && !o.IsActiveSelf()) continue;
        out.push_back(c);
    }
    return out;
}

void UIGrid::Reposition() {
    repositionNow = false;
    int i = 0;
    for (Transform* c : GetChildList()) {
        // With maxPerLine 3, the fifth cell (i = 4) gets along 1 and across 1; at 200 by 200 that
        // is (200, -200). Rows go down because y points up.
        const int along = maxPerLine > 0 ? i % maxPerLine : i;
        const int across = maxPerLine > 0 ? i / maxPerLine : 0;
        const Vec3 old = c->LocalPosition();
        if (arrangement == EGridArrangement::Horizontal)
            c->SetLocalPosition({cellWidth * static_cast<float>(along), -cellHeight * static_cast<float>(across), old.z});
        else
            c->SetLocalPosition({cellWidth * static_cast<float>(across), -cellHeight * static_cast<float>(along), old.z});
        ++i;
    }
}

void UIGrid::Update() {
    if (repositionNow) Reposition();
}

} // namespace engine
