#pragma once
// One widget of the glue layer, on an object whose name ends with "_N". It registers its
// object with the UIManager under the nearest UIBase's name and its own, and acts on the
// toolkit component of its own object: the button (UIButton), the text (UILabel), the
// slider (UISlider), the image (UISprite) and the event trigger (UIEventTrigger). Each
// operation does nothing when that component is absent.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/ui/glue/PointerEventData.h"

namespace game {

class UIBehaviour : public engine::Cloneable<UIBehaviour, engine::Component> {
public:
    /// An action of a button click.
    using Action = std::function<void()>;
    /// An action of a slider change (the new value).
    using ValueAction = std::function<void(float)>;
    /// An action of a pointer event of the event trigger.
    using PointerAction = std::function<void(const PointerEventData&)>;

    /// Adds `action` to the button's click event, for as long as `owner` lives.
    void AddButtonListener(const engine::Object* owner, Action action);
    /// Adds `action` to the slider's value-changed event, for as long as `owner` lives.
    void AddSliderValueChangeListener(const engine::Object* owner, ValueAction action);
    /// Sets the label's text.
    void ChangeTextContent(std::string text);
    /// Shows another sprite of the atlas in the image.
    void ChangeImage(std::string_view sprite);
    /// Moves the object to index `order` among its siblings.
    void SetOrder(int order);
    /// The object's index among its siblings.
    int GetOrder() const;
    /// Makes the object the first child of its parent.
    void SetTopestOrder();
    /// Makes the object the last child of its parent.
    void SetLowstOrder();
    /// Calls `action` on every drag step over the object (adds an event trigger if none),
    /// for as long as `owner` lives.
    void AddDragInterface(const engine::Object* owner, PointerAction action);
    /// Calls `action` when a drag starts on the object (adds an event trigger if none), for
    /// as long as `owner` lives.
    void AddBeginDragInterface(const engine::Object* owner, PointerAction action);
    /// Calls `action` on a click on the object (adds an event trigger if none), for as long
    /// as `owner` lives.
    void AddPointClickInterface(const engine::Object* owner, PointerAction action);

    /// Registers the object with the UIManager.
    void Awake() override;
};

/// The name of the glue panel `object` belongs to (its nearest UIBase), or "" when none.
std::string GluePanelName(const engine::GameObject& object);

} // namespace game
