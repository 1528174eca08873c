#pragma once
// A present host that writes down what the game asks of it, for the tests that check which
// advertisements, vibrations, camera requests and analytics events the game sends: every
// call as "method argument", every event also by its own entry and with all its entries.
// What the fixtures need told apart (which advertisements are loaded, what a call notes
// beside its argument) are the options of its def.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/platform/NoneHostActivity.h"
#include "game/progress/SavedKeys.h"

namespace test {

struct RecordingHostDef {
    bool loaded = true;               ///< the first answer of the readiness queries (tests may flip it)
    std::string onlyRewardPlacement{}; ///< when set, no other placement's rewarded ad is ever loaded
    bool interstitialsToo = true;     ///< interstitial ads are loaded while `loaded` holds, as rewarded ones
    /// A show notes the saved pacing clock it meets (" gap=…"): the clock must be restarted
    /// before the host is asked to show.
    bool notePacingClock = false;
    bool noteEntryCount = false;      ///< an event's call notes how many entries it carried
};

class RecordingHost : public game::NoneHostActivity {
public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> entries;
    };

    explicit RecordingHost(RecordingHostDef def = {}) : loaded(def.loaded), def_(std::move(def)) {}

    bool loaded;
    std::vector<std::string> calls;  ///< "method argument"
    std::vector<std::string> events; ///< "name value", the value being the event's entry under its own name
    std::vector<Event> posted;       ///< each event with all its entries

    bool IsPresent() const override { return true; }
    bool IsRewaredAdLoaded(const std::string& p) override {
        return loaded && (def_.onlyRewardPlacement.empty() || p == def_.onlyRewardPlacement);
    }
    bool IsInstitialAdLoaded(const std::string&) override { return loaded && def_.interstitialsToo; }
    void ShowRewardAd(const std::string& p) override {
        calls.push_back("showRewardAd " + p +
                        (def_.notePacingClock ? " gap=" + engine::PlayerPrefs::GetString(game::saved::GAP_TIMER.name, "unset") : ""));
    }
    void LoadRewardAd(const std::string& p) override { calls.push_back("loadRewardAd " + p); }
    void ShowInstitialAd(const std::string& p) override { calls.push_back("showInstitialAd " + p); }
    void LoadInstitialAd(const std::string& p) override { calls.push_back("loadInstitialAd " + p); }
    void Vibrating(int code) override { calls.push_back("Vibrating " + std::to_string(code)); }
    std::string OpenCamera(const std::string& object, const std::string& file) override {
        calls.push_back("OpenCamera " + object + " " + file);
        return {};
    }
    std::string OpenGallery(const std::string& object, const std::string& file) override {
        calls.push_back("OpenGallery " + object + " " + file);
        return {};
    }
    void PostEvent(const std::string& name, const game::EventProperties& properties) override {
        calls.push_back("PostEvent " + name + (def_.noteEntryCount ? " " + std::to_string(properties.size()) : ""));
        Event e{.name = name, .entries = {}};
        for (const auto& [key, value] : properties) e.entries[key] = value;
        events.push_back(name + " " + (e.entries.contains(name) ? e.entries[name] : std::string()));
        posted.push_back(std::move(e));
    }

    /// How many calls were exactly `call`.
    int Count(std::string_view call) const { return Occurrences(calls, call); }
    /// How many events were exactly `event` ("name value").
    int EventCount(std::string_view event) const { return Occurrences(events, event); }
    /// The arguments of the calls of `method`, in order.
    std::vector<std::string> Placements(std::string_view method) const {
        std::vector<std::string> out;
        const std::string prefix = std::string(method) + " ";
        for (const auto& c : calls)
            if (c.starts_with(prefix)) out.push_back(c.substr(prefix.size()));
        return out;
    }
    /// The last event called `name`, or nullptr.
    const Event* Last(std::string_view name) const {
        for (auto it = posted.rbegin(); it != posted.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }

private:
    static int Occurrences(const std::vector<std::string>& list, std::string_view item) {
        int n = 0;
        for (const auto& s : list) n += s == item;
        return n;
    }

    RecordingHostDef def_;
};

} // namespace test
