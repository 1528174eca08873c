#pragma once
/// Snaps a scroll view so that the child nearest to the middle of its clip window ends up
/// in the middle, after every drag.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class GameObject;
class UIScrollView;

/// Put it on the scroll view's object (or on the content object below it).
class UICenterOnChild : public Cloneable<UICenterOnChild, Behaviour> {
public:
    Ref<GameObject> content;      ///< object whose children are the cells (empty: this object if it has children)
    float springStrength = 8.0f;  ///< how fast the view moves to the cell, per second
    UIEvent<GameObject*> onCenter; ///< a cell was chosen to be centred

    /// Centres the nearest cell now (animated).
    void Recenter();
    /// Centres `cell` (animated).
    void CenterOn(GameObject& cell);
    /// The cell last chosen, or nullptr.
    GameObject* CenteredObject() const { return centered_.Get(); }

    /// Hooks into the scroll view's drag end.
    void Start() override;
    /// Springs the view towards the chosen cell (real time).
    void Update() override;

private:
    UIScrollView* View() const;
    Ref<GameObject> centered_;
    Vec3 target_{};
    bool springing_ = false;
};

} // namespace engine
