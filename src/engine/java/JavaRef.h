#pragma once
// A Java object kept alive from C++: a global reference, shared by every copy and released
// (from whichever attached thread drops the last copy) when none is left. Local references
// never outlive the call that made them; anything kept is a JavaRef.

#include <jni.h>

#include <memory>
#include <type_traits>

namespace engine {

class JavaRef {
public:
    JavaRef() = default;
    /// Takes a global reference to `object` and releases the local one, if any.
    static JavaRef FromLocal(JNIEnv* env, jobject local);
    /// Takes a global reference to `object` without touching the caller's reference.
    static JavaRef FromBorrowed(JNIEnv* env, jobject object);

    /// The object (nullptr for Java's null); valid while this JavaRef lives.
    jobject Get() const { return ref_.get(); }
    /// False for Java's null.
    explicit operator bool() const { return ref_ != nullptr; }
    /// True for copies of one reference (two references to one object can differ; use Same).
    friend bool operator==(const JavaRef& a, const JavaRef& b) { return a.Get() == b.Get(); }
    /// True when both name the same Java object.
    static bool Same(JNIEnv* env, const JavaRef& a, const JavaRef& b) { return env->IsSameObject(a.Get(), b.Get()); }

private:
    std::shared_ptr<std::remove_pointer_t<jobject>> ref_;
};

} // namespace engine
