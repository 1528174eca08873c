/*
 * Keeps a container's own index of the "_S" objects below it, next to the registration it inherits
 * from UIBehaviour. Awake fills the index by walking the subtree, and the listener methods look a
 * name up in it before they touch a button or slider. Sub-widgets created or renamed after Awake
 * are therefore not found.
 */
#include "game/ui/glue/UISubManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISlider.h"

namespace game {

using namespace engine;

bool EndsWith(std::string_view name, std::string_view suffix) {
    // The size test must come first, since the subtraction is unsigned and would wrap for a short
    // name. "Button_Close_N" has 14 characters, so the last two are compared with "_N".
    return name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
}

namespace {
// Walks depth first, parent before children, which decides which of two equal names counts as the
// first. The starting object itself is not tested.
void IndexSubtree(GameObject& o, std::map<std::string, Ref<GameObject>, std::less<>>& out, const std::string& container) {
    for (int i = 0; i < o.ChildCount(); ++i) {
        GameObject& child = o.Child(i);
        if (EndsWith(child.Name(), "_S")) {
            if (out.count(child.Name()))
                Log::Error("UISubManager: '", container, "' already has a sub-widget '", child.Name(), "'; keeping the first");
            else
                out.emplace(child.Name(), Ref<GameObject>(&child));
        }
        // Descends whether or not the child matched, so an "_S" object inside another one, or
        // inside a nested container, is indexed as well.
        IndexSubtree(child, out, container);
    }
}
} // namespace

void UISubManager::Awake() {
    UIBehaviour::Awake();
    weights.clear(); // a copy of a template indexes its own children
    IndexSubtree(GetGameObject(), weights, GetGameObject().Name());
}

GameObject* UISubManager::GetChildWightObj(std::string_view name) const {
    auto it = weights.find(name);
    return it == weights.end() ? nullptr : it->second.Get();
}

void UISubManager::AddButtonListener(std::string_view name, Action action) {
    GameObject* o = GetChildWightObj(name);
    // An unknown name, a destroyed sub-widget, a missing button and an empty action all end here
    // without effect.
    if (auto* b = o ? o->GetComponent<UIButton>() : nullptr; b && action) b->onClick.Subscribe(this, std::move(action));
}

void UISubManager::AddSliderValueChangeListener(std::string_view name, ValueAction action) {
    GameObject* o = GetChildWightObj(name);
    if (auto* s = o ? o->GetComponent<UISlider>() : nullptr; s && action) s->onChange.Subscribe(this, std::move(action));
}

} // namespace game
