// The cached cast answers as dynamic_cast does, for more classes than its table keeps and
// for targets that sit away from the start of the object.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ComponentCast.h"

namespace {

struct Base {
    virtual ~Base() = default;
};
struct Mark { // a second base, so a cast to it moves the pointer
    virtual ~Mark() = default;
    int mark = 7;
};

template <int N> struct Plain : Base {};
template <int N> struct Marked : Base, Mark {};

template <int... N> void AddAll(std::vector<std::unique_ptr<Base>>& out, std::integer_sequence<int, N...>) {
    (out.push_back(std::make_unique<Plain<N>>()), ...);
    (out.push_back(std::make_unique<Marked<N>>()), ...);
}

TEST(ComponentCastTest, AnswersAsDynamicCastForEveryClassAgainAndAgain) {
    std::vector<std::unique_ptr<Base>> objects;
    AddAll(objects, std::make_integer_sequence<int, 40>{}); // 80 classes: past the table's capacity
    for (int round = 0; round < 3; ++round) {
        for (const auto& o : objects) {
            Mark* expected = dynamic_cast<Mark*>(o.get());
            EXPECT_EQ(engine::ComponentCast<Mark>(o.get()), expected);
            const Base* constObject = o.get();
            EXPECT_EQ(engine::ComponentCast<const Mark>(constObject), expected);
            if (expected) {
                EXPECT_EQ(engine::ComponentCast<Mark>(o.get())->mark, 7);
            }
        }
    }
    EXPECT_EQ(engine::ComponentCast<Mark>(static_cast<Base*>(nullptr)), nullptr);
}

} // namespace
