/*
 * Prepares calls from C++ into Java: it builds signatures and raw arguments, and searches by
 * reflection for a method that accepts given arguments. Both ParamsOf overloads reduce their input
 * to a list of Param, which FindAccepting holds against the public methods or constructors of a
 * class through Matches, Accepts and ReturnFits. A pending Java exception is turned into JavaError
 * before its result is used. Classes and strings handed back are local references, so the caller's
 * local frame must last until the call they serve is made.
 */
#include "engine/java/JavaLookup.h"

#include <algorithm>

#include "engine/java/JavaError.h"
#include "engine/java/JavaString.h"
#include "engine/java/JavaVm.h"

namespace engine::javadetail {
namespace {

constexpr jint kStaticModifier = 0x0008; // java.lang.reflect.Modifier.STATIC

// "java.util.HashMap" becomes "java/util/HashMap", the form FindClass and descriptors use; a name
// already written with slashes passes unchanged.
std::string Slashed(std::string name) {
    std::replace(name.begin(), name.end(), '.', '/');
    return name;
}

jmethodID Method(JNIEnv* env, const char* className, const char* name, const char* signature) {
    jclass cls = FindClassLocal(env, className);
    jmethodID id = env->GetMethodID(cls, name, signature);
    // Released before the check because the check may throw; DeleteLocalRef is allowed while an
    // exception is pending. The id is not a reference and outlives `cls`.
    env->DeleteLocalRef(cls);
    ThrowIfJavaException(env, std::string("looking up ") + className + "." + name);
    return id;
}

std::string StringResult(JNIEnv* env, jobject target, jmethodID method) {
    auto text = static_cast<jstring>(env->CallObjectMethod(target, method));
    ThrowIfJavaException(env, "reading a reflected name");
    std::string out = JavaString::FromJava(env, text);
    // The text is already copied, so the reference can go at once instead of waiting for the
    // enclosing frame.
    env->DeleteLocalRef(text);
    return out;
}

// A null `arg` selects the call without arguments, so Java's null cannot be passed this way;
// Accepts returns before it would need to.
bool BoolResult(JNIEnv* env, jobject target, jmethodID method, jobject arg = nullptr) {
    const bool out = arg ? env->CallBooleanMethod(target, method, arg) : env->CallBooleanMethod(target, method);
    ThrowIfJavaException(env, "reflection");
    return out;
}

jint IntResult(JNIEnv* env, jobject target, jmethodID method) {
    const jint out = env->CallIntMethod(target, method);
    ThrowIfJavaException(env, "reflection");
    return out;
}

// The reflection calls the search makes, looked up once per search.
struct Reflection {
    // `className` is asked of a Class, `getName` of a Method or Constructor. `getReturnType`
    // exists on Method alone and must not be called on a constructor.
    jmethodID className, isPrimitive, isAssignableFrom, getName, getModifiers, getParameterTypes, getReturnType;

    explicit Reflection(JNIEnv* env)
        : className(Method(env, "java.lang.Class", "getName", "()Ljava/lang/String;")),
          isPrimitive(Method(env, "java.lang.Class", "isPrimitive", "()Z")),
          isAssignableFrom(Method(env, "java.lang.Class", "isAssignableFrom", "(Ljava/lang/Class;)Z")),
          getName(Method(env, "java.lang.reflect.Executable", "getName", "()Ljava/lang/String;")),
          getModifiers(Method(env, "java.lang.reflect.Executable", "getModifiers", "()I")),
          getParameterTypes(Method(env, "java.lang.reflect.Executable", "getParameterTypes", "()[Ljava/lang/Class;")),
          getReturnType(Method(env, "java.lang.reflect.Method", "getReturnType", "()Ljava/lang/Class;")) {}
};

// Whether a parameter declared as `declared` takes `param` the way JNI passes it:
// primitives exactly, objects by assignment (Java's null fits any object type).
bool Accepts(JNIEnv* env, const Reflection& r, jclass declared, const Param& param) {
    const EJavaType type = param.type;
    const bool primitive = BoolResult(env, declared, r.isPrimitive);
    // Names must be equal, with no widening: an int32_t fits a declared int but not a declared
    // long.
    if (type != EJavaType::String && type != EJavaType::Object)
        return primitive && StringResult(env, declared, r.className) == JavaTypeName(type);
    // Nothing is unboxed: an Integer object does not fit a declared int.
    if (primitive) return false;
    if (!param.cls) return true;
    // The declared class is the one asked, so a declared Map takes a HashMap but a declared
    // HashMap does not take a Map.
    return BoolResult(env, declared, r.isAssignableFrom, param.cls);
}

// Whether a method declared to return `declared` can be called through the JNI call for
// `wanted`.
bool ReturnFits(JNIEnv* env, const Reflection& r, jclass declared, EJavaType wanted) {
    const bool primitive = BoolResult(env, declared, r.isPrimitive);
    // Strings and arrays count as objects here too.
    if (wanted == EJavaType::Object) return !primitive;
    // The declared class must be String itself; a method declared to return CharSequence is turned
    // down even if it would hand back a string.
    if (wanted == EJavaType::String) return !primitive && StringResult(env, declared, r.className) == "java.lang.String";
    // Class.isPrimitive is true for void as well, so a wanted Void is settled here by comparing
    // "void" with "void".
    return primitive && StringResult(env, declared, r.className) == JavaTypeName(wanted);
}

bool Matches(JNIEnv* env, const Reflection& r, jobject executable, bool constructor, const std::string& name,
             const std::vector<Param>& params, EJavaType result) {
    // A reflected constructor reports its class's name rather than "<init>" and is never static,
    // so both tests are for methods only.
    if (!constructor) {
        if (StringResult(env, executable, r.getName) != name) return false;
        // getMethods lists static methods too, but their ids belong to JNI's CallStatic functions,
        // not to a call on an object.
        if (IntResult(env, executable, r.getModifiers) & kStaticModifier) return false;
    }
    auto declaredTypes = static_cast<jobjectArray>(env->CallObjectMethod(executable, r.getParameterTypes));
    ThrowIfJavaException(env, "reading parameter types");
    // A varargs method counts its trailing array as one parameter, so the caller has to pass that
    // array itself.
    if (env->GetArrayLength(declaredTypes) != static_cast<jsize>(params.size())) return false;
    for (size_t i = 0; i < params.size(); ++i) {
        // One frame per parameter keeps a long parameter list from piling up class references.
        LocalFrame frame(env, 4);
        auto declared = static_cast<jclass>(env->GetObjectArrayElement(declaredTypes, static_cast<jsize>(i)));
        ThrowIfJavaException(env, "reading a parameter type");
        if (!Accepts(env, r, declared, params[i])) return false;
    }
    if (constructor) return true;
    LocalFrame frame(env, 4);
    auto returned = static_cast<jclass>(env->CallObjectMethod(executable, r.getReturnType));
    ThrowIfJavaException(env, "reading a return type");
    return ReturnFits(env, r, returned, result);
}

} // namespace

// PushLocalFrame returns 0 on success and otherwise leaves an OutOfMemoryError pending, which the
// body turns into JavaError.
LocalFrame::LocalFrame(JNIEnv* env, int capacity) : env_(env), pushed_(env->PushLocalFrame(capacity) == 0) {
    if (!pushed_) ThrowIfJavaException(env, "making room for local references");
}

LocalFrame::~LocalFrame() {
    // Passing nullptr carries no reference out of the frame, so an object needed afterwards must
    // be held by other means, such as a JavaRef.
    if (pushed_) env_->PopLocalFrame(nullptr);
}

JNIEnv* RequireEnv() {
    JNIEnv* env = JavaVm::Env();
    // Env() also gives nullptr when attaching the thread fails, so that case ends here as well.
    if (!env) ThrowJavaError("no Java VM on this thread");
    return env;
}

jclass FindClassLocal(JNIEnv* env, const std::string& className) {
    jclass cls = env->FindClass(Slashed(className).c_str());
    ThrowIfJavaException(env, "finding class " + className);
    // A missing class normally leaves an exception pending and has thrown above; this covers a
    // null result without one.
    if (!cls) ThrowJavaError("class " + className + " not found");
    return cls;
}

std::string ClassNameOf(JNIEnv* env, jobject object) {
    LocalFrame frame(env, 4);
    jclass cls = env->GetObjectClass(object);
    // The class of any Class object is java.lang.Class, so getName is reached without a lookup by
    // name. `object` must not be null.
    jclass classClass = env->GetObjectClass(cls);
    jmethodID getName = env->GetMethodID(classClass, "getName", "()Ljava/lang/String;");
    ThrowIfJavaException(env, "looking up Class.getName");
    return StringResult(env, cls, getName);
}

// Objects are described by their runtime class: an int32_t and a HashMap with a Boolean result
// give "(ILjava/util/HashMap;)Z". A method declared with Map has a different signature, which is
// the gap FindAccepting closes.
std::string SignatureFor(JNIEnv* env, const std::vector<JavaValue>& args, EJavaType result) {
    std::string signature = "(";
    for (const JavaValue& arg : args) {
        const auto* ref = std::get_if<JavaRef>(&arg);
        if (!ref || !*ref) {
            // A null JavaRef has no class to ask, so it is written as "Ljava/lang/Object;".
            signature += JavaDescriptor(JavaTypeOf(arg));
            continue;
        }
        // Arrays are described by Class.getName in descriptor form already ("[I").
        const std::string name = Slashed(ClassNameOf(env, ref->Get()));
        // "[I" is complete as it stands, while "java/util/HashMap" still needs the "L" and ";"
        // around it.
        signature += name.starts_with('[') ? name : "L" + name + ";";
    }
    return signature + ")" + JavaDescriptor(result);
}

// Objects are borrowed from the JavaRefs in `args` without new references, so `args` must stay
// alive until the call has been made.
std::vector<jvalue> RawArguments(JNIEnv* env, const std::vector<JavaValue>& args) {
    std::vector<jvalue> raw(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        jvalue& v = raw[i];
        // jvalue is a union; clearing its 8-byte member first leaves no stray bytes beside a
        // narrower one such as `z`.
        v.j = 0;
        std::visit(
            [&](const auto& a) {
                using T = std::decay_t<decltype(a)>;
                if constexpr (std::is_same_v<T, bool>) v.z = a ? JNI_TRUE : JNI_FALSE;
                else if constexpr (std::is_same_v<T, std::int8_t>) v.b = a;
                else if constexpr (std::is_same_v<T, char16_t>) v.c = a;
                else if constexpr (std::is_same_v<T, std::int16_t>) v.s = a;
                else if constexpr (std::is_same_v<T, std::int32_t>) v.i = a;
                else if constexpr (std::is_same_v<T, std::int64_t>) v.j = a;
                else if constexpr (std::is_same_v<T, float>) v.f = a;
                else if constexpr (std::is_same_v<T, double>) v.d = a;
                else if constexpr (std::is_same_v<T, std::string>) {
                    v.l = JavaString::ToJava(env, a);
                    ThrowIfJavaException(env, "making a Java string");
                } else if constexpr (std::is_same_v<T, JavaRef>) v.l = a.Get();
                else v.l = nullptr;
            },
            args[i]);
    }
    return raw;
}

std::vector<Param> ParamsOf(JNIEnv* env, const std::vector<JavaValue>& args) {
    std::vector<Param> params;
    for (const JavaValue& arg : args) {
        const auto* ref = std::get_if<JavaRef>(&arg);
        Param p{.type = JavaTypeOf(arg)};
        // A null JavaRef keeps `cls` null, which Accepts takes as fitting any object type.
        if (ref && *ref) p.cls = env->GetObjectClass(ref->Get());
        else if (p.type == EJavaType::String) p.cls = FindClassLocal(env, "java.lang.String");
        params.push_back(p);
    }
    return params;
}

// Reads the signature from left to right: "(I[JLjava/lang/String;)V" gives Int, Object with the
// class of long[], and String, with Void as the result.
std::vector<Param> ParamsOf(JNIEnv* env, const std::string& signature, EJavaType& result) {
    std::vector<Param> params;
    if (!signature.starts_with('(')) ThrowJavaError("malformed method signature " + signature);
    size_t i = 1;
    // Reads one descriptor starting at `i` and leaves `i` just past it; parameters and result
    // share it.
    auto next = [&]() -> Param {
        const size_t start = i;
        while (i < signature.size() && signature[i] == '[') ++i;
        // Reached when the text ends where a type should start, as in "([" or "()".
        if (i >= signature.size()) ThrowJavaError("malformed method signature " + signature);
        const char kind = signature[i];
        if (kind == 'L') {
            const size_t end = signature.find(';', i);
            if (end == std::string::npos) ThrowJavaError("malformed method signature " + signature);
            i = end + 1;
        } else {
            ++i;
        }
        const std::string descriptor = signature.substr(start, i - start);
        // String and Object are left out because they need a class in `cls`; an array such as "[I"
        // matches none of these either and goes on as an object.
        for (EJavaType t : {EJavaType::Void, EJavaType::Boolean, EJavaType::Byte, EJavaType::Char, EJavaType::Short,
                            EJavaType::Int, EJavaType::Long, EJavaType::Float, EJavaType::Double})
            if (descriptor == JavaDescriptor(t)) return Param{.type = t};
        // FindClass takes "java/lang/String" for a class and the whole descriptor for an array.
        const std::string name = descriptor[0] == 'L' ? descriptor.substr(1, descriptor.size() - 2) : descriptor;
        const bool text = descriptor == JavaDescriptor(EJavaType::String);
        return Param{.type = text ? EJavaType::String : EJavaType::Object, .cls = FindClassLocal(env, name)};
    };
    while (i < signature.size() && signature[i] != ')') params.push_back(next());
    if (i >= signature.size()) ThrowJavaError("malformed method signature " + signature);
    ++i;
    // Only the type is kept: a result of "Ljava/util/Map;" is reported as plain Object, though its
    // class must still be found.
    result = next().type;
    // The result has to end the text, so "()VX" is refused.
    if (i != signature.size()) ThrowJavaError("malformed method signature " + signature);
    return params;
}

// Returns the first match in the order Java lists them; candidates are not ranked by how closely
// they fit.
jmethodID FindAccepting(JNIEnv* env, jclass cls, const std::string& name, const std::vector<Param>& params,
                        EJavaType result) {
    LocalFrame frame(env, 8);
    const Reflection r(env);
    const bool constructor = name == "<init>";
    jclass classClass = env->GetObjectClass(cls);
    // getMethods includes inherited public methods, while getConstructors gives just the public
    // constructors of `cls` itself.
    jmethodID list = env->GetMethodID(classClass, constructor ? "getConstructors" : "getMethods",
                                      constructor ? "()[Ljava/lang/reflect/Constructor;" : "()[Ljava/lang/reflect/Method;");
    ThrowIfJavaException(env, "looking up the reflection of " + name);
    auto executables = static_cast<jobjectArray>(env->CallObjectMethod(cls, list));
    ThrowIfJavaException(env, "listing the methods for " + name);
    const jsize count = env->GetArrayLength(executables);
    for (jsize i = 0; i < count; ++i) {
        // A class can have hundreds of methods; a frame per candidate frees the reflected object
        // and the parameter array Matches leaves behind.
        LocalFrame each(env, 8);
        jobject executable = env->GetObjectArrayElement(executables, i);
        ThrowIfJavaException(env, "reading a reflected method");
        if (Matches(env, r, executable, constructor, name, params, result)) {
            jmethodID id = env->FromReflectedMethod(executable);
            ThrowIfJavaException(env, "taking a reflected method");
            // Both frames are popped on return, which the id survives because it is not a local
            // reference.
            return id;
        }
    }
    return nullptr;
}

} // namespace engine::javadetail
