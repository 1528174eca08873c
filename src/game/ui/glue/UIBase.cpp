/*
 * Gives a UI panel access to its parts by name. On waking, the panel walks its active objects and
 * adds a component according to the ending of each name. Later calls look a part up in UIManager,
 * under the panel's own object name, and pass the request on to its UIBehaviour. If the manager,
 * the part or the behaviour is missing, the call does nothing, or returns null or 0.
 */
#include "game/ui/glue/UIBase.h"

#include "engine/core/GameObject.h"
#include "game/ui/glue/UIManager.h"
#include "game/ui/glue/UISubManager.h"

namespace game {

using namespace engine;

namespace {
// Hierarchy order, parent first, active objects only.
void Equip(GameObject& o) {
    // An inactive object ends the walk for its whole subtree, so parts switched on later get
    // nothing from this pass.
    if (!o.IsActiveInHierarchy()) return;
    if (EndsWith(o.Name(), "_N")) {
        // A component that is already there is kept, so walking the same objects twice adds no
        // duplicates.
        if (!o.GetComponent<UIBehaviour>()) o.AddComponent<UIBehaviour>();
    } else if (EndsWith(o.Name(), "_C")) {
        if (!o.GetComponent<UISubManager>()) o.AddComponent<UISubManager>();
    }
    for (int i = 0; i < o.ChildCount(); ++i) Equip(o.Child(i));
}
} // namespace

void UIBase::Awake() { Equip(GetGameObject()); }

void UIBase::OnDestroy() {
    // The manager may already be gone when a scene is torn down. The current object name is the
    // key, so a panel must not be renamed while it is registered.
    if (UIManager::instance) UIManager::instance->UnRegistPanel(GetGameObject().Name());
}

GameObject* UIBase::GetWeightObject(std::string_view name) const {
    return UIManager::instance ? UIManager::instance->GetWightObj(GetGameObject().Name(), name) : nullptr;
}

UIBehaviour* UIBase::GetBehaviour(std::string_view name) const {
    GameObject* o = GetWeightObject(name);
    // An object found by name may still lack the behaviour: Equip gives a "_C" object a
    // UISubManager instead.
    return o ? o->GetComponent<UIBehaviour>() : nullptr;
}

void UIBase::AddButtonListener(std::string_view name, UIBehaviour::Action action) {
    // A misspelt name drops the listener silently, here and in the methods below.
    if (UIBehaviour* b = GetBehaviour(name)) b->AddButtonListener(this, std::move(action));
}
void UIBase::ChangeTextContent(std::string_view name, std::string text) {
    if (UIBehaviour* b = GetBehaviour(name)) b->ChangeTextContent(std::move(text));
}
void UIBase::AddSliderValueChangeListener(std::string_view name, UIBehaviour::ValueAction action) {
    if (UIBehaviour* b = GetBehaviour(name)) b->AddSliderValueChangeListener(this, std::move(action));
}
void UIBase::SetOrder(std::string_view name, int order) {
    if (UIBehaviour* b = GetBehaviour(name)) b->SetOrder(order);
}
int UIBase::GetOrder(std::string_view name) const {
    UIBehaviour* b = GetBehaviour(name);
    // A result of 0 can mean a real order of 0 or a part that was not found.
    return b ? b->GetOrder() : 0;
}
void UIBase::SetTopestOrder(std::string_view name) {
    if (UIBehaviour* b = GetBehaviour(name)) b->SetTopestOrder();
}
void UIBase::SetLowstOrder(std::string_view name) {
    if (UIBehaviour* b = GetBehaviour(name)) b->SetLowstOrder();
}
void UIBase::AddDrag(std::string_view name, UIBehaviour::PointerAction action) {
    if (UIBehaviour* b = GetBehaviour(name)) b->AddDragInterface(this, std::move(action));
}
void UIBase::AddBeginDrag(std::string_view name, UIBehaviour::PointerAction action) {
    if (UIBehaviour* b = GetBehaviour(name)) b->AddBeginDragInterface(this, std::move(action));
}
void UIBase::AddPointClick(std::string_view name, UIBehaviour::PointerAction action) {
    if (UIBehaviour* b = GetBehaviour(name)) b->AddPointClickInterface(this, std::move(action));
}

} // namespace game
