#pragma once
/// Handler lists for any widget object: tap areas and "press anywhere on the panel".

#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {

/// Calls its lists on the pointer events its object receives (needs a UIWidget for the
/// hit area, like every input-taking widget).
class UIEventTrigger : public Cloneable<UIEventTrigger, Component>, public UIEventReceiver {
public:
    UIEvent<> onPress;     ///< pointer went down on the object
    UIEvent<> onRelease;   ///< pointer went up or left after a press
    UIEvent<> onClick;     ///< a tap
    UIEvent<> onDragStart; ///< a drag began on the object
    UIEvent<Vec2> onDrag;  ///< the pointer moved by a delta (design pixels, y up)
    UIEvent<> onDragEnd;   ///< the drag ended
    bool takesDrags = false; ///< true: drags stay here instead of bubbling to a scroll view

    /// Enabled triggers take input.
    bool AcceptsInput() const override { return IsActiveAndEnabled(); }
    /// See takesDrags.
    bool WantsDrag() const override { return takesDrags; }
    /// Calls onPress or onRelease.
    void OnUIPress(bool pressed) override { pressed ? onPress.Invoke() : onRelease.Invoke(); }
    /// Calls onClick.
    void OnUIClick() override { onClick.Invoke(); }
    /// Calls onDragStart.
    void OnUIDragStart() override { onDragStart.Invoke(); }
    /// Calls onDrag.
    void OnUIDrag(Vec2 delta) override { onDrag.Invoke(delta); }
    /// Calls onDragEnd.
    void OnUIDragEnd() override { onDragEnd.Invoke(); }
};

} // namespace engine
