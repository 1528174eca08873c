/*
 * Keeps the exit report's contributors by name, so setting a name again replaces its function; the
 * static entry point forwards to the running app's own report.
 */
#include "engine/app/Report.h"

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/core/Log.h"

namespace engine {

void Report::SetContributor(const std::string& name, ReportContributor fn) {
    App* app = App::Current();
    if (!app) {
        Log::Warning("report: no running app; the contributor '", name, "' is dropped");
        return;
    }
    app->GetReport().Set(name, std::move(fn));
}

void Report::Set(const std::string& name, ReportContributor fn) {
    if (fn) contributors_[name] = std::move(fn);
    else contributors_.erase(name);
}

void Report::Contribute(nlohmann::json& report) const {
    // A later name sees the fields that earlier names wrote.
    for (const auto& [name, fn] : contributors_) fn(report);
}

} // namespace engine
