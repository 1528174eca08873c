/*
 * Collects messages in a vector behind one mutex; Drain swaps it for an empty one, so receivers
 * work through their batch without the lock and later posts wait for the next Drain.
 */
#include "game/platform/HostMessageQueue.h"

namespace game {

HostMessageQueue& HostMessageQueue::Instance() {
    static HostMessageQueue queue;
    return queue;
}

void HostMessageQueue::Post(HostMessage message) {
    std::lock_guard lock(mutex_);
    messages_.push_back(std::move(message));
}

std::vector<HostMessage> HostMessageQueue::Drain() {
    std::lock_guard lock(mutex_);
    std::vector<HostMessage> out;
    out.swap(messages_);
    return out;
}

void HostMessageQueue::Clear() {
    std::lock_guard lock(mutex_);
    messages_.clear();
}

} // namespace game
