/*
 * Moves an object one axis at a time in fixed steps per call, and finds the point at a given
 * distance from a centre along a line.
 */
#include "game/progress/StepMover.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/progress/GameConstants.h"

namespace game {

// ---- geometry helpers --------------------------------------------------------------------------

bool StepMover::MoveTo(engine::GameObject& object, engine::Vec2 target, float speed, bool isVertical) {
    // The step is a distance per call with no frame time in it, so the pace follows how often the
    // caller runs it.
    const float step = GameConstants::PARAMS_UNIT * speed;
    engine::Transform& t = object.GetTransform();
    const engine::Vec3 at = t.Position();
    const float dx = at.x - target.x, dy = at.y - target.y;
    if (dx * dx + dy * dy < 1e-10f) return true;

    // The moving axis steps toward the target and snaps when it passes it; the other
    // axis jumps to the target at once.
    auto stepAxis = [step](float from, float to, bool& arrived) {
        if (to < from) {
            const float next = from - step;
            if (next < to) { arrived = true; return to; }
            return next;
        }
        if (to > from) {
            const float next = from + step;
            if (next > to) { arrived = true; return to; }
            return next;
        }
        // Already level on the moving axis: arrived stays false, and the next call's distance test
        // reports the arrival.
        return from;
    };
    bool arrived = false;
    engine::Vec2 next;
    if (!isVertical) next = {stepAxis(at.x, target.x, arrived), target.y};
    else next = {target.x, stepAxis(at.y, target.y, arrived)};
    t.SetPosition({next.x, next.y, 0.0f});
    return arrived;
}

engine::Vec2 StepMover::CalculatePos(engine::Vec2 pos, engine::Vec2 center, float length, bool isPositive) {
    // A vertical line has no slope, and the division by center.x - pos.x below would be by zero.
    if (pos.x == center.x) return {center.x, isPositive ? center.y + length : center.y - length};
    const float dx = pos.x - center.x, dy = pos.y - center.y;
    const float b = std::sqrt(length * length * dx * dx / (dx * dx + dy * dy));
    // isPositive picks the end with the larger y, or the right end on a level line: pos (3, 4),
    // center (0, 0), length 10 give b = 6 and (6, 8), else (-6, -8).
    const float x = ((dx * dy >= 0.0f) == isPositive) ? center.x + b : center.x - b;
    const float y = pos.y + (center.y - pos.y) * (x - pos.x) / (center.x - pos.x);
    return {x, y};
}

engine::Vec2 StepMover::CalculatePos(engine::Vec2 pos, engine::Vec2 center, float length) {
    return CalculatePos(pos, center, length, true);
}

} // namespace game
