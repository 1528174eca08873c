#pragma once
/// Localised texts: one table of terms per language, read from assets/lang/<Language>.json
/// (a flat JSON object of term → text). Texts may hold named parameters, "Level {level}".

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Named parameter values of one localised text.
using LocalizationParams = std::map<std::string, std::string, std::less<>>;

/// The localisation facility; a named singleton used from the main thread.
class Localization {
public:
    /// The language names the game may pass ("Chinese", "English", ... "Türkçe").
    static const std::vector<std::string>& KnownLanguages();
    /// Switches to `language`. An unknown name or a missing or bad file logs one error and
    /// falls back to English; returns false then.
    static bool SetLanguage(std::string_view language);
    /// The language in use ("English" until another is set).
    static const std::string& Language();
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
    /// Reads the language files from `folder` instead of assets/lang (tests), and forgets
    /// the loaded table and the warned terms.
    static void SetFolder(std::filesystem::path folder);
};

} // namespace engine
