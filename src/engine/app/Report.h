#pragma once
/// The JSON report written at exit (`--report FILE`): the engine's figures plus whatever the
/// game adds through a contributor.

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Adds fields to the exit report.
using ReportContributor = std::function<void(nlohmann::json&)>;

/// The contributors to one app's exit report; every App owns one, so a contributor never
/// outlives the app whose objects it reads.
class Report {
public:
    /// Sets (or, with an empty function, removes) the contributor called `name` of the
    /// running app's report; without a running app, nothing (one warning).
    static void SetContributor(const std::string& name, ReportContributor fn);

    /// Sets (or, with an empty function, removes) the contributor called `name`.
    void Set(const std::string& name, ReportContributor fn);
    /// Lets every contributor add its fields to `report`, in the order of their names.
    void Contribute(nlohmann::json& report) const;

private:
    std::map<std::string, ReportContributor> contributors_;
};

} // namespace engine
