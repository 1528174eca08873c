#pragma once
// The snapping swipe both collection panels share: cells laid out at a fixed pitch to the
// left of where the scroll view starts, a release settling on the nearest cell, and the
// single steps of the arrows and the keys.

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

/// The scroll view's local x at which each of `count` cells is centred: x0 − pitch × k.
std::vector<float> CollectionCells(float x0, float pitch, int count);

/// The cell nearest to `x`; on a tie the earlier cell wins (a later one must be strictly
/// nearer, starting from a distance of 10000).
int NearestCollectionCell(const std::vector<float>& cells, float x);

/// The cell `step` (−1 or +1) away from `current`, kept within 0 .. count − 1.
int StepCollectionCell(int current, int step, int count);

/// The direction keys (Left/Right, A/D) and a game controller's stick or d-pad as single
/// steps through a collection: held down, a direction steps once, not once a frame.
class CollectionKeys {
public:
    /// −1 or +1 on the frame a direction is first held, otherwise 0.
    int Step();
    /// Takes what is held now as already stepped (a key still down when the panel opens).
    void Reset();

private:
    static int Held();
    int held_ = 0;
};

/// Shows or hides a collection: its children go on or off while the panel object itself stays
/// active, so the menu finds it by its path and reaches it by message while it is closed.
void ShowCollection(engine::GameObject& panel, bool shown);

/// One frame of snapping: the view's local x moves toward `targetX` by linear
/// interpolation with factor min(1, dt × rate); y and z stay.
void SnapCollectionView(engine::Transform& view, float targetX, float dt, float rate);

} // namespace game
