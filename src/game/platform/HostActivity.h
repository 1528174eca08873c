#pragma once
// The named singleton that holds the process's host activity. The program picks one at
// start (--host); until then, and after Reset, every caller sees the none host.

#include <memory>

#include "game/platform/IHostActivity.h"

namespace game {

class HostActivity {
public:
    /// The host in use (the none host when none was set).
    static IHostActivity& Get();
    /// The host in use, shared (a bridge keeps the one it found at set-up).
    static std::shared_ptr<IHostActivity> Shared();
    /// Replaces the host; nullptr goes back to the none host.
    static void Set(std::shared_ptr<IHostActivity> host);
    /// Back to the none host.
    static void Reset() { Set(nullptr); }
};

} // namespace game
