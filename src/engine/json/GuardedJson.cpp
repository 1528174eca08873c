/*
 * Parses JSON text only after checking its size and nesting against the limits in the definition,
 * and reports a refusal as a reason instead of an exception.
 */
#include "engine/json/GuardedJson.h"

namespace engine {

// Counts brackets without validating them: [{"a":"]"}] gives 2, because the bracket inside the
// string is ignored.
int JsonNestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // A backslash covers exactly one character, so an escaped quote does not close the
            // string.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '[':
        case '{':
            if (++depth > deepest) deepest = depth;
            break;
        case ']':
        case '}':
            // Surplus closing brackets must not push the count below zero, or later nesting would
            // be undercounted.
            if (depth > 0) --depth;
            break;
        default: break;
        }
    }
    return deepest;
}

namespace {
GuardedJson Refused(EJsonRefusal why) {
    GuardedJson result;
    result.refusal = why;
    return result;
}
} // namespace

GuardedJson ParseGuardedJson(std::string_view text, const GuardedJsonDef& def) {
    if (text.empty()) return Refused(EJsonRefusal::Empty);
    if (text.size() > def.maxBytes) return Refused(EJsonRefusal::TooLarge);
    // Runs before the parser, so text nested too deeply is refused without building a tree; a
    // depth equal to the limit passes.
    if (JsonNestingDepth(text) > def.maxDepth) return Refused(EJsonRefusal::TooDeep);
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error comes back as a discarded value.
    if (parsed.is_discarded()) return Refused(EJsonRefusal::Invalid);
    GuardedJson result;
    result.value = std::move(parsed);
    return result;
}

const char* RefusalText(EJsonRefusal refusal) {
    switch (refusal) {
    case EJsonRefusal::None: return "accepted";
    case EJsonRefusal::Empty: return "empty";
    case EJsonRefusal::TooLarge: return "too large";
    case EJsonRefusal::TooDeep: return "nested too deeply";
    case EJsonRefusal::Invalid: return "not valid JSON";
    }
    return "refused";
}

} // namespace engine
