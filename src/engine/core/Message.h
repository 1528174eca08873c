#pragma once
/// Operations addressed by name: messages sent up the hierarchy and delayed calls.
///
/// A component class lists the operations it answers to in a `MessageMap`, returned from
/// `Component::Messages()`:
///
///     const MessageMap& Messages() const override {
///         static const MessageMap map = MessageMap::Of({
///             {"OnGuidCheck", Op(&UpgradePanel::OnGuidCheck)},   // void ()
///             {"OnSelect", Op(&UpgradePanel::OnSelect)},         // void (int)
///         });
///         return map;
///     }

#include <functional>
#include <type_traits>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>

namespace engine {

class Component;
class GameObject;

/// The optional argument of a named operation.
using MessageArg = std::variant<std::monostate, bool, int, float, std::string, GameObject*>;

/// Name → operation table of one component class.
class MessageMap {
public:
    /// Calls an operation on a component of the owning class.
    using Thunk = std::function<void(Component&, const MessageArg&)>;

    /// One table entry; built from a member function taking nothing, or one argument.
    struct Entry {
        std::string name; ///< the operation's name
        Thunk call;       ///< how to call it
    };

    MessageMap() = default;
    /// Builds a table from (name, Op(&Class::Operation)) pairs.
    static MessageMap Of(std::initializer_list<std::pair<const char*, Thunk>> entries) {
        MessageMap map;
        for (auto& [name, call] : entries) map.table_.emplace(name, call);
        return map;
    }
    /// The entry for `name`, or nullptr.
    const Thunk* Find(std::string_view name) const {
        auto it = table_.find(std::string(name));
        return it == table_.end() ? nullptr : &it->second;
    }
    /// True when the table has no entries.
    bool Empty() const { return table_.empty(); }

private:
    std::unordered_map<std::string, Thunk> table_;
};

namespace detail {
template <class A> A ArgAs(const MessageArg& arg) {
    if (auto* v = std::get_if<A>(&arg)) return *v;
    // Numbers convert both ways so Invoke("X", 1) reaches void X(float).
    if constexpr (std::is_same_v<A, float>) {
        if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
    }
    if constexpr (std::is_same_v<A, int>) {
        if (auto* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
    }
    return A{};
}
} // namespace detail

/// Wraps `void T::F()` for a MessageMap.
template <class T> MessageMap::Thunk Op(void (T::*fn)()) {
    return [fn](Component& c, const MessageArg&) { (static_cast<T&>(c).*fn)(); };
}
/// Wraps `void T::F(A)` for a MessageMap; A is bool, int, float, std::string or GameObject*.
template <class T, class A> MessageMap::Thunk Op(void (T::*fn)(A)) {
    using Plain = std::remove_cvref_t<A>;
    return [fn](Component& c, const MessageArg& arg) { (static_cast<T&>(c).*fn)(detail::ArgAs<Plain>(arg)); };
}

} // namespace engine
