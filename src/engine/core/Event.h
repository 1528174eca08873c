#pragma once
/// Something that happens, and the subscribers told of it. A subscription names the object
/// it belongs to, so it ends with that object: nothing is called on a destroyed subscriber,
/// and no subscriber has to remember to leave.

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/SubscriptionOwner.h"

namespace engine {

/// Subscribers called in joining order with the event's arguments.
template <class... A> class Event {
public:
    /// One subscriber's call.
    using Handler = std::function<void(A...)>;
    /// Names a subscription for Unsubscribe; never 0.
    using Id = int;

    Event() = default;
    /// A copy starts empty: subscribers joined the original, not the copy.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    /// Joins `call` for as long as `owner` lives (nullptr: for as long as the event lives).
    Id Subscribe(const Object* owner, Handler call) {
        subscribers_.push_back({++lastId_, SubscriptionOwner(owner), std::move(call)});
        return lastId_;
    }
    /// Leaves early; unknown ids are ignored.
    void Unsubscribe(Id id) {
        std::erase_if(subscribers_, [id](const Subscriber& s) { return s.id == id; });
    }
    /// Ends every subscription.
    void Clear() { subscribers_.clear(); }

    /// Calls every live subscriber. Subscribers may join or leave meanwhile: the round works
    /// on a copy, so one that joined is called from the next round on, and one that left
    /// (or whose owner died) during it is not called.
    void Raise(A... args) {
        std::erase_if(subscribers_, [](const Subscriber& s) { return !s.Live(); });
        const auto round = subscribers_;
        for (const Subscriber& s : round) {
            if (!s.Live() || !s.call) continue;
            const bool stillJoined = std::any_of(subscribers_.begin(), subscribers_.end(),
                                                 [&](const Subscriber& x) { return x.id == s.id; });
            if (stillJoined) s.call(args...);
        }
    }

    /// Subscriptions whose owner still lives.
    int Count() const {
        return static_cast<int>(std::count_if(subscribers_.begin(), subscribers_.end(),
                                              [](const Subscriber& s) { return s.Live(); }));
    }
    /// True when no live subscriber would be called.
    bool Empty() const { return Count() == 0; }

private:
    struct Subscriber {
        Id id = 0;
        SubscriptionOwner owner;
        Handler call;
        bool Live() const { return owner.Live(); }
    };
    std::vector<Subscriber> subscribers_;
    Id lastId_ = 0;
};

} // namespace engine
