#pragma once
/// The localisation facility as the game calls it: a static facade over the current app's
/// LanguageTable (see there for the file layout and the fallbacks). Without a current
/// table every term shows its key.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/LanguageTable.h"

namespace engine {

/// Localised texts by term, named parameters and the language switch by name.
class Localization {
public:
    /// The language names the game may pass ("Chinese", "English", ... "Türkçe").
    static const std::vector<std::string>& KnownLanguages();
    /// The name of KnownLanguages for `language`, which may also be the English name the
    /// system's locale gives ("Turkish" for "Türkçe"); empty for a language the game lacks.
    static std::string TableName(std::string_view language);
    /// Switches to `language`; false when anything fell back to English (see LanguageTable).
    static bool SetLanguage(std::string_view language);
    /// The language in use ("English" until another is set).
    static std::string Language();
    /// The text of `term`; a missing term gives the term itself and one warning per term.
    static std::string Get(std::string_view term);
    /// True when the current language has `term`.
    static bool Exists(std::string_view term);
    /// The text of `term` with every "{name}" of `params` replaced by its value.
    static std::string Format(std::string_view term, const LocalizationParams& params);
    /// Replaces every "{name}" of `params` in `text`.
    static std::string ApplyParameters(std::string text, const LocalizationParams& params);
    /// Bumped by every language switch; localised labels compare it to refresh.
    static std::uint64_t Revision();
    /// Reads the current table's files from `folder` instead of assets/lang (tests).
    static void SetFolder(std::filesystem::path folder);
};

} // namespace engine
