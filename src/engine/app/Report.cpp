#include "engine/app/Report.h"

#include <map>

#include <nlohmann/json.hpp>

namespace engine {
namespace {
std::map<std::string, ReportContributor>& Contributors() {
    static std::map<std::string, ReportContributor> all;
    return all;
}
} // namespace

void Report::SetContributor(const std::string& name, ReportContributor fn) {
    if (fn) Contributors()[name] = std::move(fn);
    else Contributors().erase(name);
}

void Report::Contribute(nlohmann::json& report) {
    for (auto& [name, fn] : Contributors()) fn(report);
}

} // namespace engine
