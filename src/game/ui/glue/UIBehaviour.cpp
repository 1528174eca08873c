/*
 * Connects a glue widget to the toolkit components on its own object. Button, slider, label and
 * sprite are looked up at each call and not kept, so a component added later is found by the next
 * call. Drag and click actions go through an event trigger that is made on first need and then
 * shared. Awake enters the object in the UIManager's registry, so the manager must already be set
 * up by then.
 */
#include "game/ui/glue/UIBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRouter.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "game/ui/glue/UIBase.h"
#include "game/ui/glue/UIManager.h"

namespace game {

using namespace engine;

namespace {
// Reuses an existing trigger, so drag, drag-start and click actions of one object all hang on the
// same component.
UIEventTrigger& TriggerOn(GameObject& o) {
    UIEventTrigger* t = o.GetComponent<UIEventTrigger>();
    return t ? *t : o.AddComponent<UIEventTrigger>();
}
// The router's pointer: the one whose event is being delivered.
PointerEventData Now(Vec2 delta = {}) { return {.position = UICamera::LastPosition(), .delta = delta}; }
} // namespace

// The search gives the nearest panel. An empty result stands for "no panel", so a UIBase whose
// object has an empty name reads the same way.
std::string GluePanelName(const GameObject& object) {
    UIBase* base = object.GetComponentInParent<UIBase>();
    return base ? base->GetGameObject().Name() : std::string();
}

void UIBehaviour::Awake() {
    const std::string panel = GluePanelName(GetGameObject());
    if (panel.empty() || !UIManager::instance) {
        Log::Warning("UIBehaviour: '", GetGameObject().Name(), "' has ", panel.empty() ? "no UIBase above it" : "no UIManager",
                     "; it is not registered");
        // Only the registry entry is skipped: the component stays on its object and its methods
        // still work for a caller that holds it.
        return;
    }
    UIManager::instance->RegistUIWeight(panel, GetGameObject().Name(), GetGameObject());
}

void UIBehaviour::AddButtonListener(const Object* owner, Action action) {
    // An empty action is dropped here, because calling an empty std::function when the click
    // arrives would throw.
    if (auto* b = GetGameObject().GetComponent<UIButton>(); b && action) b->onClick.Subscribe(owner, std::move(action));
}

void UIBehaviour::AddSliderValueChangeListener(const Object* owner, ValueAction action) {
    if (auto* s = GetGameObject().GetComponent<UISlider>(); s && action) s->onChange.Subscribe(owner, std::move(action));
}

void UIBehaviour::ChangeTextContent(std::string text) {
    if (auto* l = GetGameObject().GetComponent<UILabel>()) l->SetText(std::move(text));
}

void UIBehaviour::ChangeImage(std::string_view sprite) {
    if (auto* s = GetGameObject().GetComponent<UISprite>()) s->SetSpriteName(sprite);
}

void UIBehaviour::SetOrder(int order) { GetTransform().SetSiblingIndex(order); }
int UIBehaviour::GetOrder() const { return GetTransform().SiblingIndex(); }
// First sibling means index 0; with four children, SetLowstOrder gives index 3.
void UIBehaviour::SetTopestOrder() { GetTransform().SetAsFirstSibling(); }
void UIBehaviour::SetLowstOrder() { GetTransform().SetAsLastSibling(); }

void UIBehaviour::AddDragInterface(const Object* owner, PointerAction action) {
    if (!action) return;
    UIEventTrigger& t = TriggerOn(GetGameObject());
    t.takesDrags = true; // a drag handler keeps the drag instead of passing it to a scroll view
    // The action is copied into the handler, and Now runs at each drag step, so the position is
    // that of the event and not of the subscription.
    t.onDrag.Subscribe(owner, [action](Vec2 delta) { action(Now(delta)); });
}

void UIBehaviour::AddBeginDragInterface(const Object* owner, PointerAction action) {
    if (!action) return;
    UIEventTrigger& t = TriggerOn(GetGameObject());
    // Set here too, so that a widget with only a drag-start action still claims the drag.
    t.takesDrags = true;
    t.onDragStart.Subscribe(owner, [action] { action(Now()); });
}

void UIBehaviour::AddPointClickInterface(const Object* owner, PointerAction action) {
    if (!action) return;
    // A click leaves takesDrags as it is, so adding one does not take drags from a scroll view.
    // Its event data carries a zero delta.
    TriggerOn(GetGameObject()).onClick.Subscribe(owner, [action] { action(Now()); });
}

} // namespace game
