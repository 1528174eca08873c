// Draw order: world under screen, layers, sorting order, and ties kept in submission order.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DrawList.h"

using namespace engine;

namespace {

TEST(DrawListTest, SortsBySpaceLayerOrderAndKeepsTiesInSubmissionOrder) {
    struct In { EDrawSpace space; int layer; int order; int tag; };
    const std::vector<In> input = {
        {EDrawSpace::Screen, 0, -5, 0}, {EDrawSpace::World, 0, 10, 1}, {EDrawSpace::World, 0, 3, 2},
        {EDrawSpace::World, 2000, -100, 3}, {EDrawSpace::World, 0, 3, 4}, {EDrawSpace::Screen, 0, -5, 5},
        {EDrawSpace::World, 0, 3, 6}, {EDrawSpace::Screen, 0, -9, 7},
    };
    DrawList list;
    for (const In& in : input) {
        DrawItem item;
        item.space = in.space;
        item.layer = in.layer;
        item.order = in.order;
        item.sprite = static_cast<SpriteId>(in.tag); // the tag rides along in the sprite field
        list.Add(item);
    }
    list.Sort();
    std::vector<int> tags;
    for (const DrawItem& it : list.Items()) tags.push_back(static_cast<int>(it.sprite));
    // World (order 3 ties in submission order 2, 4, 6, then 10), the raised layer over all
    // world items, then screen items even though their orders are lower.
    EXPECT_EQ(tags, (std::vector<int>{2, 4, 6, 1, 3, 7, 0, 5}));
}

TEST(DrawListTest, ManyEqualItemsStayInSubmissionOrder) {
    DrawList list;
    for (int i = 0; i < 500; ++i) {
        DrawItem item;
        item.order = i % 3;
        item.sprite = static_cast<SpriteId>(i);
        list.Add(item);
    }
    list.Sort();
    int lastOrder = -1;
    int lastTag = -1;
    for (const DrawItem& it : list.Items()) {
        if (it.order != lastOrder) { lastOrder = it.order; lastTag = -1; }
        EXPECT_GT(static_cast<int>(it.sprite), lastTag);
        lastTag = static_cast<int>(it.sprite);
    }
}

} // namespace
