#pragma once
// A container of the glue layer, on an object whose name ends with "_C": registered like a
// widget, it also indexes the sub-widgets of its own subtree, the objects whose names end
// with "_S" (they are not registered with the UIManager).

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/ui/glue/UIBehaviour.h"

namespace game {

class UISubManager : public engine::Cloneable<UISubManager, UIBehaviour> {
public:
    /// Sub-widget name → object. Weak: a destroyed sub-widget reads as none.
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> weights;

    using UIBehaviour::AddButtonListener;
    using UIBehaviour::AddSliderValueChangeListener;
    /// Adds `action` to the click event of the sub-widget `name`'s button, for as long as
    /// this container lives.
    void AddButtonListener(std::string_view name, Action action);
    /// Adds `action` to the value-changed event of the sub-widget `name`'s slider, for as
    /// long as this container lives.
    void AddSliderValueChangeListener(std::string_view name, ValueAction action);
    /// The sub-widget `name`, or nullptr.
    engine::GameObject* GetChildWightObj(std::string_view name) const;

    /// Registers itself, then indexes its "_S" objects (names unique within the container).
    void Awake() override;
    /// Clears the index.
    void OnDestroy() override { weights.clear(); }
};

/// True when `name` ends with `suffix` ("Button_Close_N", "_N").
bool EndsWith(std::string_view name, std::string_view suffix);

} // namespace game
