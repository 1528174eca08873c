/*
 * Converts text between UTF-8 and UTF-16 one code point at a time and moves the UTF-16 form in and
 * out of Java strings. Malformed input never fails a conversion: each bad piece becomes U+FFFD and
 * decoding goes on behind it.
 */
#include "engine/java/JavaString.h"

#include <vector>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One code point from `text` at `i` (advanced past it); malformed input yields U+FFFD and
// skips one byte, so decoding always moves on.
char32_t DecodeUtf8(std::string_view text, size_t& i) {
    // Plain char may be signed, so bytes from 0x80 up would otherwise turn negative in the
    // comparisons below.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int length = 0;
    char32_t cp = 0;
    char32_t lowest = 0;
    if (lead < 0x80) { ++i; return lead; }
    // `lowest` is the smallest value that needs this length: C0 80 decodes to 0, below 0x80, and
    // is refused as overlong.
    if ((lead & 0xE0) == 0xC0) { length = 2; cp = lead & 0x1F; lowest = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; cp = lead & 0x0F; lowest = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; cp = lead & 0x07; lowest = 0x10000; }
    else { ++i; return kReplacement; }
    if (i + length > text.size()) { ++i; return kReplacement; }
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        // Only the lead byte is skipped, so E2 41 gives U+FFFD and then still reads the "A".
        if ((next & 0xC0) != 0x80) { ++i; return kReplacement; }
        // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro
        // sign.
        cp = (cp << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { ++i; return kReplacement; }
    i += length;
    return cp;
}

// Does not check `cp`; ToUtf8 replaces lone surrogates before they get here.
void EncodeUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::u16string JavaString::ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input, since no sequence yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const char32_t cp = DecodeUtf8(text, i);
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper bits 0x3D give D83D and its lower ten bits
            // 0x200 give DE00.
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
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            EncodeUtf8(0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00), out);
            // The low half of the pair has been used up as well.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            EncodeUtf8(kReplacement, out);
        } else {
            EncodeUtf8(unit, out);
        }
    }
    return out;
}

jstring JavaString::ToJava(JNIEnv* env, std::string_view text) {
    const std::u16string units = ToUtf16(text);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    // The length is passed explicitly, so a NUL inside the text does not end it.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string JavaString::FromJava(JNIEnv* env, jstring value) {
    if (!value) return {};
    const jsize length = env->GetStringLength(value);
    std::u16string units(static_cast<size_t>(length), u'\0');
    // Copies into our own buffer, so there is no pinned Java memory to release.
    env->GetStringRegion(value, 0, length, reinterpret_cast<jchar*>(units.data()));
    return ToUtf8(units);
}

} // namespace engine
