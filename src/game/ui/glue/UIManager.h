#pragma once
// The registry of the widget glue layer: every widget of a glue panel, by panel name and
// widget name. One per scene that uses the layer; it must be set up before the panels of
// its scene (put it on an earlier root object), since widgets register while their panel
// is set up.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class UIManager : public engine::Cloneable<UIManager, engine::Component> {
public:
    /// The last manager set up (the design's class-wide instance), or nullptr.
    static UIManager* instance;

    /// Panel name → widget name → widget object. Weak: a destroyed widget reads as none.
    std::map<std::string, std::map<std::string, engine::Ref<engine::GameObject>, std::less<>>, std::less<>> weights;

    /// Adds `object` under `panelName`/`weightName`, creating the panel's map when needed.
    /// A second live widget of the same name is refused with an error; the first stays.
    void RegistUIWeight(const std::string& panelName, const std::string& weightName, engine::GameObject& object);
    /// Removes the widget when both the panel and the widget are registered.
    void UnRegistWeight(std::string_view panelName, std::string_view weightName);
    /// Forgets the panel and all its widgets.
    void UnRegistPanel(std::string_view panelName);
    /// The widget object, or nullptr when the panel or the widget is not registered.
    engine::GameObject* GetWightObj(std::string_view panelName, std::string_view weightName) const;

    /// Becomes the instance.
    void Awake() override { instance = this; }
    /// Stops being the instance.
    void OnDestroy() override;
};

} // namespace game
