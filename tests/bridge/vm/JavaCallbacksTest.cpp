/*
 * Fires the native callbacks from Java threads and checks that their work waits in MainThreadQueue
 * until the next frame runs it on the main thread. Ad reports are judged by the Java calls they
 * lead to, the screenshot report by the message boxes shown, and the pause and resume reports by
 * the director's loop, the app clock and the audio engine's events. JavaStandIns::fire waits for
 * its thread, so the work is already queued when it returns and one frame() is enough to run it.
 */
#include "BridgeVmTest.h"

#include "actions/Actions.h"
#include "common/LumoAudio.h"

namespace JavaStandIns = bridgetest::JavaStandIns;
using engine::AudioEngine;
using engine::Director;
using engine::MainThreadQueue;
using engine::MessageBox;

namespace {
const std::string WRAPPER = "com/lumostudio/wrapper/CreativeWrapper.";
const std::string LIBRARY = "com/lumostudio/library/";

std::vector<std::string> audioOps() {
    std::vector<std::string> ops;
    // Matches by prefix and keeps the order, so plays and stops in the event list do not disturb a
    // comparison of pauses and resumes.
    for (const auto& event : AudioEngine::getInstance()->events())
        if (event.op.find("pause") == 0 || event.op.find("resume") == 0) ops.push_back(event.op);
    return ops;
}
} // namespace

class JavaCallbacksTest : public BridgeVmTest {
  protected:
    void SetUp() override {
        BridgeVmTest::SetUp();
        // The base set-up destroyed the director, so a scene has to run again before a test can
        // drive frames.
        runScene();
    }

    // The engine takes the file name with its extension, LumoAudio the name without it. The events
    // are cleared last, so that audioOps() starts empty even when a test calls this once for each
    // pass.
    static void startSound(bool music) {
        AudioEngine::getInstance()->playEffect("sfx/Test/OneSecond.ogg", true);
        if (music) LumoAudio::playBackgroundMusic("sfx/Test/OneSecond", true);
        AudioEngine::getInstance()->clearEvents();
    }
};

TEST_F(JavaCallbacksTest, EveryCallbackResolvesAndRunsOnTheMainThreadAtTheNextFrame) {
    // Banners are not wanted, so a banner report makes one hide call; the other reports make none.
    struct Case {
        std::string callback;
        std::vector<JavaStandIns::Call> calls;
    };
    const JavaStandIns::Call hide{LIBRARY + "AdMobBannerWrapper", "hideBanner", {}};
    std::vector<Case> cases;
    for (const char* name :
         {"AmazonInterstitialAdsWrapper.onAmazonInterstitialShown",
          "AdMobInterstitialAdsWrapper.onInterstitialShown", "VmaxInterstitialWrapper.onInterstitialShown",
          "ChartboostWrapper.onInterstitialShown", "InmobiInterstitialAdsWrapper.onInterstitialShown",
          "KidozInterstitialAdsWrapper.onInterstitialShown",
          "AmazonInterstitialAdsWrapper.onAmazonInterstitialDismissed",
          "AdMobInterstitialAdsWrapper.onInterstitialDismissed",
          "VmaxInterstitialWrapper.onInterstitialDismissed", "ChartboostWrapper.onInterstitialDismissed",
          "InmobiInterstitialAdsWrapper.onInterstitialDismissed",
          "KidozInterstitialAdsWrapper.onInterstitialDismissed"})
        cases.push_back({LIBRARY + name, {}});
    for (const char* name :
         {"AdMobBannerWrapper.onBannerLoaded", "InmobiBannerAdsWrapper.onBannerLoaded",
          "KidozBannerWrapper.onBannerLoaded", "AdMobBannerWrapper.onBannerNotLoaded",
          "InmobiBannerAdsWrapper.onBannerNotLoaded", "KidozBannerWrapper.onBannerNotLoaded"})
        cases.push_back({LIBRARY + name, {hide}});

    // Brings the facade into the state where no banner is wanted. Any Java call made on the way is
    // dropped, or it would count for the first case.
    LumoAds::hideBanner();
    JavaStandIns::takeCalls();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.callback);
        // A callback that Java cannot resolve gives its error text here, and the test stops at
        // that name.
        ASSERT_EQ(JavaStandIns::fire(c.callback), "");
        EXPECT_EQ(MainThreadQueue::instance().pendingCount(), 1u) << "queued, not run on the Java thread";
        // Taken before the frame as well as after it, so that a call made straight from the Java
        // thread cannot pass for one made by the queued work.
        EXPECT_TRUE(JavaStandIns::takeCalls().empty());
        frame();
        EXPECT_EQ(MainThreadQueue::instance().pendingCount(), 0u);
        EXPECT_EQ(JavaStandIns::takeCalls(), c.calls);
    }
}

TEST_F(JavaCallbacksTest, EachScreenshotReportShowsItsPathAsReceived) {
    // The percent signs would change the text if it were ever used as a printf format, and the
    // letters outside ASCII would change if their bytes were converted wrongly.
    const std::string first = "/sdcard/Pictures/Pupi 100% s\xC3\xBC\xC3\x9F %s %d.png";
    const std::string second = "/sdcard/Pictures/two.png";
    ASSERT_EQ(JavaStandIns::fire(WRAPPER + "onCopyFileToSDSuccess", first), "");
    ASSERT_EQ(JavaStandIns::fire(WRAPPER + "onCopyFileToSDSuccess", second), "");
    EXPECT_TRUE(MessageBox::shown().empty()) << "nothing is shown off the main thread";
    frame();
    // Two reports before one frame must give two boxes in the order fired; the later one does not
    // replace the earlier.
    ASSERT_EQ(MessageBox::shown().size(), 2u);
    EXPECT_EQ(MessageBox::shown()[0].message, first);
    EXPECT_EQ(MessageBox::shown()[0].title, "Screenshot Captured");
    EXPECT_EQ(MessageBox::shown()[1].message, second);
}

// A pause report while the app stays in the foreground: nothing else restarts the loop, the resume must.
TEST_F(JavaCallbacksTest, AResumeReportRestartsTheLoopThatALonePauseStopped) {
    // The second pass puts a task between the pause and the resume, to show that the resume gets
    // through even when it is not first in the queue.
    for (bool otherWorkQueued : {false, true}) {
        SCOPED_TRACE(otherWorkQueued ? "with other work queued" : "alone");
        startSound(true);
        ASSERT_EQ(JavaStandIns::fire(WRAPPER + "onAppPaused"), "");
        frame();
        EXPECT_FALSE(Director::getInstance()->isAnimating());
        EXPECT_EQ(audioOps(), (std::vector<std::string>{"pauseAllEffects", "pauseMusic"}));

        // Read after the pausing frame, so that only the frames that follow are measured.
        double stoppedAt = engine::AppClock::now();
        bool otherRan = false;
        if (otherWorkQueued) MainThreadQueue::instance().post([&] { otherRan = true; });
        // Thirty frames of 1/60 s offer half a second of app time, and none of it may reach the
        // clock.
        for (int i = 0; i < 30; ++i)
            frame();
        EXPECT_EQ(engine::AppClock::now(), stoppedAt) << "no app time passes while stopped";
        EXPECT_FALSE(otherRan) << "queued work waits while the loop is stopped";

        ASSERT_EQ(JavaStandIns::fire(WRAPPER + "onAppResumed"), "");
        frame();
        EXPECT_TRUE(Director::getInstance()->isAnimating());
        // The frame that runs the resume already moves the clock; it does not take one more.
        EXPECT_GT(engine::AppClock::now(), stoppedAt);
        EXPECT_EQ(otherRan, otherWorkQueued) << "it runs first, in the order queued";
        // The list runs from startSound() on, so the two pauses checked above are in it again.
        EXPECT_EQ(audioOps(), (std::vector<std::string>{"pauseAllEffects", "pauseMusic", "resumeAllEffects",
                                                        "resumeMusic"}));
        EXPECT_TRUE(LumoAudio::isBackgroundMusicPlaying());
        EXPECT_EQ(AudioEngine::getInstance()->playingEffects().size(), 1u);
        // The next pass expects exactly one playing effect, so nothing of this one may play on.
        AudioEngine::getInstance()->stopAllEffects();
        LumoAudio::stopBackgroundMusic();
    }
}

// The queue runs first in a frame: what falls due in the frame of a pause report, from a schedule or an
// action, must not start behind the paused sound (a looped music would play on in the background). It
// starts in the first frame after the resume.
TEST_F(JavaCallbacksTest, ASoundDueInThePauseReportsFrameStartsOnlyAfterTheResume) {
    const double due = 0.5;
    for (bool byAction : {false, true}) {
        SCOPED_TRACE(byAction ? "an action's call" : "a schedule");
        // Gives each pass a new scene at clock zero, since the previous pass ended by destroying
        // the director and resetting the clock. The due time therefore counts from zero in both.
        runScene();
        auto start = [] {
            LumoAudio::playBackgroundMusic("sfx/Test/OneSecond", true);
            LumoAudio::playEffect("sfx/Test/OneSecond", false);
        };
        engine::Scene* scene = Director::getInstance()->getRunningScene();
        if (byAction)
            scene->runAction(
                engine::Sequence::create(engine::DelayTime::create(due), engine::CallFunc::create(start)));
        else
            scene->scheduleOnce([start](float) { start(); }, due, "start");
        // The limit is 0.5 - 0.025 = 0.475 s. After 28 frames the clock shows about 0.467 and the
        // loop goes on; after 29 it shows about 0.483 and the loop ends. The next frame reaches
        // 0.5. The half frame of margin keeps rounding from shifting the count.
        while (engine::AppClock::now() < due - 1.5 / 60)
            frame();
        AudioEngine::getInstance()->clearEvents();
        ASSERT_EQ(JavaStandIns::fire(WRAPPER + "onAppPaused"), "");
        frame(); // it reaches the due time
        // More frames give a sound that was merely late the chance to show itself while the loop
        // is stopped.
        for (int i = 0; i < 10; ++i)
            frame();
        EXPECT_FALSE(LumoAudio::isBackgroundMusicPlaying());
        EXPECT_TRUE(AudioEngine::getInstance()->playingEffects().empty());

        ASSERT_EQ(JavaStandIns::fire(WRAPPER + "onAppResumed"), "");
        frame();
        // Takes all events, unlike audioOps(), because the plays must be seen to come after the
        // resumes. There is no pauseMusic, as no music was playing when the pause ran.
        std::vector<std::string> ops;
        for (const auto& event : AudioEngine::getInstance()->events())
            ops.push_back(event.op);
        EXPECT_EQ(ops, (std::vector<std::string>{"pauseAllEffects", "resumeAllEffects", "resumeMusic",
                                                 "playMusic", "playEffect"}));
        EXPECT_TRUE(LumoAudio::isBackgroundMusicPlaying());
        EXPECT_EQ(AudioEngine::getInstance()->playingEffects().size(), 1u);
        // SetUp() runs once for both passes, so the state that the next one relies on is put back
        // here: no director, the clock at zero and no sound left playing.
        engine::Director::destroyInstance();
        engine::AppClock::reset();
        AudioEngine::end();
    }
}

TEST_F(JavaCallbacksTest, APauseAndAResumeQueuedForTheSameFrameLeaveTheAppRunning) {
    startSound(true);
    ASSERT_EQ(JavaStandIns::fire(WRAPPER + "onAppPaused"), "");
    ASSERT_EQ(JavaStandIns::fire(WRAPPER + "onAppResumed"), "");
    // The pause must not hold back what is already queued behind it: one frame runs both reports,
    // in order.
    frame();
    EXPECT_TRUE(Director::getInstance()->isAnimating());
    EXPECT_EQ(audioOps(),
              (std::vector<std::string>{"pauseAllEffects", "pauseMusic", "resumeAllEffects", "resumeMusic"}));
    EXPECT_TRUE(LumoAudio::isBackgroundMusicPlaying());
    EXPECT_EQ(AudioEngine::getInstance()->playingEffects().size(), 1u);
}

TEST_F(JavaCallbacksTest, APauseWithoutMusicPausesTheEffectsOnlyAndTheResumeStillAsksForMusic) {
    startSound(false);
    ASSERT_EQ(JavaStandIns::fire(WRAPPER + "onAppPaused"), "");
    frame();
    EXPECT_EQ(audioOps(), std::vector<std::string>{"pauseAllEffects"});
    // Starts the loop without a report, so the resume finds it already running and must still make
    // its audio calls.
    Director::getInstance()->startAnimation();
    ASSERT_EQ(JavaStandIns::fire(WRAPPER + "onAppResumed"), "");
    frame();
    EXPECT_EQ(audioOps(), (std::vector<std::string>{"pauseAllEffects", "resumeAllEffects", "resumeMusic"}));
    // Asking to resume music when none was paused must not start any.
    EXPECT_FALSE(LumoAudio::isBackgroundMusicPlaying());
}
