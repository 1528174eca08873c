/*
 * Runs one Java VM for the whole test process and puts each Java test between a reset and a check.
 * The first Start creates the VM, hands it to the engine and installs the test activity; later
 * calls just fetch the calling thread's environment. Whatever the VM prints goes into one shared
 * buffer under a mutex, as VM threads may print at any time. SetUp empties that buffer and
 * TearDown searches it for warnings.
 */
#include "engine/java/JavaTestVm.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/java/Java.h"
#include "engine/java/JavaVm.h"

namespace test {
namespace {

std::mutex outputMutex;
std::string output;

jint JNICALL CaptureOutput(FILE*, const char* format, va_list args) {
    char buffer[2048];
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    // Taken after formatting, so the lock covers just the append. A message longer than 2047
    // characters is cut, while the returned count is the full length.
    std::lock_guard lock(outputMutex);
    output += buffer;
    return n;
}

JNIEnv* StartVm() {
    // The options keep a bare pointer into this string, so it has to live until the VM has been
    // created.
    std::string classPath = std::string("-Djava.class.path=") + SPLITSTONE_JAVA_TEST_JAR;
    std::vector<JavaVMOption> options = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        // The VM's own signal handlers for shutdown and thread dumps stay out of the test program.
        {const_cast<char*>("-Xrs"), nullptr},
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-XX:TieredStopAtLevel=1"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&CaptureOutput)},
    };
    JavaVMInitArgs init{};
    init.version = JNI_VERSION_1_8;
    init.nOptions = static_cast<jint>(options.size());
    init.options = options.data();
    // A misspelt or unsupported option makes the start fail instead of being ignored.
    init.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &init) != JNI_OK) return nullptr;
    engine::JavaVm::Install(vm);
    jclass activity = env->FindClass("com/splitstone/test/TestActivity");
    // If the class or method is missing, the call is skipped and the pending exception turns the
    // start into a null below.
    jmethodID install = activity ? env->GetStaticMethodID(activity, "install", "()V") : nullptr;
    if (install) env->CallStaticVoidMethod(activity, install);
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        return nullptr;
    }
    env->DeleteLocalRef(activity);
    return env;
}

} // namespace

JNIEnv* JavaTestVm::Start() {
    // Initialised once, even with several threads calling; a failed start is remembered and not
    // tried again.
    static JNIEnv* const started = StartVm();
    return started ? engine::JavaVm::Env() : nullptr;
}

std::string JavaTestVm::TakeOutput() {
    std::lock_guard lock(outputMutex);
    std::string out;
    out.swap(output);
    return out;
}

engine::JavaRef JavaTestVm::Activity() {
    return engine::Java::GetStaticObjectField("com.splitstone.engine.SplitstonePlayer", "currentActivity",
                                              "Ljava/lang/Object;");
}

std::string JavaTestVm::ActivityText(const char* name) {
    return std::get<std::string>(engine::Java::Call(Activity(), name, engine::EJavaType::String));
}

void JavaTest::SetUp() {
    ASSERT_NE(JavaTestVm::Start(), nullptr) << "the Java VM did not start";
    engine::Java::Call(JavaTestVm::Activity(), "reset", engine::EJavaType::Void);
    JavaTestVm::TakeOutput();
    // Set last, so lines logged during the reset do not reach the test.
    engine::Log::SetListener([this](engine::ELogLevel, std::string_view line) { lines.emplace_back(line); });
}

void JavaTest::TearDown() {
    engine::Log::SetListener({});
    // Waits before the output is taken, so warnings caused by those threads count against this
    // test.
    engine::Java::Call(JavaTestVm::Activity(), "joinThreads", engine::EJavaType::Void);
    const std::string vmOutput = JavaTestVm::TakeOutput();
    EXPECT_EQ(vmOutput.find("WARNING"), std::string::npos) << vmOutput;
    EXPECT_TRUE(NothingPending());
}

std::vector<std::string> JavaTest::LinesWith(const std::string& text) const {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.find(text) != std::string::npos) out.push_back(l);
    return out;
}

bool JavaTest::NothingPending() {
    JNIEnv* env = engine::JavaVm::Env();
    return env && !env->ExceptionCheck();
}

} // namespace test
