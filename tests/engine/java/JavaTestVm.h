#pragma once
// The Java VM of the Java tests: one per process (a VM cannot be made twice), started on
// first use from the JDK with the test classes on its class path, checked JNI switched on,
// and the VM's own output captured so that a JNI misuse warning fails the test that made it.

#include <jni.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/java/Java.h"
#include "engine/java/JavaRef.h"

namespace test {

class JavaTestVm {
public:
    /// The calling thread's JNIEnv; starts the VM and installs the test activity first.
    static JNIEnv* Start();
    /// What the VM has printed since the last call (checked JNI warnings among it).
    static std::string TakeOutput();
    /// The test activity the game finds in the engine's Java player.
    static engine::JavaRef Activity();
    /// A text result of the test activity's method `name` with no arguments.
    static std::string ActivityText(const char* name);
};

/// The text that `target`'s method `method` returns for `args`.
inline std::string Text(const engine::JavaRef& target, const char* method, const std::vector<engine::JavaValue>& args = {}) {
    return std::get<std::string>(engine::Java::Call(target, method, engine::EJavaType::String, args));
}

/// The int that `target`'s method `method` returns for `args`.
inline int Int(const engine::JavaRef& target, const char* method, const std::vector<engine::JavaValue>& args) {
    return std::get<std::int32_t>(engine::Java::Call(target, method, engine::EJavaType::Int, args));
}

/// Starts the VM, captures log lines and checks the VM stayed quiet about JNI misuse.
class JavaTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The captured log lines that hold `text`.
    std::vector<std::string> LinesWith(const std::string& text) const;
    /// True when no Java exception is pending on this thread.
    static bool NothingPending();

    std::vector<std::string> lines;
};

} // namespace test
