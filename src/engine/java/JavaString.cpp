/*
 * Converts text between UTF-8 and Java strings through UTF-16 units; the JNI calls just copy
 * units, while the two converters handle surrogates and replacement characters.
 */
#include "engine/java/JavaString.h"

#include "engine/core/Utf8.h"

namespace engine {

std::u16string JavaString::ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // The loop has no step of its own, so it ends only because DecodeUtf8 moves `i` forward,
        // on malformed input too.
        const char32_t cp = DecodeUtf8(text, i).value_or(REPLACEMENT_CHARACTER);
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // U+1F600 less 0x10000 is 0xF600: its upper bits 0x3D give 0xD83D, its low ten bits
            // 0x200 give 0xDE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string JavaString::ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // A high surrogate ending the text fails the bounds test and is replaced below.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            EncodeUtf8(0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00), out);
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            EncodeUtf8(REPLACEMENT_CHARACTER, out);
        } else {
            EncodeUtf8(unit, out);
        }
    }
    return out;
}

jstring JavaString::ToJava(JNIEnv* env, std::string_view text) {
    const std::u16string units = ToUtf16(text);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string JavaString::FromJava(JNIEnv* env, jstring value) {
    if (!value) return {};
    const jsize length = env->GetStringLength(value);
    std::u16string units(static_cast<size_t>(length), u'\0');
    // Copies into our buffer, so no Java characters need releasing.
    env->GetStringRegion(value, 0, length, reinterpret_cast<jchar*>(units.data()));
    return ToUtf8(units);
}

} // namespace engine
