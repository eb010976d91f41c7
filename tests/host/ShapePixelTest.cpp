#include "RenderFixture.h"

#include "scene/DrawNode.h"
#include "scene/ParticleSystem.h"
#include "scene/ProgressTimer.h"
#include "scene/Sprite.h"

using namespace engine;

class ShapePixelTest : public RenderFixture {
  protected:
    ProgressTimer* timer(ProgressTimer::Type type, float percentage, int width = 100, int height = 100) {
        auto progress = ProgressTimer::create(Sprite::create(flat("White.png", WHITE, width, height)));
        progress->setType(type);
        progress->setPercentage(percentage);
        progress->setPosition(512, 384);
        scene->addChild(progress);
        return progress.get();
    }
};

TEST_F(ShapePixelTest, BarShowsThePercentageFromItsMidpoint) {
    ProgressTimer* bar = timer(ProgressTimer::Type::BAR, 50, 200, 20);
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    draw();
    EXPECT_TRUE(near(at(512 - 95, 384), WHITE));
    EXPECT_TRUE(near(at(512 - 5, 384), WHITE));
    EXPECT_TRUE(near(at(512 + 5, 384), BLACK));
    EXPECT_TRUE(near(at(512 + 95, 384), BLACK));
    bar->setPercentage(100);
    draw();
    EXPECT_TRUE(near(at(512 + 95, 384), WHITE));
}

// A quarter sweep from twelve o'clock covers the top-right quarter going clockwise, the top-left one going
// the other way.
TEST_F(ShapePixelTest, RadialSweepStartsAtTwelveAndTurnsClockwise) {
    struct Case {
        const char* name;
        float percentage;
        bool reverse;
        bool topRight, bottomRight, bottomLeft, topLeft;
    };
    const Case cases[] = {
        {"nothing", 0, false, false, false, false, false},
        {"a quarter", 25, false, true, false, false, false},
        {"three quarters", 75, false, true, true, true, false},
        {"a quarter backwards", 25, true, false, false, false, true},
        {"all", 100, false, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        timer(ProgressTimer::Type::RADIAL, c.percentage)->setReverseDirection(c.reverse);
        draw();
        EXPECT_TRUE(near(at(512 + 25, 384 + 25), c.topRight ? WHITE : BLACK));
        EXPECT_TRUE(near(at(512 + 25, 384 - 25), c.bottomRight ? WHITE : BLACK));
        EXPECT_TRUE(near(at(512 - 25, 384 - 25), c.bottomLeft ? WHITE : BLACK));
        EXPECT_TRUE(near(at(512 - 25, 384 + 25), c.topLeft ? WHITE : BLACK));
    }
}

TEST_F(ShapePixelTest, SegmentsAndDotsAreFilledWithTheirRadius) {
    auto shapes = DrawNode::create();
    shapes->drawSegment({100, 100}, {300, 100}, 10, Color4F(1, 0, 0, 1));
    shapes->drawDot({600, 500}, 20, Color4F(0, 1, 0, 1));
    scene->addChild(shapes);
    draw();
    EXPECT_TRUE(near(at(200, 100), RED));
    EXPECT_TRUE(near(at(200, 107), RED));
    EXPECT_TRUE(near(at(305, 100), RED)) << "round end";
    EXPECT_TRUE(near(at(200, 114), BLACK));
    EXPECT_TRUE(near(at(315, 100), BLACK));
    EXPECT_TRUE(near(at(600, 515), GREEN));
    EXPECT_TRUE(near(at(600, 525), BLACK));
}

TEST_F(ShapePixelTest, ParticlesAreDrawnWhereTheyAreWithTheirColour) {
    auto particles = ParticleSystem::createWithTotalParticles(1);
    particles->setEmissionRate(100);
    particles->setLife(10);
    particles->setStartSize(30);
    particles->setStartColor(Color4F(0, 0, 1, 1));
    particles->setEndColor(Color4F(0, 0, 1, 1));
    particles->setPosition(400, 300);
    scene->addChild(particles);
    frames(2);
    ASSERT_EQ(particles->getParticleCount(), 1);
    draw();
    EXPECT_TRUE(near(at(400, 300), BLUE));
    EXPECT_TRUE(near(at(400, 320), BLACK));
}
