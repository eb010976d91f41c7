/*
 * Checks how a progress timer turns a percentage into the visible part of a sprite: a rectangle
 * for the bar type, an angle for the radial type. The fixture lays a bar over a picture of 200 x
 * 40. Tests change its settings and read the computed shape back, without drawing a frame.
 */
#include "scene/ProgressTimer.h"

#include "engine/EngineFixture.h"

#include "scene/Sprite.h"
#include <limits>

using namespace engine;

namespace {
class ProgressTimerTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        // The override replaces the base version, so it must be called by hand, and first, to have
        // the engine set up before the nodes are made.
        EngineFixture::SetUp();
        picture = Sprite::create();
        picture->setContentSize(Size(200, 40));
        bar = ProgressTimer::create(picture);
        bar->setType(ProgressTimer::Type::BAR);
    }
    RefPtr<Sprite> picture;
    RefPtr<ProgressTimer> bar;
};

TEST_F(ProgressTimerTest, StartsAsAnEmptyRadialTimerTheSizeOfItsPicture) {
    // A new timer is needed to see the defaults, as the fixture has already switched its own to
    // BAR.
    auto fresh = ProgressTimer::create(picture);
    EXPECT_EQ(fresh->getType(), ProgressTimer::Type::RADIAL);
    EXPECT_EQ(fresh->getPercentage(), 0);
    EXPECT_EQ(fresh->getMidpoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(fresh->getBarChangeRate(), Vec2(1, 1));
    EXPECT_EQ(fresh->getContentSize(), Size(200, 40));
    EXPECT_EQ(fresh->getSprite(), picture.get());
}

TEST_F(ProgressTimerTest, BarShowsThePartOfThePictureThatThePercentageFills) {
    // A rate of 1 lets an axis follow the percentage and 0 keeps it full; the midpoint is where
    // the shown part grows from. At 30 percent the width is 60, and a midpoint of 1 puts it at 1 *
    // (200 - 60) = 140. At 50 percent from the centre it starts at 0.5 * (200 - 100) = 50.
    struct Case {
        const char* what;
        Vec2 midpoint, rate;
        bool reverse;
        float percentage;
        Rect shown;
    } cases[] = {
        {"from the left, empty", {0, 0}, {1, 0}, false, 0, {0, 0, 0, 40}},
        {"from the left", {0, 0}, {1, 0}, false, 30, {0, 0, 60, 40}},
        {"from the left, any height of midpoint", {0, 0.7f}, {1, 0}, false, 30, {0, 0, 60, 40}},
        {"from the left, full", {0, 0}, {1, 0}, false, 100, {0, 0, 200, 40}},
        {"from the bottom", {0, 0}, {0, 1}, false, 25, {0, 0, 200, 10}},
        {"from the bottom, any x of midpoint", {0.4f, 0}, {0, 1}, false, 25, {0, 0, 200, 10}},
        {"from the centre outwards", {0.5f, 0.5f}, {1, 0}, false, 50, {50, 0, 100, 40}},
        {"from the right", {1, 0}, {1, 0}, false, 30, {140, 0, 60, 40}},
        {"reversed: from the right", {0, 0}, {1, 0}, true, 30, {140, 0, 60, 40}},
    };
    // The rows share one bar, so each sets all four values and inherits nothing from the row
    // before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setReverseDirection(c.reverse);
        bar->setPercentage(c.percentage);
        Rect r = bar->visibleBarRect();
        EXPECT_NEAR(r.origin.x, c.shown.origin.x, 1e-3);
        EXPECT_NEAR(r.origin.y, c.shown.origin.y, 1e-3);
        EXPECT_NEAR(r.size.width, c.shown.size.width, 1e-3);
        EXPECT_NEAR(r.size.height, c.shown.size.height, 1e-3);
    }
}

TEST_F(ProgressTimerTest, PercentageIsClampedAndNonsenseIsIgnored) {
    // The order of the rows matters: NaN must leave the 42.5 set just before it. NaN compares
    // false with every number, so a plain range check would not catch it.
    struct Case {
        float given, kept;
    } cases[] = {{-20, 0}, {140, 100}, {42.5f, 42.5f}, {std::numeric_limits<float>::quiet_NaN(), 42.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        bar->setPercentage(c.given);
        EXPECT_EQ(bar->getPercentage(), c.kept);
    }
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(250);
    EXPECT_EQ(bar->visibleBarRect(), Rect(0, 0, 200, 40)) << "never wider than the picture";
}

TEST_F(ProgressTimerTest, RadialSweepFollowsThePercentage) {
    bar->setType(ProgressTimer::Type::RADIAL);
    bar->setPercentage(25);
    // 25 percent of a full turn: 360 * 0.25 = 90.
    EXPECT_FLOAT_EQ(bar->radialAngleDegrees(), 90);
    bar->setPercentage(100);
    EXPECT_FLOAT_EQ(bar->radialAngleDegrees(), 360);
}

TEST_F(ProgressTimerTest, WithoutAPictureItIsAnEmptyNode) {
    // Without a sprite there is no size to take a share of, so even 50 percent shows nothing.
    auto empty = ProgressTimer::create(nullptr);
    empty->setType(ProgressTimer::Type::BAR);
    empty->setPercentage(50);
    EXPECT_EQ(empty->getContentSize(), Size::ZERO);
    EXPECT_EQ(empty->visibleBarRect().size, Size::ZERO);
}

} // namespace
