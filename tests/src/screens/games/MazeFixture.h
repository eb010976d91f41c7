#pragma once

#include "ads/NativeAds.h"
#include "common/CustomVar.h"
#include "common/GlobalVar.h"
#include "scene/Sprite.h"
#include "screens/games/MazeLayouts.h"
#include "screens/games/SceneGameLabirin.h"
#include "src/screens/games/MazeRoutes.h"
#include "support/ScreenTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mazetest {

using test::FRAME;

// The maze stands 10 above the grid's stored places; a cell's centre as the child sees it.
inline engine::Vec2 cellCentre(Cell cell) {
    return MazeLayouts::pairPosition(cell) + engine::Vec2(0, 40);
}

// The maze opened headless with the packs the splash loads; the first maze is built 2 s after opening
// and can be grabbed 0.7 s later.
class MazeTest : public test::ScreenTest {
  protected:
    void SetUp() override {
        NativeAds::resetState();
        // As the app's start-up does: the ribbon shows the sibling app while no online ad is there.
        NativeAds::setOfflineData("Pupi Quest", "Petualangan seru bersama Pupi!", "com.lumostudio.pupiquest",
                                  "native_data/icon.png");
        h.loadAppPacks();
        game = open<SceneGameLabirin>("SceneGameLabirin");
        ASSERT_NE(game, nullptr);
    }
    void TearDown() override { NativeAds::resetState(); }

    // Until the first maze can be grabbed.
    void untilReady() { advanceTo(2.75); }

    engine::Sprite* piece(int tag) const { return static_cast<engine::Sprite*>(game->getChildByTag(tag)); }
    engine::Sprite* character() const { return piece(SceneGameLabirin::TAG_CHARACTER); }

    // The pair the maze drew, found from where its markers stand; -1 when none matches.
    int drawnPair() const {
        const MazeLayouts::Layout& maze = *MazeLayouts::layout(game->currentLayout);
        for (int p = 0; p < MazeLayouts::PAIR_COUNT; ++p)
            if (piece(SceneGameLabirin::TAG_START)->getPosition() == cellCentre(maze.pairs[p].start) &&
                piece(SceneGameLabirin::TAG_TARGET)->getPosition() == cellCentre(maze.pairs[p].target))
                return p;
        return -1;
    }

    // Moves the finger from where it is to a point in steps of at most `step`.
    void dragTo(engine::Vec2& finger, engine::Vec2 to, float step = 4) {
        while (finger.distance(to) > step) {
            finger = finger + (to - finger) * (step / finger.distance(to));
            h.touchMove(finger);
        }
        finger = to;
        h.touchMove(finger);
    }

    // Down on the character, along the free cells to the target's centre, a few moves resting there so
    // the last recorded point is on the target, then up. Returns the length of the walk's way.
    void drawToTarget() {
        const MazeLayouts::Layout& maze = *MazeLayouts::layout(game->currentLayout);
        const int p = drawnPair();
        ASSERT_GE(p, 0);
        engine::Vec2 finger = character()->getPosition();
        h.touchDown(finger);
        for (const Cell& cell : route(maze, maze.pairs[p].start, maze.pairs[p].target))
            dragTo(finger, cellCentre(cell));
        for (int i = 0; i < 8; ++i)
            h.touchMove(finger);
        h.touchUp(finger);
    }

    // How long the character walks the recorded path from where it stands, at 150 a second.
    double walkSeconds() const {
        engine::Vec2 from = character()->getPosition();
        double walk = 0;
        for (size_t i = 0; i < game->pathX.size(); ++i) {
            const engine::Vec2 to(game->pathX[i], game->pathY[i]);
            walk += from.distance(to) / 150;
            from = to;
        }
        return walk;
    }

    SceneGameLabirin* game = nullptr;
};

} // namespace mazetest
