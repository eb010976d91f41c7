#include "backend/sdl/SdlMixer.h"

#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>

using engine::AudioEngine;
using engine::FileUtils;

namespace {

// Only SDL's dummy driver: CI has no sound device. It mixes on its own thread in real time, so only states
// that a call sets at once are checked, never an effect's end.
TEST(SdlMixerTest, PlaysThroughTheFacadeOnTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto saved = FileUtils::getInstance()->getSearchPaths();
    FileUtils::getInstance()->setSearchPaths({PUPILAND_TEST_ASSETS});
    auto mixer = std::make_unique<engine::SdlMixer>();
    ASSERT_TRUE(mixer->isReady()) << mixer->error();
    AudioEngine* audio = AudioEngine::getInstance();
    audio->setBackend(std::move(mixer));
    ASSERT_STREQ(audio->backend().name(), "SDL mixer");

    audio->setMaxStreams(2);
    unsigned first = audio->playEffect("sfx/Test/OneSecond.ogg", true, 1.5f, -0.5f, 0.5f);
    unsigned second = audio->playEffect("sfx/Test/Short.ogg", true, 1, 1, 2);
    EXPECT_EQ(audio->playingEffects(), (std::vector<unsigned>{first, second}));
    audio->pauseEffect(first);
    EXPECT_FALSE(audio->isEffectPlaying(first));
    audio->resumeEffect(first);
    EXPECT_TRUE(audio->isEffectPlaying(first));
    // A third stream takes the oldest one's channel; the old id must not report the new sound.
    unsigned third = audio->playEffect("sfx/Test/OneSecond.ogg", true);
    EXPECT_FALSE(audio->isEffectPlaying(first));
    EXPECT_EQ(audio->playingEffects(), (std::vector<unsigned>{second, third}));
    audio->unloadEffect("sfx/Test/Short.ogg");
    EXPECT_FALSE(audio->isEffectPlaying(second));

    audio->playBackgroundMusic("sfx/Test/OneSecond.ogg", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->currentMusic(), "sfx/Test/OneSecond.ogg");
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic(true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    AudioEngine::end();
    EXPECT_STREQ(audio->backend().name(), "silent mixer");
    FileUtils::getInstance()->setSearchPaths(saved);
}

} // namespace
