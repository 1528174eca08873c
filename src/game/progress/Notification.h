#pragma once
// A no-argument notification list. Each listener names the object it belongs to, so a
// listener whose object has been destroyed is dropped instead of called.

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace game {

class Notification {
public:
    using Id = int;

    Notification() = default;
    /// A copy starts empty: listeners joined the original, not the copy.
    Notification(const Notification&) {}
    Notification& operator=(const Notification&) { return *this; }

    /// Joins `call`, owned by `owner` (nullptr: a listener that lives as long as the list).
    Id Add(const engine::Object* owner, std::function<void()> call) {
        listeners_.push_back({++lastId_, owner != nullptr, owner ? owner->Token() : nullptr, std::move(call)});
        return lastId_;
    }
    /// Leaves the list; unknown ids are ignored.
    void Remove(Id id) {
        std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
    }
    /// Calls every live listener in joining order. Listeners may join or leave meanwhile:
    /// the round works on a copy, and one that left during it is not called.
    void Invoke() {
        std::erase_if(listeners_, [](const Listener& l) { return l.owned && !(l.owner && l.owner->alive); });
        const auto round = listeners_;
        for (const auto& l : round) {
            const bool stillJoined = std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& x) { return x.id == l.id; });
            if (stillJoined && (!l.owned || l.owner->alive) && l.call) l.call();
        }
    }
    /// Number of listeners joined (dead owners included until the next round).
    int Count() const { return static_cast<int>(listeners_.size()); }

private:
    struct Listener {
        Id id = 0;
        bool owned = false;
        std::shared_ptr<engine::LifeToken> owner;
        std::function<void()> call;
    };
    std::vector<Listener> listeners_;
    Id lastId_ = 0;
};

} // namespace game
