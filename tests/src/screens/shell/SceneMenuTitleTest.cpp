/*
 * Runs the menu's title and its two characters on simulated time and checks when they are idle,
 * when they move and what a tap does in each state. h.advance moves the clock by a span, so the
 * tests add up the time since set-up by hand, and the default fixture has already used 1.2 s of
 * it. Sound counts show whether a tap really started something.
 */
#include "src/screens/shell/MenuFixture.h"

#include "scene/ParticleSystem.h"
#include "scene/Sprite.h"

using namespace engine;
using namespace menutest;

namespace {
class SceneMenuTitleTest : public MenuTest {
  protected:
    std::vector<ParticleSystem*> bursts() const {
        std::vector<ParticleSystem*> out;
        for (Node* n : h.nodes())
            if (n->getName() == "StarBurst") out.push_back(dynamic_cast<ParticleSystem*>(n));
        return out;
    }
};

// Begins before the entrance has run, so that the test can look just after the title's start at
// 0.5 s.
class SceneMenuBurstTest : public SceneMenuTitleTest {
    bool waitForEntrance() const override { return false; }
};
} // namespace

TEST_F(SceneMenuTitleTest, TheTitleAnimatesForTwoAndAQuarterSecondsAndATapRepeatsItOnlyWhenIdle) {
    // The entrance started it at 0.5 s; 1.2 s have passed.
    EXPECT_FALSE(menu()->titleIdle);
    // The animation ends at 0.5 + 2.25 = 2.75 s. This step stops at 2.70 s and the next one at
    // 2.80 s.
    h.advance(2.75 - 1.2 - 0.05);
    EXPECT_FALSE(menu()->titleIdle);
    h.advance(0.1);
    EXPECT_TRUE(menu()->titleIdle) << "idle again 2.25 s after it began";
    EXPECT_NEAR(menu()->title->getScale(), 1, 0.01);

    const int before = played("sfx/title");
    h.tap(menu()->title->getPosition());
    EXPECT_FALSE(menu()->titleIdle);
    h.advance(1);
    EXPECT_NEAR(menu()->title->getScale(), 1.2, 0.01);
    h.tap(menu()->title->getPosition());
    EXPECT_EQ(played("sfx/title"), before + 1) << "a tap while it animates does not restart it";
}

TEST_F(SceneMenuBurstTest, TheFirstBurstIsAtTheTitleAndLaterOnesAtTheTouch) {
    h.advance(0.55);
    std::vector<ParticleSystem*> first = bursts();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->getPosition(), Vec2(517, 600));
    EXPECT_EQ(first[0]->getTotalParticles(), 100);
    EXPECT_TRUE(first[0]->isBlendAdditive());
    // The clock reaches 3.05 s, past the title's end at 2.75 s, because a tap on a title still
    // animating would not start it again.
    h.advance(2.5);
    Vec2 touch = menu()->title->getPosition() + Vec2(40, -20);
    h.tap(touch);
    std::vector<ParticleSystem*> later = bursts();
    ASSERT_FALSE(later.empty());
    EXPECT_EQ(later.back()->getPosition(), touch);
}

TEST_F(SceneMenuTitleTest, ButtonsStopTheTitlesEndStepAndThePickersCloseButtonEndsIt) {
    h.tap(GAMES);
    // This reaches 4.2 s, well past 2.75 s, so the end step would have set the flag by now had it
    // still been running.
    h.advance(3);
    EXPECT_FALSE(menu()->titleIdle) << "the end step was stopped without running";
    h.tap(PICKER_CLOSE);
    EXPECT_TRUE(menu()->titleIdle);
}

TEST_F(SceneMenuTitleTest, TheCharactersLoopEverySevenSecondsAndATapDoesNotRestartAMovingOne) {
    // The loop calls A at 3 s and B at 5 s of each 7 s cycle (set-up is time 0; 1.2 s have passed).
    EXPECT_TRUE(menu()->charaAIdle);
    // One frame past 3 s. The later steps keep that frame in hand and pass 3.6, 5, 7 and 10 s by
    // 1/60 s each.
    h.advance(3 - 1.2 + 1.0 / 60);
    EXPECT_FALSE(menu()->charaAIdle);
    EXPECT_EQ(played("sfx/Shared/03Semut2"), 1);
    h.tap(CHARA_A);
    EXPECT_EQ(played("sfx/Shared/03Semut2"), 1) << "already moving";
    h.advance(0.6);
    EXPECT_TRUE(menu()->charaAIdle);
    EXPECT_NEAR(menu()->charaA->getPositionY(), 218, 0.01);
    h.advance(5 - 3.6);
    EXPECT_FALSE(menu()->charaBIdle);
    h.advance(2);
    EXPECT_TRUE(menu()->charaBIdle);
    EXPECT_EQ(menu()->charaB->getPosition(), Vec2(962, 209)) << "its moves add up to nothing";
    h.tap(CHARA_B);
    EXPECT_FALSE(menu()->charaBIdle) << "a tap runs it at once";
    // One from the loop's call at 5 s and one from the tap.
    EXPECT_EQ(played("sfx/Shared/02Biola2"), 2);
    h.advance(3);
    EXPECT_EQ(played("sfx/Shared/03Semut2"), 2) << "the second cycle's call at 10 s";
}
