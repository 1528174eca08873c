#include "engine/ui/Localization.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace engine {
namespace {
constexpr std::uintmax_t MAX_FILE_BYTES = 1u << 20;
constexpr const char* FALLBACK = "English";

struct State {
    std::filesystem::path folder; // empty: assets/lang
    std::string language;
    std::unordered_map<std::string, std::string> terms;
    std::set<std::string, std::less<>> warned;
    std::uint64_t revision = 1;
    bool loaded = false;
};
State& S() {
    static State s;
    return s;
}

std::filesystem::path Folder() { return S().folder.empty() ? Resources::AssetDir() / "lang" : S().folder; }

// Reads one table; an empty optional-like false with `why` set when the file is unusable.
bool ReadTable(const std::string& language, std::unordered_map<std::string, std::string>& out, std::string& why) {
    const std::filesystem::path file = Folder() / (language + ".json");
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) { why = "cannot read " + file.string(); return false; }
    if (size > MAX_FILE_BYTES) { why = file.string() + " is larger than 1 MiB"; return false; }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) { why = file.string() + " is not a JSON object"; return false; }
    out.clear();
    for (const auto& [term, value] : doc.items()) {
        if (!value.is_string()) { why = file.string() + ": term '" + term + "' is not a text"; return false; }
        out.emplace(term, value.get<std::string>());
    }
    return true;
}

void EnsureLoaded() {
    if (!S().loaded) Localization::SetLanguage(FALLBACK);
}
} // namespace

const std::vector<std::string>& Localization::KnownLanguages() {
    static const std::vector<std::string> names = {"Chinese", "English", "Italian", "Spanish", "French", "Portuguese",
                                                   "Dutch",   "German",  "Russian", "Japanese", "Türkçe"};
    return names;
}

bool Localization::SetLanguage(std::string_view language) {
    State& s = S();
    s.loaded = true;
    ++s.revision;
    const auto& known = KnownLanguages();
    std::string why;
    std::unordered_map<std::string, std::string> table;
    // The name comes from saved preferences: only names of the list ever become a path.
    const bool isKnown = std::find(known.begin(), known.end(), language) != known.end();
    if (isKnown && ReadTable(std::string(language), table, why)) {
        s.language = std::string(language);
        s.terms = std::move(table);
        return true;
    }
    if (!isKnown) why = "unknown language '" + std::string(language) + "'";
    std::string fallbackWhy;
    s.language = FALLBACK;
    if (language != FALLBACK && ReadTable(FALLBACK, table, fallbackWhy)) {
        s.terms = std::move(table);
        Log::Error("localisation: ", why, "; using English");
    } else {
        s.terms.clear();
        Log::Error("localisation: ", why, "; no English table either, terms show their keys");
    }
    return false;
}

const std::string& Localization::Language() {
    EnsureLoaded();
    return S().language;
}

bool Localization::Exists(std::string_view term) {
    EnsureLoaded();
    return S().terms.count(std::string(term)) > 0;
}

std::string Localization::Get(std::string_view term) {
    EnsureLoaded();
    State& s = S();
    if (auto it = s.terms.find(std::string(term)); it != s.terms.end()) return it->second;
    if (s.warned.insert(std::string(term)).second)
        Log::Warning("localisation: no term '", term, "' in ", s.language);
    return std::string(term);
}

std::string Localization::ApplyParameters(std::string text, const LocalizationParams& params) {
    for (const auto& [name, value] : params) {
        const std::string token = "{" + name + "}";
        for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
            text.replace(at, token.size(), value);
    }
    return text;
}

std::string Localization::Format(std::string_view term, const LocalizationParams& params) {
    return ApplyParameters(Get(term), params);
}

std::uint64_t Localization::Revision() { return S().revision; }

void Localization::SetFolder(std::filesystem::path folder) {
    State& s = S();
    s.folder = std::move(folder);
    s.terms.clear();
    s.warned.clear();
    s.loaded = false;
    s.language.clear();
    ++s.revision;
}

} // namespace engine
