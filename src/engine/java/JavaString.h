#pragma once
// Texts between the game (UTF-8) and Java (UTF-16). JNI's own "UTF" calls use a modified
// UTF-8 that differs for characters outside the basic plane (emoji) and for NUL, and
// Android's checked JNI aborts on a standard 4-byte sequence, so texts go through UTF-16.

#include <jni.h>

#include <string>
#include <string_view>

namespace engine {

class JavaString {
public:
    /// A new local java.lang.String holding `text`; malformed UTF-8 becomes U+FFFD.
    /// Returns nullptr with an exception pending when Java is out of memory.
    static jstring ToJava(JNIEnv* env, std::string_view text);
    /// The UTF-8 text of `value` (empty for null); unpaired surrogates become U+FFFD.
    static std::string FromJava(JNIEnv* env, jstring value);

    /// The UTF-16 form of `text`, as handed to Java.
    static std::u16string ToUtf16(std::string_view text);
    /// The UTF-8 form of `text`, as read back from Java.
    static std::string ToUtf8(std::u16string_view text);
};

} // namespace engine
