/*
 * Keeps the two-level name table that widgets fill at set-up and panels query afterwards. A lookup
 * can give nullptr even for a registered name, once the object behind it is destroyed.
 */
#include "game/ui/glue/UIManager.h"

#include "engine/core/Log.h"

namespace game {

UIManager* UIManager::instance = nullptr;

void UIManager::RegistUIWeight(const std::string& panelName, const std::string& weightName, engine::GameObject& object) {
    auto& panel = weights[panelName];
    auto it = panel.find(weightName);
    // Refuses only a different object while the first is alive. A dead entry is overwritten, and
    // registering the same object twice changes nothing.
    if (it != panel.end() && it->second.Get() && it->second.Get() != &object) {
        engine::Log::Error("UIManager: panel '", panelName, "' already has a widget '", weightName, "'; keeping the first");
        return;
    }
    panel[weightName] = engine::Ref<engine::GameObject>(&object);
}

void UIManager::UnRegistWeight(std::string_view panelName, std::string_view weightName) {
    auto panel = weights.find(panelName);
    if (panel == weights.end()) return;
    // Erases through the iterator because std::map accepts a string_view in `erase` only from
    // C++23 on, while std::less<> already allows it in `find`.
    if (auto w = panel->second.find(weightName); w != panel->second.end()) panel->second.erase(w);
}

void UIManager::UnRegistPanel(std::string_view panelName) {
    if (auto panel = weights.find(panelName); panel != weights.end()) weights.erase(panel);
}

engine::GameObject* UIManager::GetWightObj(std::string_view panelName, std::string_view weightName) const {
    auto panel = weights.find(panelName);
    if (panel == weights.end()) return nullptr;
    auto w = panel->second.find(weightName);
    return w == panel->second.end() ? nullptr : w->second.Get();
}

void UIManager::OnDestroy() {
    // A newer manager may have taken over already; the test keeps an older one from clearing it.
    if (instance == this) instance = nullptr;
}

} // namespace game
