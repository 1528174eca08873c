#pragma once
/// The three kinds of value a preference can hold.

#include <string>
#include <variant>

namespace engine {

/// The type of a stored preference; the order matches the PrefsValue alternatives.
enum class EPrefsType { Int = 0, Float = 1, String = 2 };

/// A preference value: a 32-bit int, a single-precision float or a UTF-8 string.
using PrefsValue = std::variant<int, float, std::string>;

/// The type held by `value`.
inline EPrefsType TypeOf(const PrefsValue& value) { return static_cast<EPrefsType>(value.index()); }

/// A readable name for `type`, for log lines.
constexpr const char* PrefsTypeName(EPrefsType type) {
    switch (type) {
    case EPrefsType::Int: return "int";
    case EPrefsType::Float: return "float";
    case EPrefsType::String: return "string";
    }
    return "?";
}

} // namespace engine
