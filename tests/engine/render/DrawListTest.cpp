// Draw order: world under screen, layers, sorting order, and ties kept in submission order.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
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

    // Sorting happens before anything added afterwards, which goes on the end unsorted.
    list.Clear();
    for (int tag : {1, 2}) {
        DrawItem item;
        item.order = 10 - tag;
        item.sprite = static_cast<SpriteId>(tag);
        list.Add(item);
    }
    list.Sort();
    DrawItem late;
    late.order = -100;
    late.sprite = 3;
    list.Add(late);
    tags.clear();
    for (const DrawItem& it : list.Items()) tags.push_back(static_cast<int>(it.sprite));
    EXPECT_EQ(tags, (std::vector<int>{2, 1, 3}));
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

// Negative and extreme layers and orders, with many ties, come out as a stable sort by
// (space, layer, order) of the same items would put them: with a few (space, layer) groups,
// as frames have, and with more groups than the list deals items into.
TEST(DrawListTest, MatchesAStableSortAcrossTheWholeRangeOfLayersAndOrders) {
    const int values[] = {INT_MIN, -1, 0, INT_MAX, INT_MIN + 1, -3000, 1, 7, 2000, INT_MAX - 1};
    for (int layers : {4, 10}) { // 8 or 20 groups
        SCOPED_TRACE(testing::Message() << layers << " layers");
        std::mt19937 rng(3);
        std::uniform_int_distribution<int> layer(0, layers - 1), order(0, 9), space(0, 1);
        std::vector<DrawItem> items;
        DrawList list;
        for (int i = 0; i < 400; ++i) {
            DrawItem item;
            item.space = space(rng) ? EDrawSpace::Screen : EDrawSpace::World;
            item.layer = values[layer(rng)];
            item.order = values[order(rng)];
            item.sprite = static_cast<SpriteId>(i);
            items.push_back(item);
            list.Add(item);
        }
        std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.space != b.space) return a.space == EDrawSpace::World;
            if (a.layer != b.layer) return a.layer < b.layer;
            return a.order < b.order;
        });
        list.Sort();
        ASSERT_EQ(list.Size(), items.size());
        for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(list.Items()[i].sprite, items[i].sprite) << "at " << i;
    }
}

} // namespace
