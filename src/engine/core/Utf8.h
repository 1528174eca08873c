#pragma once
/// UTF-8 read and written one code point at a time, strictly: what is not a character is refused.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// U+FFFD, what readers of text put in place of a refused sequence.
inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// The code point at byte `i` of `text` (i < text.size()), advancing `i` past it. A sequence that is
/// not a character (a stray or unknown byte, a truncated or broken sequence, an overlong form, a
/// surrogate, a value past U+10FFFF) is refused: nullopt, and `i` moves on by its first byte only.
std::optional<char32_t> DecodeUtf8(std::string_view text, size_t& i);

/// Appends the shortest UTF-8 form of `cp`, a Unicode scalar value, to `out`.
void EncodeUtf8(char32_t cp, std::string& out);

} // namespace engine
