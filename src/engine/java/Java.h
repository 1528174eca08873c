#pragma once
// The engine's Java interoperation layer, written on plain JNI so that the same code runs
// against Android's runtime and against a desktop JDK. Class names are written the Java way
// ("java.util.HashMap"). Every operation works on the calling thread's JNIEnv (attaching
// the thread if needed), releases the local references it makes, and turns a pending Java
// exception into a log line plus a thrown JavaError. Calls are meant for the main thread.

#include <jni.h>

#include <string>
#include <vector>

#include "engine/java/JavaError.h"
#include "engine/java/JavaRef.h"
#include "engine/java/JavaValue.h"

namespace engine {

class Java {
public:
    /// The class named `className` ("java.util.ArrayList").
    static JavaRef FindClass(const std::string& className);
    /// A new object of `className` from the public constructor that takes `args`.
    static JavaRef New(const std::string& className, const std::vector<JavaValue>& args = {});
    /// Calls the public method `name` of `target` that takes `args` and returns `result`.
    /// An exact signature is tried first; otherwise any method whose parameters accept the
    /// arguments (a HashMap passed where Map is declared).
    static JavaValue Call(const JavaRef& target, const std::string& name, EJavaType result,
                          const std::vector<JavaValue>& args = {});
    /// The method `name` with JNI `signature` of `target`'s class.
    static jmethodID FindMethod(const JavaRef& target, const std::string& name, const std::string& signature);
    /// Calls `method` on `target` with raw arguments, through the JNI call for `result`.
    static JavaValue CallByHandle(const JavaRef& target, jmethodID method, const jvalue* args, EJavaType result);
    /// The static object field `field` with JNI `signature` of `className`.
    static JavaRef GetStaticObjectField(const std::string& className, const std::string& field, const std::string& signature);
    /// The class name of `object` ("java.lang.Integer"), or "null".
    static std::string ClassName(const JavaRef& object);
    /// Registers native methods of `className`; false (after a log line) when it fails.
    static bool RegisterNatives(const std::string& className, const std::vector<JNINativeMethod>& methods);
};

} // namespace engine
