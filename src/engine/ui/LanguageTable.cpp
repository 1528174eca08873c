#include "engine/ui/LanguageTable.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/os/AssetReader.h"
#include "engine/res/Resources.h"
#include "engine/ui/Localization.h"

namespace engine {
namespace {
constexpr std::uintmax_t MAX_FILE_BYTES = 1u << 20;
constexpr const char* FALLBACK = "English";

// The app owns the table; this only says which one is current, like Engine::Current.
LanguageTable* g_current = nullptr;

} // namespace

LanguageTable::LanguageTable(LanguageTableDef def) : folder_(std::move(def.folder)), previous_(g_current) {
    g_current = this;
}

LanguageTable::~LanguageTable() { g_current = previous_; }

LanguageTable* LanguageTable::Current() { return g_current; }

std::filesystem::path LanguageTable::Folder() const {
    return folder_.empty() ? Resources::AssetDir() / "lang" : folder_;
}

std::vector<std::string> LanguageTable::Areas(std::string_view language) const {
    std::vector<std::string> areas;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Folder() / std::string(language), ec)) {
        if (entry.path().extension() == ".json") areas.push_back(entry.path().stem().string());
    }
    std::sort(areas.begin(), areas.end());
    return areas;
}

bool LanguageTable::ReadArea(const std::string& language, const std::string& area, std::string& why) {
    const std::filesystem::path file = Folder() / language / (area + ".json");
    const AssetBytes text = AssetReader::Read(file.string(), MAX_FILE_BYTES);
    if (!text.Ok()) {
        why = text.tooLarge ? file.string() + " is larger than 1 MiB" : "cannot read " + file.string();
        return false;
    }
    const nlohmann::json doc = nlohmann::json::parse(text.bytes, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) { why = file.string() + " is not a JSON object"; return false; }
    for (const auto& [term, value] : doc.items())
        if (!value.is_string()) { why = file.string() + ": term '" + term + "' is not a text"; return false; }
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
    asked_ = std::string(language);
    askedClean_ = SwitchTo(language);
    return askedClean_;
}

bool LanguageTable::SwitchTo(std::string_view language) {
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
    } else if (wanted != FALLBACK && Areas(wanted).empty()) {
        Log::Error("localisation: no files for ", wanted, " in ", Folder().string(), "; using English");
        wanted = FALLBACK;
        clean = false;
    }
    language_ = wanted;

    // Every English area is expected in every language; an extra area of one language is
    // read as well, so nothing it holds is lost.
    std::vector<std::string> areas = Areas(FALLBACK);
    for (std::string& a : Areas(wanted))
        if (std::find(areas.begin(), areas.end(), a) == areas.end()) areas.push_back(std::move(a));
    if (areas.empty()) {
        Log::Error("localisation: no English files in ", Folder().string(), "; terms show their keys");
        return false;
    }
    for (const std::string& area : areas) {
        std::string why;
        if (ReadArea(wanted, area, why)) continue;
        clean = false;
        std::string englishWhy;
        if (wanted != FALLBACK && ReadArea(FALLBACK, area, englishWhy))
            Log::Error("localisation: ", why, "; using English for '", area, "'");
        else
            Log::Error("localisation: ", why, "; its terms show their keys");
    }
    return clean;
}

void LanguageTable::EnsureLoaded() {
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
    if (warned_.insert(std::string(term)).second) Log::Warning("localisation: no term '", term, "' in ", language_);
    return std::string(term);
}

void LanguageTable::SetFolder(std::filesystem::path folder) {
    folder_ = std::move(folder);
    terms_.clear();
    areaOf_.clear();
    warned_.clear();
    loaded_ = false;
    asked_.clear();
    language_.clear();
    ++revision_;
}

} // namespace engine
