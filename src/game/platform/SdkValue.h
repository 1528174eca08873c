#pragma once
// The game's own values as they are posted to the host: texts, numbers, booleans and
// characters, maps and lists of them nested to any depth, or a Java object made earlier.
// Each alternative keeps its exact C++ type, because the Java class it becomes follows
// the type (an int32_t is a java.lang.Integer, a float a java.lang.Float).

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/java/JavaRef.h"

namespace game {

struct SdkValue;
/// A map with text keys, in insertion order.
using SdkStringMap = std::vector<std::pair<std::string, SdkValue>>;
/// A map with keys of any kind, in insertion order.
using SdkObjectMap = std::vector<std::pair<SdkValue, SdkValue>>;
/// A list, in order.
using SdkList = std::vector<SdkValue>;

struct SdkValue {
    /// Empty (std::monostate) stands for "no value".
    using Variant = std::variant<std::monostate, std::uint8_t, std::int8_t, std::string, std::int16_t, std::uint16_t,
                                 std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double, bool, char16_t,
                                 SdkStringMap, SdkObjectMap, SdkList, engine::JavaRef>;
    Variant value;

    SdkValue() = default;
    template <class T>
        requires std::is_constructible_v<Variant, T&&>
    SdkValue(T&& v) : value(std::forward<T>(v)) {} // NOLINT: values are written inline
    SdkValue(const char* text) : value(std::string(text)) {}

    /// True for "no value".
    bool Empty() const { return std::holds_alternative<std::monostate>(value); }
};

} // namespace game
