#pragma once
/// The terms of the language in use, read from one file per language and area:
/// <folder>/<Language>/<area>.json, each a flat JSON object of term → text. Every area of a
/// language is loaded together; areas exist so that each part of the game edits its own
/// files. Texts may hold named parameters, "Level {level}". Which areas there are comes from
/// <folder>/index.json (language → area names, written by the build for the shipped texts),
/// because a phone's package or a browser's preloaded files cannot list a folder; a folder
/// without one is listed.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Named parameter values of one localised text.
using LocalizationParams = std::map<std::string, std::string, std::less<>>;

/// How to make a language table.
struct LanguageTableDef {
    std::filesystem::path folder; ///< holds one folder per language (empty: the shipped lang/ assets)
};

/// One app's localisation: the current language, its terms and the terms already warned
/// about. The app owns one and makes it current for its lifetime; the Localization facade
/// reaches it from anywhere on the main thread.
class LanguageTable {
public:
    /// Makes this the current table. Nothing is read until the first use.
    explicit LanguageTable(LanguageTableDef def = {});
    LanguageTable(const LanguageTable&) = delete;
    LanguageTable& operator=(const LanguageTable&) = delete;
    /// Puts the table that was current before back.
    ~LanguageTable();

    /// The current table, or nullptr.
    static LanguageTable* Current();

    /// Switches to `language`. An unknown name or a language without files falls back to
    /// English; an area file that is missing or does not parse is replaced by its English
    /// one. Each fallback logs one error; returns false when any happened. Asking again for
    /// the name last asked for reads nothing and gives the same answer.
    bool SetLanguage(std::string_view language);
    /// The language in use ("English" until another is set).
    const std::string& Language();
    /// The text of `term`; a missing term gives the term itself and one warning per term.
    std::string Get(std::string_view term);
    /// True when the current language has `term`.
    bool Exists(std::string_view term);
    /// Bumped by every language switch; localised labels compare it to refresh.
    std::uint64_t Revision() const { return revision_; }
    /// The areas of `language` ("common", "sandbox", ...) as the index gives them, or as
    /// found in its folder when there is no index; sorted. A bad index logs one error and
    /// the folder is listed.
    std::vector<std::string> Areas(std::string_view language) const;
    /// Reads from `folder` from now on (empty: the shipped lang/ assets); forgets the terms
    /// and the warned terms.
    void SetFolder(std::filesystem::path folder);

private:
    using AreaIndex = std::map<std::string, std::vector<std::string>, std::less<>>;

    std::string FileName(std::string_view relative) const;
    std::string FolderText() const;
    std::optional<AreaIndex> ReadIndex(bool* bad = nullptr) const;
    std::vector<std::string> AreasIn(const std::optional<AreaIndex>& index, std::string_view language) const;
    bool SwitchTo(std::string_view language);
    bool ReadArea(const std::string& language, const std::string& area, std::string& why);
    void EnsureLoaded();

    std::filesystem::path folder_;
    std::string language_;
    std::string asked_;       // the name last given to SetLanguage, before any fallback
    bool askedClean_ = false; // what SetLanguage answered for it
    std::unordered_map<std::string, std::string> terms_;
    std::unordered_map<std::string, std::string> areaOf_; // term → area, to name both sides of a clash
    std::set<std::string, std::less<>> warned_;
    std::uint64_t revision_ = 1;
    bool loaded_ = false;
    LanguageTable* previous_ = nullptr;
};

} // namespace engine
