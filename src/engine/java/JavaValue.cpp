/*
 * Maps a JavaValue to its Java type, and a type to its JNI descriptor and its Java name. The enum,
 * the variant and these tables must change together when a type is added.
 */
#include "engine/java/JavaValue.h"

#include <iterator>

namespace engine {

EJavaType JavaTypeOf(const JavaValue& value) {
    // The order of the alternatives in JavaValue.
    static constexpr EJavaType kTypes[] = {EJavaType::Void,  EJavaType::Boolean, EJavaType::Byte,  EJavaType::Char,
                                           EJavaType::Short, EJavaType::Int,     EJavaType::Long,  EJavaType::Float,
                                           EJavaType::Double, EJavaType::String, EJavaType::Object};
    // Checks the count but not the order; a new alternative must take the same position in both
    // lists.
    static_assert(std::size(kTypes) == std::variant_size_v<JavaValue>);
    return kTypes[value.index()];
}

const char* JavaDescriptor(EJavaType type) {
    switch (type) {
    case EJavaType::Void: return "V";
    case EJavaType::Boolean: return "Z";
    case EJavaType::Byte: return "B";
    case EJavaType::Char: return "C";
    case EJavaType::Short: return "S";
    case EJavaType::Int: return "I";
    case EJavaType::Long: return "J";
    case EJavaType::Float: return "F";
    case EJavaType::Double: return "D";
    case EJavaType::String: return "Ljava/lang/String;";
    case EJavaType::Object: return "Ljava/lang/Object;";
    }
    // Reached only by a value outside the enum.
    return "V";
}

// The method search compares these texts with Class.getName, so the primitive names must stay
// exactly as Java spells them.
const char* JavaTypeName(EJavaType type) {
    switch (type) {
    case EJavaType::Void: return "void";
    case EJavaType::Boolean: return "boolean";
    case EJavaType::Byte: return "byte";
    case EJavaType::Char: return "char";
    case EJavaType::Short: return "short";
    case EJavaType::Int: return "int";
    case EJavaType::Long: return "long";
    case EJavaType::Float: return "float";
    case EJavaType::Double: return "double";
    case EJavaType::String: return "java.lang.String";
    case EJavaType::Object: return "java.lang.Object";
    }
    return "void";
}

} // namespace engine
