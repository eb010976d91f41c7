/*
 * Stores the mazes as data and turns their cells and walls into screen positions. Each layout
 * describes its inner walls twice, as a drawn grid and as an ordered list. load takes the list,
 * puts the border in front of it, converts each wall and pair through the grid rule and fills the
 * caller's Store; it never reads the drawing. wallsOnGrid reads only the drawing, so a change to a
 * maze has to be made in both forms.
 */
#include "screens/games/MazeLayouts.h"

#include "base/Log.h"

#include <sstream>

using engine::Vec2;

namespace MazeLayouts {
namespace {

// Lower left corner of the grid and the size of a cell.
constexpr float LEFT = 130, BOTTOM = 98;
// With 8 columns and 6 rows the grid spans 762 by 573, from x 130 to 892 and from y 98 to 671.
constexpr float CELL_WIDTH = 95.25f, CELL_HEIGHT = 95.5f;
constexpr float PAIR_DROP = 30;

// The order of innerWalls decides the tags, so inserting a wall in the middle shifts the tag of
// each later one. The third layout is the fullest: 38 inner walls and 28 of the border make
// exactly MAX_WALLS, and one more would make load refuse it.
const Layout LAYOUTS[LAYOUT_COUNT] = {
    {{"B  B  B  B  B  B  .  .",  //
      "R  B  R  .  B  R  R  B",  //
      "B  R  R  R  R  B  .  B",  //
      ".  RB R  R  B  R  R  B",  //
      "R  RB R  B  B  R  B  .",  //
      ".  .  .  .  .  .  R  ."}, //
     {H(5, 0), H(5, 1), H(5, 2), H(5, 3), H(5, 4), H(5, 5), V(6, 4), V(1, 4), H(4, 1), V(2, 3),
      V(2, 2), V(2, 1), H(1, 1), V(1, 1), H(2, 1), V(3, 4), V(3, 3), V(3, 2), V(3, 1), H(1, 3),
      H(1, 4), H(3, 0), V(7, 0), H(1, 6), V(6, 1), V(6, 2), H(3, 5), V(5, 3), H(4, 4), V(4, 3),
      V(4, 2), H(2, 4), H(2, 7), V(7, 2), H(3, 7), H(4, 7), V(7, 4)},
     {{{{7, 3}, {1, 4}},
       {{7, 3}, {0, 4}},
       {{0, 5}, {6, 0}},
       {{0, 5}, {4, 3}},
       {{0, 4}, {7, 4}},
       {{4, 3}, {0, 5}},
       {{0, 5}, {0, 4}}}}},
    {{"RB .  R  B  B  R  .  .",  //
      "B  R  RB .  B  R  RB .",  //
      "RB B  B  RB R  B  .  .",  //
      ".  R  .  B  .  RB R  .",  //
      "R  B  RB R  B  B  RB .",  //
      "R  .  .  .  .  .  .  ."}, //
     {H(5, 0), V(1, 5), H(4, 0), V(1, 3), H(3, 0), H(3, 1), H(3, 2), H(3, 3), V(4, 3), H(4, 4),
      V(5, 3), H(3, 5), V(6, 2), H(2, 5), V(2, 2), V(1, 0), V(1, 1), H(1, 1), H(1, 2), V(3, 1),
      H(2, 3), V(4, 1), H(1, 4), H(1, 5), H(1, 6), V(7, 1), V(7, 2), V(6, 5), V(6, 4), H(4, 6),
      V(7, 4), V(3, 5), V(3, 4), H(4, 2), V(2, 4), H(5, 3), H(5, 4)},
     {{{{0, 4}, {1, 0}},
       {{3, 5}, {0, 0}},
       {{1, 0}, {2, 4}},
       {{4, 3}, {2, 4}},
       {{3, 1}, {0, 0}},
       {{2, 4}, {6, 4}},
       {{6, 4}, {0, 0}}}}},
    {{"RB .  .  R  RB .  .  B",  //
      "B  R  RB .  R  R  R  .",  //
      "R  RB .  RB B  R  .  B",  //
      "B  R  B  R  B  RB B  B",  //
      "R  R  .  R  .  B  R  .",  //
      ".  .  R  .  R  R  .  ."}, //
     {H(5, 0), V(1, 5), H(4, 0), V(1, 3), H(3, 1), V(2, 3), V(2, 4), H(4, 2), V(3, 4), V(2, 2),
      V(2, 1), H(2, 2), H(2, 0), V(1, 1), V(3, 0), V(5, 0), H(1, 5), V(6, 0), H(2, 7), H(2, 6),
      H(2, 5), H(2, 4), V(4, 2), V(4, 3), H(3, 3), H(3, 4), V(4, 1), V(7, 1), V(6, 2), V(6, 3),
      V(6, 4), H(3, 7), H(5, 7), V(7, 4), V(5, 5), V(5, 4), V(4, 5), H(5, 4)},
     {{{{0, 4}, {7, 1}},
       {{0, 1}, {1, 3}},
       {{0, 1}, {7, 4}},
       {{7, 5}, {7, 1}},
       {{4, 2}, {0, 3}},
       {{2, 4}, {7, 1}},
       {{7, 2}, {0, 3}}}}},
    {{".  B  R  .  R  .  R  B",  //
      "R  RB B  RB B  RB RB .",  //
      "B  B  R  B  .  R  B  .",  //
      ".  .  B  RB R  .  RB .",  //
      "R  RB .  R  R  B  R  .",  //
      ".  .  R  .  R  .  .  ."}, //
     {H(3, 0), H(3, 1), V(3, 0), V(5, 0), V(5, 1), V(5, 2), H(1, 5), H(5, 7), V(7, 5), V(7, 4),
      H(4, 6), H(4, 5), H(4, 4), H(4, 3), H(4, 2), H(4, 1), V(1, 4), H(5, 1), V(2, 4), V(6, 4),
      V(4, 4), V(6, 3), H(3, 6), V(7, 2), V(7, 1), H(2, 6), V(5, 5), V(3, 5), V(3, 3), H(3, 3),
      V(4, 2), V(4, 1), H(2, 3), H(2, 2), V(2, 1), H(1, 1), V(1, 1)},
     {{{{6, 3}, {6, 4}},
       {{7, 4}, {3, 5}},
       {{5, 0}, {6, 4}},
       {{3, 4}, {6, 3}},
       {{3, 0}, {6, 4}},
       {{1, 1}, {5, 0}},
       {{3, 3}, {5, 4}}}}},
    {{".  R  .  B  B  B  R  B",  //
      "R  B  R  .  RB R  RB .",  //
      "B  R  R  R  R  B  .  B",  //
      ".  RB B  RB .  R  B  .",  //
      ".  R  .  R  R  B  B  .",  //
      "R  .  R  .  R  .  .  ."}, //
     {H(3, 0), V(1, 0), V(3, 0), V(5, 0), V(5, 1), H(1, 5), H(1, 6), H(3, 7), H(5, 7),
      V(7, 5), V(7, 4), H(4, 6), V(6, 4), H(5, 5), H(5, 4), H(5, 3), V(3, 4), V(3, 3),
      V(5, 4), V(5, 3), H(3, 5), V(6, 2), H(2, 6), H(4, 4), V(4, 3), V(4, 2), V(4, 1),
      H(2, 3), H(2, 2), H(2, 1), V(2, 1), V(2, 2), V(2, 3), H(4, 1), V(1, 4), V(2, 5)},
     {{{{5, 0}, {6, 4}},
       {{5, 4}, {6, 4}},
       {{7, 4}, {6, 4}},
       {{0, 0}, {5, 0}},
       {{4, 4}, {7, 4}},
       {{7, 3}, {4, 4}},
       {{0, 3}, {5, 0}}}}},
};

// Walks once around the grid, which gives tags 0 to 7 to the bottom, 8 to 13 to the right side, 14
// to 21 to the top and 22 to 27 to the left side. Inner walls therefore start at tag 28.
std::vector<WallRef> makeBorder() {
    std::vector<WallRef> walls;
    for (int c = 0; c < COLUMNS; ++c)
        walls.push_back(H(0, c));
    for (int r = 0; r < ROWS; ++r)
        walls.push_back(V(COLUMNS, r));
    for (int c = COLUMNS - 1; c >= 0; --c)
        walls.push_back(H(ROWS, c));
    for (int r = ROWS - 1; r >= 0; --r)
        walls.push_back(V(0, r));
    return walls;
}

} // namespace

std::string toString(const WallRef& wall) {
    // The parentheses keep the choice of the letter apart from the joining; V(6, 4) gives V6.4.
    return (wall.vertical ? "V" : "H") + std::to_string(wall.line) + "." + std::to_string(wall.along);
}

const Layout* layout(int number) {
    if (number < 1 || number > LAYOUT_COUNT) return nullptr;
    // Points into the static table, so the caller must not free it.
    return &LAYOUTS[number - 1];
}

const std::vector<WallRef>& borderWalls() {
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const std::vector<WallRef> border = makeBorder();
    return border;
}

std::vector<WallRef> wallsInTagOrder(const Layout& layout) {
    // This has to be a copy, since the inner walls are appended to it and the shared border must
    // stay at 28.
    std::vector<WallRef> walls = borderWalls();
    walls.insert(walls.end(), layout.innerWalls.begin(), layout.innerWalls.end());
    return walls;
}

std::vector<WallRef> wallsOnGrid(const Layout& layout) {
    std::vector<WallRef> walls;
    for (int i = 0; i < ROWS; ++i) {
        const int r = ROWS - 1 - i;
        std::istringstream words(layout.grid[i]);
        std::string mark;
        for (int c = 0; c < COLUMNS && words >> mark; ++c) {
            // The right side of cell c lies on grid line c + 1, the bottom of row r on line r. RB
            // in column 1 of row 2 thus gives V(2, 2) and H(2, 1). The result follows the drawing,
            // not the tags, so it can't be compared with innerWalls position by position.
            if (mark.find('R') != std::string::npos) walls.push_back(V(c + 1, r));
            if (mark.find('B') != std::string::npos) walls.push_back(H(r, c));
        }
    }
    return walls;
}

Vec2 wallPosition(const WallRef& wall) {
    // A wall sits on its line in one direction and at the middle of its cell in the other, hence
    // the half. V(1, 4) lands at (225.25, 527.75) and H(5, 0) at (177.625, 575.5).
    if (wall.vertical) return {LEFT + CELL_WIDTH * wall.line, BOTTOM + CELL_HEIGHT * (wall.along + 0.5f)};
    return {LEFT + CELL_WIDTH * (wall.along + 0.5f), BOTTOM + CELL_HEIGHT * wall.line};
}

Vec2 pairPosition(const Cell& cell) {
    // Cell {7, 3} gives (844.375, 402.25).
    return {LEFT + CELL_WIDTH * (cell.c + 0.5f), BOTTOM + CELL_HEIGHT * (cell.r + 0.5f) - PAIR_DROP};
}

bool load(int number, Store& store) {
    const Layout* chosen = layout(number);
    if (!chosen) {
        engine::log::write(engine::LogPriority::Warn, "SceneGameLabirin",
                           "no maze layout " + std::to_string(number));
        return false;
    }
    const std::vector<WallRef> walls = wallsInTagOrder(*chosen);
    // The store has room for MAX_WALLS only. Both checks come before the first write, so a refused
    // layout leaves the previous maze whole.
    if (walls.size() > MAX_WALLS) {
        engine::log::write(engine::LogPriority::Error, "SceneGameLabirin",
                           "maze layout " + std::to_string(number) + " has too many walls");
        return false;
    }
    // Only the first wallCount entries belong to this maze. Loading layout 5 with 64 walls after
    // layout 3 with 66 leaves two old entries behind them.
    store.wallCount = static_cast<int>(walls.size());
    for (size_t i = 0; i < walls.size(); ++i)
        store.walls[i] = {wallPosition(walls[i]), walls[i].vertical ? 1 : 0};
    for (int p = 0; p < PAIR_COUNT; ++p) {
        store.starts[p] = pairPosition(chosen->pairs[p].start);
        store.targets[p] = pairPosition(chosen->pairs[p].target);
    }
    return true;
}

} // namespace MazeLayouts
