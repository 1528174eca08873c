/*
 * Holds the run's data path and headless flag in one static made on first use; until Set runs,
 * readers get an empty path and headless true.
 */
#include "engine/os/RunFacts.h"

namespace engine {
namespace {
struct Facts {
    std::filesystem::path dataPath;
    bool headless = true;
};
Facts& State() {
    static Facts facts;
    return facts;
}
} // namespace

const std::filesystem::path& RunFacts::DataPath() { return State().dataPath; }
bool RunFacts::IsHeadless() { return State().headless; }
void RunFacts::Set(const std::filesystem::path& dataPath, bool headless) {
    State().dataPath = dataPath;
    State().headless = headless;
}

} // namespace engine
