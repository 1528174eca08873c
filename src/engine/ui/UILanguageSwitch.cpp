/*
 * Passes the stored language name to Localization and returns its result.
 */
#include "engine/ui/UILanguageSwitch.h"

#include "engine/ui/Localization.h"

namespace engine {

bool UILanguageSwitch::ApplyLanguage() { return Localization::SetLanguage(language); }

} // namespace engine
