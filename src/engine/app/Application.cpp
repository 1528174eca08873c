/*
 * Holds the process-wide quit request and forwards the run's other facts to RunFacts. Quit only
 * raises a flag, which IsQuitting reports until ResetQuit clears it, so a second app in the same
 * process needs that reset first. SystemLanguage reads the environment afresh at each call.
 */
#include "engine/app/Application.h"

#include <cstdlib>
#include <string_view>

#include "engine/os/RunFacts.h"

namespace engine {
namespace {
struct AppState {
    bool quitting = false;
};
AppState& State() {
    static AppState state;
    return state;
}
} // namespace

void Application::Quit() { State().quitting = true; }
bool Application::IsQuitting() { return State().quitting; }
const std::filesystem::path& Application::PersistentDataPath() { return RunFacts::DataPath(); }
bool Application::IsHeadless() { return RunFacts::IsHeadless(); }
void Application::Configure(const std::filesystem::path& dataPath, bool headless) { RunFacts::Set(dataPath, headless); }
void Application::ResetQuit() { State().quitting = false; }

std::string Application::SystemLanguage() {
    // The locale names the language by ISO code; the game wants the English name.
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string_view code;
    // The first variable with a value wins even when the table lacks its code: LC_ALL=C with
    // LANG=de_DE gives English, not German.
    for (const char* v : vars)
        if (const char* value = std::getenv(v); value && *value) { code = value; break; }
    struct Entry { std::string_view code, name; };
    static constexpr Entry table[] = {
        {"zh", "Chinese"}, {"en", "English"}, {"it", "Italian"}, {"es", "Spanish"},
        {"fr", "French"}, {"pt", "Portuguese"}, {"nl", "Dutch"}, {"de", "German"},
        {"ru", "Russian"}, {"ja", "Japanese"}, {"tr", "Turkish"},
    };
    // Two letters decide, so pt_BR.UTF-8 gives Portuguese.
    for (const auto& e : table)
        if (code.substr(0, 2) == e.code) return std::string(e.name);
    return "English";
}

} // namespace engine
