#pragma once
/// The JSON report written at exit (`--report FILE`): the engine's figures plus whatever the
/// game adds through a contributor.

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Adds fields to the exit report.
using ReportContributor = std::function<void(nlohmann::json&)>;

/// The one place game code hooks into the exit report.
class Report {
public:
    /// Sets (or, with an empty function, removes) the contributor called `name`.
    static void SetContributor(const std::string& name, ReportContributor fn);
    /// Lets every contributor add its fields to `report`.
    static void Contribute(nlohmann::json& report);
};

} // namespace engine
