/*
 * Checks that the farewell screen stops the music, plays its one sound and ends the app after two
 * seconds. One test steps the clock frame by frame, with and without taps and Back presses, and
 * the other opens the screen with effects switched off.
 */
#include "common/LumoAudio.h"
#include "director/Director.h"
#include "platform/UserDefault.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Steps until the engine ends; the time it ended, or -1.
double endTime(test::Harness& h, bool poke) {
    while (h.now() < 5) {
        if (Director::getInstance()->isEnded()) return h.now();
        if (poke) {
            h.tap({512, 384});
            h.pressBack();
        }
        h.frames(1);
    }
    // Past the limit of 5 s the loop gives up, and -1 is far enough from the expected 2 s to fail
    // the caller's check.
    return -1;
}
} // namespace

TEST(SceneByeTest, TheAppEndsTwoSecondsAfterTheFarewellOpensWhateverTheChildDoes) {
    for (bool poke : {false, true}) {
        SCOPED_TRACE(poke);
        test::Harness h;
        h.loadAppPacks();
        LumoAudio::playBackgroundMusic("sfx/theme", true);
        const double opened = h.now();
        h.open("SceneBye");
        EXPECT_FALSE(LumoAudio::isBackgroundMusicPlaying()) << "music still playing is stopped";
        ASSERT_EQ(h.sounds().size(), 1u);
        EXPECT_EQ(h.sounds()[0].file, "sfx/tamat_bye.ogg");
        EXPECT_EQ(h.screenClass(), "SceneBye");
        EXPECT_NEAR(endTime(h, poke) - opened, 2, 1.5 / 60);
        EXPECT_FALSE(h.logged("screen SceneBye")) << "the farewell reports no screen name";
    }
}

TEST(SceneByeTest, SilentWithEffectsOffAndStillEnds) {
    test::Harness h;
    h.loadAppPacks();
    // Must be set before the opening, since the sound starts with the screen.
    UserDefault::getInstance()->setBoolForKey("EFFECT", false);
    h.open("SceneBye");
    EXPECT_TRUE(h.sounds().empty());
    h.advance(2.05);
    EXPECT_TRUE(Director::getInstance()->isEnded());
}
