// The one UTF-8 codec: every well-formed length reads back as its code point, and each way a byte
// sequence can fail to be a character is refused by its first byte only.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Utf8.h"

using engine::DecodeUtf8;
using engine::EncodeUtf8;

namespace {

// Every decode step over `bytes`: the code point, or 0xFFFFFFFF for a refusal, plus the bytes it took.
struct Step {
    char32_t cp;
    size_t length;
    bool operator==(const Step&) const = default;
};
constexpr char32_t REFUSED = 0xFFFFFFFF;

std::vector<Step> Steps(const std::string& bytes) {
    std::vector<Step> out;
    for (size_t i = 0; i < bytes.size();) {
        const size_t from = i;
        const std::optional<char32_t> cp = DecodeUtf8(bytes, i);
        out.push_back({cp.value_or(REFUSED), i - from});
    }
    return out;
}

std::ostream& operator<<(std::ostream& os, const Step& s) { return os << "{" << std::hex << static_cast<std::uint32_t>(s.cp) << "," << std::dec << s.length << "}"; }

} // namespace

TEST(Utf8Test, DecodesWellFormedTextAndRefusesEachMalformedSequenceByItsFirstByte) {
    const Step refused{REFUSED, 1};
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"1 byte", "A", {{0x41, 1}}},
        {"NUL", std::string("\0", 1), {{0, 1}}},
        {"highest 1 byte", "\x7F", {{0x7F, 1}}},
        {"lowest 2 byte", "\xC2\x80", {{0x80, 2}}},
        {"highest 2 byte", "\xDF\xBF", {{0x7FF, 2}}},
        {"lowest 3 byte", "\xE0\xA0\x80", {{0x800, 3}}},
        {"CJK", "金", {{0x91D1, 3}}},
        {"just below the surrogates", "\xED\x9F\xBF", {{0xD7FF, 3}}},
        {"just above the surrogates", "\xEE\x80\x80", {{0xE000, 3}}},
        {"U+FFFD itself", "\xEF\xBF\xBD", {{0xFFFD, 3}}},
        {"lowest 4 byte", "\xF0\x90\x80\x80", {{0x10000, 4}}},
        {"emoji", "\xF0\x9F\x8E\xAF", {{0x1F3AF, 4}}},
        {"highest code point", "\xF4\x8F\xBF\xBF", {{0x10FFFF, 4}}},
        // Overlong forms: the same characters spelt with more bytes than needed.
        {"overlong '/' in 2", "\xC0\xAF", {refused, refused}},
        {"overlong U+7F in 2", "\xC1\xBF", {refused, refused}},
        {"overlong U+7FF in 3", "\xE0\x9F\xBF", {refused, refused, refused}},
        {"overlong '/' in 3", "\xE0\x80\xAF", {refused, refused, refused}},
        {"overlong U+FFFF in 4", "\xF0\x8F\xBF\xBF", {refused, refused, refused, refused}},
        {"surrogate U+D800", "\xED\xA0\x80", {refused, refused, refused}},
        {"surrogate U+DFFF", "\xED\xBF\xBF", {refused, refused, refused}},
        {"U+110000", "\xF4\x90\x80\x80", {refused, refused, refused, refused}},
        {"lead F5", "\xF5\x80\x80\x80", {refused, refused, refused, refused}},
        {"lead F8 (5-byte form)", "\xF8\x88\x80\x80\x80", {refused, refused, refused, refused, refused}},
        {"lead FF", "\xFF", {refused}},
        // Truncated sequences: what is there is refused, byte by byte; the text after it is kept.
        {"2 byte cut", "\xC3", {refused}},
        {"3 byte cut", "\xE4\xB8", {refused, refused}},
        {"4 byte cut", "\xF0\x9F\x98", {refused, refused, refused}},
        {"cut before ASCII", "\xE4\xB8" "a", {refused, refused, {'a', 1}}},
        {"cut before a lead", "\xE4\xC3\xA9", {refused, {0xE9, 2}}},
        // Continuation bytes with no lead.
        {"stray continuation", "\x80", {refused}},
        {"stray between letters", "a\xBF" "b", {{'a', 1}, refused, {'b', 1}}},
        {"one too many", "\xC3\xA9\xA9", {{0xE9, 2}, refused}},
    };
    for (const Case& c : cases) EXPECT_EQ(Steps(c.bytes), c.steps) << c.what;
}

TEST(Utf8Test, EncodesEachLengthBoundaryAsItsShortestFormAndReadsItBack) {
    const char32_t points[] = {0, 0x7F, 0x80, 0x7FF, 0x800, 0xD7FF, 0xE000, 0xFFFF, 0x10000, 0x10FFFF};
    const size_t lengths[] = {1, 1, 2, 2, 3, 3, 3, 3, 4, 4};
    for (size_t k = 0; k < std::size(points); ++k) {
        std::string bytes;
        EncodeUtf8(points[k], bytes);
        EXPECT_EQ(bytes.size(), lengths[k]) << std::hex << static_cast<std::uint32_t>(points[k]);
        EXPECT_EQ(Steps(bytes), (std::vector<Step>{{points[k], lengths[k]}})) << std::hex << static_cast<std::uint32_t>(points[k]);
    }
}
