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
///             {"PlaySound", Op(&AudioManager::PlaySound)},       // void (std::string, float)
///         });
///         return map;
///     }
///
/// and is reached with `object.SendMessage("PlaySound", "hit", 0.3f)`. Missing
/// arguments arrive as their type's zero value, ints and floats convert into each other,
/// and a message that no component takes is a warning (once per operation and receiver).

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>

namespace engine {

class Component;
class GameObject;

/// One argument of a named operation (monostate: none).
using MessageArg = std::variant<std::monostate, bool, int, float, std::string, GameObject*>;

namespace detail {
template <class V> MessageArg ToMessageArg(V&& value) {
    using Plain = std::remove_cvref_t<V>;
    if constexpr (std::is_same_v<Plain, std::nullptr_t>) return MessageArg(static_cast<GameObject*>(nullptr));
    // Text literals would otherwise be taken for bools.
    else if constexpr (std::is_convertible_v<V&&, const char*>) return MessageArg(std::string(value));
    else return MessageArg(std::forward<V>(value));
}
} // namespace detail

/// The arguments of a named operation, in order, at most MAX of them.
class MessageArgs {
public:
    static constexpr std::size_t MAX = 4; ///< the most arguments an operation takes

    /// No arguments.
    MessageArgs() = default;
    /// These arguments (bool, int, float, text or GameObject*, or MessageArg values).
    template <class... A>
        requires(sizeof...(A) >= 1 && sizeof...(A) <= MAX &&
                 (!std::is_same_v<std::remove_cvref_t<A>, MessageArgs> && ...))
    explicit MessageArgs(A&&... values)
        : values_{detail::ToMessageArg(std::forward<A>(values))...}, count_(sizeof...(A)) {}

    /// How many were given.
    std::size_t Count() const { return count_; }
    /// Argument `i`; monostate past the last one.
    const MessageArg& operator[](std::size_t i) const { return values_[i < count_ ? i : MAX]; }

private:
    std::array<MessageArg, MAX + 1> values_{}; // the last one stays empty
    std::size_t count_ = 0;
};

/// Name → operation table of one component class.
class MessageMap {
public:
    /// Calls an operation on a component of the owning class.
    using Thunk = std::function<void(Component&, const MessageArgs&)>;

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

/// A named operation's argument as A: numbers convert both ways, anything else gives A{}.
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

/// Wraps `void T::F(A...)` for a MessageMap; each A is bool, int, float, std::string or
/// GameObject* (by value or const reference), at most MessageArgs::MAX of them.
template <class T, class... A> MessageMap::Thunk Op(void (T::*fn)(A...)) {
    static_assert(sizeof...(A) <= MessageArgs::MAX, "too many arguments for a named operation");
    return [fn](Component& c, const MessageArgs& args) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (static_cast<T&>(c).*fn)(ArgAs<std::remove_cvref_t<A>>(args[I])...);
        }(std::index_sequence_for<A...>{});
    };
}

} // namespace engine
