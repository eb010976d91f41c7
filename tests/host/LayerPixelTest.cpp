#include "RenderFixture.h"

#include "actions/FadeActions.h"
#include "scene/Layer.h"

using namespace engine;

class LayerPixelTest : public RenderFixture {};

TEST_F(LayerPixelTest, ColourLayerFadesWithItsAction) {
    auto layer = LayerColor::create(Color4B(255, 255, 255, 255));
    scene->addChild(layer);
    layer->runAction(FadeTo::create(1, 0));
    struct Step {
        int frames;
        SDL_Color expected;
    };
    // After 0, 30 and 60 frames of a one-second fade from white to nothing over black.
    for (Step step : {Step{0, WHITE}, Step{30, {128, 128, 128, 255}}, Step{30, BLACK}}) {
        frames(step.frames);
        draw();
        EXPECT_TRUE(near(at(512, 384), step.expected)) << "at " << AppClock::now() << " s";
    }
}

TEST_F(LayerPixelTest, ColourLayerCoversItsSizeFromItsPosition) {
    auto layer = LayerColor::create(Color4B(0, 255, 0, 255), 200, 100);
    layer->setPosition(300, 200);
    scene->addChild(layer);
    draw();
    EXPECT_TRUE(near(at(302, 202), GREEN));
    EXPECT_TRUE(near(at(497, 297), GREEN));
    EXPECT_TRUE(near(at(297, 250), BLACK));
    EXPECT_TRUE(near(at(400, 303), BLACK));
}

TEST_F(LayerPixelTest, GradientRunsFromStartToEndAlongItsVector) {
    struct Case {
        const char* name;
        Vec2 vector;
        Vec2 startSide, endSide;
    };
    const Case cases[] = {
        {"default, top to bottom", Vec2(0, -1), Vec2(512, 766), Vec2(512, 2)},
        {"left to right", Vec2(1, 0), Vec2(2, 384), Vec2(1021, 384)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        scene->addChild(LayerGradient::create(Color4B(255, 0, 0, 255), Color4B(0, 0, 255, 255), c.vector));
        draw();
        EXPECT_TRUE(near(at(c.startSide.x, c.startSide.y), RED, 6));
        EXPECT_TRUE(near(at(c.endSide.x, c.endSide.y), BLUE, 6));
        EXPECT_TRUE(near(at(512, 384), {128, 0, 128, 255}, 6));
    }
}

// A 16:9 window shows the whole 4:3 design space in the middle, with black bars at the sides that nothing
// drawn can cover, not even a layer larger than the window.
TEST_F(LayerPixelTest, ShowAllLeavesBlackBordersOnAWideWindow) {
    restart(1280, 720);
    auto layer = LayerColor::create(Color4B(255, 255, 255, 255), 3000, 3000);
    layer->setPosition(-1000, -1000);
    scene->addChild(layer);
    draw();
    // 768 design rows fill 720 pixels: a scale of 0.9375 and a design width of 960 pixels from x = 160.
    EXPECT_TRUE(near(canvas->pixel(100, 360), BLACK));
    EXPECT_TRUE(near(canvas->pixel(158, 10), BLACK));
    EXPECT_TRUE(near(canvas->pixel(162, 10), WHITE));
    EXPECT_TRUE(near(canvas->pixel(1117, 710), WHITE));
    EXPECT_TRUE(near(canvas->pixel(1122, 710), BLACK));
    EXPECT_TRUE(near(canvas->pixel(1279, 0), BLACK));
}

TEST_F(LayerPixelTest, DesignPointsLandWhereTheViewSaysOnAScaledWindow) {
    restart(1280, 720);
    auto dot = LayerColor::create(Color4B(255, 0, 0, 255), 20, 20);
    dot->setPosition(0, 0);
    scene->addChild(dot);
    draw();
    // The design origin is the bottom-left corner of the shown area.
    EXPECT_TRUE(near(canvas->pixel(165, 715), RED));
    EXPECT_TRUE(near(canvas->pixel(165, 695), BLACK));
    EXPECT_TRUE(near(canvas->pixel(155, 715), BLACK));
}
