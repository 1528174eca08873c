#pragma once
/// JSON text from outside the program (a remote configuration service, a file someone may
/// edit, a host message) is checked for size and nesting before nlohmann::json ever sees it,
/// and parsed without exceptions, so a hostile or broken text can cost at most one log line.

#include <cstddef>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Limits for outside JSON text.
struct GuardedJsonDef {
    std::size_t maxBytes = 64 * 1024; ///< larger texts are refused unparsed
    int maxDepth = 8;                 ///< deeper array/object nesting is refused unparsed
};

/// Why a text was refused (None when it parsed).
enum class EJsonRefusal { None, Empty, TooLarge, TooDeep, Invalid };

/// The result of ParseGuardedJson: the value, or the reason it is absent.
struct GuardedJson {
    std::optional<nlohmann::json> value; ///< set when the text parsed
    EJsonRefusal refusal = EJsonRefusal::None;
};

/// The deepest array/object nesting of `text` (brackets inside strings do not count).
int JsonNestingDepth(std::string_view text);

/// Parses `text` within `def`'s limits; never throws.
GuardedJson ParseGuardedJson(std::string_view text, const GuardedJsonDef& def = {});

/// A short English reason for log lines ("too large", "not valid JSON", ...).
const char* RefusalText(EJsonRefusal refusal);

} // namespace engine
