/*
 * Holds the process's VM and gives each calling thread its JNIEnv, attaching the thread when the
 * VM does not know it yet. A thread-local object detaches it again when the thread ends.
 */
#include "engine/java/JavaVm.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::atomic<JavaVM*> installed{nullptr};

// A thread we attached must detach before it ends, or the VM waits for it at shutdown.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};

thread_local AttachedThread attached;

} // namespace

void JavaVm::Install(JavaVM* vm) { installed.store(vm); }

JavaVM* JavaVm::Get() { return installed.load(); }

JNIEnv* JavaVm::Env() {
    JavaVM* vm = installed.load();
    if (!vm) return nullptr;
    void* env = nullptr;
    const jint got = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (got == JNI_OK) return static_cast<JNIEnv*>(env);
    // Only a detached thread can be helped by attaching; any other result is an error.
    if (got != JNI_EDETACHED) {
        Log::Error("Java VM: GetEnv failed (", got, ")");
        return nullptr;
    }
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("splitstone native"), nullptr};
    JNIEnv* fresh = nullptr;
#ifdef __ANDROID__
    const jint result = vm->AttachCurrentThread(&fresh, &args); // Android's header takes JNIEnv**
#else
    const jint result = vm->AttachCurrentThread(reinterpret_cast<void**>(&fresh), &args);
#endif
    if (result != JNI_OK) {
        Log::Error("Java VM: cannot attach this thread (", result, ")");
        return nullptr;
    }
    // Set only for threads attached here. A thread that was already attached returned earlier and
    // must not be detached by us.
    attached.vm = vm;
    return fresh;
}

} // namespace engine
