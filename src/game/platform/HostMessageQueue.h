#pragma once
// Messages from the host activity to a named scene object. The host may post from any
// thread (Android calls back on its own); the bridge drains the queue on the main thread
// between frames, so game code never sees a message mid-frame.

#include <mutex>
#include <string>
#include <vector>

namespace game {

/// One message: an operation of the object named `objectName`, with a text argument.
struct HostMessage {
    std::string objectName; ///< scene name of the receiving object
    std::string operation;  ///< "OnRewardWatchFinished", "onImagePath", ...
    std::string text;       ///< the argument
};

class HostMessageQueue {
public:
    /// The process's queue.
    static HostMessageQueue& Instance();

    /// Queues one message; safe from any thread.
    void Post(HostMessage message);
    /// Takes every queued message, oldest first.
    std::vector<HostMessage> Drain();
    /// Drops everything queued (tests, scene teardown).
    void Clear();

private:
    std::mutex mutex_;
    std::vector<HostMessage> messages_;
};

} // namespace game
