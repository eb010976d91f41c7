/*
 * Plays the count game, the quiz and the crack game headless from opening to leaving and checks
 * times, labels, sounds and scene changes. One table holds what differs between the three, and
 * most tests loop over it, opening a new screen for each row. Times are counted in seconds from
 * that opening, with about a frame of tolerance because the games advance frame by frame. A leave
 * has two sources, the time-out and the home button or back key, and the later tests let them
 * overlap to show that just one scene change results. Since a leave lowers the shared latch, loops
 * that leave for the menu raise it again before the next pass.
 */
#include "common/LumoAudio.h"
#include "scene/MenuItem.h"
#include "screens/games/SceneGameHitungBenda.h"
#include "screens/shell/SceneMenu.h"
#include "src/screens/games/GameFixture.h"

#include <algorithm>

using namespace engine;
using namespace gametest;

namespace {
const Vec2 HOME{50, 718};

// What one game is expected to do. The clock starts clockStart seconds after opening, and
// timeOutAt counts from there, so the leave falls at clockStart + timeOutAt + leaveAfterEnd. For
// the quiz that is 3.8 + 121 + 0.5 = 125.3 s.
struct GameCase {
    int number;
    const char* screen;
    const char* analyticsName;
    const char* titleVoice;
    const char* fullLabel;
    double clockStart; // seconds after opening
    int length;
    // The clock value of the first tick; one tick follows for each value down to 0, so 8 means
    // nine ticks.
    int tickFrom;
    double timeOutAt;     // seconds into the clock
    double leaveAfterEnd; // from the time-out to the leave
    const char* toResults;
    double toResultsSeconds;
    // Labels at seconds after the clock started.
    std::vector<std::pair<double, const char*>> labels;
};

const GameCase GAMES[] = {
    {1,
     "SceneGameHitungBenda",
     "SceneGameBerhitung",
     "sfx/title_menghitung_benda",
     "01:00",
     2,
     60,
     8,
     60,
     0,
     "TransitionFadeDown",
     1,
     {{0.5, "01:00"}, {1, "00:59"}, {50, "00:10"}, {51, "00:09"}, {59, "00:01"}}},
    // The quiz shows 00:00 for one second and ends when the clock would go below 0.
    {2,
     "SceneGameTepatCepat",
     "SceneGameTepatCepat",
     "sfx/title_menebak_alat_musik",
     "02:00",
     3.8,
     120,
     8,
     121,
     0.5,
     "TransitionFadeBL",
     0.5,
     {{1, "01:59"}, {55, "01:05"}, {60, "01:00"}, {61, "00:59"}, {120, "00:00"}, {120.9, "00:00"}}},
    {3,
     "SceneGamePecahan",
     "SceneGamePecahan",
     "sfx/title_bermain_mengurai_jagung",
     "01:00",
     1.5,
     60,
     9,
     60,
     1,
     "TransitionFadeUp",
     1,
     {{1, "00:59"}, {49, "00:11"}, {59, "00:01"}}},
};

class GameFrameTest : public GameTest {};
} // namespace

TEST_F(GameFrameTest, TheOpeningPutsUpTheAdTheMusicAndTheTitleVoice) {
    for (const GameCase& c : GAMES) {
        SCOPED_TRACE(c.screen);
        // Lowered first, so that a raised latch afterwards can only come from the opening.
        CustomVar::isReplacable = false;
        GameFrame* frame = open<GameFrame>(c.screen);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(CustomVar::isReplacable) << "the set-up raises the latch";
        EXPECT_TRUE(h.logged(std::string("screen ") + c.analyticsName));
        // Comparing the whole list demands that the voice plays exactly once, at the moment of
        // opening.
        EXPECT_EQ(playedAt(c.titleVoice), std::vector<double>{0});
        auto music = h.sounds("playMusic");
        ASSERT_FALSE(music.empty());
        EXPECT_EQ(music.back().file, "sfx/theme_play.ogg");
        EXPECT_TRUE(music.back().loop);
        EXPECT_EQ(frame->timerLabel->getString(), c.fullLabel);
        EXPECT_EQ(frame->scoreLabel->getString(), "0000");
        EXPECT_EQ(frame->timerLabel->getParent(), frame->timerPanel);
        EXPECT_EQ(frame->scoreLabel->getParent(), frame->scorePanel);
        EXPECT_FALSE(frame->isClockRunning());
        EXPECT_NE(frame->getChildByName("nativeadsribbon"), nullptr) << "the text ad is up";
    }
}

TEST_F(GameFrameTest, WithMusicOffNoMusicStarts) {
    LumoAudio::setMusicEnabled(false);
    open<GameFrame>("SceneGamePecahan");
    EXPECT_TRUE(h.sounds("playMusic").empty());
    // Put back so that the switched-off music does not reach the tests that run after this one.
    LumoAudio::setMusicEnabled(true);
}

// The whole run of each game: the clock's labels, its ticks, the time-out and the road to the results.
TEST_F(GameFrameTest, TheClockRunsDownToTheTimeOutAndTheResultsScreen) {
    for (const GameCase& c : GAMES) {
        SCOPED_TRACE(c.screen);
        GameFrame* frame = open<GameFrame>(c.screen);
        for (auto& [at, label] : c.labels) {
            // Half a frame past the second, so the label has already changed. For the count game
            // at 50 this is 2 + 50 s plus half a frame, when 00:10 must show.
            advanceTo(c.clockStart + at + FRAME / 2);
            EXPECT_EQ(frame->timerLabel->getString(), label) << at << " s into the clock";
        }
        double timeOut = c.clockStart + c.timeOutAt;
        // The limit lies 2 s beyond the expected leave, so a late leave still gets measured and a
        // missing one gives -1 instead of an endless loop.
        double leave = waitForTransition(timeOut + c.leaveAfterEnd + 2);
        ASSERT_GT(leave, 0);
        EXPECT_NEAR(leave, timeOut + c.leaveAfterEnd, 1.5 * FRAME);
        EXPECT_EQ(frame->timerLabel->getString(), "00:00");

        std::vector<double> ticks = playedAt("sfx/timetick");
        // The tick of value v is due length - v seconds into the clock. In the quiz 8 ticks at 3.8
        // + 112 = 115.8 s and 0 at 123.8 s, one second before its time-out at 124.8 s.
        ASSERT_EQ(ticks.size(), static_cast<size_t>(c.tickFrom + 1));
        for (int v = c.tickFrom; v >= 0; --v)
            EXPECT_NEAR(ticks[c.tickFrom - v], c.clockStart + c.length - v, 1.5 * FRAME) << "tick of " << v;
        std::vector<double> ring = playedAt("sfx/timering");
        ASSERT_EQ(ring.size(), 1u);
        EXPECT_NEAR(ring[0], leave, FRAME);
        auto stops = h.sounds("stopAllEffects");
        ASSERT_FALSE(stops.empty());
        // Sound times are on the harness clock, while leave counts from the opening, so opened is
        // subtracted.
        EXPECT_NEAR(stops.back().time - opened, leave, FRAME) << "the leave stops all effects first";
        EXPECT_EQ(NativeAds::ribbonPointer.get(), nullptr) << "the text ad is gone";

        ASSERT_NE(transition(), nullptr);
        EXPECT_EQ(std::string(transition()->typeName()), c.toResults);
        EXPECT_NEAR(transition()->duration(), c.toResultsSeconds, 1e-6);
        EXPECT_EQ(incomingClass(), "SceneResult");
        EXPECT_EQ(GlobalVar::resultsType, 1);
        EXPECT_EQ(GlobalVar::resultsScore, 0);
        EXPECT_EQ(GlobalVar::resultsStar, 0);
        EXPECT_EQ(GlobalVar::resultsGame, c.number);
        EXPECT_TRUE(transitionRunsAlone()) << "the outgoing game counts no further under the transition";
        EXPECT_EQ(h.screenClass(), "SceneResult");
    }
}

TEST_F(GameFrameTest, HomeAndBackLeaveForTheMenuOnceWithThePressFeedback) {
    for (const GameCase& c : GAMES) {
        for (bool byBack : {false, true}) {
            SCOPED_TRACE(std::string(c.screen) + (byBack ? " by Back" : " by home"));
            GameFrame* frame = open<GameFrame>(c.screen);
            // By 5 s all three clocks run, the latest from 3.8 s. The 0.5 s feedback then puts the
            // leave at 5.5 s.
            advanceTo(5);
            // Counted before the press, because only the difference matters: the first press and
            // the two during the feedback add three.
            int touches = static_cast<int>(playedAt("sfx/touch").size());
            if (byBack)
                h.pressBack();
            else
                h.tap(HOME);
            EXPECT_FALSE(CustomVar::isReplacable);
            EXPECT_EQ(frame->closeTarget, GameFrame::CLOSE_HOME);
            h.advance(0.15);
            EXPECT_NEAR(frame->homeButton->getScale(), 1.3, 0.02) << "the press feedback";
            // During the feedback both only sound.
            h.tap(HOME);
            h.pressBack();
            EXPECT_EQ(static_cast<int>(playedAt("sfx/touch").size()), touches + 3);
            EXPECT_NE(frame->timerLabel->getString(), "") << "the clock runs on meanwhile";
            double leave = waitForTransition(7);
            EXPECT_NEAR(leave, 5.5, 1.5 * FRAME);
            ASSERT_NE(transition(), nullptr);
            EXPECT_EQ(std::string(transition()->typeName()), "TransitionFade");
            EXPECT_NEAR(transition()->duration(), 1, 1e-6);
            EXPECT_EQ(incomingClass(), "SceneMenu");
            EXPECT_TRUE(h.sounds("playMusic").size() >= 1);
            EXPECT_TRUE(transitionRunsAlone());
            EXPECT_EQ(h.screenClass(), "SceneMenu");
            // The leave took the latch, and the next pass has to start with it raised.
            CustomVar::isReplacable = true;
        }
    }
}

TEST_F(GameFrameTest, HomeInTheSecondsAfterTheTimeOutGoesToTheMenuInstead) {
    for (const GameCase& c : GAMES) {
        if (c.leaveAfterEnd <= 0) continue; // the count game leaves at the time-out itself
        SCOPED_TRACE(c.screen);
        GameFrame* frame = open<GameFrame>(c.screen);
        double timeOut = c.clockStart + c.timeOutAt;
        // The time-out has happened, but its leave is still pending: it comes after 0.5 s in the
        // quiz and after 1 s in the crack game.
        advanceTo(timeOut + 0.1);
        ASSERT_EQ(frame->closeTarget, GameFrame::CLOSE_TIME_OUT);
        ASSERT_EQ(transition(), nullptr);
        h.tap(HOME);
        // The press overwrites the target the time-out had set, so the pending leave leads to the
        // menu whichever delay ends it.
        EXPECT_EQ(frame->closeTarget, GameFrame::CLOSE_HOME);
        // The quiz leaves 0.5 s after the time-out, before the feedback is over at 0.6 s. In the
        // crack game the feedback wins, with 0.6 s against 1 s.
        double leave = waitForTransition(timeOut + 3);
        // Whichever ends first leaves: the time-out's delay or the press feedback.
        EXPECT_NEAR(leave, std::min(timeOut + c.leaveAfterEnd, timeOut + 0.1 + 0.5), 1.5 * FRAME);
        EXPECT_EQ(incomingClass(), "SceneMenu");
        // The ring accompanies the road to the results, which this press has cancelled.
        EXPECT_TRUE(playedAt("sfx/timering").empty());
        EXPECT_TRUE(transitionRunsAlone()) << "the end of the press feedback leaves no second time";
        EXPECT_EQ(h.screenClass(), "SceneMenu");
    }
}

// The reverse overlap: the press comes first, and the time-out overtakes it.
TEST_F(GameFrameTest, ATimeOutDuringTheHomeFeedbackLeavesOnceForTheResults) {
    open<GameFrame>("SceneGameHitungBenda");
    // The count game's clock starts at 2 s and runs for 60, so the press falls at 61.8 s and its
    // feedback would end at 62.3 s. The time-out at 62 s leaves at once, without a delay.
    advanceTo(2 + 60 - 0.2);
    h.tap(HOME);
    double leave = waitForTransition(63);
    EXPECT_NEAR(leave, 62, 1.5 * FRAME);
    EXPECT_EQ(incomingClass(), "SceneResult");
    // The fade to the results lasts 1 s, so the feedback's end at 62.3 s falls inside it. A second
    // leave from there would replace the transition and fail this check.
    EXPECT_TRUE(transitionRunsAlone());
    h.advance(1);
    EXPECT_EQ(h.screenClass(), "SceneResult");
}

// The count game and the quiz name the instrument a while after asking (1.2 s, 1.8 s later). Left before
// that, by the child's home button or by a scene change the game did not make itself, the game goes on
// moving under the fade, but its voice does not come over the menu.
TEST_F(GameFrameTest, LeftBeforeItNamesTheInstrumentTheGameSaysNothingMore) {
    struct Case {
        const char* screen;
        double voiceDelay; // after the question, asked 2 s after opening
        bool byHome;
    } cases[] = {
        {"SceneGameHitungBenda", 1.2, true},
        {"SceneGameHitungBenda", 1.2, false},
        {"SceneGameTepatCepat", 1.8, true},
        {"SceneGameTepatCepat", 1.8, false},
    };
    // Counts the instrument voices from a given harness time on; rfind with position 0 tests
    // whether the file name begins with the prefix.
    auto namedAfter = [this](double from) {
        int n = 0;
        for (auto& e : h.sounds())
            n += e.file.rfind("sfx/benda_", 0) == 0 && e.time >= from;
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + (c.byHome ? " by home" : " by another change"));
        open<GameFrame>(c.screen);
        const double voiceAt = 2 + c.voiceDelay;
        if (c.byHome) {
            // The press 1 s ahead leads to a leave 0.5 s ahead of the voice. For the count game:
            // press at 2.2 s, leave at 2.7 s, voice due at 3.2 s, while the 1 s fade runs until
            // 3.7 s.
            advanceTo(voiceAt - 1);
            h.tap(HOME);
            waitForTransition(voiceAt);
        } else {
            // The same moment as the leave by home, but this change bypasses the game's own latch
            // and close target.
            advanceTo(voiceAt - 0.5);
            Director::getInstance()->replaceScene(TransitionFade::create(1, SceneMenu::scene()));
            h.frames(1);
        }
        ASSERT_EQ(incomingClass(), "SceneMenu");
        // Taken on the harness clock because namedAfter compares it with the sounds' own times.
        const double left = h.now();
        ASSERT_LT(elapsed(), voiceAt) << "the fade still runs when the voice is due";
        ASSERT_NE(transition(), nullptr);
        // Long enough to pass both the moment the voice was due and the end of the fade.
        h.advance(2);
        EXPECT_EQ(h.screenClass(), "SceneMenu");
        EXPECT_EQ(namedAfter(left), 0);
        CustomVar::isReplacable = true;
    }
}
