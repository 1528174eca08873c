#pragma once
// The process's Java VM. Android hands it to the native library when the library loads;
// on the desktop a test embeds one. Either way there is one VM per process, so this is a
// named singleton, and every thread that talks to Java gets its JNIEnv through Env().

#include <jni.h>

namespace engine {

class JavaVm {
public:
    /// Makes `vm` the process's VM (nullptr: none, every Java call then fails cleanly).
    static void Install(JavaVM* vm);
    /// The installed VM, or nullptr.
    static JavaVM* Get();
    /// The calling thread's JNIEnv, attaching the thread on first use (it is detached again
    /// when the thread ends); nullptr when no VM is installed or the attach fails.
    static JNIEnv* Env();
};

} // namespace engine
