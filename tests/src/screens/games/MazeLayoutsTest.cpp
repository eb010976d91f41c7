/*
 * Verifies the data of the five maze layouts and the positions load() computes from them. Each
 * layout holds its inner walls twice, as a grid and as a list whose order gives the tags, and the
 * first test keeps the two in step. Reachability is decided by route(), which searches the cells
 * using the same walls. The last two tests cover load(): the places it writes into a store, and
 * that a bad number leaves the store untouched.
 */
#include "screens/games/MazeLayouts.h"
#include "src/screens/games/MazeRoutes.h"
#include "support/Harness.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using namespace MazeLayouts;

namespace {

// Turns walls into sorted names, so two lists compare equal whatever their order. A multiset keeps
// duplicates, which a plain set would hide.
std::multiset<std::string> names(const std::vector<WallRef>& walls) {
    std::multiset<std::string> out;
    for (const WallRef& wall : walls)
        out.insert(toString(wall));
    return out;
}

// wallCount includes the border. The grid of 8 by 6 cells has 2 * 8 + 2 * 6 = 28 border walls, so
// 66 walls in layout 3 mean 38 inner ones. Pockets are the cells walled in on all four sides.
struct LayoutCase {
    int number;
    int wallCount;
    std::vector<Cell> pockets;
};
const LayoutCase CASES[] = {
    {1, 65, {{1, 1}, {7, 2}}}, {2, 65, {{0, 3}, {0, 5}}}, {3, 66, {{0, 5}, {4, 5}, {5, 0}}},
    {4, 65, {{1, 4}, {7, 5}}}, {5, 64, {{7, 5}}},
};

} // namespace

TEST(MazeLayoutsTest, GridAndTagOrderedListDescribeTheSameWalls) {
    for (const LayoutCase& expected : CASES) {
        SCOPED_TRACE("layout " + std::to_string(expected.number));
        const Layout* maze = layout(expected.number);
        ASSERT_NE(maze, nullptr);
        const auto listed = names(maze->innerWalls);
        EXPECT_EQ(listed, names(wallsOnGrid(*maze)));
        // The set drops repeats, so the sizes differ as soon as one wall occurs twice.
        EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), listed.size())
            << "a wall listed twice";
        for (const WallRef& border : borderWalls())
            EXPECT_EQ(listed.count(toString(border)), 0u) << toString(border) << " is a border wall";
        EXPECT_EQ(static_cast<int>(wallsInTagOrder(*maze).size()), expected.wallCount);
    }
}

TEST(MazeLayoutsTest, EveryTargetIsReachableFromItsStartAndNoPairLiesInAPocket) {
    using mazetest::route;
    for (const LayoutCase& expected : CASES) {
        const Layout& maze = *layout(expected.number);
        for (int p = 0; p < PAIR_COUNT; ++p) {
            SCOPED_TRACE("layout " + std::to_string(expected.number) + " pair " + std::to_string(p));
            const Pair& pair = maze.pairs[p];
            // An empty route means there is no way, as a found one holds at least the start cell.
            EXPECT_FALSE(route(maze, pair.start, pair.target).empty());
            for (const Cell& pocket : expected.pockets)
                EXPECT_TRUE(route(maze, pair.start, pocket).empty())
                    << "pocket " << pocket.c << "," << pocket.r;
        }
        // A pocket is one closed cell: not even its neighbours are reachable from it.
        for (const Cell& pocket : expected.pockets)
            for (const Cell& next : {Cell{pocket.c + 1, pocket.r}, Cell{pocket.c - 1, pocket.r},
                                     Cell{pocket.c, pocket.r + 1}, Cell{pocket.c, pocket.r - 1}})
                EXPECT_TRUE(route(maze, pocket, next).empty()) << "pocket " << pocket.c << "," << pocket.r;
    }
}

// Start and target are neighbours in one column, yet the direct step is blocked, so the way has to
// go round.
TEST(MazeLayoutsTest, LayoutOnesLastPairHasAWallBetweenStartAndTheTargetBelowIt) {
    const Layout& maze = *layout(1);
    const Pair& pair = maze.pairs[6];
    ASSERT_EQ(pair.start.c, pair.target.c);
    ASSERT_EQ(pair.start.r, pair.target.r + 1);
    const auto walls = names(maze.innerWalls);
    // H(r, c) is the lower edge of cell (c, r), here the line between the start and the target one
    // row below.
    EXPECT_EQ(walls.count(toString(H(pair.start.r, pair.start.c))), 1u);
}

// The grid begins at (130, 98), with cells 95.25 wide and 95.5 high and rows counted upwards. A
// horizontal wall is centred on its cell's width: H5.0 lies at x = 130 + 47.625 = 177.625 and y =
// 98 + 5 * 95.5 = 575.5.
TEST(MazeLayoutsTest, LoadPlacesWallsAndPairsByTheGridRule) {
    Store store;
    ASSERT_TRUE(load(3, store));
    EXPECT_EQ(store.wallCount, 66);
    // The border takes tags 0 to 27, running along the bottom, up the right side, back along the
    // top and down the left side. Inner walls follow from 28 in list order, so reordering that
    // list changes their tags.
    const struct {
        int tag;
        float x, y;
        int vertical;
    } walls[] = {
        {0, 177.625f, 98, 0},      // H0.0, bottom left
        {7, 844.375f, 98, 0},      // H0.7, bottom right
        {8, 892, 145.75f, 1},      // V8.0, right side from the bottom
        {14, 844.375f, 671, 0},    // H6.7, top from the right
        {22, 130, 623.25f, 1},     // V0.5, left side from the top
        {27, 130, 145.75f, 1},     // V0.0
        {28, 177.625f, 575.5f, 0}, // H5.0, the first inner wall
        {29, 225.25f, 623.25f, 1}, // V1.5
        {65, 558.625f, 575.5f, 0}, // H5.4, the last
    };
    for (const auto& wall : walls) {
        SCOPED_TRACE("tag " + std::to_string(wall.tag));
        EXPECT_FLOAT_EQ(store.walls[wall.tag].position.x, wall.x);
        EXPECT_FLOAT_EQ(store.walls[wall.tag].position.y, wall.y);
        EXPECT_EQ(store.walls[wall.tag].vertical != 0, wall.vertical != 0);
    }
    // Pair 0 of layout 3: (0, 4) -> (7, 1), stored 30 below the cells' centres.
    EXPECT_FLOAT_EQ(store.starts[0].x, 177.625f);
    // Row 4 has its centre 4.5 cells up: 98 + 429.75 - 30 = 497.75.
    EXPECT_FLOAT_EQ(store.starts[0].y, 98 + 95.5f * 4.5f - 30);
    EXPECT_FLOAT_EQ(store.targets[0].x, 130 + 95.25f * 7.5f);
    EXPECT_FLOAT_EQ(store.targets[0].y, 98 + 95.5f * 1.5f - 30);
}

TEST(MazeLayoutsTest, ANumberOutsideOneToFiveLeavesTheStoreAsItWasWithALogLine) {
    test::Harness h;
    Store store;
    // Layout 5 is loaded first so the store has contents to lose; its 64 walls must still be there
    // after each refused number.
    ASSERT_TRUE(load(5, store));
    for (int bad : {0, 6, -1}) {
        EXPECT_FALSE(load(bad, store));
        EXPECT_EQ(store.wallCount, 64);
        EXPECT_TRUE(h.logged("no maze layout " + std::to_string(bad)));
    }
}
