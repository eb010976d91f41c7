// The real desktop program: from the menu into the maze, a finger drawn along a free corridor to the
// target, and the clock's end to the results screen.
#include "screens/games/MazeLayouts.h"

#include "LoggedEvents.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using MazeLayouts::Cell;

namespace {
constexpr double FRAME = 1.0 / 60;
// Seed 7 with the taps below draws layout 1 and, from the platform's unseeded generator, its pair 1:
// (7, 3) to (0, 4). The way between them through the open sides of the cells:
const Cell CORRIDOR[] = {{7, 3}, {6, 3}, {5, 3}, {5, 4}, {4, 4}, {3, 4}, {3, 3}, {3, 2},
                         {3, 1}, {4, 1}, {5, 1}, {5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0},
                         {0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 3}, {0, 3}, {0, 4}};
constexpr double MAZE_CHOSEN = 20.5; // the picker's maze button; the maze is created 0.5 s later
constexpr double DRAW_FROM = 24;

engine::Vec2 centre(Cell cell) {
    return MazeLayouts::pairPosition(cell) + engine::Vec2(0, 40);
}

// Where the sprite with that tag stands in a dump of the running scene; false when none has it.
bool findTagged(const rapidjson::Value& node, int tag, engine::Vec2& at) {
    if (node["tag"].GetInt() == tag) {
        at = {node["position"][0].GetFloat(), node["position"][1].GetFloat()};
        return true;
    }
    if (!node.HasMember("children")) return false;
    for (auto& child : node["children"].GetArray())
        if (findTagged(child, tag, at)) return true;
    return false;
}

// Down on the character, one move a frame in steps of 6 through the corridor's cell centres, eight
// moves resting on the target so that the last recorded point is there, then up. The time it ends.
double drawCorridor(std::ostream& script, double t) {
    auto line = [&script, &t](const char* what, engine::Vec2 at) {
        char text[96];
        std::snprintf(text, sizeof text, "%.4f %s %.2f %.2f\n", t, what, at.x, at.y);
        script << text;
        t += FRAME;
    };
    engine::Vec2 finger = centre(CORRIDOR[0]);
    line("down", finger);
    for (const Cell& cell : CORRIDOR) {
        const engine::Vec2 to = centre(cell);
        while (finger.distance(to) > 6) {
            finger = finger + (to - finger) * (6 / finger.distance(to));
            line("move", finger);
        }
        finger = to;
        line("move", finger);
    }
    for (int i = 0; i < 8; ++i)
        line("move", finger);
    line("up", finger);
    return t;
}
} // namespace

TEST(MazeRunTest, FromTheMenuADrawnCorridorReachesTheTargetAndTheClocksEndGoesToTheResults) {
    std::string pattern = (fs::temp_directory_path() / "pupiland-maze-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    struct Removal {
        fs::path dir;
        ~Removal() {
            std::error_code ignored;
            fs::remove_all(dir, ignored);
        }
    } removal{dir};
    std::ofstream script(dir / "maze.script");
    script << "17 back\n19 tap 692 260\n"; // the first start's announcement away, then the game picker
    script << MAZE_CHOSEN << " tap 896 384\n";
    script << DRAW_FROM - 0.1 << " dump " << (dir / "maze.json").string() << "\n";
    const double drawn = drawCorridor(script, DRAW_FROM);
    const double timeOut = MAZE_CHOSEN + 0.5 + 2 + 120;
    script.close();
    const std::string command = "env ASAN_OPTIONS=detect_leaks=0:handle_segv=0:allow_user_segv_handler=1 " +
                                std::string(PUPILAND_HOST_PROGRAM) + " --headless --seed 7 --script " +
                                (dir / "maze.script").string() + " --log " + (dir / "maze.jsonl").string() +
                                " --seconds " + std::to_string(timeOut + 1.5) + " > " +
                                (dir / "maze.out").string() + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;

    // The corridor was drawn on the maze the seed draws.
    std::ifstream dumpFile(dir / "maze.json");
    std::stringstream dump;
    dump << dumpFile.rdbuf();
    rapidjson::Document scene;
    ASSERT_FALSE(scene.Parse(dump.str().c_str()).HasParseError());
    engine::Vec2 start, target;
    ASSERT_TRUE(findTagged(scene, 101, start) && findTagged(scene, 102, target));
    EXPECT_EQ(start, centre(CORRIDOR[0])) << "the seed now draws another maze; find its corridor again";
    EXPECT_EQ(target, centre(std::end(CORRIDOR)[-1]));

    double walkFrom = -1, walkEnd = -1, star = -1, resultsAt = -1;
    std::string toResults;
    for (const LoggedEvent& e : readLoggedEvents(dir / "maze.jsonl")) {
        if (e.ev == "effect" && e.name == "sfx/jalan.ogg") walkFrom = e.t;
        if (e.ev == "effect-stop" && walkFrom >= 0 && walkEnd < 0) walkEnd = e.t;
        if (e.ev == "effect" && e.name == "sfx/star.ogg" && star < 0) star = e.t;
        if (e.ev == "scene" && e.name == "SceneResult" && e.phase == "created") {
            resultsAt = e.t;
            toResults = e.transition;
        }
    }
    EXPECT_NEAR(walkFrom, drawn, 2 * FRAME) << "the walk starts when the finger lifts";
    // About 21 cells of 95 at 150 a second.
    EXPECT_GT(walkEnd - walkFrom, 12);
    EXPECT_LT(walkEnd - walkFrom, 15);
    EXPECT_NEAR(star, walkEnd + 0.1, 2 * FRAME) << "the light's star: the target was reached";
    EXPECT_NEAR(resultsAt, timeOut, 2 * FRAME);
    EXPECT_EQ(toResults, "TransitionFadeDown");
}
