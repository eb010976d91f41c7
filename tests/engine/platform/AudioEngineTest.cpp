/*
 * Plays effects and music on a silent mixer and checks what is playing at chosen moments of app
 * time. The tests set the clock by hand and then ask the engine, so no real time passes. Engine,
 * clock and search paths are shared by the whole process, so each test starts from an ended engine
 * and leaves the shared state restored. Other tests read the engine's list of recorded commands
 * and the captured log lines.
 */
#include "platform/AudioEngine.h"

#include "backend/headless/SilentMixer.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;
namespace AppClock = engine::AppClock;
using engine::AudioEngine;
using engine::FileUtils;

namespace {

constexpr const char* ONE_SECOND = "sfx/Test/OneSecond.ogg";
constexpr const char* SHORT = "sfx/Test/Short.ogg"; // 0.1 s
// Small enough to stand for the last moment before a sound ends. The tests use it to show that a
// sound still plays just before its end time and no longer at it.
constexpr double JUST_BEFORE = 1e-9;

// The silent mixer on the placeholder assets, app time starting at 100 s.
class AudioEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedSearchPaths = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->setSearchPaths({PUPILAND_TEST_ASSETS});
        ASSERT_TRUE(FileUtils::getInstance()->isFileExist(ONE_SECOND)) << "placeholder assets not generated";
        AudioEngine::end();
        AppClock::reset(100);
        // Comes last, so that lines logged during the setup are not counted by a test.
        logs.clear();
    }
    void TearDown() override {
        // The engine ends first, so what a test left playing does not reach the next one.
        AudioEngine::end();
        AppClock::reset();
        FileUtils::getInstance()->setSearchPaths(savedSearchPaths);
    }

    // Looked up on each call, so no test keeps a pointer across end().
    static AudioEngine* audio() { return AudioEngine::getInstance(); }
    // Jumps to an absolute time without running a frame, so the engine has to work out from the
    // clock what has ended.
    static void at(double time) { AppClock::reset(time); }
    int logCount(const std::string& tag) const { return static_cast<int>(logs.count(tag)); }

    std::vector<std::string> savedSearchPaths;
    test::LogCapture logs;
};

// The short effect starts at 100.05 and lasts 0.1 s, so it ends at 100.15; the long one ends at
// 101. At the exact end time an effect no longer counts as playing.
TEST_F(AudioEngineTest, EffectPlaysForItsLengthInAppTime) {
    unsigned one = audio()->playEffect(ONE_SECOND);
    at(100.05);
    unsigned shorter = audio()->playEffect(SHORT);
    EXPECT_EQ(audio()->playingEffects(), (std::vector<unsigned>{one, shorter}));

    at(100.15 - JUST_BEFORE);
    EXPECT_TRUE(audio()->isEffectPlaying(shorter));
    at(100.15);
    EXPECT_FALSE(audio()->isEffectPlaying(shorter));
    at(101 - JUST_BEFORE);
    EXPECT_TRUE(audio()->isEffectPlaying(one));
    at(101);
    EXPECT_FALSE(audio()->isEffectPlaying(one));
    EXPECT_TRUE(audio()->playingEffects().empty());
}

TEST_F(AudioEngineTest, EffectEndsInTheFrameThatReachesItsEnd) {
    unsigned id = audio()->playEffect(ONE_SECOND);
    int frames = 0;
    // The limit of 1000 keeps the loop from running for ever if the effect did not end.
    while (audio()->isEffectPlaying(id) && frames < 1000) {
        AppClock::advance(1.0 / 60);
        ++frames;
    }
    // Sixty sums of 1/60 may land slightly beside a full second, hence the tolerance of one frame.
    EXPECT_NEAR(frames, 60, 1);
}

TEST_F(AudioEngineTest, LoopingEffectPlaysUntilStopped) {
    unsigned id = audio()->playEffect(SHORT, true);
    // Some 9900 s later, far beyond the 0.1 s of the file.
    at(10000);
    EXPECT_TRUE(audio()->isEffectPlaying(id));
    audio()->stopEffect(id);
    EXPECT_FALSE(audio()->isEffectPlaying(id));
    // Stopping is final: resume works on a paused effect and does not bring back a stopped one.
    audio()->resumeEffect(id);
    EXPECT_FALSE(audio()->isEffectPlaying(id));
}

TEST_F(AudioEngineTest, PauseFreezesThePositionUntilResume) {
    struct Case {
        const char* name;
        std::function<void(unsigned)> pause, resume;
    };
    const Case cases[] = {
        {"one effect", [](unsigned id) { audio()->pauseEffect(id); },
         [](unsigned id) { audio()->resumeEffect(id); }},
        {"all effects", [](unsigned) { audio()->pauseAllEffects(); },
         [](unsigned) { audio()->resumeAllEffects(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases use the same engine. The clock goes back to 100 only after the first effect
        // has been seen to end.
        at(100);
        unsigned id = audio()->playEffect(ONE_SECOND);
        at(100.4);
        c.pause(id);
        EXPECT_FALSE(audio()->isEffectPlaying(id));
        at(150);
        EXPECT_FALSE(audio()->isEffectPlaying(id));
        c.resume(id);
        // 0.6 s were left when it paused.
        at(150.6 - JUST_BEFORE);
        EXPECT_TRUE(audio()->isEffectPlaying(id));
        at(150.6);
        EXPECT_FALSE(audio()->isEffectPlaying(id));
    }
}

// With a limit of 3, the fourth effect pushes out the first. The paused one is missing from the
// list of playing effects, yet it still counts towards the limit.
TEST_F(AudioEngineTest, OneEffectOverTheStreamLimitStopsTheOldest) {
    audio()->setMaxStreams(3);
    EXPECT_EQ(audio()->getMaxStreams(), 3);
    unsigned first = audio()->playEffect(ONE_SECOND, true);
    unsigned paused = audio()->playEffect(ONE_SECOND, true);
    audio()->pauseEffect(paused);
    unsigned third = audio()->playEffect(ONE_SECOND, true);
    unsigned fourth = audio()->playEffect(ONE_SECOND, true);
    EXPECT_EQ(audio()->playingEffects(), (std::vector<unsigned>{third, fourth}));
    EXPECT_FALSE(audio()->isEffectPlaying(first));

    // A paused effect still holds its stream, so it is the next to go.
    audio()->playEffect(ONE_SECOND, true);
    // The fifth effect has taken the paused one's stream, so there is nothing left to resume.
    // Third, fourth and fifth are playing.
    audio()->resumeEffect(paused);
    EXPECT_FALSE(audio()->isEffectPlaying(paused));
    EXPECT_EQ(audio()->playingEffects().size(), 3u);

    // Lowering the limit stops the oldest at once.
    audio()->setMaxStreams(1);
    // Ids are handed out one after another, so fourth + 1 is the effect started above, whose id
    // was not kept.
    EXPECT_EQ(audio()->playingEffects(), (std::vector<unsigned>{fourth + 1}));
}

TEST_F(AudioEngineTest, EffectsThatEndedFreeTheirStreams) {
    audio()->setMaxStreams(2);
    audio()->playEffect(SHORT);
    unsigned longer = audio()->playEffect(ONE_SECOND);
    // The short effect ended at 100.1. Its stream must count as free, or the next effect would
    // push out the longer one, which is the oldest still playing.
    at(100.5);
    unsigned next = audio()->playEffect(SHORT);
    EXPECT_EQ(audio()->playingEffects(), (std::vector<unsigned>{longer, next}));
}

TEST_F(AudioEngineTest, MissingFilePlaysNothingAndLogsOneMissingAsset) {
    unsigned playing = audio()->playEffect(ONE_SECOND, true);
    EXPECT_EQ(audio()->playEffect("sfx/nope.ogg"), AudioEngine::INVALID_ID);
    EXPECT_EQ(audio()->playEffect(nullptr), AudioEngine::INVALID_ID);
    // One line for each failed call, the null path included.
    EXPECT_EQ(logCount("asset"), 2);
    ASSERT_FALSE(logs.lines().empty());
    EXPECT_NE(logs.lines().front().message.find("sfx/nope.ogg"), std::string::npos);

    // Ids that belong to no effect are ignored, and the looping effect must come through
    // untouched.
    for (unsigned id : {AudioEngine::INVALID_ID, 0u, playing + 100}) {
        audio()->stopEffect(id);
        audio()->pauseEffect(id);
        EXPECT_FALSE(audio()->isEffectPlaying(id));
    }
    EXPECT_EQ(audio()->playingEffects(), std::vector<unsigned>{playing});
    // Entry 0 is the looping effect, so entry 1 is the first failure: a failed play is recorded as
    // well, with the invalid id.
    EXPECT_EQ(audio()->events()[1].op, "playEffect");
    EXPECT_EQ(audio()->events()[1].id, AudioEngine::INVALID_ID);
}

// Ending the engine clears the events, music, stream limit, loaded files and id counter. The limit
// goes from 4 back to 15, and the next effect has id 1 again.
TEST_F(AudioEngineTest, IdsStartAtOneAndEndStartsAfresh) {
    EXPECT_EQ(audio()->playEffect(SHORT), 1u);
    EXPECT_EQ(audio()->playEffect(SHORT), 2u);
    audio()->setMaxStreams(4);
    audio()->playBackgroundMusic(ONE_SECOND, true);
    AudioEngine::end();
    EXPECT_TRUE(audio()->events().empty());
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(audio()->getMaxStreams(), 15);
    EXPECT_FALSE(audio()->isEffectLoaded(SHORT));
    EXPECT_EQ(audio()->playEffect(SHORT), 1u);
}

TEST_F(AudioEngineTest, EveryCommandIsRecordedWithItsAppTime) {
    unsigned id = audio()->playEffect(SHORT, true);
    at(101.5);
    audio()->stopEffect(id);
    audio()->playBackgroundMusic(ONE_SECOND, false);
    audio()->setMaxStreams(4);

    const auto& events = audio()->events();
    // Stops the test if the count differs, since the checks below index into the list.
    ASSERT_EQ(events.size(), 4u);
    auto expect = [&](size_t i, double time, const char* op, const std::string& file, unsigned eventId,
                      bool loop) {
        SCOPED_TRACE(op);
        EXPECT_DOUBLE_EQ(events[i].time, time);
        EXPECT_EQ(events[i].op, op);
        EXPECT_EQ(events[i].file, file);
        EXPECT_EQ(events[i].id, eventId);
        EXPECT_EQ(events[i].loop, loop);
    };
    expect(0, 100, "playEffect", SHORT, id, true);
    expect(1, 101.5, "stopEffect", "", id, false);
    expect(2, 101.5, "playMusic", ONE_SECOND, 0, false);
    // The id field carries the command's number: for setMaxStreams that is the new limit, 4, and
    // for music it is 0.
    expect(3, 101.5, "setMaxStreams", "", 4, false);
    audio()->clearEvents();
    EXPECT_TRUE(audio()->events().empty());
}

// The second piece replaces the first without a stop in between. It is paused after 0.25 s and
// resumed at 200, so its remaining 0.75 s end at 200.75. Its name stays current during the pause
// and becomes empty once it has ended.
TEST_F(AudioEngineTest, MusicReplacesPausesResumesAndEnds) {
    audio()->playBackgroundMusic(SHORT, true);
    audio()->playBackgroundMusic(ONE_SECOND, false);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(audio()->currentMusic(), ONE_SECOND);

    at(100.25);
    audio()->pauseBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(audio()->currentMusic(), ONE_SECOND);
    at(200);
    audio()->resumeBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    at(200.75 - JUST_BEFORE);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    at(200.75);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(audio()->currentMusic(), "");

    // Resume brings back only music that was paused.
    audio()->resumeBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->playBackgroundMusic(SHORT, true);
    // Stopping, unlike pausing, leaves nothing for resume to pick up.
    audio()->stopBackgroundMusic();
    audio()->resumeBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(audio()->currentMusic(), "");
}

// A failed start does not leave the old music running: the current piece stops even though nothing
// can take its place.
TEST_F(AudioEngineTest, MissingMusicStopsWhatPlayed) {
    audio()->playBackgroundMusic(ONE_SECOND, true);
    audio()->playBackgroundMusic("sfx/nope.ogg", true);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(audio()->currentMusic(), "");
    EXPECT_EQ(logCount("asset"), 1);
}

TEST_F(AudioEngineTest, UnloadStopsOnlyThatFilesInstances) {
    EXPECT_FALSE(audio()->isEffectLoaded(SHORT));
    audio()->preloadEffect(SHORT);
    EXPECT_TRUE(audio()->isEffectLoaded(SHORT));
    unsigned a = audio()->playEffect(SHORT, true);
    // Started between the two short ones, so the unload has to choose by file and not by age.
    unsigned other = audio()->playEffect(ONE_SECOND, true);
    unsigned b = audio()->playEffect(SHORT, true);
    audio()->unloadEffect(SHORT);
    EXPECT_FALSE(audio()->isEffectLoaded(SHORT));
    EXPECT_FALSE(audio()->isEffectPlaying(a));
    EXPECT_FALSE(audio()->isEffectPlaying(b));
    EXPECT_EQ(audio()->playingEffects(), std::vector<unsigned>{other});
    // This file was not preloaded; playing it was enough to load it.
    EXPECT_TRUE(audio()->isEffectLoaded(ONE_SECOND));
}

// A file that exists but cannot be decoded differs from a missing one: the effect gets a valid id,
// though it never counts as playing. Three attempts, music among them, log a single engine line
// and no missing asset.
TEST_F(AudioEngineTest, UnreadableSoundIsSilenceWithOneLogLine) {
    // mkdtemp writes the final name over the X's, so it needs a string that can be changed.
    std::string pattern = (fs::temp_directory_path() / "pupiland-audio-XXXXXX").string();
    fs::path dir = mkdtemp(pattern.data());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // engine reads it.
    std::ofstream(dir / "broken.ogg") << "not an ogg file";
    FileUtils::getInstance()->addSearchPath(dir.string());

    unsigned id = audio()->playEffect("broken.ogg", true);
    EXPECT_NE(id, AudioEngine::INVALID_ID);
    EXPECT_FALSE(audio()->isEffectPlaying(id));
    audio()->playEffect("broken.ogg");
    audio()->playBackgroundMusic("broken.ogg", true);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(logCount("engine"), 1);
    EXPECT_EQ(logCount("asset"), 0);
    fs::remove_all(dir);
}

// Stands for a device that failed to open.
class UnavailableBackend : public engine::SilentMixer {
  public:
    const char* name() const override { return "broken device"; }
    // This answer is what makes the engine turn the backend down; the text from error() must then
    // show up in its log line.
    bool isReady() const override { return false; }
    std::string error() const override { return "no such device"; }
};

TEST_F(AudioEngineTest, UnavailableBackendFallsBackToTheSilentMixer) {
    audio()->setBackend(std::make_unique<UnavailableBackend>());
    // The name tells the two apart: the rejected backend, itself derived from the silent mixer,
    // calls itself "broken device".
    EXPECT_STREQ(audio()->backend().name(), "silent mixer");
    ASSERT_EQ(logCount("engine"), 1);
    EXPECT_NE(logs.lines().back().message.find("no such device"), std::string::npos);
    unsigned id = audio()->playEffect(SHORT);
    EXPECT_TRUE(audio()->isEffectPlaying(id));
}

} // namespace
