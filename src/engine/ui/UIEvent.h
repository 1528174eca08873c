#pragma once
/// A list of handlers a widget calls when something happens (a click, a change, the end
/// of a tween). Copyable, so a highlighter can take over a button's handlers.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// Handlers called in the order they were added.
template <class... A> class UIEvent {
public:
    /// One handler.
    using Handler = std::function<void(A...)>;

    /// Adds a handler.
    void Add(Handler h) { handlers_.push_back(std::move(h)); }
    /// Removes every handler.
    void Clear() { handlers_.clear(); }
    /// Number of handlers.
    size_t Count() const { return handlers_.size(); }
    /// True when there is no handler.
    bool Empty() const { return handlers_.empty(); }
    /// Calls every handler. Handlers may add or clear handlers; this call still sees the
    /// list as it was when it began.
    void Invoke(A... args) const {
        const std::vector<Handler> now = handlers_;
        for (const Handler& h : now)
            if (h) h(args...);
    }

private:
    std::vector<Handler> handlers_;
};

} // namespace engine
