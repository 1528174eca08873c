/*
 * Drives CoalesceChanges from a table of cases in a small text form: Parse turns each text into a
 * change, the list is coalesced in place, and Print turns the result back so that it can be
 * compared as strings, order included.
 */
#include "engine/prefs/PrefsChange.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::PrefsChange;

namespace {

// "a=1" sets a to 1, "-a" deletes a, "*" deletes everything.
PrefsChange Parse(const std::string& text) {
    if (text == "*") return {PrefsChange::EKind::DeleteAll, {}, {}};
    if (text[0] == '-') return {PrefsChange::EKind::Delete, text.substr(1), {}};
    auto eq = text.find('=');
    // The part after the first '=' must start with an integer, or std::stoi throws: "a=1" gives
    // key "a" and value 1.
    return {PrefsChange::EKind::Set, text.substr(0, eq), std::stoi(text.substr(eq + 1))};
}

std::string Print(const PrefsChange& change) {
    switch (change.kind) {
    case PrefsChange::EKind::DeleteAll: return "*";
    case PrefsChange::EKind::Delete: return "-" + change.key;
    // std::get throws unless the value holds an int, which is all Parse makes for a set.
    case PrefsChange::EKind::Set: return change.key + "=" + std::to_string(std::get<int>(change.value));
    }
    return "?";
}

} // namespace

// In the wipe case "*" makes a=1 and b=2 pointless and c=5 replaces c=3, leaving "*", "a=4",
// "c=5": a key keeps the place of its last change, not of its first.
TEST(PrefsChange, CoalescingKeepsOnlyTheChangesThatDecideTheFile) {
    struct Case {
        const char* name;
        std::vector<std::string> in;
        std::vector<std::string> out;
    };
    const Case cases[] = {
        {"nothing", {}, {}},
        {"distinct keys keep their order", {"c=1", "a=2", "b=3"}, {"c=1", "a=2", "b=3"}},
        {"the last set of a key wins, at its place", {"a=1", "b=2", "a=3"}, {"b=2", "a=3"}},
        {"a delete after a set", {"a=1", "-a"}, {"-a"}},
        {"a set after a delete", {"-a", "a=2"}, {"a=2"}},
        {"a wipe drops everything before it", {"a=1", "b=2", "*", "c=3", "a=4", "c=5"}, {"*", "a=4", "c=5"}},
        {"only the last wipe counts", {"a=1", "*", "b=2", "*"}, {"*"}},
        {"keys too long to sit inside std::string",
         {"stage.0001.bestScore=1", "stage.0002.bestScore=2", "stage.0001.bestScore=3"},
         {"stage.0002.bestScore=2", "stage.0001.bestScore=3"}},
        {"many frames of the same keys", {"a=1", "b=1", "a=2", "b=2", "a=3", "b=3"}, {"a=3", "b=3"}},
    };
    for (const Case& c : cases) {
        engine::PrefsChanges changes;
        for (const auto& text : c.in) changes.push_back(Parse(text));
        engine::CoalesceChanges(changes);
        std::vector<std::string> got;
        for (const auto& change : changes) got.push_back(Print(change));
        EXPECT_EQ(got, c.out) << c.name;
    }
}
