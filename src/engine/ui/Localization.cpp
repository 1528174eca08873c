/*
 * Forwards each text lookup, language switch and revision query to the current LanguageTable,
 * fetched anew on every call, so no table pointer is kept here. When there is none, the calls fall
 * back to fixed answers instead of failing. Format chains Get and ApplyParameters, so placeholders
 * are filled in even when the term itself comes back as the text.
 */
#include "engine/ui/Localization.h"

#include "engine/core/Log.h"

namespace engine {

const std::vector<std::string>& Localization::KnownLanguages() {
    static const std::vector<std::string> names = {"Chinese", "English", "Italian", "Spanish", "French", "Portuguese",
                                                   "Dutch",   "German",  "Russian", "Japanese", "Türkçe"};
    return names;
}

std::string Localization::TableName(std::string_view language) {
    // The match is exact and case-sensitive; a name that matches nothing ends as an empty string.
    for (const std::string& known : KnownLanguages())
        if (known == language) return known;
    // The table names Turkish in Turkish; the locale, like every other language here, in English.
    if (language == "Turkish") return "Türkçe";
    return {};
}

bool Localization::SetLanguage(std::string_view language) {
    if (LanguageTable* t = LanguageTable::Current()) return t->SetLanguage(language);
    Log::Error("localisation: no language table to switch to '", language, "'");
    return false;
}

std::string Localization::Language() {
    LanguageTable* t = LanguageTable::Current();
    return t ? t->Language() : "English";
}

bool Localization::Exists(std::string_view term) {
    LanguageTable* t = LanguageTable::Current();
    return t && t->Exists(term);
}

std::string Localization::Get(std::string_view term) {
    LanguageTable* t = LanguageTable::Current();
    return t ? t->Get(term) : std::string(term);
}

std::string Localization::ApplyParameters(std::string text, const LocalizationParams& params) {
    for (const auto& [name, value] : params) {
        const std::string token = "{" + name + "}";
        // The search resumes behind the inserted value, so a value containing its own token cannot
        // loop forever. With level = 5, "Level {level}" matches at 6 and continues at 7. Later
        // parameters do scan values inserted earlier.
        for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
            text.replace(at, token.size(), value);
    }
    return text;
}

std::string Localization::Format(std::string_view term, const LocalizationParams& params) {
    return ApplyParameters(Get(term), params);
}

std::uint64_t Localization::Revision() {
    LanguageTable* t = LanguageTable::Current();
    return t ? t->Revision() : 0;
}

void Localization::SetFolder(std::filesystem::path folder) {
    if (LanguageTable* t = LanguageTable::Current()) t->SetFolder(std::move(folder));
}

} // namespace engine
