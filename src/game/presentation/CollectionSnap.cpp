/*
 * The arithmetic and key handling behind a swiped collection. Cell positions run downward in x
 * from the first, a release is matched to the nearest one, and an arrow or key moves the index by
 * one within bounds. The view then glides toward the chosen x, a part of the way each frame. Only
 * CollectionKeys remembers anything between calls.
 */
#include "game/presentation/CollectionSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/os/DeviceControls.h"

namespace game {

std::vector<float> CollectionCells(float x0, float pitch, int count) {
    std::vector<float> cells;
    for (int k = 0; k < count; ++k) cells.push_back(x0 - pitch * static_cast<float>(k));
    return cells;
}

int NearestCollectionCell(const std::vector<float>& cells, float x) {
    // An empty list, or one whose cells all lie 10000 or more away, also gives 0, so check for
    // emptiness before indexing with the result.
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

int StepCollectionCell(int current, int step, int count) {
    // The inner max keeps the bounds in order when count is 0, as std::clamp requires. With 13
    // cells, stepping +1 from 12 stays at 12.
    return std::clamp(current + step, 0, std::max(count - 1, 0));
}

int CollectionKeys::Held() {
    const engine::ControlState c = engine::DeviceControls::Read();
    // Left and right held together cancel to 0, which leaves the controller to decide.
    int dir = (c.keyRight ? 1 : 0) - (c.keyLeft ? 1 : 0);
    // Half a stick's travel counts, so a resting stick that drifts a little steps nothing.
    if (dir == 0 && c.padConnected && std::isfinite(c.padX) && std::fabs(c.padX) >= 0.5f) dir = c.padX > 0.0f ? 1 : -1;
    return dir;
}

int CollectionKeys::Step() {
    const int now = Held();
    // Compares directions, so switching straight from left to right (−1 to 1) steps at once, while
    // letting go yields 0.
    const int step = now != held_ ? now : 0;
    held_ = now;
    return step;
}

void CollectionKeys::Reset() { held_ = Held(); }

void ShowCollection(engine::GameObject& panel, bool shown) {
    for (int i = 0; i < panel.ChildCount(); ++i) panel.Child(i).SetActive(shown);
}

void SnapCollectionView(engine::Transform& view, float targetX, float dt, float rate) {
    engine::Vec3 p = view.LocalPosition();
    // With dt 0.02 and rate 10 the view covers a fifth of the remaining distance; the cap at 1
    // makes a long frame land on the target instead of overshooting.
    p.x += (targetX - p.x) * std::min(1.0f, dt * rate);
    view.SetLocalPosition(p);
}

} // namespace game
