/*
 * Runs the results screen on a simulated clock and checks what the player sees and hears. A helper
 * writes the game, score, stars and display type to GlobalVar and then opens the screen, and the
 * tests advance to set times and read sounds, scales and transitions. Several time tables rest on
 * one rule: stars grow half a second apart from 1 s on, and the buttons are ready half a second
 * after the final voice. The latch CustomVar::isReplacable shows whether a tap was accepted, since
 * a leave clears it. Later tests cover leaves that cut the screen short and the ad shown on the
 * way out.
 */
#include "screens/games/SceneResult.h"
#include "src/screens/games/GameFixture.h"
#include "src/screens/shell/MenuFixture.h"

#include <cmath>

using namespace engine;
using namespace gametest;

namespace {
const Vec2 REPLAY{960, 690}, MENU{65, 690};

class SceneResultTest : public GameTest {
  protected:
    // The globals must be written before the open, because the screen takes its input from them.
    // Type 1 shows the score and type 0 the verdict instead.
    SceneResult* openResults(int game, int score, int stars, int type = 1) {
        GlobalVar::resultsGame = game;
        GlobalVar::resultsScore = score;
        GlobalVar::resultsStar = stars;
        GlobalVar::resultsType = type;
        return results = open<SceneResult>("SceneResult");
    }
    // Replaced by each openResults, so in a loop it points at the newest screen. It does not own
    // the screen: read it before the leave has finished. It stays null in a test that reaches the
    // results through a game.
    SceneResult* results = nullptr;
};

// When the stars grow, the final voice plays and the buttons can be used, by the number of stars.
struct StarCase {
    int stars;
    std::vector<double> starSounds; // "sfx/star" (and "sfx/starall" for the fifth)
    // Seconds from the opening to the final voice, which is also when the buttons start growing;
    // they are full size 0.5 s later.
    double showFinal;
};
// For n stars above zero the final moment is 1 + 0.5 n: three stars sound at 1, 1.5 and 2 s, and
// the voice follows at 2.5 s. With no stars nothing is waited for and the buttons grow from 0 s.
const StarCase STAR_CASES[] = {
    {0, {}, 0},
    {1, {1}, 1.5},
    {2, {1, 1.5}, 2},
    {3, {1, 1.5, 2}, 2.5},
    {4, {1, 1.5, 2, 2.5}, 3},
    {5, {1, 1.5, 2, 2.5, 3}, 3.5},
};

// The size check returns from this helper before the loop could index past the shorter list, but
// the calling test goes on. The tolerance is one and a half frames because sounds can start only
// on a frame step.
void expectTimes(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1.5 * FRAME) << "sound " << i;
}
} // namespace

TEST_F(SceneResultTest, StarsGrowOneByOneThenTheVoiceAndTheButtons) {
    for (const StarCase& c : STAR_CASES) {
        SCOPED_TRACE(c.stars);
        // Cleared by hand so that the check after the opening proves the screen itself sets the
        // latch.
        CustomVar::isReplacable = false;
        openResults(2, 130, c.stars);
        EXPECT_TRUE(CustomVar::isReplacable);
        EXPECT_TRUE(h.logged("screen SceneResult"));
        // Games count from 1 and pictures from 0, so game 2 shows the picture at index 1.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(results->gamePictures[i]->isVisible(), i == 1);
        EXPECT_EQ(results->scoreLabel->getString(), "130");
        EXPECT_TRUE(results->scoreLabel->isVisible());
        // A remainder is checked instead of a fixed count, because the record may also hold the
        // preloads of earlier rounds.
        EXPECT_EQ(h.sounds("preload").size() % 7, 0u);

        // Just before the buttons reach full size a tap on either does nothing.
        advanceTo(c.showFinal + 0.5 - 2 * FRAME);
        h.tap(MENU);
        h.tap(REPLAY);
        // An accepted tap would have cleared the latch. For two stars the taps come two frames
        // before 2.5 s and the full size is read one frame after it.
        EXPECT_TRUE(CustomVar::isReplacable) << "buttons still growing";
        advanceTo(c.showFinal + 0.5 + FRAME);
        EXPECT_EQ(results->menuButton->getScale(), 1);
        EXPECT_EQ(results->replayButton->getScale(), 1);

        std::vector<double> stars = playedAt("sfx/star");
        std::vector<double> all = playedAt("sfx/starall");
        std::vector<double> expectedStars = c.starSounds;
        // The fifth star has its own sound in place of the common one. The table lists both kinds
        // together, so its last entry, 3 s, is taken out and checked against "sfx/starall".
        if (c.stars == 5) {
            expectedStars.pop_back();
            expectTimes(all, {3});
        } else {
            EXPECT_TRUE(all.empty());
        }
        expectTimes(stars, expectedStars);
        for (int k = 0; k < 5; ++k)
            EXPECT_FLOAT_EQ(results->goldStars[k]->getScale(), k < c.stars ? 1 : 0) << "gold star " << k + 1;
        if (c.stars == 0) {
            EXPECT_TRUE(playedAt("sfx/applause").empty());
        } else {
            expectTimes(playedAt("sfx/applause"), {0});
            expectTimes(playedAt("sfx/result" + std::to_string(c.stars)), {c.showFinal});
        }
        // The voice for this number of stars was checked above; the voices of the other numbers
        // must stay silent.
        for (int n = 1; n <= 5; ++n) {
            if (n == c.stars) continue;
            EXPECT_TRUE(playedAt("sfx/result" + std::to_string(n)).empty());
        }
        for (Sprite* verdict : results->verdicts)
            EXPECT_EQ(verdict->getScale(), 0) << "score display: no verdict";
    }
}

TEST_F(SceneResultTest, VerdictDisplayHidesTheScoreAndGrowsTheVerdict) {
    openResults(1, 55, 2, 0);
    EXPECT_FALSE(results->scoreLabel->isVisible());
    advanceTo(2.5 + FRAME);
    for (int n = 1; n <= 5; ++n)
        EXPECT_NEAR(results->verdicts[n - 1]->getScale(), n == 2 ? 0.7 : 0, 1e-4) << "verdict " << n;
}

TEST_F(SceneResultTest, ReplayOpensTheSameGameAndMenuTheMenuEachWithAFadeOfOneSecond) {
    struct Case {
        int game;
        Vec2 button;
        const char* next;
    };
    for (const Case& c : {Case{1, REPLAY, "SceneGameHitungBenda"}, Case{2, REPLAY, "SceneGameTepatCepat"},
                          Case{3, REPLAY, "SceneGamePecahan"}, Case{3, MENU, "SceneMenu"}}) {
        SCOPED_TRACE(c.next);
        // Zero stars make the buttons usable after half a second, which keeps each round short.
        openResults(c.game, 40, 0);
        advanceTo(0.5 + FRAME);
        h.tap(c.button);
        EXPECT_FALSE(CustomVar::isReplacable);
        // The target is the game's own number for a replay and 0 for the menu.
        EXPECT_EQ(results->leaveTarget, c.button == REPLAY ? c.game : 0);
        expectTimes(playedAt("sfx/touch"), {0.5 + FRAME});
        // A second tap and the Back key during the press feedback start nothing more.
        h.tap(c.button);
        h.pressBack();
        EXPECT_EQ(playedAt("sfx/touch").size(), 1u);
        // The tap came one frame after 0.5 s and the press feedback takes 0.5 s, so the fade is
        // due one frame after 1 s.
        double leave = waitForTransition(2);
        EXPECT_NEAR(leave, 1 + FRAME, 1.5 * FRAME) << "after the 0.5 s press feedback";
        ASSERT_NE(transition(), nullptr);
        EXPECT_EQ(std::string(transition()->typeName()), "TransitionFade");
        EXPECT_NEAR(transition()->duration(), 1, 1e-6);
        EXPECT_EQ(incomingClass(), c.next);
        EXPECT_EQ(h.sounds("unload").size() % 7, 0u);
        EXPECT_TRUE(transitionRunsAlone());
        EXPECT_EQ(h.screenClass(), c.next);
    }
}

TEST_F(SceneResultTest, BackLeavesForTheMenuAtOnceWithoutAnimation) {
    openResults(2, 10, 1);
    // With one star the buttons are not ready until 2 s, so this shows that Back does not wait for
    // them.
    h.advance(0.2);
    h.pressBack();
    EXPECT_EQ(playedAt("sfx/touch").size(), 1u);
    EXPECT_TRUE(results->busy);
    h.frames(1);
    ASSERT_NE(transition(), nullptr) << "no press feedback before the leave";
    EXPECT_EQ(incomingClass(), "SceneMenu");
    // A second Back during the fade must not start another scene change.
    h.pressBack();
    EXPECT_TRUE(transitionRunsAlone());
}

// The star due at 1 s and the voice at 1.5 s belong to a screen already on its way out: neither sounds
// under the fade or over the menu, nor are the effects it has just unloaded loaded again.
TEST_F(SceneResultTest, LeftBeforeItsStarNothingOfItSoundsOrLoadsAgain) {
    openResults(2, 10, 1);
    advanceTo(0.6);
    h.pressBack();
    // Well past 1 s and 1.5 s, when the star and the voice would have been due.
    advanceTo(3);
    EXPECT_EQ(h.screenClass(), "SceneMenu");
    EXPECT_TRUE(playedAt("sfx/star").empty());
    EXPECT_TRUE(playedAt("sfx/result1").empty());
    EXPECT_EQ(AudioEngine::getInstance()->loadedEffects().count("sfx/star.ogg"), 0u);
}

// A second scene change can come while the results are still coming in: the screen replaced inside its
// own transition goes on moving under the next fade, but none of its stars or voices sounds.
TEST_F(SceneResultTest, ReplacedWhileItComesInNothingOfItSounds) {
    open<GameFrame>("SceneGameHitungBenda");
    advanceTo(2 + FRAME);  // the clock runs
    game()->score = 10000; // five stars, a half second apart from 1 s on
    // Lets the game run out by itself, so the results open through the normal end of a game.
    game()->timeLeft = 1;
    ASSERT_GT(waitForTransition(4), 0);
    ASSERT_EQ(incomingClass(), "SceneResult");
    ASSERT_EQ(GlobalVar::resultsStar, 5);
    // Sounds are judged from the moment the results start coming in; earlier ones belong to the
    // game.
    const double resultsAt = h.now();
    h.advance(0.5);
    Director::getInstance()->replaceScene(TransitionFade::create(1, SceneRegistry::create("SceneMenu")));
    h.frames(1);
    ASSERT_EQ(incomingClass(), "SceneMenu");
    h.advance(2);
    EXPECT_EQ(h.screenClass(), "SceneMenu");
    // The prefix test with rfind also catches "sfx/starall" and the voices of all five star
    // counts.
    for (auto& e : h.sounds())
        EXPECT_FALSE(e.time > resultsAt &&
                     (e.file.rfind("sfx/star", 0) == 0 || e.file.rfind("sfx/result", 0) == 0))
            << e.file << " at " << e.time - resultsAt;
}

TEST_F(SceneResultTest, OtherKeysDoNothing) {
    openResults(2, 10, 0);
    h.advance(1);
    h.pressKey(KeyCode::KEY_MENU);
    h.pressKey(KeyCode::KEY_ENTER);
    h.advance(0.5);
    EXPECT_TRUE(CustomVar::isReplacable);
    EXPECT_EQ(transition(), nullptr);
}

// Two stars make the buttons ready at 2.5 s. The card is pushed over the results, so the stack
// holds two scenes until its close button starts the leave.
TEST_F(SceneResultTest, WithTheCardCachedAndNoNetworkAdTheCardIsPushedAndTheScreenWaitsForItsClose) {
    menutest::cacheUnitPicture("exit_ads_id");
    openResults(1, 60, 2);
    advanceTo(2.5 + FRAME);
    h.tap(REPLAY);
    h.advance(0.5 + FRAME);
    ASSERT_NE(transition(), nullptr);
    EXPECT_EQ(std::string(transition()->typeName()), "TransitionMoveInT");
    EXPECT_NEAR(transition()->duration(), 0.25, 1e-6);
    h.advance(0.3);
    ASSERT_NE(dynamic_cast<LumoCrossAdsInterstitial*>(h.runningScene()), nullptr);
    EXPECT_EQ(Director::getInstance()->sceneStackSize(), 2u);
    h.advance(5);
    EXPECT_NE(dynamic_cast<LumoCrossAdsInterstitial*>(h.runningScene()), nullptr) << "the card stays";
    h.tap(MENU);
    // A menu tap that reached the results would have changed the target from 1 to 0.
    EXPECT_EQ(results->leaveTarget, 1) << "the card takes the touches";
    Size win = Director::getInstance()->getWinSize();
    h.tap({win.width - 60, win.height - 40});
    h.frames(1);
    ASSERT_NE(transition(), nullptr) << "closing the card leaves at once";
    EXPECT_EQ(incomingClass(), "SceneGameHitungBenda");
    EXPECT_TRUE(transitionRunsAlone());
    EXPECT_EQ(h.screenClass(), "SceneGameHitungBenda");
    EXPECT_EQ(Director::getInstance()->sceneStackSize(), 1u);
}

TEST_F(SceneResultTest, WithoutTheCardTheNetworkAdIsAskedForAndTheScreenLeavesAtOnce) {
    openResults(3, 0, 0);
    advanceTo(0.5 + FRAME);
    // Cleared after the opening, so that the records read below come from the leave.
    JniHelper::clearRecords();
    h.tap(MENU);
    h.advance(0.5 + FRAME);
    bool asked = false, shown = false;
    for (auto& record : JniHelper::records()) {
        asked |= record.methodName == "isInterstitialReady";
        shown |= record.methodName == "showInterstitialAds";
    }
    EXPECT_TRUE(asked);
    EXPECT_TRUE(shown);
    ASSERT_NE(transition(), nullptr);
    EXPECT_EQ(incomingClass(), "SceneMenu");
}
