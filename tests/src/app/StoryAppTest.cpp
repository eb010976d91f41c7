/*
 * Launches the app through the harness and checks what the launch sets up, from the design
 * resolution to the audio streams, and how the app object carries sound across background and
 * foreground steps. The lifecycle tests launch in their fixture, call those steps directly and
 * count the audio operations the harness has recorded.
 */
#include "app/StoryApp.h"
#include "app/StartHook.h"
#include "common/GlobalVar.h"
#include "common/LumoAudio.h"
#include "director/Director.h"
#include "director/GLView.h"
#include "platform/AudioEngine.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(StoryAppLaunchTest, TheDesignSpaceFollowsTheWindowsShape) {
    struct Case {
        Size window;
        ResolutionPolicy policy;
        Size winSize, relative;
    };
    // A window wider than 4:3 keeps the whole 1024 x 768 space. Otherwise the height stays 768 and
    // the width follows the window: 1000 x 1000 gives 768 * 1000 / 1000 = 768, and the relative
    // width is half the difference to the full one, (768 - 1024) / 2 = -128.
    const Case cases[] = {
        {{1280, 720}, ResolutionPolicy::SHOW_ALL, {1024, 768}, {0, 0}},     // wider than 4:3
        {{1024, 768}, ResolutionPolicy::FIXED_HEIGHT, {1024, 768}, {0, 0}}, // exactly 4:3
        {{1000, 1000}, ResolutionPolicy::FIXED_HEIGHT, {768, 768}, {-128, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.width);
        // One harness for each case, gone at the end of the loop body, so every launch starts from
        // its own window size.
        test::Harness h(c.window);
        ASSERT_TRUE(h.launch());
        GLView* view = Director::getInstance()->getOpenGLView();
        EXPECT_EQ(view->getResolutionPolicy(), c.policy);
        EXPECT_FLOAT_EQ(GlobalVar::winSize.width, c.winSize.width);
        EXPECT_FLOAT_EQ(GlobalVar::winSize.height, c.winSize.height);
        EXPECT_FLOAT_EQ(GlobalVar::relativeSize.width, c.relative.width);
        EXPECT_FLOAT_EQ(GlobalVar::relativeSize.height, c.relative.height);
        EXPECT_EQ(h.screenClass(), "SceneSplash");
        EXPECT_NEAR(Director::getInstance()->getAnimationInterval(), 1.0 / 60, 1e-6);
        EXPECT_FALSE(Director::getInstance()->isDisplayStats());
        auto streams = h.sounds("setMaxStreams");
        ASSERT_EQ(streams.size(), 1u);
        // For this operation the recorded id holds the number of streams asked for.
        EXPECT_EQ(streams[0].id, 15u);
        GLContextAttrs attrs = GLView::getGLContextAttrs();
        EXPECT_EQ(attrs.depthBits, 24);
        EXPECT_EQ(attrs.stencilBits, 8);
        EXPECT_TRUE(h.logged("pupilandStartHook"));
    }
}

TEST(StoryAppLaunchTest, ASecondStartHookLeavesExactlyTheNewObject) {
    pupilandStartHook(nullptr);
    StoryApp* first = StoryApp::current();
    pupilandStartHook(nullptr);
    // The old pointer is only compared, not followed: a live count of 1 means the first object is
    // gone.
    EXPECT_NE(StoryApp::current(), first);
    EXPECT_EQ(StoryApp::liveCount(), 1);
    EXPECT_NE(Application::getInstance(), nullptr);
}

namespace {
class StoryAppLifecycleTest : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so the tests can use app without a
    // check of their own.
    void SetUp() override {
        ASSERT_TRUE(h.launch());
        app = StoryApp::current();
    }
    size_t count(const char* op) const { return h.sounds(op).size(); }
    test::Harness h;
    StoryApp* app = nullptr;
};
} // namespace

// The first background step notes that music plays and pauses it. If the second wrote the flag
// anew it would store false, and the return would be silent. The foreground step clears the flag
// once it has been used.
TEST_F(StoryAppLifecycleTest, MusicPlayingWhenLeavingComesBackOnceEvenAfterTwoBackgroundSteps) {
    LumoAudio::playBackgroundMusic("sfx/theme", true);
    app->applicationDidEnterBackground();
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    EXPECT_TRUE(app->musicWasPlaying());
    app->applicationDidEnterBackground(); // finds the music paused, keeps the flag
    EXPECT_TRUE(app->musicWasPlaying());
    app->applicationWillEnterForeground();
    EXPECT_TRUE(Director::getInstance()->isAnimating());
    EXPECT_EQ(count("resumeMusic"), 1u);
    EXPECT_EQ(count("resumeAllEffects"), 1u);
    EXPECT_TRUE(LumoAudio::isBackgroundMusicPlaying());
    EXPECT_FALSE(app->musicWasPlaying());
}

// Effects resume on each foreground step, music only when the flag is set. That is why the second,
// unpaired step raises the effects count to 2 while the music count stays 0.
TEST_F(StoryAppLifecycleTest, WithoutMusicOnlyTheEffectsResume) {
    app->applicationDidEnterBackground();
    EXPECT_EQ(count("pauseAllEffects"), 1u);
    app->applicationWillEnterForeground();
    EXPECT_EQ(count("resumeAllEffects"), 1u);
    EXPECT_EQ(count("resumeMusic"), 0u);

    app->applicationWillEnterForeground(); // with no background step before it
    EXPECT_EQ(count("resumeAllEffects"), 2u);
    EXPECT_EQ(count("resumeMusic"), 0u);
}

TEST_F(StoryAppLifecycleTest, TheLaunchReachesTheMenu) {
    h.advance(15);
    EXPECT_EQ(h.screenClass(), "SceneMenu");
}
