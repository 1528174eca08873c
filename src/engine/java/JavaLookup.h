#pragma once
// Inside the interoperation layer: local frames, class and signature helpers and the
// reflective method search behind Java::Call and Java::New.

#include <jni.h>

#include <string>
#include <vector>

#include "engine/java/JavaValue.h"

namespace engine::javadetail {

/// Local references made inside its scope are released when it ends.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, int capacity);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
    bool pushed_;
};

/// The calling thread's JNIEnv; throws JavaError when there is no VM.
JNIEnv* RequireEnv();
/// The class `className` ("java.util.HashMap") as a local reference; throws when missing.
jclass FindClassLocal(JNIEnv* env, const std::string& className);
/// `object`'s class name in Java's form ("java.util.HashMap").
std::string ClassNameOf(JNIEnv* env, jobject object);
/// The JNI signature of a method taking `args` and returning `result`, with each object
/// argument described by its class.
std::string SignatureFor(JNIEnv* env, const std::vector<JavaValue>& args, EJavaType result);
/// `args` as raw JNI arguments; texts become local strings of the current frame.
std::vector<jvalue> RawArguments(JNIEnv* env, const std::vector<JavaValue>& args);
/// One parameter as a call passes it: its type, and for objects its class (a local
/// reference, nullptr for Java's null).
struct Param {
    EJavaType type = EJavaType::Object;
    jclass cls = nullptr;
};
/// The parameters `args` pass.
std::vector<Param> ParamsOf(JNIEnv* env, const std::vector<JavaValue>& args);
/// The parameters and result a JNI signature names; throws for a malformed signature.
std::vector<Param> ParamsOf(JNIEnv* env, const std::string& signature, EJavaType& result);
/// A public instance method `name` (or a constructor for "<init>") of `cls` whose
/// parameters accept `params` and whose result fits `result`; nullptr when there is none.
jmethodID FindAccepting(JNIEnv* env, jclass cls, const std::string& name, const std::vector<Param>& params,
                        EJavaType result);

} // namespace engine::javadetail
