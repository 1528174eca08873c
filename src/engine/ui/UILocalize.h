#pragma once
/// Binds a label to a localised term, with named parameters ("Level {level}").

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Localization.h"

namespace engine {

/// Writes the term's text into the UILabel on its object when enabled, when a parameter
/// changes and after every language switch.
class UILocalize : public Cloneable<UILocalize, Behaviour> {
public:
    UILocalize() = default;
    /// Bound to `term`.
    explicit UILocalize(std::string term) : key_(std::move(term)) {}

    /// The term.
    const std::string& Key() const { return key_; }
    /// Binds another term.
    void SetKey(std::string term);
    /// Sets the parameter `name` ("level") and re-renders the label.
    void SetParameter(const std::string& name, std::string value);
    /// The parameters.
    const LocalizationParams& Parameters() const { return params_; }
    /// Writes the label now.
    void Apply();

    /// Writes the label.
    void OnEnable() override { Apply(); }
    /// Picks up language switches.
    void LateUpdate() override;

private:
    std::string key_;
    LocalizationParams params_;
    std::uint64_t revision_ = 0;
};

} // namespace engine
