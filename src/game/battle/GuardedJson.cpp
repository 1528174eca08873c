/*
 * Turns text into a JSON value or a named reason for refusing it. The checks run from cheapest to
 * dearest: emptiness, size, a plain character scan for nesting, and last the parser, so oversized
 * or deeply nested text never reaches it.
 */
#include "game/battle/GuardedJson.h"

namespace game {

int JsonNestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string. Brackets inside strings do not count: {"a":"[["} has depth 1.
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
            // Stray closing brackets cannot push the depth below zero and hide later nesting:
            // "]][" still gives 1.
            if (depth > 0) --depth;
            break;
        default: break;
        }
    }
    return deepest;
}

GuardedJson ParseGuardedJson(std::string_view text, const GuardedJsonDef& def) {
    if (text.empty()) return {.refusal = EJsonRefusal::Empty};
    if (text.size() > def.maxBytes) return {.refusal = EJsonRefusal::TooLarge};
    if (JsonNestingDepth(text) > def.maxDepth) return {.refusal = EJsonRefusal::TooDeep};
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return {.refusal = EJsonRefusal::Invalid};
    return {.value = std::move(parsed)};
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

} // namespace game
