#pragma once
/// The component a language dialog carries: takes a language name and applies it.

#include <string>

#include "engine/core/Component.h"

namespace engine {

/// Applies a language by name through Localization.
class UILanguageSwitch : public Cloneable<UILanguageSwitch, Component> {
public:
    std::string language = "English"; ///< the name to apply ("Türkçe", "Chinese", ...)

    /// Switches the game to `language`; false when it fell back to English.
    bool ApplyLanguage();
};

} // namespace engine
