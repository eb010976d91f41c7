/*
 * Finds a shortest way through a maze layout by breadth-first search, for tests that check
 * reachability or draw a path. The layout's walls become a set of names, the search spreads from
 * the start through open edges, and the way is read back from the target.
 */
#pragma once

#include "screens/games/MazeLayouts.h"

#include <algorithm>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

namespace mazetest {

using MazeLayouts::Cell;

// The cells of a shortest way from one cell to another without crossing a wall of the layout, both ends
// included; empty when there is none.
inline std::vector<Cell> route(const MazeLayouts::Layout& layout, Cell from, Cell to) {
    // The walls in tag order include the border, which is what keeps the search inside the grid.
    std::set<std::string> walls;
    for (const auto& wall : MazeLayouts::wallsInTagOrder(layout))
        walls.insert(MazeLayouts::toString(wall));
    auto open = [&walls](const MazeLayouts::WallRef& wall) {
        return !walls.count(MazeLayouts::toString(wall));
    };
    using Key = std::pair<int, int>;
    // Serves as the visited set too. The start is its own predecessor, so no step can enter it
    // again.
    std::map<Key, Key> cameFrom{{{from.c, from.r}, {from.c, from.r}}};
    std::queue<Cell> todo;
    todo.push(from);
    while (!todo.empty()) {
        const Cell at = todo.front();
        todo.pop();
        // A cell's left and lower edges carry its own indices, the right and upper ones those of
        // the next column or row.
        const struct {
            MazeLayouts::WallRef between;
            Cell next;
        } steps[] = {{MazeLayouts::V(at.c + 1, at.r), {at.c + 1, at.r}},
                     {MazeLayouts::V(at.c, at.r), {at.c - 1, at.r}},
                     {MazeLayouts::H(at.r + 1, at.c), {at.c, at.r + 1}},
                     {MazeLayouts::H(at.r, at.c), {at.c, at.r - 1}}};
        for (const auto& step : steps) {
            // emplace fails for a cell already reached, so the first and therefore shortest way to
            // it stays.
            if (!open(step.between) ||
                !cameFrom.emplace(Key{step.next.c, step.next.r}, Key{at.c, at.r}).second)
                continue;
            todo.push(step.next);
        }
    }
    if (!cameFrom.count({to.c, to.r})) return {};
    std::vector<Cell> cells;
    // Walks back from target to start, hence the reversal below. With equal ends the result is
    // that one cell.
    for (Key k{to.c, to.r};; k = cameFrom[k]) {
        cells.push_back({k.first, k.second});
        if (k == Key{from.c, from.r}) break;
    }
    std::reverse(cells.begin(), cells.end());
    return cells;
}

} // namespace mazetest
