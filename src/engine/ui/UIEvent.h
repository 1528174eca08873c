#pragma once
/// What a widget tells its listeners (a click, a change, the end of a tween). A handler
/// belongs to an owner and ends with it, as an engine::Event subscriber does, so a widget
/// never calls into a destroyed component. Unlike an Event, a UIEvent copies with its
/// handlers: a copied widget answers as its template did, and a highlighter can take over
/// a button's handlers.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/SubscriptionOwner.h"

namespace engine {

/// Handlers called in the order they were subscribed.
template <class... A> class UIEvent {
public:
    /// One handler.
    using Handler = std::function<void(A...)>;
    /// Names a subscription for Unsubscribe; never 0.
    using Id = int;

    /// Adds `call` for as long as `owner` lives (nullptr: for as long as the widget does).
    Id Subscribe(const Object* owner, Handler call) {
        std::erase_if(handlers_, [](const Entry& e) { return !e.owner.Live(); });
        handlers_.push_back({++lastId_, SubscriptionOwner(owner), std::move(call)});
        return lastId_;
    }
    /// Removes one handler; unknown ids are ignored.
    void Unsubscribe(Id id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    /// Removes every handler.
    void Clear() { handlers_.clear(); }
    /// Handlers whose owner still lives.
    size_t Count() const {
        return static_cast<size_t>(
            std::count_if(handlers_.begin(), handlers_.end(), [](const Entry& e) { return e.owner.Live(); }));
    }
    /// True when no live handler would be called.
    bool Empty() const { return Count() == 0; }
    /// Calls every handler whose owner lives. Handlers may add or clear handlers; this call
    /// still sees the list as it was when it began.
    void Invoke(A... args) const {
        const std::vector<Entry> now = handlers_;
        for (const Entry& e : now)
            if (e.call && e.owner.Live()) e.call(args...);
    }

private:
    struct Entry {
        Id id = 0;
        SubscriptionOwner owner;
        Handler call;
    };
    std::vector<Entry> handlers_;
    Id lastId_ = 0;
};

} // namespace engine
