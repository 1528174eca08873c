#pragma once
/// A dynamic_cast for the per-frame paths (component look-ups, widget passes, hit tests).
/// A real dynamic_cast walks the class hierarchy on every call; here it runs once per
/// concrete class and target, and later casts of that class find the answer by its type.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

namespace detail {

/// What one dynamic_cast taught about one concrete class: whether it converts to the
/// target, and how far the target part sits from the source part. Both are facts of the
/// class layout, the same for every object of that class.
struct CastFact {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
    bool converts = false;
};

/// The classes seen for one source and target pair, in a small open-addressed table keyed
/// by the class's type_info address: a look-up is a hash and, nearly always, one compare,
/// however many classes the pair has met (a widget pass meets a few dozen). A game has a
/// few dozen component classes and a target meets only some; past the capacity the cast is
/// simply not cached. Per thread, so no thread ever sees another half-written.
template <class To, class From> struct CastFacts {
    static constexpr int SLOTS = 32;    // a power of two
    static constexpr int CAPACITY = 24; // filled at most this far, so an empty slot ends every probe
    static thread_local CastFact facts[SLOTS];
    static thread_local int count;
    static int SlotOf(const std::type_info* type) {
        // type_info objects are at least 8-aligned; the multiply spreads the remaining bits.
        const auto bits = reinterpret_cast<std::uintptr_t>(type) >> 3;
        return static_cast<int>((bits * 0x9E3779B97F4A7C15ull) >> 59) & (SLOTS - 1);
    }
};
template <class To, class From> thread_local CastFact CastFacts<To, From>::facts[SLOTS];
template <class To, class From> thread_local int CastFacts<To, From>::count = 0;

/// The first cast of a class for a pair: asks dynamic_cast and keeps the answer in `slot`
/// (the empty slot its probe ended at). Out of line, so the look-up that nearly every cast
/// takes stays small.
template <class To, class From>
[[gnu::noinline]] To* LearnCast(From* from, const std::type_info* type, int slot) {
    using Facts = CastFacts<std::remove_const_t<To>, std::remove_const_t<From>>;
    To* to = dynamic_cast<To*>(from);
    if (Facts::count < Facts::CAPACITY) {
        const std::ptrdiff_t offset = to ? reinterpret_cast<const char*>(to) - reinterpret_cast<const char*>(from) : 0;
        Facts::facts[slot] = {type, offset, to != nullptr};
        ++Facts::count;
    }
    return to;
}

} // namespace detail

/// `dynamic_cast<To*>(from)`, learnt once per concrete class of `from`.
template <class To, class From> To* ComponentCast(From* from) {
    static_assert(std::is_polymorphic_v<From>, "ComponentCast needs a polymorphic source");
    using Target = std::remove_const_t<To>;
    using Source = std::remove_const_t<From>;
    if (!from) return nullptr;
    if constexpr (std::is_base_of_v<Target, Source>) {
        return from; // an upcast needs no look-up
    } else {
        using Facts = detail::CastFacts<Target, Source>;
        const std::type_info* type = &typeid(*from);
        auto* raw = reinterpret_cast<std::conditional_t<std::is_const_v<From>, const char*, char*>>(from);
        int slot = Facts::SlotOf(type);
        for (;; slot = (slot + 1) & (Facts::SLOTS - 1)) {
            const detail::CastFact& f = Facts::facts[slot];
            if (f.type == type) return f.converts ? reinterpret_cast<To*>(raw + f.offset) : nullptr;
            if (!f.type) break;
        }
        return detail::LearnCast<To>(from, type, slot);
    }
}

} // namespace engine
