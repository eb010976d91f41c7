/*
 * Drives the maze screen's drawing and walking from the first touch to the result screen. A test
 * waits until the character can be grabbed, draws with simulated touches or sets the path by hand,
 * and then compares path points, line segments, sounds and positions at moments worked out from
 * the walking speed. The state passes through three flags: drawing while the finger is down,
 * pathReady while a recorded path is walked, and touchReady when the character may be grabbed.
 * Further tests cut this sequence short by a wall, a cancelled touch, the clock or leaving the
 * screen.
 */
#include "director/Director.h"
#include "director/TransitionScene.h"
#include "scene/DrawNode.h"
#include "scene/Label.h"
#include "src/screens/games/MazeFixture.h"

using namespace engine;
using namespace mazetest;

namespace {
// Effect ids that were stopped one by one.
std::vector<unsigned> stoppedIds(const test::Harness& h) {
    // Keeps the order of the stop calls, so comparing with a list of one id shows both which sound
    // stopped and that no other did.
    std::vector<unsigned> out;
    for (auto& e : h.sounds("stopEffect"))
        out.push_back(e.id);
    return out;
}

// The side of the cell that a wall closes, and the way to it from the cell's centre.
struct WallSide {
    MazeLayouts::WallRef wall;
    Vec2 way;
};
// Returns the walls that really stand around a cell. For column 2, row 1 the candidates are V(3,
// 1) to the right, V(2, 1) to the left, H(2, 2) above and H(1, 2) below; rows count upwards.
std::vector<WallSide> closedSides(const MazeLayouts::Layout& maze, Cell cell) {
    const auto walls = MazeLayouts::wallsInTagOrder(maze);
    const WallSide sides[] = {{MazeLayouts::V(cell.c + 1, cell.r), {1, 0}},
                              {MazeLayouts::V(cell.c, cell.r), {-1, 0}},
                              {MazeLayouts::H(cell.r + 1, cell.c), {0, 1}},
                              {MazeLayouts::H(cell.r, cell.c), {0, -1}}};
    std::vector<WallSide> out;
    // A candidate counts only if the layout lists it; the others are open passages.
    for (const WallSide& side : sides)
        if (std::find(walls.begin(), walls.end(), side.wall) != walls.end()) out.push_back(side);
    return out;
}
} // namespace

TEST_F(MazeTest, APathDrawnAlongTheCorridorsReachesTheTargetScoresTenAndBuildsAnotherMaze) {
    untilReady();
    const int firstLayout = game->currentLayout;
    // Read before the walk, because the target piece is hidden at its end and the next maze puts
    // another one in place.
    const Vec2 target = piece(SceneGameLabirin::TAG_TARGET)->getPosition();
    drawToTarget();
    EXPECT_FALSE(game->touchReady);
    EXPECT_FALSE(game->pathReady);
    ASSERT_FALSE(game->pathX.empty());
    EXPECT_EQ(played("sfx/jalan"), 1);
    // The id is kept so that the stop at the end can be matched to this very sound.
    const unsigned walking = game->walkingSound;
    EXPECT_FALSE(game->pathLine->getSegments().empty());

    // Walk at 150 a second from the start along the recorded points.
    const double walk = walkSeconds();
    const Vec2 from(game->pathX.back(), game->pathY.back());
    const double drawn = elapsed();
    // Just before the arrival the walk must still be going: sound on, no score.
    advanceTo(drawn + walk - 2 * FRAME);
    EXPECT_TRUE(stoppedIds(h).empty()) << "the walking sound plays to the end of the walk";
    EXPECT_EQ(game->score, 0);
    advanceTo(drawn + walk + FRAME);
    EXPECT_EQ(stoppedIds(h), std::vector<unsigned>{walking});
    EXPECT_EQ(played("sfx/jalan"), 1) << "started once";
    EXPECT_TRUE(game->pathLine->getSegments().empty());
    // Only x is compared, since the jump is already moving the character up and down.
    EXPECT_EQ(character()->getPositionX(), from.x) << "on the last point, jumping";
    EXPECT_EQ(game->score, 10);
    EXPECT_FALSE(piece(SceneGameLabirin::TAG_TARGET)->isVisible());
    const auto lights = h.findByPicture("SceneGameLabirin/LightingEgg.png");
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_EQ(lights[0]->getPosition(), target);
    int cheers = 0;
    for (int n = 1; n <= 4; ++n)
        cheers += played("sfx/true" + std::to_string(n));
    EXPECT_EQ(cheers, 1);

    // The score itself rose at the arrival; its label and the star sound wait for the light. The
    // maze has not changed yet at this point.
    advanceTo(drawn + walk + 0.15);
    EXPECT_EQ(game->scoreLabel->getString(), "10") << "the score shows after the light's fade-in";
    EXPECT_EQ(played("sfx/star"), 1);
    EXPECT_EQ(game->currentLayout, firstLayout);
    // A little past the 0.7 s at which the next maze is built.
    advanceTo(drawn + walk + 0.75);
    EXPECT_NE(game->currentLayout, firstLayout) << "the next maze, 0.7 s after the walk";
    EXPECT_TRUE(h.findByPicture("SceneGameLabirin/LightingEgg.png").empty()) << "the light removed itself";
    EXPECT_TRUE(piece(SceneGameLabirin::TAG_TARGET)->isVisible());
}

TEST_F(MazeTest, TouchingAWallEndsTheDrawingAndTheCharacterWalksOnlyWhatWasDrawn) {
    untilReady();
    const MazeLayouts::Layout& maze = *MazeLayouts::layout(game->currentLayout);
    const Cell start = maze.pairs[drawnPair()].start;
    const auto sides = closedSides(maze, start);
    // The start needs at least one closed side, or there would be no wall to run into.
    ASSERT_FALSE(sides.empty());
    const Vec2 way = sides[0].way;

    Vec2 finger = character()->getPosition();
    h.touchDown(finger);
    // Towards the wall in steps of 2 until the finger is on it.
    int moves = 0;
    // The limit of 100 moves ends the loop after 200 units if no wall stops the drawing, and the
    // check below then fails.
    while (game->drawing && moves < 100) {
        finger = finger + way * 2;
        h.touchMove(finger);
        ++moves;
    }
    ASSERT_FALSE(game->drawing) << "the wall ends the drawing";
    const size_t points = game->pathX.size();
    // A point is recorded on every eighth move, and whole-number division drops the rest: 23 moves
    // give 2 points.
    EXPECT_EQ(points, static_cast<size_t>(moves / 8));
    const size_t segments = game->pathLine->getSegments().size();
    // A wall met before the eighth move leaves an empty path, and then there is no walk and no
    // sound.
    EXPECT_EQ(played("sfx/jalan"), points > 0 ? 1 : 0) << "the walk starts on the wall";
    // The rest of that touch draws and records nothing.
    for (int i = 0; i < 16; ++i)
        h.touchMove(finger - way * static_cast<float>(i));
    // The drawing ended on the wall, so lifting the finger must not end it a second time or change
    // the path.
    h.touchUp(finger);
    EXPECT_EQ(game->pathX.size(), points);
    EXPECT_EQ(game->pathLine->getSegments().size(), segments);

    h.advance(1);
    const Vec2 last = points ? Vec2(game->pathX.back(), game->pathY.back()) : cellCentre(start);
    EXPECT_EQ(character()->getPosition(), last);
    EXPECT_EQ(game->score, 0);
    EXPECT_TRUE(game->touchReady) << "the character can be grabbed again where it stands";
    // Grabbing at the last point proves that the touch area moved along with the character.
    h.touchDown(last);
    EXPECT_TRUE(game->drawing);
    h.touchUp(last);
}

// Touches that make no walk leave the character ready to be grabbed at once.
TEST_F(MazeTest, ATouchOffTheCharacterOrAShortTapMakesNoWalk) {
    untilReady();
    const Vec2 at = character()->getPosition();
    // Seven moves are one short of the eight that record a point, so the line is drawn but the
    // path stays empty.
    const struct {
        const char* what;
        Vec2 down;
        int moves;
        bool draws;
    } cases[] = {
        {"off the character", at + Vec2(0, 120), 20, false},
        {"a tap with seven moves", at, 7, true},
        {"another such tap: the count starts again", at, 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // If the move count were carried over from the tap before, the first move of the next one
        // would be the eighth and record a point.
        h.touchDown(c.down);
        EXPECT_EQ(game->drawing, c.draws);
        for (int i = 1; i <= c.moves; ++i)
            h.touchMove(c.down + Vec2(static_cast<float>(i), 0));
        // The line grows by a segment with each move, unlike the path, which takes every eighth.
        EXPECT_EQ(game->pathLine->getSegments().size(), c.draws ? static_cast<size_t>(c.moves) : 0u);
        EXPECT_TRUE(game->pathX.empty());
        h.touchUp(c.down);
        EXPECT_TRUE(game->touchReady);
        EXPECT_FALSE(game->drawing);
        // Gives a walk that was started by mistake a frame in which to move the character.
        h.frames(1);
        EXPECT_EQ(character()->getPosition(), at);
        EXPECT_EQ(played("sfx/jalan"), 0);
    }
}

// While the character walks, a finger put on it and dragged draws nothing: the walk and its path go on.
TEST_F(MazeTest, ATouchOnTheWalkingCharacterStartsNoNewDrawing) {
    untilReady();
    drawToTarget();
    // Copies, taken before the second touch, so that any change it makes to the path would show.
    const std::vector<float> pathX = game->pathX, pathY = game->pathY;
    const size_t segments = game->pathLine->getSegments().size();
    const double walk = walkSeconds();
    const double drawn = elapsed();
    // Halfway along, the finger lands on the moving character, where a grab would succeed if
    // walking did not forbid it.
    advanceTo(drawn + walk / 2);
    Vec2 finger = character()->getPosition();
    h.touchDown(finger);
    // Twenty moves are more than enough to record points if a new drawing had begun.
    for (int i = 0; i < 20; ++i) {
        finger = finger + Vec2(1, 0);
        h.touchMove(finger);
    }
    EXPECT_EQ(game->pathLine->getSegments().size(), segments) << "no new line";
    h.touchUp(finger);
    EXPECT_EQ(game->pathX, pathX);
    EXPECT_EQ(game->pathY, pathY);
    advanceTo(drawn + walk + FRAME);
    EXPECT_EQ(played("sfx/jalan"), 1) << "one walk";
    EXPECT_EQ(character()->getPositionX(), pathX.back()) << "on the last point, jumping";
    EXPECT_EQ(game->score, 10);
}

// Each step shows the pictures of the way it goes farthest; ties go down, then up, then left. Left shows
// the pictures named "Kanan".
TEST_F(MazeTest, EachStepOfTheWalkShowsTheDirectionItGoesFarthest) {
    untilReady();
    // The steps are relative to where the character stands, so the cases chain. A step of (-40,
    // 10) goes farther sideways and shows left; (-30, 30) is a tie between up and left, and up
    // wins.
    const struct {
        Vec2 step;
        int direction;
        const char* pictures;
    } cases[] = {
        {{0, -40}, 1, "SceneGameLabirin/LabirinCharaDepan_"},
        {{0, 40}, 2, "SceneGameLabirin/LabirinCharaBelakang_"},
        {{-40, 10}, 3, "SceneGameLabirin/LabirinCharaKanan_"},
        {{40, -10}, 4, "SceneGameLabirin/LabirinCharaKiri_"},
        {{30, -30}, 1, "SceneGameLabirin/LabirinCharaDepan_"},
        {{-30, 30}, 2, "SceneGameLabirin/LabirinCharaBelakang_"},
        {{-30, -30}, 1, "SceneGameLabirin/LabirinCharaDepan_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pictures) + " " + std::to_string(c.step.x) + "," +
                     std::to_string(c.step.y));
        const Vec2 to = character()->getPosition() + c.step;
        // Sets a path of one point and the flags by hand, as a finished drawing leaves them, so
        // that the step can be exact without regard to walls.
        game->pathX = {to.x};
        game->pathY = {to.y};
        game->pathReady = true;
        game->touchReady = false;
        game->startJalan(to);
        h.frames(1);
        // Directions count from 1 and the sprites from 0; exactly the sprite of the expected
        // direction may be visible.
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(game->directionSprites[d]->isVisible(), d + 1 == c.direction);
        const std::string& shown = game->directionSprites[c.direction - 1]->getPictureName();
        // rfind with position 0 gives 0 only if the name starts with the prefix, so any picture of
        // the animation will do.
        EXPECT_EQ(shown.rfind(c.pictures, 0), 0u) << shown;
        // A step of 40 units at 150 a second takes about 0.27 s; the extra 0.05 s lets the walk
        // finish.
        h.advance(c.step.length() / 150 + 0.05);
        ASSERT_EQ(character()->getPosition(), to);
        // A step that happens to end on the target starts the next maze; the table ends there.
        if (game->score > 0) break;
        ASSERT_TRUE(game->touchReady);
    }
}

TEST_F(MazeTest, TheClocksEndDuringAWalkStopsTheCharacterScoresNothingAndGoesToTheResults) {
    untilReady();
    game->timeLeft = 2;
    // A value the game cannot have reached here, so that the 0 expected below proves the result
    // was written.
    GlobalVar::resultsScore = 99;
    drawToTarget();
    const Vec2 end(game->pathX.back(), game->pathY.back());
    // The clock ticks on whole seconds after the first maze: the next two end it.
    h.advance(1.2);
    ASSERT_EQ(h.screenClass(), "SceneGameLabirin");
    EXPECT_EQ(game->timerLabel->getString(), "00:01");
    // This wait crosses the second tick, which ends the game while the character is still on its
    // way.
    h.advance(0.9);
    EXPECT_FALSE(game->gameActive);
    EXPECT_EQ(game->timerLabel->getString(), "00:00");
    const Vec2 stoppedAt = character()->getPosition();
    EXPECT_NE(stoppedAt, end) << "the walk is cut where it is";
    EXPECT_EQ(played("sfx/timering"), 2) << "the clock's own ring and the leave's";
    // During the change of screens the running scene is the transition itself, which lets its kind
    // and length be read.
    auto* fade = dynamic_cast<TransitionFadeDown*>(h.runningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_NEAR(fade->duration(), 1, 1e-6);
    EXPECT_EQ(GlobalVar::resultsGame, 4);
    EXPECT_EQ(GlobalVar::resultsScore, 0);
    EXPECT_EQ(GlobalVar::resultsStar, 0);
    EXPECT_EQ(GlobalVar::resultsType, 1);
    // The old maze runs on under the transition; its character stays stopped.
    RefPtr<Node> keep(game);
    h.advance(0.5);
    EXPECT_EQ(character()->getPosition(), stoppedAt);
    EXPECT_EQ(game->score, 0);
    // Together with the 0.5 s before, this passes the end of the 1 s fade.
    h.advance(0.6);
    EXPECT_EQ(h.screenClass(), "SceneResult");
}

// The target reached just before the time-out: its light may go on under the fade, its star is silent.
TEST_F(MazeTest, AStarDueAfterTheTimeOutDoesNotSoundUnderTheFade) {
    untilReady();
    drawToTarget();
    const double walk = walkSeconds();
    advanceTo(elapsed() + walk + FRAME);
    ASSERT_EQ(game->score, 10);
    ASSERT_EQ(played("sfx/star"), 0) << "the star comes after the light's fade-in";
    // Brings the time-out about at once by calling the clock's tick directly, in the short gap
    // between the arrival and the star.
    game->timeLeft = 1;
    game->cekWaktu(1);
    h.frames(1);
    ASSERT_NE(transition(), nullptr);
    // Far longer than the star's delay, so a star that was still going to sound would have done
    // so.
    h.advance(0.5);
    EXPECT_EQ(played("sfx/star"), 0);
}

// A touch the platform takes away ends the drawing as a lifted finger does: the character walks what was
// drawn, and a later touch off the character draws nothing.
TEST_F(MazeTest, ACancelledDrawingEndsAsALiftedFingerDoes) {
    untilReady();
    const MazeLayouts::Layout& maze = *MazeLayouts::layout(game->currentLayout);
    const int p = drawnPair();
    ASSERT_GE(p, 0);
    const auto way = route(maze, maze.pairs[p].start, maze.pairs[p].target);
    // The first entry is the start cell itself; the second is the neighbour to draw towards.
    ASSERT_GE(way.size(), 2u);
    Vec2 finger = character()->getPosition();
    h.touchDown(finger);
    dragTo(finger, cellCentre(way[1]));
    ASSERT_FALSE(game->pathX.empty());
    // Saved now, since the character must end exactly here whatever touches follow.
    const Vec2 last(game->pathX.back(), game->pathY.back());
    h.touchCancel();
    EXPECT_FALSE(game->drawing);
    EXPECT_EQ(played("sfx/jalan"), 1) << "the walk starts at the cancel";

    const Vec2 elsewhere = cellCentre(way[1]) + Vec2(0, 300);
    h.touchDown(elsewhere);
    // If the cancel had left the drawing on, this move would add to the line and the path.
    h.touchMove(elsewhere + Vec2(0, 10));
    h.touchUp(elsewhere + Vec2(0, 10));
    h.advance(walkSeconds() + 0.5);
    EXPECT_EQ(character()->getPosition(), last);
    EXPECT_TRUE(game->touchReady);
}

TEST_F(MazeTest, HomeAndTheBackKeyLeaveForTheMenuOnceWithoutATransition) {
    // The first round ends in the menu, so the second opens the maze again and points game at the
    // new screen before using it.
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "home button");
        if (backKey) {
            CustomVar::isReplacable = true;
            h.open("SceneGameLabirin");
            game = dynamic_cast<SceneGameLabirin*>(h.screen());
            ASSERT_NE(game, nullptr);
        }
        // Sounds add up over both rounds, so each round compares with the count at its own start.
        const int touchesBefore = played("sfx/touch");
        if (backKey)
            h.pressBack();
        else
            h.tap({58, 710});
        // Both ways out are tried again after the first one; neither may sound or leave a second
        // time.
        h.pressBack();
        h.tap({58, 710});
        EXPECT_EQ(played("sfx/touch"), touchesBefore + 1) << "only the first leaves";
        h.advance(0.5 + FRAME);
        EXPECT_EQ(h.screenClass(), "SceneMenu");
        EXPECT_EQ(transition(), nullptr);
    }
}
