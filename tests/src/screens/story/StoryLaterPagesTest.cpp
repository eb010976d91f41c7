#include "screens/story/SceneRead07.h"
#include "screens/story/SceneRead08.h"
#include "src/screens/story/StoryPageFixture.h"

using namespace engine;
using namespace storytest;

namespace {
const Vec2 VOICE_SHOWN{870, 590}, TEXT_SHOWN{970, 590};
} // namespace

// The snow falls in the same pattern from the opening on, whatever the child does: each flake falls,
// fades while it drops 200 further, and fades in again at (x, 800), above the top edge.
TEST_F(StoryPageTest, PageEightsSnowFallsThroughTapsAndToggles) {
    readAlone();
    auto* page = open<SceneRead08>("SceneRead08");
    Sprite* first = page->salju[0];  // no delay, falls 500 in 3 s
    Sprite* second = page->salju[1]; // waits 0.4 s, falls 450 in 3.2 s
    struct Look {
        double at;
        Sprite* flake;
        float y;
        int opacity; // < 0: not checked
    } looks[] = {
        {0, first, 800, 255},
        {0.4, second, 800, 255},
        {1.5, first, 550, 255},
        {3, first, 300, 255},
        {3.75, first, 200, -1},
        {4.5 - 2 * FRAME, first, 100, 0},
        {4.5 + 2 * FRAME, first, 800, -1},
        {5.3, first, 800, 255},
        {3.6, second, 350, 255},
        {5.3 + 3, first, 300, 255},
        {5.8 + 0.4 + 3.2, second, 350, 255},
    };
    std::sort(std::begin(looks), std::end(looks), [](auto& a, auto& b) { return a.at < b.at; });
    bool touched = false;
    for (const Look& look : looks) {
        advanceTo(look.at);
        if (!touched && elapsed() > 1) {
            // The voice toggle stops the page's own actions, not those of its sprites.
            h.tap(VOICE_SHOWN);
            h.tap(VOICE_SHOWN);
            h.tap(TEXT_SHOWN);
            h.tap({600, 400}); // the grasshopper
            touched = true;
        }
        SCOPED_TRACE("at " + std::to_string(look.at));
        EXPECT_NEAR(look.flake->getPositionY(), look.y, 12) << "within a frame of falling";
        if (look.opacity >= 0) {
            EXPECT_NEAR(look.flake->getOpacity(), look.opacity, 6);
        }
    }
    EXPECT_FLOAT_EQ(first->getPositionX(), 550);
}

TEST_F(StoryPageTest, PageSevensSpiltMilkAppearsGrowsAndFades) {
    readAlone();
    auto* page = open<SceneRead07>("SceneRead07");
    Sprite* milk = page->susuAirTumpah;
    EXPECT_EQ(milk->getOpacity(), 0) << "invisible from the opening";
    EXPECT_EQ(milk->getAnchorPoint(), Vec2(1, 1));
    EXPECT_EQ(milk->getPosition(), Vec2(105, 465));
    h.frames(1);
    opened = h.now();
    page->playAnimSusu();
    advanceTo(1.2 - FRAME);
    EXPECT_EQ(milk->getOpacity(), 0);
    advanceTo(1.2 + FRAME);
    EXPECT_EQ(milk->getOpacity(), 255);
    EXPECT_LT(milk->getScale(), 0.2f);
    advanceTo(1.7 + FRAME);
    EXPECT_FLOAT_EQ(milk->getScale(), 1);
    // The cap jumped off at 1.2 s and landed 80 to the left and 100 lower.
    advanceTo(2);
    EXPECT_EQ(page->susuTutup->getPosition(), Vec2(4, 366));
    advanceTo(2.7 - FRAME);
    EXPECT_EQ(milk->getOpacity(), 255);
    advanceTo(2.9);
    EXPECT_NEAR(milk->getOpacity(), 128, 10);
    advanceTo(3.1 + FRAME);
    EXPECT_EQ(milk->getOpacity(), 0);
    advanceTo(3.2 + FRAME);
    EXPECT_EQ(page->susuTutup->getPosition(), Vec2(84, 466));
    EXPECT_EQ(page->susuTutup->getOpacity(), 255);
    EXPECT_TRUE(page->isObjectIdle(SceneRead07::SUSU));
}

TEST_F(StoryPageTest, PageEightsGrasshopperShiversAgainJustBeforeTheEnding) {
    readAutomatic();
    open("SceneRead08");
    advanceTo(17.8 - 2 * FRAME);
    auto cold = playedAt("sfx/Shared/08Dingin1");
    ASSERT_EQ(cold.size(), 2u);
    EXPECT_NEAR(cold[0], 0, 1.5 * FRAME);
    EXPECT_NEAR(cold[1], 17.3, 1.5 * FRAME);
    EXPECT_EQ(transition(), nullptr);
}
