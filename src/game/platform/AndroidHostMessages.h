#pragma once
// The way in for the Android host's messages. The activity calls the engine's Java
// player's native sendMessage from whatever thread it likes; the gate checks each message
// there and queues the sound ones for the main thread. A message is refused (with a log
// line) when it is oversized, names an operation the bridge does not have, reports an
// advertisement placement the game never asked for, or brings a photo nobody asked for:
// a stray or forged message must not hand out a reward.

#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "game/platform/HostMessageQueue.h"

namespace game {

class AndroidHostMessages {
public:
    /// Longest text accepted in a message (result texts and photo names are short).
    static constexpr size_t MAX_TEXT_BYTES = 4096;
    /// Longest object or operation name accepted.
    static constexpr size_t MAX_NAME_BYTES = 256;

    /// Registers sendMessage on the engine's Java player class; false after a log line.
    static bool RegisterEntryPoint();
    /// Makes `gate` the one that receives messages.
    static void Install(std::shared_ptr<AndroidHostMessages> gate);
    /// Messages are dropped from now on, unless another gate took over since `gate`.
    static void Uninstall(const AndroidHostMessages* gate);

    /// The game named `placement` to the host (load or show).
    void NoteRequested(const std::string& placement);
    /// The game asked the host for a photo.
    void NotePhotoRequested();
    /// Checks one message and queues it when it is sound; safe from any thread.
    bool Admit(HostMessage message);

private:
    std::mutex mutex_;
    std::set<std::string> requested_;
    int photosAsked_ = 0;
};

} // namespace game
