/*
 * Checks how the maze screen builds its mazes and brings them into view. The tests compare the
 * pieces on the screen, looked up by tag, with the layout data they come from, and then follow
 * opacity frame by frame to measure when things appear. Tags tie both sides together: the walls
 * are numbered from 0 in the order of the layout's wall list, while the start, target and
 * character have tags of their own. The first maze comes at 2 s, so a test has to advance that far
 * before it looks up a piece.
 */
#include "src/screens/games/MazeFixture.h"

#include <set>

using namespace engine;
using namespace mazetest;

namespace {
const char* wallPicture(bool vertical) {
    return vertical ? "SceneGameLabirin/LabirinTembokVertikal.png"
                    : "SceneGameLabirin/LabirinTembokHorizontal.png";
}
} // namespace

// Builds mazes until all five layouts have come, checking each against its layout's data.
TEST_F(MazeTest, EachLayoutIsBuiltFromItsDataWithWallsAndMarkersLiftedAndNeverTwiceInARow) {
    advanceTo(2 + FRAME);
    std::set<int> seen;
    // Layouts come at random, so the loop runs until all five were seen. The limit of 60 makes a
    // layout that never comes fail the last check instead of looping for ever.
    for (int built = 0; built < 60 && seen.size() < 5; ++built) {
        // The first pass checks the maze that the game built itself; later passes ask for a new
        // one, which must differ from the one before.
        if (built > 0) {
            const int before = game->currentLayout;
            game->resetLabirin();
            EXPECT_NE(game->currentLayout, before);
        }
        const int number = game->currentLayout;
        SCOPED_TRACE("layout " + std::to_string(number));
        // The number is checked first because the layout it looks up is dereferenced below.
        ASSERT_GE(number, 1);
        ASSERT_LE(number, 5);
        seen.insert(number);
        // The index in this list is the wall's tag, which lets walls[tag] and piece(tag) be
        // compared directly.
        const auto walls = MazeLayouts::wallsInTagOrder(*MazeLayouts::layout(number));
        for (int tag = 0; tag < static_cast<int>(walls.size()); ++tag) {
            Sprite* wall = piece(tag);
            ASSERT_NE(wall, nullptr) << "tag " << tag;
            EXPECT_EQ(wall->getPictureName(), wallPicture(walls[tag].vertical)) << "tag " << tag;
            // Walls are drawn 10 units above the position the layout data gives.
            EXPECT_EQ(wall->getPosition(), MazeLayouts::wallPosition(walls[tag]) + Vec2(0, 10))
                << "tag " << tag;
        }
        // The first tag after the last wall must be free. Going from a maze with more walls to one
        // with fewer would leave a piece here if the old walls were not removed.
        EXPECT_EQ(piece(static_cast<int>(walls.size())), nullptr) << "a wall left from the last maze";
        // A negative result means that the drawn markers match no start and target pair of this
        // layout.
        ASSERT_GE(drawnPair(), 0) << "the markers stand 40 above a pair's cells";
        EXPECT_EQ(character()->getPosition(), piece(SceneGameLabirin::TAG_START)->getPosition());
        EXPECT_EQ(piece(SceneGameLabirin::TAG_START)->getPictureName(), "SceneGameLabirin/LabirinStart.png");
        EXPECT_EQ(piece(SceneGameLabirin::TAG_TARGET)->getPictureName(),
                  "SceneGameLabirin/LabirinTarget.png");
        EXPECT_EQ(character()->getAnchorPoint(), Vec2(0.5f, 0.25f));
        EXPECT_EQ(character()->getLocalZOrder(), 2);
        EXPECT_EQ(h.findByPicture("SceneGameLabirin/trans.png").size(), 1u) << "one character at a time";
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(MazeTest, PiecesFadeInOneAfterAnotherInTagOrderAndTheCharacterCanBeGrabbedAfterItsJump) {
    // Stopping a frame early and then stepping one frame fixes the moment of building, from which
    // all later times are measured.
    advanceTo(2 - FRAME);
    ASSERT_EQ(character(), nullptr) << "no maze before 2 s";
    h.frames(1);
    const double built = elapsed();
    const int walls = game->labirin.wallCount;
    // The expected order of appearance: walls by tag, then start, target and character. A piece's
    // place in this list gives its delay.
    std::vector<int> order;
    for (int tag = 0; tag < walls; ++tag)
        order.push_back(tag);
    for (int tag :
         {SceneGameLabirin::TAG_START, SceneGameLabirin::TAG_TARGET, SceneGameLabirin::TAG_CHARACTER})
        order.push_back(tag);
    for (int tag : order)
        EXPECT_EQ(piece(tag)->getOpacity(), 0) << "tag " << tag;
    for (Sprite* direction : game->directionSprites)
        EXPECT_EQ(direction->getOpacity(), 255) << "the direction sprites keep their own opacity";

    // Frame by frame: when each piece starts to show and when it is whole.
    std::vector<double> shows(order.size(), -1), whole(order.size(), -1);
    // Here and in the two lists, -1 means not seen yet, so that only the first moment is kept and
    // later frames don't overwrite it.
    double readyAt = -1;
    // Piece n is whole at n / 50 + 0.3 s, so 1.8 s is enough for any place up to 75.
    while (elapsed() - built < 1.8) {
        h.frames(1);
        for (size_t n = 0; n < order.size(); ++n) {
            const int opacity = piece(order[n])->getOpacity();
            if (shows[n] < 0 && opacity > 0) shows[n] = elapsed() - built;
            if (whole[n] < 0 && opacity == 255) whole[n] = elapsed() - built;
        }
        if (readyAt < 0 && game->touchReady) readyAt = elapsed() - built;
    }
    for (size_t n = 0; n < order.size(); ++n) {
        SCOPED_TRACE("piece " + std::to_string(n) + ", tag " + std::to_string(order[n]));
        // The target's blink runs beside its fade-in and shows it sooner.
        if (order[n] == SceneGameLabirin::TAG_TARGET) continue;
        // Pieces follow each other by 0.02 s and take 0.3 s to fade in: number 10 starts at 0.2 s
        // and is whole at 0.5 s. The tolerance allows for times being read at whole frames.
        EXPECT_NEAR(shows[n], n / 50.0, 1.5 * FRAME);
        EXPECT_NEAR(whole[n], n / 50.0 + 0.3, 1.5 * FRAME);
    }
    // Input opens at a fixed 0.7 s after the building.
    EXPECT_NEAR(readyAt, 0.7, 1.5 * FRAME);
    EXPECT_TRUE(game->directionSprites[0]->isVisible());
    for (int d = 1; d < 4; ++d)
        EXPECT_FALSE(game->directionSprites[d]->isVisible());
}

TEST_F(MazeTest, TheTargetBlinksAndEveryPictureOfTheMazeIsInTheAssets) {
    untilReady();
    Sprite* target = piece(SceneGameLabirin::TAG_TARGET);
    // Collects every opacity met on the way, so the test needs no knowledge of where in its blink
    // the target starts.
    std::set<int> opacities;
    for (int i = 0; i < 75; ++i) {
        h.frames(1);
        opacities.insert(target->getOpacity());
    }
    EXPECT_TRUE(opacities.count(0)) << "fades out to nothing";
    EXPECT_TRUE(opacities.count(255)) << "and back in";
    // The harness fails the test on any picture the code names that the manifest lacks.
}
