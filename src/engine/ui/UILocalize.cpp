/*
 * Formats a term with its parameters into the label on the same object, again whenever
 * Localization's revision differs from the stored one.
 */
#include "engine/ui/UILocalize.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"

namespace engine {

void UILocalize::SetKey(std::string term) {
    key_ = std::move(term);
    Apply();
}

void UILocalize::SetParameter(const std::string& name, std::string value) {
    params_[name] = std::move(value);
    Apply();
}

void UILocalize::Apply() {
    // Recorded even for an empty key, so LateUpdate does not retry every frame.
    revision_ = Localization::Revision();
    if (key_.empty()) return;
    if (UILabel* label = GetGameObject().GetComponent<UILabel>()) label->SetText(Localization::Format(key_, params_));
}

void UILocalize::LateUpdate() {
    if (revision_ != Localization::Revision()) Apply();
}

} // namespace engine
