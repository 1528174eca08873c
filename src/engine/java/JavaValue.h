#pragma once
// One value passed to or returned from Java: a primitive, a text (java.lang.String on the
// Java side), an object, or nothing (a void result, or Java's null).

#include <cstdint>
#include <string>
#include <variant>

#include "engine/java/JavaRef.h"

namespace engine {

/// The Java type of a parameter or result, as a call chooses it.
enum class EJavaType { Void, Boolean, Byte, Char, Short, Int, Long, Float, Double, String, Object };

/// A value crossing to or from Java. Each C++ type maps to one Java type: bool boolean,
/// int8_t byte, char16_t char, int16_t short, int32_t int, int64_t long, float, double,
/// std::string String (UTF-8 here, UTF-16 there), JavaRef any object.
using JavaValue = std::variant<std::monostate, bool, std::int8_t, char16_t, std::int16_t, std::int32_t, std::int64_t,
                               float, double, std::string, JavaRef>;

/// The Java type a value is passed as (Void for std::monostate).
EJavaType JavaTypeOf(const JavaValue& value);

/// The JNI type descriptor of a primitive, String, Object or void ("I", "Ljava/lang/String;").
const char* JavaDescriptor(EJavaType type);

/// "int", "java.lang.String", ... for log lines.
const char* JavaTypeName(EJavaType type);

} // namespace engine
