#pragma once

#include "base/Geometry.h"

#include <array>
#include <string>
#include <vector>

// The five hand-made mazes. Each is drawn on a grid of 8 columns by 6 rows of cells; a wall is one piece
// on one side of a cell. The grid rule below is the only place where cells and sides become positions.
namespace MazeLayouts {

constexpr int COLUMNS = 8;
constexpr int ROWS = 6;
constexpr int LAYOUT_COUNT = 5;
constexpr int PAIR_COUNT = 7;
constexpr int BORDER_WALLS = 28;
constexpr int MAX_WALLS = 66;

// A vertical wall on grid line `line` (0 to 8) in row `along`, or a horizontal wall on grid line `line`
// (0 to 6) in column `along`; written V line.along and H line.along.
struct WallRef {
    bool vertical;
    int line;
    int along;
    bool operator==(const WallRef&) const = default;
};
constexpr WallRef V(int line, int row) {
    return {true, line, row};
}
constexpr WallRef H(int line, int column) {
    return {false, line, column};
}
std::string toString(const WallRef& wall);

struct Cell {
    int c, r;
};
struct Pair {
    Cell start, target;
};

struct Layout {
    // From the top row (5) down, one word a cell: "R" a wall on its right side, "B" one on its bottom
    // side, "RB" both, "." neither. The border is not marked.
    std::array<const char*, ROWS> grid;
    // In the order that gives the walls their tags after the border.
    std::vector<WallRef> innerWalls;
    std::array<Pair, PAIR_COUNT> pairs;
};

// Layout 1 to 5; null for any other number.
const Layout* layout(int number);

// The 28 border walls in tag order: bottom left to right, right side upwards, top right to left, left
// side downwards.
const std::vector<WallRef>& borderWalls();
// Border then inner walls: the index of a wall is its tag.
std::vector<WallRef> wallsInTagOrder(const Layout& layout);
// The inner walls that the grid marks, row by row from the top.
std::vector<WallRef> wallsOnGrid(const Layout& layout);

// The grid rule.
engine::Vec2 wallPosition(const WallRef& wall);
// Where a start or target of that cell is stored: 30 below the cell's centre.
engine::Vec2 pairPosition(const Cell& cell);

// What a maze is built from, as the maze game keeps it.
struct Store {
    struct Wall {
        engine::Vec2 position;
        int vertical = 0; // non-zero for a vertical wall
    };
    int wallCount = 0;
    std::array<Wall, MAX_WALLS> walls{};
    std::array<engine::Vec2, PAIR_COUNT> starts{};
    std::array<engine::Vec2, PAIR_COUNT> targets{};
};
// Fills the store with layout 1 to 5; for any other number leaves it as it was, logs and returns false.
bool load(int number, Store& store);

} // namespace MazeLayouts
