#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "platform/physics/SpatialGrid.h"

namespace henstorm {
namespace {

b2AABB Box(float x, float y, float width, float height) {
    b2AABB box;
    box.lowerBound = {x, y};
    box.upperBound = {x + width, y + height};
    return box;
}

std::vector<std::uint32_t> Found(SpatialGrid& grid, const b2AABB& box) {
    std::vector<std::uint32_t> found;
    grid.Query(box, [&](std::uint32_t slot) { found.push_back(slot); });
    std::sort(found.begin(), found.end());
    return found;
}

// Against a plain scan of every box, through inserts, moves (small steps and jumps), removals and the
// buckets' growth; with boxes across cell borders, on negative cells, huge ones and one far out.
// Slot 600 (the wide one) is asked about its own neighbours too.
TEST(SpatialGridTest, QueriesFindExactlyTheOverlappingBoxesOnceEach) {
    SpatialGrid grid(1.0f);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-20, 20), size(0.01f, 1.5f), step(-0.3f, 0.3f);
    std::vector<b2AABB> boxes;
    std::vector<bool> live;
    auto add = [&](const b2AABB& box) {
        const auto slot = static_cast<std::uint32_t>(boxes.size());
        boxes.push_back(box);
        live.push_back(true);
        grid.Insert(slot, box);
    };
    for (int i = 0; i < 600; ++i) add(Box(place(random), place(random), size(random), size(random)));
    add(Box(-30, -2, 60, 4));  // wider than the cells a box may enter: kept apart
    add(Box(3e9f, 3e9f, 1, 1));
    auto check = [&] {
        for (int q = 0; q < 60; ++q) {
            const b2AABB query = Box(place(random), place(random), size(random) * 3, size(random) * 3);
            std::vector<std::uint32_t> expected;
            for (std::uint32_t slot = 0; slot < boxes.size(); ++slot)
                if (live[slot] && b2TestOverlap(boxes[slot], query)) expected.push_back(slot);
            ASSERT_EQ(Found(grid, query), expected);
        }
        // A slot's own neighbours, from the cells its last move found: the same boxes in the same order.
        for (std::uint32_t slot = 0; slot < boxes.size(); slot += 5) {
            if (!live[slot]) continue;
            std::vector<std::uint32_t> around, queried;
            grid.QueryAround(slot, SpatialGrid::kAllGroups, [&](std::uint32_t other) { around.push_back(other); });
            grid.Query(boxes[slot], [&](std::uint32_t other) { queried.push_back(other); });
            ASSERT_EQ(around, queried);
        }
    };
    check();
    for (int round = 0; round < 20; ++round) {
        for (std::uint32_t slot = 0; slot + 2 < boxes.size(); ++slot) {
            if (!live[slot]) continue;
            const b2Vec2 d = round % 5 == 0 ? b2Vec2(place(random), place(random)) : b2Vec2(step(random), step(random));
            boxes[slot].lowerBound += d;
            boxes[slot].upperBound += d;
            grid.Move(slot, boxes[slot]);
        }
        for (int i = 0; i < 20; ++i) {
            const auto slot = static_cast<std::uint32_t>(random() % (boxes.size() - 2));
            if (live[slot]) grid.Remove(slot), live[slot] = false;
        }
        check();
    }
}

// A query around a slot for some groups visits the boxes of those groups in the order of a query for
// all, through group changes, moves and an oversized box.
TEST(SpatialGridTest, AQueryForSomeGroupsKeepsTheOrderOfOneForAll) {
    SpatialGrid grid(1.0f);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(-4, 4), size(0.1f, 2.5f);
    std::vector<int> groups;
    for (std::uint32_t slot = 0; slot < 300; ++slot) {
        groups.push_back(static_cast<int>(random() % SpatialGrid::kGroups));
        grid.Insert(slot, Box(place(random), place(random), size(random), size(random)), groups.back());
    }
    grid.Insert(300, Box(-40, -1, 80, 2), 63);
    groups.push_back(63);
    const SpatialGrid::Groups some = 0x8000'0000'0000'00f0u | SpatialGrid::Groups{1} << 37;
    auto check = [&] {
        for (std::uint32_t slot = 0; slot < groups.size(); ++slot) {
            std::vector<std::uint32_t> masked, all;
            grid.QueryAround(slot, some, [&](std::uint32_t other) { masked.push_back(other); });
            grid.QueryAround(slot, SpatialGrid::kAllGroups, [&](std::uint32_t other) {
                if ((some >> groups[other]) & 1u) all.push_back(other);
            });
            ASSERT_EQ(masked, all);
        }
    };
    check();
    for (std::uint32_t slot = 0; slot < 300; slot += 3) {
        groups[slot] = static_cast<int>(random() % SpatialGrid::kGroups);
        grid.SetGroup(slot, groups[slot]);
        grid.Move(slot, Box(place(random), place(random), size(random), size(random)));
    }
    grid.SetGroup(300, 4);
    groups[300] = 4;
    check();
}

TEST(SpatialGridTest, ABoxWithoutFiniteBoundsIsKeptApartWithoutHarm) {
    SpatialGrid grid(1.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    grid.Insert(0, Box(nan, 0, 1, 1));
    grid.Insert(1, Box(0, 0, 1, 1));
    grid.Move(0, Box(0, std::numeric_limits<float>::infinity(), 1, 1));
    EXPECT_EQ(Found(grid, Box(5, 5, 1, 1)), std::vector<std::uint32_t>{});
    grid.Move(0, Box(0.5f, 0.5f, 1, 1));
    EXPECT_EQ(Found(grid, Box(0.6f, 0.6f, 0.1f, 0.1f)), (std::vector<std::uint32_t>{0, 1}));
    grid.Remove(0);
    EXPECT_EQ(Found(grid, Box(0.2f, 0.2f, 0.1f, 0.1f)), std::vector<std::uint32_t>{1});
}

}  // namespace
}  // namespace henstorm
