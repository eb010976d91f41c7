/*
 * Drives the start-up screens on a simulated clock and checks when each thing happens, from the
 * splash through the title screen to the menu. The first test runs once per random seed: it
 * measures every stage from the moment of launch, and as the splash draws random gaps, it checks
 * ranges and differences between stages rather than fixed times. The other tests press keys and
 * touch all the way through, open the title screen directly to check its timeline, and launch in a
 * narrow window to check the layout.
 */
#include "base/Random.h"
#include "director/Director.h"
#include "scene/ProgressTimer.h"
#include "scene/SpriteFrameCache.h"
#include "screens/shell/SceneSplashAnimation.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {
// One step of the clock. Tolerances are written in it because an event can only be noticed at the
// frame that follows it.
constexpr double FRAME = 1.0 / 60;

// Steps frame by frame until the condition holds; the time it first held, or -1 after the limit.
template <class Condition> double timeWhen(test::Harness& h, Condition condition, double limit = 30) {
    // The limit is a time on the harness clock, not a duration from the call. The condition is
    // tried before the first step, so one that already holds returns the present time without
    // moving the clock.
    while (h.now() < limit) {
        if (condition()) return h.now();
        h.frames(1);
    }
    return -1;
}

// Null both before the bar exists and when the node of that name is not a ProgressTimer, so it can
// serve as the condition to wait on.
ProgressTimer* splashBar(test::Harness& h) {
    for (Node* n : h.nodes())
        if (n->getName() == "SplashLoadingBar") return dynamic_cast<ProgressTimer*>(n);
    return nullptr;
}

// The splash's random delays differ by seed; every seed must keep the same bounds.
class SplashRoadTest : public ::testing::TestWithParam<unsigned> {
  protected:
    // The seed must be set before the launch, since the splash draws its delays from the generator
    // after that.
    void SetUp() override {
        random::seed(GetParam());
        start = h.now(); // the splash's set-up runs in the launch step, before the frame
        ASSERT_TRUE(h.launch());
    }
    test::Harness h;
    double start = 0;
};
} // namespace

TEST_P(SplashRoadTest, LinesFlyInTurnThenThePacksLoadBehindTheBarThenTheTitleLeadsToTheMenu) {
    ASSERT_EQ(h.screenClass(), "SceneSplash");
    std::vector<Node*> lines = h.findByPicture("SceneSplash/Line.png");
    ASSERT_EQ(lines.size(), 7u);

    // Watched side by side: a line may leave while the one before is still crossing.
    std::vector<double> departures(7, -1), arrivals(7, -1);
    // The positions are sampled once a frame until the last line has crossed; the 10 s limit ends
    // the loop if it never does.
    while (h.now() < 10 && arrivals.back() < 0) {
        h.frames(1);
        for (size_t i = 0; i < 7; ++i) {
            // The lines wait at x = -160. Movement is seen one frame after it began, so a frame is
            // taken off: a line seen moving at 1.517 s departed at 1.5 s.
            if (departures[i] < 0 && lines[i]->getPositionX() > -160) departures[i] = h.now() - FRAME - start;
            if (arrivals[i] < 0 && lines[i]->getPositionX() >= 1500) arrivals[i] = h.now() - start;
        }
    }
    // A line that never moved keeps -1 in both lists, giving a difference of 0, which fails here.
    for (size_t i = 0; i < 7; ++i)
        EXPECT_NEAR(arrivals[i] - departures[i], 0.5, 2 * FRAME) << "line " << i;
    EXPECT_NEAR(departures.front(), 1.5, FRAME);
    for (size_t i = 1; i < departures.size(); ++i) {
        EXPECT_GE(departures[i] - departures[i - 1], 0.2 - FRAME);
        EXPECT_LT(departures[i] - departures[i - 1], 0.4 + FRAME);
    }
    // Six gaps of 0.2 to 0.4 s follow the first departure at 1.5 s: 1.5 + 6 * 0.2 = 2.7 and 1.5 +
    // 6 * 0.4 = 3.9.
    EXPECT_GE(departures.back(), 2.7 - FRAME);
    EXPECT_LT(departures.back(), 3.9 + FRAME);
    std::vector<double> jingles;
    for (auto& e : h.sounds())
        if (e.file == "sfx/lumostudio.ogg") jingles.push_back(e.time - start);
    ASSERT_EQ(jingles.size(), 1u) << "the jingle plays once";
    EXPECT_NEAR(jingles[0], 0.5, 1.5 * FRAME) << "as the stroke starts to fade in";

    // A seventh gap follows the last departure, then 1.5 s more. With the last line leaving at 3.0
    // s, the bar appears between 4.7 and 4.9 s.
    double loading = timeWhen(h, [&] { return splashBar(h) != nullptr; }) - start;
    EXPECT_GE(loading - 1.5 - departures.back(), 0.2 - FRAME) << "the last line's gap counts too";
    EXPECT_LT(loading - 1.5 - departures.back(), 0.4 + FRAME);
    ProgressTimer* bar = splashBar(h);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0);

    // Each pack adds a seventh, about 14.29 percent, every 0.1 s. The second check fails if the
    // bar jumped past the step it was waiting for, so two packs may not land in one frame.
    for (int i = 0; i < 7; ++i) {
        const float percent = 100.f / 7 * (i + 1);
        double filled = timeWhen(h, [&] { return bar->getPercentage() >= percent - 0.01f; }) - start;
        EXPECT_NEAR(filled - loading, 0.1 * (i + 1), FRAME) << "pack " << i;
        EXPECT_NEAR(bar->getPercentage(), percent, 0.01f);
    }
    for (const char* frame : {"SplashBackground.jpg", "BackgroundMenu.jpg", "ButtonClose.png"})
        EXPECT_NE(SpriteFrameCache::getInstance()->getSpriteFrameByName(frame), nullptr) << frame;

    double title = timeWhen(h, [&] { return h.screenClass() == "SceneSplashAnimation"; }) - start;
    EXPECT_NEAR(title - loading, 0.9, 2 * FRAME) << "0.7 s of packs, then 0.2 s";
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("SceneSplash/Splash.jpg"), nullptr)
        << "the splash's own pack is unloaded when it ends";

    double fade = timeWhen(h, [] { return Director::getInstance()->isInTransition(); }) - start;
    EXPECT_NEAR(fade - title, 7.5, 2 * FRAME);
    // The whole road at its shortest is 2.7 + 0.2 + 1.5 + 0.9 + 7.5 = 12.8 s, and at its longest
    // 3.9 + 0.4 + 1.5 + 0.9 + 7.5 = 14.2 s.
    EXPECT_GE(fade, 12.8 - FRAME);
    EXPECT_LE(fade, 14.2 + FRAME);
    h.advance(0.6);
    EXPECT_EQ(h.screenClass(), "SceneMenu");
}

INSTANTIATE_TEST_SUITE_P(Seeds, SplashRoadTest, ::testing::Values(1u, 7u, 20261226u, 424242u));

// Presses every six frames, so the title screen may be noticed up to 0.1 s late; the tolerance of
// 0.15 s allows for that.
TEST(SplashInputTest, TouchesAndTheBackKeyChangeNothingOnTheWayToTheMenu) {
    test::Harness h;
    random::seed(5);
    ASSERT_TRUE(h.launch());
    double title = -1;
    while (h.now() < 20 && h.screenClass() != "SceneMenu" && !Director::getInstance()->isInTransition()) {
        h.tap({512, 384});
        h.pressBack();
        h.frames(6);
        if (title < 0 && h.screenClass() == "SceneSplashAnimation") title = h.now();
    }
    ASSERT_GT(title, 0);
    EXPECT_NEAR(h.now() - title, 7.5, 0.15) << "the fade starts 7.5 s after the title screen began";
}

// The advances add up, so the checks fall at 1.0, 1.8, 2.3 and 3.2 s after the title screen
// opened.
TEST(SplashAnimationTest, TitleTimeline) {
    test::Harness h;
    h.loadAppPacks();
    h.open("SceneSplashAnimation");
    auto* screen = dynamic_cast<SceneSplashAnimation*>(h.screen());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->animationStarted);
    EXPECT_LT(screen->title->getScale(), 0.1) << "grows from 0";
    EXPECT_FLOAT_EQ(screen->star->getScale(), 0);
    // The anchor moved to its foot without moving the picture, so its resting height is below 477.
    const float rest = 477 - 0.4f * screen->mascot->getContentSize().height;
    EXPECT_FLOAT_EQ(screen->mascot->getPositionY(), rest + 1024);
    h.advance(1.0);
    EXPECT_NEAR(screen->title->getScale(), 1, 0.01);
    h.advance(0.8);
    EXPECT_NEAR(screen->mascot->getPositionY(), rest, 0.5) << "landed at 1.75 s";
    h.advance(0.5);
    // At 2.3 s the bar has been filling for 0.3 of its 1.2 s, which is 25 percent.
    EXPECT_NEAR(screen->bar->getPercentage(), 25, 1.5) << "fills from 2 s over 1.2 s";
    h.advance(0.9);
    EXPECT_FLOAT_EQ(screen->bar->getPercentage(), 100);
    EXPECT_NEAR(screen->star->getScale(), 1, 0.05) << "the star pops at 3 s";

    std::vector<std::string> heard;
    for (auto& e : h.sounds())
        heard.push_back(e.file);
    // Only the first three sounds and their order are fixed; later ones may follow.
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard[0], "sfx/splash_pupi.ogg");
    EXPECT_EQ(heard[1], "sfx/splash_tuit.ogg");
    EXPECT_EQ(heard[2], "sfx/splash_star.ogg");
    EXPECT_FALSE(screen->onTouchBegan(nullptr, nullptr)) << "claims no touch";
}

TEST(SplashLayoutTest, InANarrowWindowTheLogoAndBarStayCentredWhileTheLinesStartAtTheSameX) {
    test::Harness h({1000, 1000}); // fixed height: the design width becomes 768, 128 short on each side
    ASSERT_TRUE(h.launch());
    auto backgrounds = h.findByPicture("SceneSplash/Splash.jpg");
    ASSERT_EQ(backgrounds.size(), 1u);
    EXPECT_EQ(backgrounds[0]->getPosition(), Vec2(512 - 128, 384));
    // The lines do not take the shift of 128 that the centred pictures take.
    for (Node* line : h.findByPicture("SceneSplash/Line.png"))
        EXPECT_FLOAT_EQ(line->getPositionX(), -160);
    // The bar's panel is not there at launch, so the clock runs until it appears; a timeout gives
    // -1 and stops the test.
    ASSERT_GT(timeWhen(h, [&] { return !h.findByPicture("SceneSplash/LoadingBarPanel.png").empty(); }), 0);
    auto frames = h.findByPicture("SceneSplash/LoadingBarPanel.png");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]->getPosition(), Vec2(512 - 128, 180));
}
