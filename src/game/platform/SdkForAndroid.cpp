/*
 * Turns an SdkValue into Java objects and calls a method of the host activity with the result. The
 * constructor fetches the activity once; SdkCommonPost then converts its argument with convertObj,
 * which builds containers through the handle methods and single values through convertJavaObject,
 * sending nested elements back through convertObj. Standard exceptions thrown on that path end in
 * SdkCommonPost, while a direct caller of the conversion methods receives them. In the other
 * direction SdkCommonGet passes text to m_handle, so Init has to run before messages are accepted.
 */
#include "game/platform/SdkForAndroid.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/java/Java.h"

namespace game {

using engine::EJavaType;
using engine::Java;
using engine::JavaRef;
using engine::JavaValue;

SdkForAndroid& SdkForAndroid::Instance() {
    static SdkForAndroid m_instace;
    return m_instace;
}

SdkForAndroid::SdkForAndroid() {
    try {
        // The activity is read just this once and kept for the life of the process; a later change
        // of the Java field is not picked up.
        m_androidJo = Java::GetStaticObjectField(CLASS_MAINACTIVITY, CURRENT_ACTIVITY_FIELD, CURRENT_ACTIVITY_SIG);
    } catch (const engine::JavaError&) {
        // Logged by the Java layer; every post then fails quietly on the missing activity.
    }
}

// A second call replaces the receiver together with its registered operations, and pointers
// obtained earlier from Handle() then dangle.
void SdkForAndroid::Init() { m_handle = std::make_unique<SdkRecvHandle>(); }

void SdkForAndroid::SdkCommonPost(const std::string& className, const SdkValue& obj) {
    try {
        // Empty() is true for "no value" alone: an empty text, map or list still goes out as one
        // argument and so needs a Java method that takes one.
        if (!obj.Empty()) {
            // The conversion runs inside the try and before the call, so one nested element that
            // throws drops the whole post.
            Java::Call(m_androidJo, className, EJavaType::Void, {convertObj(obj)});
        } else {
            Java::Call(m_androidJo, className, EJavaType::Void);
        }
    } catch (const std::exception&) {
        // Posting reports nothing to the game; the Java layer has logged what went wrong.
    }
}

void SdkForAndroid::SdkCommonGet(const std::string& jsonInfo) {
    if (jsonInfo.empty() || !m_handle) return;
    m_handle->recvHandle(jsonInfo);
}

JavaRef SdkForAndroid::convertObj(const SdkValue& obj) {
    if (const auto* map = std::get_if<SdkStringMap>(&obj.value)) {
        JavaRef made = Java::New("java.util.HashMap");
        handleMapKeyString(made, *map);
        return made;
    }
    if (const auto* map = std::get_if<SdkObjectMap>(&obj.value)) {
        JavaRef made = Java::New("java.util.HashMap");
        handleMap(made, *map);
        return made;
    }
    if (const auto* list = std::get_if<SdkList>(&obj.value)) {
        JavaRef made = Java::New("java.util.ArrayList");
        handleList(made, *list);
        return made;
    }
    // An int32_t 5 gives "java.lang.Integer" and becomes a new Integer. "No value" and ready Java
    // objects give "java.lang.Object", a name convertJavaObject ignores for them.
    return convertJavaObject("java.lang." + getObjType(obj), obj);
}

void SdkForAndroid::handleMapKeyString(const JavaRef& javaObj, const SdkStringMap& map) {
    jmethodID put = Java::FindMethod(javaObj, "put", m_dictStringObjSig);
    for (const auto& [key, value] : map) {
        const JavaRef javaKey = convertJavaObject("java.lang.String", convertObj(key));
        // convertObj has already produced the Java object, so the outer convertJavaObject hands it
        // back unchanged and the class name has no effect here.
        const JavaRef javaValue = convertJavaObject("java.lang." + getObjType(value), convertObj(value));
        // The raw arguments are taken from named JavaRefs, which stay in scope until the call has
        // returned.
        jvalue args[2];
        args[0].l = javaKey.Get();
        args[1].l = javaValue.Get();
        AndroidCallMethod(javaObj, put, args, EJavaType::Object);
    }
}

// The pairs are put in order, so when two keys are equal in Java the later value replaces the
// earlier one, as java.util.Map.put does.
void SdkForAndroid::handleMap(const JavaRef& javaObj, const SdkObjectMap& map) {
    jmethodID put = Java::FindMethod(javaObj, "put", m_dictObjObjSig);
    for (const auto& [key, value] : map) {
        const std::string className = "java.lang." + getObjType(key);
        const JavaRef javaKey = convertJavaObject(className, convertObj(key));
        const JavaRef javaValue = convertJavaObject(className, convertObj(value));
        jvalue args[2];
        args[0].l = javaKey.Get();
        args[1].l = javaValue.Get();
        // The return type must match the Java method, since JNI has a separate call for each: put
        // returns the previous value, an object, while add in handleList returns a boolean.
        AndroidCallMethod(javaObj, put, args, EJavaType::Object);
    }
}

void SdkForAndroid::handleList(const JavaRef& javaObj, const SdkList& list) {
    jmethodID add = Java::FindMethod(javaObj, "add", m_listObjSig);
    for (const SdkValue& item : list) {
        const JavaRef javaItem = convertJavaObject("java.lang." + getObjType(item), convertObj(item));
        jvalue args[1];
        args[0].l = javaItem.Get();
        AndroidCallMethod(javaObj, add, args, EJavaType::Boolean);
    }
}

// Decides by the exact C++ type, with unsigned types sharing the class of the signed type of equal
// width. "No value", collections and Java objects fall through to "Object".
std::string SdkForAndroid::getObjType(const SdkValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int8_t>) return "Byte";
            else if constexpr (std::is_same_v<T, std::string>) return "String";
            else if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint16_t>) return "Short";
            else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t>) return "Integer";
            else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t>) return "Long";
            else if constexpr (std::is_same_v<T, float>) return "Float";
            else if constexpr (std::is_same_v<T, double>) return "Double";
            else if constexpr (std::is_same_v<T, bool>) return "Boolean";
            else if constexpr (std::is_same_v<T, char16_t>) return "Character";
            else return "Object";
        },
        value.value);
}

JavaRef SdkForAndroid::convertJavaObject(const std::string& value_str, const SdkValue& valueObj) {
    return std::visit(
        [&](const auto& v) -> JavaRef {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, JavaRef>) {
                // Makes a repeated conversion harmless, which the handle methods rely on when they
                // pass in the result of convertObj.
                return v;
            } else if constexpr (std::is_same_v<T, std::monostate>) {
                // An empty entry in a collection stays Java's null rather than failing the post.
                return JavaRef();
            } else if constexpr (std::is_same_v<T, SdkStringMap> || std::is_same_v<T, SdkObjectMap> ||
                                 std::is_same_v<T, SdkList>) {
                // The class name is ignored here. This does not loop, because convertObj deals
                // with all three collection kinds before it would call back into this method.
                return convertObj(valueObj);
            } else if constexpr (std::is_same_v<T, std::uint8_t>) {
                // Java has no unsigned types: the same bits in the signed type of the same width.
                return Java::New(value_str, {static_cast<std::int8_t>(v)});
            } else if constexpr (std::is_same_v<T, std::uint16_t>) {
                return Java::New(value_str, {static_cast<std::int16_t>(v)});
            } else if constexpr (std::is_same_v<T, std::uint32_t>) {
                // Values above the signed maximum turn negative: 4000000000 arrives as -294967296.
                return Java::New(value_str, {static_cast<std::int32_t>(v)});
            } else if constexpr (std::is_same_v<T, std::uint64_t>) {
                return Java::New(value_str, {static_cast<std::int64_t>(v)});
            } else {
                return Java::New(value_str, {JavaValue(v)});
            }
        },
        valueObj.value);
}

void SdkForAndroid::AndroidCallMethod(const JavaRef& androidObj, jmethodID method, const jvalue* args,
                                      EJavaType returnType) {
    // The result of the Java call is dropped, so callers cannot see what put replaced.
    Java::CallByHandle(androidObj, method, args, returnType);
}

} // namespace game
