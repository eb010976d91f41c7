/*
 * Checks how LumoAudio turns a bare name into an .ogg file, obeys the effect and music switches
 * kept in UserDefault and passes the rest to AudioEngine. The harness records what reaches the
 * engine, so an empty or unchanged record shows that LumoAudio refused the call itself.
 */
#include "common/LumoAudio.h"
#include "platform/AudioEngine.h"
#include "platform/UserDefault.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

class LumoAudioTest : public ::testing::Test {
  protected:
    test::Harness harness;
    AudioEngine* audio() { return AudioEngine::getInstance(); }
};

TEST_F(LumoAudioTest, EffectsAreNamedWithoutExtension) {
    unsigned id = LumoAudio::playEffect("sfx/Test/Short", false);
    ASSERT_NE(id, LumoAudio::NO_EFFECT);
    EXPECT_TRUE(audio()->isEffectPlaying(id));
    ASSERT_EQ(harness.sounds().size(), 1u);
    EXPECT_EQ(harness.sounds()[0].file, "sfx/Test/Short.ogg");
    harness.advance(0.2);
    EXPECT_FALSE(audio()->isEffectPlaying(id)) << "a 0.1 s sound is over";
}

// The extension is added without a look at the name, so "Short.ogg" becomes "Short.ogg.ogg", which
// no file has.
TEST_F(LumoAudioTest, ANameWithItsOwnExtensionIsNotFound) {
    harness.allowMissingAssets();
    EXPECT_EQ(LumoAudio::playEffect("sfx/Test/Short.ogg", false), LumoAudio::NO_EFFECT);
    EXPECT_TRUE(harness.logged("sfx/Test/Short.ogg.ogg"));
}

TEST_F(LumoAudioTest, WithEffectsSwitchedOffNothingSounds) {
    UserDefault::getInstance()->setBoolForKey("EFFECT", false);
    EXPECT_EQ(LumoAudio::playEffect("sfx/touch", false), LumoAudio::NO_EFFECT);
    EXPECT_TRUE(harness.sounds().empty());
    LumoAudio::stop(LumoAudio::NO_EFFECT); // stops nothing, breaks nothing
}

TEST_F(LumoAudioTest, NamesTooLongForTheBufferPlayNothing) {
    std::string longest(1019, 'a'); // + ".ogg" = 1023: still fits
    std::string tooLong(1020, 'a');
    harness.allowMissingAssets();
    LumoAudio::playEffect(longest, false);
    EXPECT_EQ(harness.sounds().size(), 1u) << "handed to the audio engine (which does not find it)";
    // 1020 + 4 = 1024 characters leave no room for the closing zero, so the name is turned away
    // before the engine sees it and the record stays at one entry.
    EXPECT_EQ(LumoAudio::playEffect(tooLong, false), LumoAudio::NO_EFFECT);
    EXPECT_EQ(harness.sounds().size(), 1u);
}

TEST_F(LumoAudioTest, MainThemeHonoursTheMusicSwitchAndNeverRestarts) {
    UserDefault::getInstance()->setBoolForKey("MUSIC", false);
    LumoAudio::playMainTheme();
    EXPECT_FALSE(LumoAudio::isBackgroundMusicPlaying());
    LumoAudio::playBackgroundMusic("sfx/theme", true);
    EXPECT_TRUE(LumoAudio::isBackgroundMusicPlaying()) << "music itself does not look at the switch";

    LumoAudio::setMusicEnabled(true);
    // Counted after the switch goes on, so only a start made by playMainTheme itself could change
    // the number.
    size_t starts = harness.sounds("playMusic").size();
    LumoAudio::playMainTheme();
    EXPECT_EQ(harness.sounds("playMusic").size(), starts) << "a theme that plays goes on";
}

TEST_F(LumoAudioTest, SwitchesDefaultToOnAndPersist) {
    EXPECT_TRUE(LumoAudio::isMusicEnabled());
    EXPECT_TRUE(LumoAudio::isEffectEnabled());
    LumoAudio::setMusicEnabled(false);
    // The next read builds a new instance. As the default is on, a false can only come from what
    // was saved.
    UserDefault::destroyInstance(); // the app starts again
    EXPECT_FALSE(LumoAudio::isMusicEnabled());
}
