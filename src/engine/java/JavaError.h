#pragma once
// A failed Java call. The interoperation layer never leaves a Java exception pending: it
// logs the exception, clears it and throws JavaError, so C++ callers decide what a failure
// means with an ordinary try/catch.

#include <jni.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// If a Java exception is pending: logs "<what>: <exception>", clears it and throws
/// JavaError. Does nothing otherwise.
void ThrowIfJavaException(JNIEnv* env, std::string_view what);

/// Throws JavaError for a failure that left no exception pending (no VM, bad argument).
[[noreturn]] void ThrowJavaError(std::string_view what);

} // namespace engine
