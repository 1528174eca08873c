#pragma once
// The root of a glue panel; the panel's name is its object's name. At set-up it gives every
// active object of its subtree (itself included) whose name ends with "_N" a UIBehaviour
// and every one ending with "_C" a UISubManager, which register themselves; when destroyed
// it unregisters the panel. Its helpers reach a widget by name and do nothing when the
// panel has no widget of that name.

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "game/ui/glue/UIBehaviour.h"

namespace game {

class UIBase : public engine::Cloneable<UIBase, engine::Behaviour> {
public:
    /// The widget object `name` of this panel, or nullptr.
    engine::GameObject* GetWeightObject(std::string_view name) const;
    /// The UIBehaviour of widget `name` (a container's UISubManager too), or nullptr.
    UIBehaviour* GetBehaviour(std::string_view name) const;

    /// See UIBehaviour; each does nothing when the widget is missing. What this panel adds
    /// to a widget's events ends with the panel.
    void AddButtonListener(std::string_view name, UIBehaviour::Action action);
    void ChangeTextContent(std::string_view name, std::string text);
    void AddSliderValueChangeListener(std::string_view name, UIBehaviour::ValueAction action);
    void SetOrder(std::string_view name, int order);
    /// The widget's sibling index; 0 when the widget is missing.
    int GetOrder(std::string_view name) const;
    void SetTopestOrder(std::string_view name);
    void SetLowstOrder(std::string_view name);
    void AddDrag(std::string_view name, UIBehaviour::PointerAction action);
    void AddBeginDrag(std::string_view name, UIBehaviour::PointerAction action);
    void AddPointClick(std::string_view name, UIBehaviour::PointerAction action);

    /// Gives the subtree's "_N" and "_C" objects their components.
    void Awake() override;
    /// Unregisters the panel.
    void OnDestroy() override;
};

} // namespace game
