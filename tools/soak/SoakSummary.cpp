#include "SoakSummary.h"

#include <sys/resource.h>

#include <fstream>

namespace soak {

nlohmann::json SoakSummary::ToJson() const {
    nlohmann::json bands = nlohmann::json::array();
    for (size_t start = 0; start < levels.size(); start += 10) {
        int won = 0, lost = 0, revived = 0;
        for (size_t i = start; i < levels.size() && i < start + 10; ++i) {
            (levels[i].won ? won : lost) += 1;
            revived += levels[i].revivals;
        }
        bands.push_back({{"levels", std::to_string(start + 1) + "-" + std::to_string(std::min(start + 10, levels.size()))},
                         {"won", won}, {"lost", lost}, {"revivals", revived},
                         {"levelIndexFrom", levels[start].levelIndex},
                         {"levelIndexTo", levels[std::min(start + 10, levels.size()) - 1].levelIndex}});
    }
    nlohmann::json perLevel = nlohmann::json::array();
    for (const LevelResult& l : levels)
        perLevel.push_back({{"level", l.levelIndex}, {"won", l.won}, {"revivals", l.revivals}, {"frames", l.frames}});
    return {
        {"seed", seed},
        {"levelsAsked", levelsAsked},
        {"levelsPlayed", levelsWon + levelsLost},
        {"levelsWon", levelsWon},
        {"levelsLost", levelsLost},
        {"revivals", {{"offered", revivalsOffered}, {"accepted", revivalsAccepted}, {"declined", revivalsDeclined}}},
        {"coinsEarned", coinsEarned},
        {"coinsSpent", coinsSpent},
        {"upgradesBought", upgradesBought},
        {"carsBought", carsBought},
        {"frames", frames},
        {"wallSeconds", wallSeconds},
        {"peakRssKb", peakRssKb},
        {"rssAfterLevel10Kb", rssAfterLevel10Kb},
        {"rssEndKb", rssEndKb},
        {"warnings", warnings},
        {"errors", errors},
        {"firstProblems", firstProblems},
        {"stopReason", stopReason},
        {"perTenLevels", bands},
        {"levels", perLevel},
    };
}

long CurrentRssKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

long PeakRssKb() {
    rusage usage{};
    return getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_maxrss : 0;
}

} // namespace soak
