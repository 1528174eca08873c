#pragma once
/// What a widget component implements to take pointer input from the UI router. A widget
/// object takes input when one of its enabled components is a receiver that accepts it;
/// its hit area is the rect of the object's UIWidget.

#include "engine/core/Math.h"

namespace engine {

/// Pointer input as the UI router delivers it (positions and deltas in design pixels,
/// y up, like widget transforms).
class UIEventReceiver {
public:
    virtual ~UIEventReceiver() = default;
    /// False makes the object let presses through (a disabled button).
    virtual bool AcceptsInput() const { return true; }
    /// True for drag consumers (scroll views); drags on children bubble up to them.
    virtual bool WantsDrag() const { return false; }
    /// The pointer went down on the object (true), or left it / went up (false).
    virtual void OnUIPress(bool /*pressed*/) {}
    /// Down and up on the object without a drag being taken by a drag consumer.
    virtual void OnUIClick() {}
    /// A drag consumer starts taking the drag.
    virtual void OnUIDragStart() {}
    /// The pointer moved by `delta` while this drag consumer holds the drag.
    virtual void OnUIDrag(Vec2 /*delta*/) {}
    /// The pointer went up after a drag.
    virtual void OnUIDragEnd() {}
};

} // namespace engine
