// Child process for the app's crash test: the real app loop, headless, in the data folder
// argv[1], running a scene whose one behaviour sets a counter and eight padding values that
// carry it, every frame, through PlayerPrefs, with no flush of its own. Prints "start N"
// with the counter it found, then "committed N" whenever the writer thread has committed
// the frame that set counter N. Runs until it is killed.

#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

class FrameCounter : public engine::Cloneable<FrameCounter, engine::Behaviour> {
public:
    void Update() override {
        const int counter = engine::PlayerPrefs::GetInt("counter", 0) + 1;
        engine::PlayerPrefs::SetInt("counter", counter);
        // Bulk beside the counter makes a frame's commit span pages, as a real frame's might.
        for (int k = 0; k < 8; ++k)
            engine::PlayerPrefs::SetString("pad." + std::to_string(k), std::string(300, 'x') + std::to_string(counter));
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: helper_app_frames <data folder>\n");
        return 64;
    }
    engine::AppDef def;
    def.headless = true;
    def.dataDir = argv[1];
    def.logLevel = engine::ELogLevel::Warning;
    def.scenes.push_back({"frames", [](engine::Scene& s) { s.CreateObject("Counter").AddComponent<FrameCounter>(); }});
    engine::App app(std::move(def));
    if (!app.Ok() || !app.Prefs().IsPersistent()) return 2;

    // Every frame changes the store, so the app's commit of frame n is generation n.
    const int start = engine::PlayerPrefs::GetInt("counter", 0);
    std::printf("start %d\n", start);
    std::fflush(stdout);
    std::uint64_t reported = 0;
    for (;;) {
        app.RunFrame();
        const std::uint64_t committed = app.Prefs().CommittedGeneration();
        if (committed > reported) {
            reported = committed;
            std::printf("committed %d\n", start + static_cast<int>(committed));
            std::fflush(stdout);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}
