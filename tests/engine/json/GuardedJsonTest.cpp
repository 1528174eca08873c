// Outside JSON is refused before parsing when it is too large or too deep, and a broken
// text is an answer, never an exception.

#include "engine/json/GuardedJson.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

TEST(GuardedJsonTest, NestingIsCountedOutsideStringsOnly) {
    struct Case {
        const char* text;
        int depth;
    };
    const Case cases[] = {
        {"", 0},
        {"12", 0},
        {"[]", 1},
        {R"({"a": [1, {"b": []}]})", 4},
        {R"(["[[[[", "{{"])", 1},     // brackets inside strings
        {R"(["a\"[[[", 2])", 1},       // an escaped quote does not end the string
        {R"(["a\\", [[]]])", 3},       // an escaped backslash does not escape the quote
        {"]]]][", 1},                  // stray closers never go below zero
    };
    for (const Case& c : cases) EXPECT_EQ(JsonNestingDepth(c.text), c.depth) << c.text;
}

TEST(GuardedJsonTest, EachLimitRefusesAtItsBoundary) {
    const GuardedJsonDef def{.maxBytes = 16, .maxDepth = 3};
    struct Case {
        std::string text;
        EJsonRefusal refusal;
    };
    const Case cases[] = {
        {"", EJsonRefusal::Empty},
        {R"({"k": [1, 2, 3]})", EJsonRefusal::None},     // exactly 16 bytes
        {R"({"k": [1, 2, 34]})", EJsonRefusal::TooLarge}, // 17 bytes
        {"[[[1]]]", EJsonRefusal::None},                  // depth 3
        {"[[[[1]]]]", EJsonRefusal::TooDeep},             // depth 4
        {R"({"k": )", EJsonRefusal::Invalid},
        {"[1] [2]", EJsonRefusal::Invalid},               // trailing text
    };
    for (const Case& c : cases) {
        const GuardedJson result = ParseGuardedJson(c.text, def);
        EXPECT_EQ(result.refusal, c.refusal) << c.text;
        EXPECT_EQ(result.value.has_value(), c.refusal == EJsonRefusal::None) << c.text;
    }
}
