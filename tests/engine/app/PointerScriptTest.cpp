// The pointer-script format: good scripts, bad lines named by number, round trip.

#include <gtest/gtest.h>

#include "engine/app/PointerScript.h"

using namespace engine;

// The script lists frames 10, 12, 11, so after sorting the Up of frame 11 sits at index 1 and the
// drag of frame 12 at index 2. The input also mixes in a blank line, a comment after an event and
// a line ending in "\r\n", none of which may cause an error or an extra event.
TEST(PointerScriptTest, ParsesEventsCommentsAndSortsByFrame) {
    const auto r = ParsePointerScript("# a drag\n10 down 375 1200\n\n12 drag 400.5 1200 # right\n11 up 0 0\r\n");
    ASSERT_TRUE(r.error.empty()) << r.error;
    ASSERT_EQ(r.events.size(), 3u);
    EXPECT_EQ(r.events[0].frame, 10);
    EXPECT_EQ(r.events[1].phase, EPointerPhase::Up);
    EXPECT_FLOAT_EQ(r.events[2].design.x, 400.5f);
}

TEST(PointerScriptTest, BadLinesAreNamedByNumber) {
    struct Case { const char* text; const char* error; };
    const Case cases[] = {
        {"1 down 1 2\n2 tap 1 2\n", "line 2: unknown event 'tap'"},
        {"x down 1 2\n", "line 1: frame must be a whole number from 1"},
        {"0 down 1 2\n", "line 1: frame must be a whole number from 1"},
        {"# ok\n3 up 1\n", "line 2: expected 'FRAME down|drag|up X Y'"},
        {"3 up 1 2 3\n", "line 1: expected 'FRAME down|drag|up X Y'"},
        {"3 drag 1 nan\n", "line 1: X and Y must be numbers"},
        {"3 drag 1e 2\n", "line 1: X and Y must be numbers"},
    };
    for (const auto& c : cases) {
        const auto r = ParsePointerScript(c.text);
        EXPECT_EQ(r.error, c.error) << c.text;
        EXPECT_TRUE(r.events.empty());
    }
}

TEST(PointerScriptTest, FormattedLinesParseBack) {
    // A pointer far off a tiny window maps to huge design coordinates; their line is long.
    const struct {
        int frame;
        Vec2 design;
    } cases[] = {
        {7, {12.25f, 1333.0f}},
        {2000000000, {-3.0e38f, 3.4e38f}},
    };
    for (const auto& c : cases) {
        // Both limits still fit their types: 2000000000 is below the largest 32-bit int, and
        // 3.4e38 is just below the largest float.
        const std::string line = FormatPointerLine(c.frame, EPointerPhase::Drag, c.design);
        const auto r = ParsePointerScript(line);
        ASSERT_EQ(r.events.size(), 1u) << line << ": " << r.error;
        EXPECT_EQ(r.events[0].frame, c.frame);
        EXPECT_EQ(r.events[0].phase, EPointerPhase::Drag);
        EXPECT_FLOAT_EQ(r.events[0].design.x, c.design.x) << line;
        EXPECT_FLOAT_EQ(r.events[0].design.y, c.design.y) << line;
    }
}
