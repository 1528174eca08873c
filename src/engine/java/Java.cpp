/*
 * Finds Java classes, methods and fields through JNI and calls them, converting arguments and
 * results between JavaValue and raw JNI values. Operations that call into Java obtain the thread's
 * JNIEnv, open a LocalFrame for temporary references, resolve an id, make the call and then check
 * for a pending Java exception. Call and CallByHandle share Invoke, and Call and New share
 * Resolve. Failures surface as a thrown JavaError, except in RegisterNatives, which turns them
 * into false.
 */
#include "engine/java/Java.h"

#include "engine/java/JavaLookup.h"
#include "engine/java/JavaString.h"

namespace engine {

using javadetail::LocalFrame;
using javadetail::RequireEnv;

namespace {

// Local reference capacity for one call: one slot per argument, since each may need an object,
// plus 8 for the class and lookups. Three arguments ask for 11.
int Room(const std::vector<JavaValue>& args) { return 8 + static_cast<int>(args.size()); }

// A method id by exact signature, else by what accepts the arguments; the failed exact
// lookup leaves a NoSuchMethodError that only means "try the wider search".
jmethodID Resolve(JNIEnv* env, jclass cls, const std::string& name, const std::vector<JavaValue>& args, EJavaType result,
                  const std::string& owner) {
    const std::string signature = javadetail::SignatureFor(env, args, result);
    jmethodID id = env->GetMethodID(cls, name.c_str(), signature.c_str());
    if (id) return id;
    // The pending error has to be cleared before the wider search, because most JNI functions must
    // not be called while an exception is pending.
    env->ExceptionClear();
    id = javadetail::FindAccepting(env, cls, name, javadetail::ParamsOf(env, args), result);
    if (!id) ThrowJavaError("no public method " + owner + "." + name + " " + signature);
    return id;
}

// JNI has a separate call function for each return type, so result must match what the method
// really returns; nothing here verifies it. A void call leaves the JavaValue in its default state.
JavaValue Invoke(JNIEnv* env, jobject target, jmethodID method, const jvalue* args, EJavaType result,
                 const std::string& what) {
    JavaValue out;
    switch (result) {
    case EJavaType::Void: env->CallVoidMethodA(target, method, args); break;
    case EJavaType::Boolean: out = env->CallBooleanMethodA(target, method, args) == JNI_TRUE; break;
    case EJavaType::Byte: out = static_cast<std::int8_t>(env->CallByteMethodA(target, method, args)); break;
    case EJavaType::Char: out = static_cast<char16_t>(env->CallCharMethodA(target, method, args)); break;
    case EJavaType::Short: out = static_cast<std::int16_t>(env->CallShortMethodA(target, method, args)); break;
    case EJavaType::Int: out = static_cast<std::int32_t>(env->CallIntMethodA(target, method, args)); break;
    case EJavaType::Long: out = static_cast<std::int64_t>(env->CallLongMethodA(target, method, args)); break;
    case EJavaType::Float: out = env->CallFloatMethodA(target, method, args); break;
    case EJavaType::Double: out = env->CallDoubleMethodA(target, method, args); break;
    case EJavaType::String: {
        auto text = static_cast<jstring>(env->CallObjectMethodA(target, method, args));
        // Checked before the returned reference is used, because after a Java exception the return
        // value means nothing and further JNI calls are not allowed. The object case does the
        // same.
        ThrowIfJavaException(env, what);
        out = JavaString::FromJava(env, text);
        if (text) env->DeleteLocalRef(text);
        break;
    }
    case EJavaType::Object: {
        jobject object = env->CallObjectMethodA(target, method, args);
        ThrowIfJavaException(env, what);
        out = JavaRef::FromLocal(env, object);
        break;
    }
    }
    // Covers the void and primitive cases, whose value in out is discarded by the throw when the
    // method failed.
    ThrowIfJavaException(env, what);
    return out;
}

} // namespace

JavaRef Java::FindClass(const std::string& className) {
    JNIEnv* env = RequireEnv();
    return JavaRef::FromLocal(env, javadetail::FindClassLocal(env, className));
}

JavaRef Java::New(const std::string& className, const std::vector<JavaValue>& args) {
    JNIEnv* env = RequireEnv();
    LocalFrame frame(env, Room(args));
    jclass cls = javadetail::FindClassLocal(env, className);
    // JNI looks constructors up under the name "<init>" with a void return type, although
    // NewObjectA returns the new object.
    jmethodID constructor = Resolve(env, cls, "<init>", args, EJavaType::Void, className);
    const std::vector<jvalue> raw = javadetail::RawArguments(env, args);
    jobject made = env->NewObjectA(cls, constructor, raw.data());
    ThrowIfJavaException(env, "new " + className);
    // The new object is a local reference inside this function's frame, so the JavaRef is built
    // while the frame is still open.
    return JavaRef::FromBorrowed(env, made);
}

JavaValue Java::Call(const JavaRef& target, const std::string& name, EJavaType result, const std::vector<JavaValue>& args) {
    JNIEnv* env = RequireEnv();
    if (!target) ThrowJavaError("calling " + name + " on null");
    LocalFrame frame(env, Room(args));
    // Uses the object's runtime class, not a declared type, so methods that only the concrete
    // class has can be found too.
    jclass cls = env->GetObjectClass(target.Get());
    const std::string owner = javadetail::ClassNameOf(env, target.Get());
    jmethodID method = Resolve(env, cls, name, args, result, owner);
    const std::vector<jvalue> raw = javadetail::RawArguments(env, args);
    return Invoke(env, target.Get(), method, raw.data(), result, owner + "." + name);
}

// The id may outlive this function's frame, since a JNI method id is not a local reference; it
// stays valid while its class is loaded. That lets a caller look a method up once and pass the id
// to CallByHandle repeatedly.
jmethodID Java::FindMethod(const JavaRef& target, const std::string& name, const std::string& signature) {
    JNIEnv* env = RequireEnv();
    if (!target) ThrowJavaError("looking up " + name + " on null");
    LocalFrame frame(env, 8);
    jclass cls = env->GetObjectClass(target.Get());
    jmethodID id = env->GetMethodID(cls, name.c_str(), signature.c_str());
    if (id) return id;
    // A signature may name narrower parameter types than the declaration (a String key for
    // a map's put(Object, Object)); such a method takes the arguments all the same.
    env->ExceptionClear();
    EJavaType result = EJavaType::Void;
    const std::vector<javadetail::Param> params = javadetail::ParamsOf(env, signature, result);
    id = javadetail::FindAccepting(env, cls, name, params, result);
    if (!id) ThrowJavaError("no public method " + javadetail::ClassNameOf(env, target.Get()) + "." + name + " " + signature);
    return id;
}

// Skips lookup and argument conversion, so the caller must supply an id that belongs to the
// target's class, and args that match its parameters in number, order and type. Any references in
// args must stay valid until the call returns.
JavaValue Java::CallByHandle(const JavaRef& target, jmethodID method, const jvalue* args, EJavaType result) {
    JNIEnv* env = RequireEnv();
    if (!target || !method) ThrowJavaError("calling a method handle on null");
    LocalFrame frame(env, 4);
    return Invoke(env, target.Get(), method, args, result, "method call by handle");
}

JavaRef Java::GetStaticObjectField(const std::string& className, const std::string& field, const std::string& signature) {
    JNIEnv* env = RequireEnv();
    LocalFrame frame(env, 4);
    jclass cls = javadetail::FindClassLocal(env, className);
    jfieldID id = env->GetStaticFieldID(cls, field.c_str(), signature.c_str());
    // A missing field leaves a pending error and a null id, so this check has to come before the
    // read. Unlike methods, fields get no wider search: the signature must match exactly, as in
    // "Ljava/lang/String;".
    ThrowIfJavaException(env, "looking up " + className + "." + field);
    return JavaRef::FromBorrowed(env, env->GetStaticObjectField(cls, id));
}

std::string Java::ClassName(const JavaRef& object) {
    // Answered before the environment is requested, so a null reference can be described without
    // any JNI call.
    if (!object) return "null";
    JNIEnv* env = RequireEnv();
    return javadetail::ClassNameOf(env, object.Get());
}

bool Java::RegisterNatives(const std::string& className, const std::vector<JNINativeMethod>& methods) {
    try {
        JNIEnv* env = RequireEnv();
        LocalFrame frame(env, 4);
        jclass cls = javadetail::FindClassLocal(env, className);
        env->RegisterNatives(cls, methods.data(), static_cast<jint>(methods.size()));
        // Detects failure by the pending exception, such as the NoSuchMethodError raised when a
        // name or signature matches no native method of the class, and not by the returned code.
        ThrowIfJavaException(env, "registering the native methods of " + className);
        return true;
    } catch (const JavaError&) {
        return false;
    }
}

} // namespace engine
