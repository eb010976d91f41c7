/*
 * Checks the game of knocking pieces off a cob: which piece a tap hits, what it scores, and how a
 * deal puts all forty back. A piece's tag tells whether it is on the cob or knocked, and the tests
 * use that tag together with the fixed home places to choose taps and judge results. The first
 * deal comes at 1.5 s and starts the clock; each deal keeps input closed for 1.1 s. Taps are also
 * taken before that first deal, so several tests use this early time.
 */
#include "screens/games/SceneGamePecahan.h"
#include "src/screens/games/GameFixture.h"

using namespace engine;
using namespace gametest;

namespace {
class SceneGamePecahanTest : public GameTest {
  protected:
    SceneGamePecahan* openGame() { return crack = open<SceneGamePecahan>("SceneGamePecahan"); }
    Vec2 home(int i) const { return SceneGamePecahan::HOMES[i].place; }
    // Knocks every piece still on the cob, in index order, each by a tap on its own place.
    void knockAll() {
        // Index order matters. Where pieces overlap a tap takes the lowest index still on the cob,
        // and with all lower ones already gone, a tap on a piece's own place hits that piece.
        for (Sprite* piece : crack->pieces)
            if (piece->getTag() == SceneGamePecahan::ON_COB) h.tap(piece->getPosition());
    }
    int onCob() const {
        int n = 0;
        for (Sprite* piece : crack->pieces)
            n += piece->getTag() == SceneGamePecahan::ON_COB;
        return n;
    }

    SceneGamePecahan* crack = nullptr;
};
} // namespace

TEST_F(SceneGamePecahanTest, WhereTwoPiecesOverlapTheLowerIndexGoesFirstAndAKnockedOneIsNeverHitAgain) {
    openGame();
    // The deal at 1.5 s plus its 1.1 s of closed input, and a frame to be past both.
    advanceTo(1.5 + 1.1 + FRAME);
    // Pieces 0 (509, 516) and 1 (480, 520) overlap around x 494.
    Vec2 between{494, 518};
    // Stops the test if the chosen point is not inside both pieces, as the tap would then say
    // nothing about their order.
    ASSERT_TRUE(crack->pieces[0]->getBoundingBox().containsPoint(between));
    ASSERT_TRUE(crack->pieces[1]->getBoundingBox().containsPoint(between));
    h.tap(between);
    EXPECT_EQ(crack->pieces[0]->getTag(), SceneGamePecahan::KNOCKED);
    EXPECT_EQ(crack->pieces[1]->getTag(), SceneGamePecahan::ON_COB);
    // The same point again: the first piece is still there to be touched but is knocked, so the
    // second one takes the tap.
    h.tap(between);
    EXPECT_EQ(crack->pieces[1]->getTag(), SceneGamePecahan::KNOCKED);
    EXPECT_EQ(crack->knockedCount, 2);
    EXPECT_EQ(crack->score, 10);
    EXPECT_EQ(crack->scoreLabel->getString(), "0010");
    EXPECT_EQ(playedAt("sfx/batu").size(), 2u);
    h.advance(0.5 + FRAME);
    EXPECT_FLOAT_EQ(crack->pieces[0]->getPositionY(), 200) << "dropped to the bottom";
    EXPECT_FLOAT_EQ(crack->pieces[0]->getPositionX(), 509);
    // Lying knocked under the finger it counts no more; a tap on nothing is taken and changes nothing.
    h.tap({509, 200});
    h.tap({900, 400});
    EXPECT_EQ(crack->score, 10);
    EXPECT_EQ(crack->knockedCount, 2);
}

TEST_F(SceneGamePecahanTest, AFullCobIsWorthTwoHundredTenAndBringsANewDeal) {
    openGame();
    advanceTo(1.5 + 1.1 + FRAME);
    knockAll();
    EXPECT_EQ(crack->knockedCount, 40);
    // Forty pieces at 5 points make 200, and clearing the cob adds 10.
    EXPECT_EQ(crack->score, 210);
    EXPECT_EQ(crack->scoreLabel->getString(), "0210");
    EXPECT_TRUE(crack->busy);
    double cleared = elapsed();
    EXPECT_EQ(playedAt("sfx/star").size(), 1u);
    EXPECT_EQ(h.findByPicture("PoinPlus10.png").size(), 1u);
    h.advance(0.5 + FRAME);
    EXPECT_TRUE(h.findByPicture("PoinPlus10.png").empty()) << "the bonus flew to the score and went";
    EXPECT_EQ(onCob(), 0);
    // Between the clearing and the next deal the cob is empty and taps are refused.
    h.tap(home(5));
    EXPECT_EQ(crack->score, 210) << "busy until the deal";
    advanceTo(cleared + 1 + FRAME);
    EXPECT_EQ(onCob(), 40);
    EXPECT_EQ(crack->knockedCount, 0);
    h.advance(0.4);
    std::vector<double> shows;
    // The first deal made the same sounds, so only those from the second deal on are kept, one for
    // each of the forty pieces.
    for (double t : playedAt("sfx/pecah_batu_show"))
        if (t >= cleared + 1) shows.push_back(t);
    ASSERT_EQ(shows.size(), 40u);
    EXPECT_LE(shows.back() - (cleared + 1), 0.4 + FRAME);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(crack->pieces[i]->getPosition(), home(i)) << "piece " << i << " is home";
    h.tap(home(7));
    EXPECT_EQ(crack->score, 210) << "the deal keeps input closed for 1.1 s";
    advanceTo(cleared + 1 + 1.1 + FRAME);
    // The same tap that was refused before now knocks the piece, and 210 + 5 gives 215.
    h.tap(home(7));
    EXPECT_EQ(crack->score, 215);
}

TEST_F(SceneGamePecahanTest, PiecesKnockedBeforeTheFirstDealScoreAndComeBack) {
    openGame();
    // Well before the first deal, when the pieces can already be knocked although the clock stands
    // still.
    h.advance(0.5);
    h.tap(home(3));
    h.tap(home(20));
    EXPECT_EQ(crack->score, 10);
    EXPECT_EQ(crack->knockedCount, 2);
    EXPECT_FALSE(crack->isClockRunning());
    advanceTo(1.5 + FRAME);
    EXPECT_TRUE(crack->isClockRunning()) << "the first deal starts the clock";
    // The deal sets the count of knocked pieces back to zero but leaves the points earned so far.
    EXPECT_EQ(crack->knockedCount, 0);
    EXPECT_EQ(onCob(), 40);
    h.advance(0.4);
    EXPECT_EQ(crack->pieces[3]->getPosition(), home(3));
    EXPECT_EQ(crack->score, 10);
}

// Knocked late, a piece is still falling when the first deal calls it home: it must rest exactly there,
// where a tap finds it again.
TEST_F(SceneGamePecahanTest, APieceStillFallingAtTheFirstDealEndsExactlyAtHome) {
    // A fall lasts 0.5 s. The piece knocked at 0.5 s has landed before the deal at 1.5 s; one
    // knocked at 1.2 s would land at 1.7 s, so the deal meets it in the air. The last value leaves
    // hardly a frame between the two.
    for (double knockedAt : {0.5, 1.2, 1.3, 1.45, 1.483}) {
        SCOPED_TRACE(knockedAt);
        openGame();
        advanceTo(knockedAt);
        h.tap(home(3));
        ASSERT_EQ(crack->pieces[3]->getTag(), SceneGamePecahan::KNOCKED);
        advanceTo(1.5 + 1.1 + FRAME);
        EXPECT_EQ(crack->pieces[3]->getPosition(), home(3));
        EXPECT_EQ(crack->pieces[3]->getTag(), SceneGamePecahan::ON_COB);
        h.tap(home(3));
        EXPECT_EQ(crack->pieces[3]->getTag(), SceneGamePecahan::KNOCKED) << "a tap on its home finds it";
    }
}

// Left for the menu before the first deal, the game's pieces may go on flying home under the fade, but
// none of them sounds.
TEST_F(SceneGamePecahanTest, LeftBeforeTheFirstDealNoPieceSoundsAfterwards) {
    openGame();
    // Leaves before the deal at 1.5 s, and then waits until 4 s so that sounds due from it would
    // have been heard.
    advanceTo(1.05);
    h.tap({50, 718});
    advanceTo(4);
    ASSERT_EQ(h.screenClass(), "SceneMenu");
    EXPECT_TRUE(playedAt("sfx/pecah_batu_show").empty());
}

TEST_F(SceneGamePecahanTest, TapsInTheSecondAfterTheTimeOutStillScore) {
    openGame();
    // The clock started with the deal at 1.5 s and runs for 60 s, so it has just stopped here,
    // while the change to the results has not begun.
    advanceTo(1.5 + 60 + FRAME);
    ASSERT_FALSE(crack->isClockRunning());
    ASSERT_EQ(transition(), nullptr);
    h.tap(crack->pieces[10]->getPosition());
    EXPECT_EQ(crack->score, 5);
    waitForTransition(1.5 + 62);
    // The late tap's 5 points must be in the results, which shows that the score is read when the
    // screen changes and not when the clock stops.
    EXPECT_EQ(GlobalVar::resultsScore, 5);
    EXPECT_EQ(GlobalVar::resultsStar, 1);
    EXPECT_EQ(GlobalVar::resultsGame, 3);
}
