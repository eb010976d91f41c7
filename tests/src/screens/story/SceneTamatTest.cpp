/*
 * Checks the story's closing page: its layout, its music, its speaking characters and the ways it
 * leaves for the menu. The fixture opens the page in automatic or manual reading, then the tests
 * move the clock to chosen seconds, tap or press Back, and read the result from the recorded
 * sounds, the recorded platform calls and the running transition. Two times shape most of the
 * cases: the opening tune ends at 11 s, and a close takes effect only some time after the press.
 * The music switch, the ad flag and the leave latch are static state shared between pages, so the
 * order of setting and restoring them matters.
 */
#include "screens/story/SceneTamat.h"
#include "ads/LumoAds.h"
#include "common/LumoAudio.h"
#include "platform/JniHelper.h"
#include "screens/shell/SceneMenu.h"
#include "src/screens/story/StoryPageFixture.h"

using namespace engine;
using namespace storytest;

namespace {
// Points to tap, in design coordinates. ELSEWHERE lies on none of the three pictures.
const Vec2 CLOSE{970, 714}, MASCOT{130, 200}, GRANDMOTHER{866, 220}, ELSEWHERE{512, 300};

class SceneTamatTest : public StoryPageTest {
  protected:
    // The base set-up comes first, so that the ad flag and the emptied call records are what the
    // page finds when a test opens it.
    void SetUp() override {
        StoryPageTest::SetUp();
        // Past the first request after start-up, which the facade keeps to itself.
        LumoAds::_isFirstAd = false;
        JniHelper::clearRecords();
    }
    // These settings are static and outlive the test, so they are put back for whichever test runs
    // next.
    void TearDown() override {
        LumoAds::_isFirstAd = true;
        LumoAudio::setMusicEnabled(true);
        StoryPageTest::TearDown();
    }

    // The reading mode has to be chosen before the page opens, because the page reports it on
    // opening.
    SceneTamat* openEnding(bool automatic) {
        automatic ? readAutomatic() : readAlone();
        return open<SceneTamat>("SceneTamat");
    }
    // Full-screen ad requests: the ending's close and the menu's own on its set-up.
    int interstitialRequests() const {
        // A normal close therefore counts 2. The records pile up across pages, so a test that
        // opens several clears them before each one.
        int n = 0;
        for (auto& r : JniHelper::records())
            n += r.methodName == "showInterstitialAds";
        return n;
    }
    std::vector<AudioEngine::Event> music(const std::string& op) const { return h.sounds(op); }
    // The latest stop, in seconds since the page opened, or -1 if the music was never stopped
    // since the events were last cleared.
    double musicStoppedAt() const {
        auto stops = music("stopMusic");
        return stops.empty() ? -1 : stops.back().time - opened;
    }
    // Only a looping play counts as the theme; the closing tune is played once, without a loop.
    bool themeStarted() const {
        for (auto& e : music("playMusic"))
            if (e.file == "sfx/theme.ogg" && e.loop) return true;
        return false;
    }
    // The first check guards the lines below from a null transition. Its failure ends this helper
    // only, and the calling test goes on.
    void expectFadeToTheMenu() {
        ASSERT_NE(dynamic_cast<TransitionFade*>(transition()), nullptr);
        EXPECT_DOUBLE_EQ(transition()->duration(), 0.25);
        EXPECT_EQ(incomingClass(), "SceneMenu");
    }
};
} // namespace

TEST_F(SceneTamatTest, LaysOutTheMoralAndReportsItsReadingMode) {
    for (bool automatic : {true, false}) {
        SCOPED_TRACE(automatic ? "automatic" : "reading alone");
        SceneTamat* page = openEnding(automatic);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(h.logged(automatic ? "screen SceneTamat - AutoPlay" : "screen SceneTamat - Manual"));
        EXPECT_EQ(page->heading->getString(), "Pesan Moral");
        EXPECT_EQ(page->heading->getPosition(), Vec2(498, 550));
        EXPECT_EQ(page->moral->getString(),
                  "Ada saatnya untuk bekerja\ndan ada saatnya untuk bermain.\n\n"
                  "Siapa yang bekerja dengan keras,\nmaka ia akan memetik hasilnya.");
        EXPECT_EQ(page->moral->getPosition(), Vec2(498, 300)) << "50 under the heading, by its own height";
        EXPECT_EQ(page->panel->getParent(), page->background);
        EXPECT_EQ(page->title->getPosition(), Vec2(512, 700));
        EXPECT_EQ(page->grandmother->getAnchorPoint(), Vec2(0.5f, 0.2f));
        EXPECT_TRUE(CustomVar::isReplacable);
        auto tune = music("playMusic");
        ASSERT_FALSE(tune.empty());
        EXPECT_EQ(tune[0].file, "sfx/tamat.ogg");
        EXPECT_FALSE(tune[0].loop);
    }
}

// Read automatically the ending closes by itself at 11 s, with or without the music switch; the
// closing tune plays either way, the main theme only with the switch on.
TEST_F(SceneTamatTest, AutomaticReadingClosesAtElevenSeconds) {
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        // The switch is set before the page opens so that it covers the closing tune as well as
        // the later theme.
        LumoAudio::setMusicEnabled(musicOn);
        AudioEngine::getInstance()->clearEvents();
        JniHelper::clearRecords();
        openEnding(true);
        EXPECT_EQ(music("playMusic").at(0).file, "sfx/tamat.ogg");
        // Two frames before the time nothing may have happened yet, and one frame after it
        // everything must have: the pair pins the close to 11 s.
        advanceTo(11 - 2 * FRAME);
        EXPECT_EQ(transition(), nullptr);
        EXPECT_EQ(interstitialRequests(), 0);
        advanceTo(11 + FRAME);
        expectFadeToTheMenu();
        EXPECT_EQ(interstitialRequests(), 2);
        EXPECT_NEAR(musicStoppedAt(), 11, 1.5 * FRAME) << "the tune is stopped";
        EXPECT_EQ(themeStarted(), musicOn);
        // Slightly longer than the fade of 0.25 s, so the menu has become the running screen.
        h.advance(0.3);
        EXPECT_EQ(h.screenClass(), "SceneMenu");
    }
}

TEST_F(SceneTamatTest, ReadingAloneWaitsWithTheThemeWhileTheCharactersSpeakInTurn) {
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        LumoAudio::setMusicEnabled(musicOn);
        AudioEngine::getInstance()->clearEvents();
        SceneTamat* page = openEnding(false);
        advanceTo(11 - 2 * FRAME);
        EXPECT_FALSE(themeStarted());
        advanceTo(11 + FRAME);
        EXPECT_EQ(themeStarted(), musicOn);
        EXPECT_FALSE(page->openingTune);
        advanceTo(30);
        EXPECT_EQ(transition(), nullptr) << "nothing closes by itself";
        EXPECT_EQ(interstitialRequests(), 0);
        // The mascot speaks at 13, 19.5 and 26 s, the grandmother at 15, 21.5 and 28 s. The next
        // turn would come at 32.5 s, so by 30 s each has spoken exactly three times.
        auto bye = playedAt("sfx/tamat_bye"), nenek = playedAt("sfx/tamat_nenek");
        ASSERT_EQ(bye.size(), 3u);
        ASSERT_EQ(nenek.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(bye[i], 13 + 6.5 * i, 1.5 * FRAME);
            EXPECT_NEAR(nenek[i], 15 + 6.5 * i, 1.5 * FRAME);
        }
        // The theme takes over from the finished tune without any stop being recorded.
        EXPECT_EQ(musicStoppedAt(), -1);
    }
}

// A tap on close leaves after the press feedback, the Back key half a second later; only a close within
// the opening tune switches the music to the main theme.
TEST_F(SceneTamatTest, ClosingByTapOrBackKey) {
    // A tap leaves 0.5 s after the press and the Back key 1 s after it, so 5 becomes 5.5 or 6. The
    // theme switch is expected for the presses at 3 and 5 s, within the 11 s of the tune, and not
    // for those at 20 s.
    struct Case {
        bool automatic;
        double at;
        bool backKey;
        double leavesAt;
        bool themeSwitch;
    } cases[] = {
        {false, 5, false, 5.5, true},    {false, 5, true, 6, true},    {true, 3, false, 3.5, true},
        {false, 20, false, 20.5, false}, {false, 20, true, 21, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.backKey ? "Back" : "close") + " at " + std::to_string(c.at) +
                     (c.automatic ? ", automatic" : ", reading alone"));
        AudioEngine::getInstance()->clearEvents();
        JniHelper::clearRecords();
        openEnding(c.automatic);
        advanceTo(c.at);
        // Counts every start of music so far, so that a theme restarted by the close or by the
        // menu would show as one more.
        size_t themesBefore = music("playMusic").size();
        if (c.backKey)
            h.pressBack();
        else
            h.tap(CLOSE);
        // The latch is taken at the press itself, well before the page leaves.
        EXPECT_FALSE(CustomVar::isReplacable);
        EXPECT_EQ(playedAt("sfx/touch").size(), 1u);
        advanceTo(c.leavesAt - FRAME);
        EXPECT_EQ(transition(), nullptr);
        advanceTo(c.leavesAt + FRAME);
        expectFadeToTheMenu();
        EXPECT_EQ(interstitialRequests(), 2);
        if (c.themeSwitch) {
            EXPECT_NEAR(musicStoppedAt(), c.leavesAt, 1.5 * FRAME);
            EXPECT_TRUE(themeStarted());
        } else {
            EXPECT_EQ(musicStoppedAt(), -1) << "the theme that plays goes on into the menu";
            EXPECT_EQ(music("playMusic").size(), themesBefore);
        }
        // Lets the fade finish, so the next case does not open its page in the middle of a
        // transition.
        h.advance(0.3);
    }
}

// The automatic close does not take the leave latch: a close pressed just before it must not leave twice.
TEST_F(SceneTamatTest, ACloseDuringTheLastHalfSecondLeavesOnce) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "Back" : "close");
        JniHelper::clearRecords();
        openEnding(true);
        // A tap at 10.7 s would leave at 11.2 s and the Back key at 11.7 s, both after the
        // automatic close at 11 s.
        advanceTo(10.7);
        if (backKey)
            h.pressBack();
        else
            h.tap(CLOSE);
        advanceTo(11 + FRAME);
        expectFadeToTheMenu();
        TransitionScene* first = transition();
        // Now about 11.22 s: the tap's own time has passed while the fade still runs, so a second
        // change would show as a different transition. The later advances reach about 11.92 s and
        // cover the Back key too.
        h.advance(0.2);
        EXPECT_EQ(transition(), first) << "the pressed close finds the page closed";
        EXPECT_EQ(interstitialRequests(), 2);
        h.advance(0.2);
        EXPECT_EQ(h.screenClass(), "SceneMenu");
        h.advance(0.5);
        EXPECT_EQ(interstitialRequests(), 2);
    }
}

// Both characters speak at 1 s and ignore the tap at 2 s. At 2.2 s the mascot is free again but
// the grandmother is not, so the counts end at two and one.
TEST_F(SceneTamatTest, ACharacterSpeaksOnceInItsSecondAndAHalf) {
    for (bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "automatic" : "reading alone");
        AudioEngine::getInstance()->clearEvents();
        SceneTamat* page = openEnding(automatic);
        advanceTo(1);
        h.tap(MASCOT);
        h.tap(GRANDMOTHER);
        EXPECT_FALSE(page->mascotIdle);
        advanceTo(2);
        h.tap(MASCOT);
        h.tap(GRANDMOTHER);
        advanceTo(2.2 + FRAME);
        EXPECT_TRUE(page->mascotIdle) << "quiet for 1.2 s only";
        h.tap(MASCOT);
        h.tap(ELSEWHERE);
        EXPECT_EQ(playedAt("sfx/tamat_bye").size(), 2u);
        EXPECT_EQ(playedAt("sfx/tamat_nenek").size(), 1u);
        EXPECT_EQ(transition(), nullptr);
    }
}

// Closed while reading alone, the ending goes on moving under the fade, but its characters' cycle speaks
// no more once it has left.
TEST_F(SceneTamatTest, NoCharacterSpeaksAfterTheEndingHasClosed) {
    openEnding(false);
    // The tap at 12.4 s leaves at about 12.9 s, just before the mascot's turn at 13 s. Watching
    // two seconds more takes in that turn.
    advanceTo(12.4);
    h.tap(CLOSE);
    while (!transition() && elapsed() < 14)
        h.frames(1);
    ASSERT_NE(transition(), nullptr);
    double closedAt = h.now() - opened;
    advanceTo(closedAt + 2);
    for (const char* line : {"sfx/tamat_bye", "sfx/tamat_nenek"})
        for (double t : playedAt(line))
            EXPECT_LT(t, closedAt) << line;
}

// Left just before its opening ends, by its close button or by a scene change it did not make itself,
// the ending's wait for the end of the tune is over: under the fade it starts no theme of its own.
TEST_F(SceneTamatTest, LeftJustBeforeTheOpeningEndsItStartsNoThemeUnderTheFade) {
    for (bool byClose : {true, false}) {
        SCOPED_TRACE(byClose ? "close button" : "another change");
        AudioEngine::getInstance()->clearEvents();
        openEnding(false);
        if (byClose) {
            // With 0.5 s of press feedback the page leaves 0.1 s before the opening ends, the same
            // moment at which the other branch changes the scene directly.
            advanceTo(SceneTamat::OPENING_SECONDS - 0.6);
            h.tap(CLOSE);
            while (!transition() && elapsed() < SceneTamat::OPENING_SECONDS)
                h.frames(1);
        } else {
            advanceTo(SceneTamat::OPENING_SECONDS - 0.1);
            Director::getInstance()->replaceScene(TransitionFade::create(0.25f, SceneMenu::scene()));
            h.frames(1);
        }
        ASSERT_EQ(incomingClass(), "SceneMenu");
        const double left = h.now();
        ASSERT_LT(elapsed(), SceneTamat::OPENING_SECONDS);
        h.advance(1);
        ASSERT_EQ(h.screenClass(), "SceneMenu");
        // A theme started by the close itself is allowed, as it is no later than the moment of
        // leaving; one started when the opening would have ended is not.
        for (auto& e : music("playMusic"))
            EXPECT_LE(e.time, left) << e.file;
        // The close button has taken the latch, so it is released by hand for the next round.
        CustomVar::isReplacable = true;
    }
}

// A character that has just been tapped skips its turn in the cycle.
TEST_F(SceneTamatTest, ATappedCharacterSkipsItsTurn) {
    openEnding(false);
    // Tapped at 12.5 s, the mascot is busy until 14 s and misses its turn at 13 s. Its next turn,
    // at 19.5 s, is heard again.
    advanceTo(12.5);
    h.tap(MASCOT);
    advanceTo(14);
    auto bye = playedAt("sfx/tamat_bye");
    ASSERT_EQ(bye.size(), 1u);
    EXPECT_NEAR(bye[0], 12.5, 1.5 * FRAME);
    advanceTo(19.5 + FRAME);
    EXPECT_EQ(playedAt("sfx/tamat_bye").size(), 2u);
}

TEST_F(SceneTamatTest, CloseTapsAfterTheLatchIsTakenAreNotClaimed) {
    SceneTamat* page = openEnding(false);
    h.tap(CLOSE);
    // The handler is called directly because its return value, whether it claims the touch, cannot
    // be seen through a tap.
    auto touch = makeRef<Touch>();
    touch->setTouchInfo(0, CLOSE, true);
    EXPECT_FALSE(page->onTouchBegan(touch.get(), nullptr));
    h.pressBack();
    EXPECT_EQ(playedAt("sfx/touch").size(), 1u);
    touch->setTouchInfo(0, ELSEWHERE, true);
    EXPECT_TRUE(page->onTouchBegan(touch.get(), nullptr));
}

// Where pictures overlap, close comes before the mascot and the mascot before the grandmother.
TEST_F(SceneTamatTest, OverlappingPicturesAreTriedCloseMascotGrandmother) {
    SceneTamat* page = openEnding(false);
    page->grandmother->setPosition(MASCOT);
    h.tap(MASCOT);
    EXPECT_EQ(playedAt("sfx/tamat_bye").size(), 1u);
    EXPECT_TRUE(playedAt("sfx/tamat_nenek").empty());
    page->mascot->setPosition(CLOSE);
    // The mascot spoke at the start and is quiet for 1.2 s only. By 1.5 s it could speak again, so
    // its silence at the next tap comes from the order of the pictures.
    advanceTo(1.5);
    h.tap(CLOSE);
    EXPECT_FALSE(CustomVar::isReplacable) << "the close button wins";
    EXPECT_EQ(playedAt("sfx/tamat_bye").size(), 1u);
    advanceTo(2.1);
    expectFadeToTheMenu();
}
