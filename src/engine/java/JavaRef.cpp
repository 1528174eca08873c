#include "engine/java/JavaRef.h"

#include "engine/java/JavaVm.h"

namespace engine {

JavaRef JavaRef::FromBorrowed(JNIEnv* env, jobject object) {
    JavaRef ref;
    if (!env || !object) return ref;
    jobject global = env->NewGlobalRef(object);
    if (!global) return ref; // out of memory; an OutOfMemoryError is pending for the caller
    ref.ref_ = std::shared_ptr<std::remove_pointer_t<jobject>>(global, [](jobject g) {
        // The last copy may go on any thread; global references can be dropped from any
        // attached one, and once the VM is gone there is nothing left to release.
        if (JNIEnv* e = JavaVm::Env()) e->DeleteGlobalRef(g);
    });
    return ref;
}

JavaRef JavaRef::FromLocal(JNIEnv* env, jobject local) {
    JavaRef ref = FromBorrowed(env, local);
    if (env && local) env->DeleteLocalRef(local);
    return ref;
}

} // namespace engine
