/*
 * Loads the terms of one language from JSON area files and looks texts up by term, falling back to
 * English wherever a language, area list or file cannot be used. The first lookup loads English
 * unless SetLanguage came before it. Each switch empties the term maps, settles which language to
 * use, gets the area names from the index or a folder listing, and reads the areas one by one into
 * the shared maps. Every table made becomes the current one and restores its predecessor when
 * destroyed, so tables must be destroyed in the reverse order of their making.
 */
#include "engine/ui/LanguageTable.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/os/AssetReader.h"
#include "engine/res/Resources.h"
#include "engine/ui/Localization.h"

namespace engine {
namespace {
// 1 << 20 is 1,048,576 bytes; ReadArea's "larger than 1 MiB" message spells this limit out and
// must change with it.
constexpr std::uintmax_t MAX_FILE_BYTES = 1u << 20;
constexpr const char* FALLBACK = "English";

// The app owns the table; this only says which one is current, like Engine::Current.
LanguageTable* g_current = nullptr;

using AreaIndex = std::map<std::string, std::vector<std::string>, std::less<>>;

// One bad entry rejects the whole index. Text that does not parse gives a discarded value instead
// of an exception, and that fails the object test too.
std::optional<AreaIndex> ParseIndex(const std::string& text) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object()) return std::nullopt;
    AreaIndex index;
    for (const auto& [language, list] : doc.items()) {
        if (!list.is_array()) return std::nullopt;
        std::vector<std::string>& areas = index[language];
        for (const auto& area : list) {
            // The names become file names: none may lead out of its language's folder.
            const std::string* name = area.get_ptr<const std::string*>();
            // "common" passes; "../common", ".hidden" and "a/b" do not.
            if (!name || name->empty() || name->front() == '.' || name->find_first_of("/\\") != std::string::npos)
                return std::nullopt;
            areas.push_back(*name);
        }
        // Areas are read in this order and the first holder of a term wins, so sorting keeps a
        // clash's outcome independent of the order in the index.
        std::sort(areas.begin(), areas.end());
    }
    return index;
}

} // namespace

LanguageTable::LanguageTable(LanguageTableDef def) : folder_(std::move(def.folder)), previous_(g_current) {
    g_current = this;
}

LanguageTable::~LanguageTable() { g_current = previous_; }

LanguageTable* LanguageTable::Current() { return g_current; }

std::string LanguageTable::FileName(std::string_view relative) const {
    // The shipped texts go by asset name, so they are found inside a package as well.
    if (folder_.empty()) return "lang/" + std::string(relative);
    return (folder_ / std::filesystem::path(std::string(relative))).string();
}

std::string LanguageTable::FolderText() const {
    return folder_.empty() ? "lang/ of " + AssetReader::RootsText() : folder_.string();
}

// A missing index is no error: the result is nullopt with `bad` false. One that cannot be read or
// parsed also gives nullopt, but sets `bad` and logs. Either way AreasIn then lists the folder.
std::optional<LanguageTable::AreaIndex> LanguageTable::ReadIndex(bool* bad) const {
    if (bad) *bad = false;
    const std::string name = FileName("index.json");
    if (!AssetReader::Exists(name)) return std::nullopt;
    const AssetBytes text = AssetReader::Read(name, MAX_FILE_BYTES);
    std::optional<AreaIndex> index = text.Ok() ? ParseIndex(text.bytes) : std::nullopt;
    if (index) return index;
    if (bad) *bad = true;
    Log::Error("localisation: ", text.Ok() ? text.where + " is not an object of language names to lists of area names"
                                           : text.error,
               "; listing ", FolderText(), " instead");
    return std::nullopt;
}

std::vector<std::string> LanguageTable::AreasIn(const std::optional<AreaIndex>& index,
                                                std::string_view language) const {
    if (index) {
        auto it = index->find(language);
        // An index is final: a language it does not name has no areas, even if its folder holds
        // files.
        return it == index->end() ? std::vector<std::string>{} : it->second;
    }
    // Without an index the folder itself is listed, which only a desktop can do.
    std::vector<std::string> areas;
    // With an error code passed, a folder that cannot be opened gives an empty range instead of
    // throwing.
    std::error_code ec;
    const std::filesystem::path folder = folder_.empty() ? Resources::AssetDir() / "lang" : folder_;
    for (const auto& entry : std::filesystem::directory_iterator(folder / std::string(language), ec)) {
        if (entry.path().extension() == ".json") areas.push_back(entry.path().stem().string());
    }
    std::sort(areas.begin(), areas.end());
    return areas;
}

std::vector<std::string> LanguageTable::Areas(std::string_view language) const {
    return AreasIn(ReadIndex(), language);
}

bool LanguageTable::ReadArea(const std::string& language, const std::string& area, std::string& why) {
    const std::string file = FileName(language + "/" + area + ".json");
    const AssetBytes text = AssetReader::Read(file, MAX_FILE_BYTES);
    if (!text.Ok()) {
        why = text.tooLarge ? file + " is larger than 1 MiB" : "cannot read " + file;
        return false;
    }
    const nlohmann::json doc = nlohmann::json::parse(text.bytes, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) { why = file + " is not a JSON object"; return false; }
    // All values are checked before the first is stored.
    for (const auto& [term, value] : doc.items())
        if (!value.is_string()) { why = file + ": term '" + term + "' is not a text"; return false; }
    // Only a whole file is taken, so a bad one never leaves half its terms behind.
    for (const auto& [term, value] : doc.items()) {
        if (auto it = areaOf_.find(term); it != areaOf_.end()) {
            Log::Error("localisation: term '", term, "' is in both ", it->second, ".json and ", area, ".json of ",
                       language, "; keeping the first");
            continue;
        }
        terms_.emplace(term, value.get<std::string>());
        areaOf_.emplace(term, area);
    }
    return true;
}

bool LanguageTable::SetLanguage(std::string_view language) {
    // Every scene load sets the saved language again; the files do not change meanwhile.
    if (loaded_ && language == asked_) return askedClean_;
    // Keeps the name as asked, not the fallback, so repeating an unknown name neither reads the
    // files nor logs again.
    asked_ = std::string(language);
    askedClean_ = SwitchTo(language);
    return askedClean_;
}

bool LanguageTable::SwitchTo(std::string_view language) {
    // Set before anything can fail, so that a failed load is not tried again at every lookup.
    loaded_ = true;
    ++revision_;
    terms_.clear();
    areaOf_.clear();
    std::string wanted = Localization::TableName(language);
    bool clean = true;
    // The name comes from saved preferences: only names of the list ever become a path.
    if (wanted.empty()) {
        Log::Error("localisation: unknown language '", language, "'; using English");
        wanted = FALLBACK;
        clean = false;
    }
    bool badIndex = false;
    // Read once and shared by the AreasIn calls below, so a bad index logs a single error per
    // switch.
    const std::optional<AreaIndex> index = ReadIndex(&badIndex);
    if (badIndex) clean = false;
    if (wanted != FALLBACK && AreasIn(index, wanted).empty()) {
        Log::Error("localisation: no files for ", wanted, " in ", FolderText(), "; using English");
        wanted = FALLBACK;
        clean = false;
    }
    language_ = wanted;

    // Every English area is expected in every language; an extra area of one language is
    // read as well, so nothing it holds is lost.
    std::vector<std::string> areas = AreasIn(index, FALLBACK);
    // With English areas {common, menu} and {common, extra} in the wanted language, the order
    // becomes common, menu, extra.
    for (std::string& a : AreasIn(index, wanted))
        if (std::find(areas.begin(), areas.end(), a) == areas.end()) areas.push_back(std::move(a));
    if (areas.empty()) {
        Log::Error("localisation: no English files in ", FolderText(), "; terms show their keys");
        return false;
    }
    for (const std::string& area : areas) {
        std::string why;
        if (ReadArea(wanted, area, why)) continue;
        clean = false;
        std::string englishWhy;
        // ReadArea stores nothing when it fails, so the English file fills the area without
        // mixing. An area that English lacks fails here as well, and its terms show their keys.
        if (wanted != FALLBACK && ReadArea(FALLBACK, area, englishWhy))
            Log::Error("localisation: ", why, "; using English for '", area, "'");
        else
            Log::Error("localisation: ", why, "; its terms show their keys");
    }
    return clean;
}

void LanguageTable::EnsureLoaded() {
    // Going through SetLanguage records "English" as the name asked for, so a later request for it
    // reads nothing.
    if (!loaded_) SetLanguage(FALLBACK);
}

const std::string& LanguageTable::Language() {
    EnsureLoaded();
    return language_;
}

bool LanguageTable::Exists(std::string_view term) {
    EnsureLoaded();
    return terms_.count(std::string(term)) > 0;
}

std::string LanguageTable::Get(std::string_view term) {
    EnsureLoaded();
    if (auto it = terms_.find(std::string(term)); it != terms_.end()) return it->second;
    // A language switch keeps warned_, so a term missing in two languages is warned about only
    // once, until SetFolder clears the set.
    if (warned_.insert(std::string(term)).second) Log::Warning("localisation: no term '", term, "' in ", language_);
    return std::string(term);
}

void LanguageTable::SetFolder(std::filesystem::path folder) {
    folder_ = std::move(folder);
    terms_.clear();
    areaOf_.clear();
    warned_.clear();
    // The next lookup loads English, whatever language was in use before; a caller wanting another
    // must call SetLanguage again.
    loaded_ = false;
    asked_.clear();
    language_.clear();
    ++revision_;
}

} // namespace engine
