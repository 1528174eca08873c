#include "engine/java/JavaError.h"

#include "engine/core/Log.h"
#include "engine/java/JavaString.h"

namespace engine {
namespace {

// Throwable.toString() gives the class and the message; a second exception while asking
// for it is dropped, the class-less fallback still says something happened.
std::string Describe(JNIEnv* env, jthrowable thrown) {
    std::string text = "a Java exception";
    jclass throwable = env->FindClass("java/lang/Throwable");
    jmethodID toString = throwable ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
    if (toString) {
        auto described = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        if (!env->ExceptionCheck() && described) text = JavaString::FromJava(env, described);
        if (described) env->DeleteLocalRef(described);
    }
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (throwable) env->DeleteLocalRef(throwable);
    return text;
}

} // namespace

void ThrowIfJavaException(JNIEnv* env, std::string_view what) {
    if (!env || !env->ExceptionCheck()) return;
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string text = std::string(what) + ": " + Describe(env, thrown);
    env->DeleteLocalRef(thrown);
    Log::Error("Java: ", text);
    throw JavaError(text);
}

void ThrowJavaError(std::string_view what) {
    Log::Error("Java: ", what);
    throw JavaError(std::string(what));
}

} // namespace engine
