#pragma once
/// Lays its children out in cells of a fixed size, row by row or column by column.

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class Transform;

/// Which way cells run first.
enum class EGridArrangement { Horizontal, Vertical };

/// A grid of child objects; the first child sits at the grid's origin, later ones to the
/// right (horizontal) or below (vertical), wrapping after `maxPerLine`.
class UIGrid : public Cloneable<UIGrid, Behaviour> {
public:
    EGridArrangement arrangement = EGridArrangement::Horizontal; ///< direction of a line
    float cellWidth = 200.0f;  ///< design pixels between columns
    float cellHeight = 200.0f; ///< design pixels between rows
    int maxPerLine = 0;        ///< cells per line before wrapping (0: never wrap)
    bool hideInactive = true;  ///< inactive children take no cell
    bool repositionNow = false; ///< set to lay out at the next update

    /// Lays the children out now.
    void Reposition();
    /// The children that take a cell, in order (children being destroyed take none).
    std::vector<Transform*> GetChildList() const;

    /// Lays out once at start.
    void Start() override { Reposition(); }
    /// Lays out when asked through repositionNow.
    void Update() override;
};

} // namespace engine
