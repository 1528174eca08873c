/*
 * Does the arithmetic of a snapping strip: a later cell needs the view further left, a release
 * picks the closest cell, and repeated easing steps bring the view onto it. No state is kept
 * between calls.
 */
#include "game/presentation/CollectionSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

std::vector<float> CollectionCells(float x0, float pitch, int count) {
    std::vector<float> cells;
    for (int k = 0; k < count; ++k) cells.push_back(x0 - pitch * static_cast<float>(k));
    return cells;
}

// An empty list also gives 0, so callers must check for cells before using the result as an index.
int NearestCollectionCell(const std::vector<float>& cells, float x) {
    int best = 0;
    float distance = 10000.0f;
    for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
        const float d = std::fabs(cells[static_cast<size_t>(k)] - x);
        if (d < distance) {
            distance = d;
            best = k;
        }
    }
    return best;
}

void ShowCollection(engine::GameObject& panel, bool shown) {
    for (int i = 0; i < panel.ChildCount(); ++i) panel.Child(i).SetActive(shown);
}

void SnapCollectionView(engine::Transform& view, float targetX, float dt, float rate) {
    engine::Vec3 p = view.LocalPosition();
    // The cap prevents overshooting on a long frame: 0.25 s at rate 10 gives 2.5, cut to 1, which
    // lands exactly on the target.
    p.x += (targetX - p.x) * std::min(1.0f, dt * rate);
    view.SetLocalPosition(p);
}

} // namespace game
