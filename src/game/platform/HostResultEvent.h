#pragma once
// A notification list of operations taking the host's result text. Subscribing and
// unsubscribing replace the whole list by compare-and-swap, so a change never tears a
// list that is being raised, whichever thread makes it; raising works on one snapshot.
// Each listener names its owner, and one whose owner has been destroyed is skipped.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace game {

template <class Delegate> class HostResultEvent {
public:
    using Id = int;

    HostResultEvent() : list_(std::make_shared<const List>()) {}
    /// A copy starts empty: listeners joined the original.
    HostResultEvent(const HostResultEvent&) : HostResultEvent() {}
    HostResultEvent& operator=(const HostResultEvent&) { return *this; }

    /// Joins `call`, owned by `owner` (nullptr: lives as long as the list).
    Id Add(const engine::Object* owner, Delegate call) {
        const Id id = nextId_.fetch_add(1) + 1;
        Listener listener{id, owner != nullptr, owner ? owner->Token() : nullptr, std::move(call)};
        Replace([&](List& list) { list.push_back(listener); });
        return id;
    }
    /// Leaves the list; unknown ids are ignored.
    void Remove(Id id) {
        Replace([&](List& list) { std::erase_if(list, [id](const Listener& l) { return l.id == id; }); });
    }
    /// Calls every live listener with `text`, in joining order.
    void Raise(const std::string& text) const {
        const std::shared_ptr<const List> snapshot = list_.load();
        for (const Listener& l : *snapshot)
            if ((!l.owned || (l.owner && l.owner->alive)) && l.call) l.call(text);
    }
    /// Number of listeners joined.
    int Count() const { return static_cast<int>(list_.load()->size()); }

private:
    struct Listener {
        Id id = 0;
        bool owned = false;
        std::shared_ptr<engine::LifeToken> owner;
        Delegate call;
    };
    using List = std::vector<Listener>;

    template <class Change> void Replace(Change change) {
        std::shared_ptr<const List> current = list_.load();
        std::shared_ptr<const List> next;
        do {
            auto edited = std::make_shared<List>(*current);
            change(*edited);
            next = std::move(edited);
        } while (!list_.compare_exchange_weak(current, next));
    }

    std::atomic<std::shared_ptr<const List>> list_;
    std::atomic<Id> nextId_{0};
};

} // namespace game
