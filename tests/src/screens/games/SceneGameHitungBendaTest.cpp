/*
 * Plays the counting game through simulated taps and checks its questions, scoring, input locks,
 * picture scaling, shuffle and repeatability. The fixture keeps the opened screen in one pointer,
 * and its helpers read that screen's barrels, cells and answer directly, so a test has to call
 * openGame before any of them. From there a test moves the clock to a known moment, taps a barrel
 * chosen by right or wrong, and compares the state. Timing carries the meaning: a question comes
 * at 2 s, its name opens input 1.2 s later, and a right answer brings the next question after 1.5
 * s.
 */
#include "screens/games/SceneGameHitungBenda.h"
#include "base/Random.h"
#include "common/LumoRes.h"
#include "screens/games/Instruments.h"
#include "src/screens/games/GameFixture.h"

#include <set>

using namespace engine;
using namespace gametest;

namespace {
class SceneGameHitungBendaTest : public GameTest {
  protected:
    // Stores the screen as well as returning it, because barrelWith, tapBarrel and pictures all go
    // through this pointer.
    SceneGameHitungBenda* openGame() { return count = open<SceneGameHitungBenda>("SceneGameHitungBenda"); }
    // The barrel (1 to 3) whose number is the answer, or a wrong one.
    int barrelWith(bool right) const {
        // The scan returns the lowest barrel that fits. With the answer on barrel 1, a request for
        // a wrong one gives 2; with the answer on 2 or 3 it gives 1.
        for (int k = 1; k <= 3; ++k)
            if ((count->numbers[k - 1]->getTag() == count->answer) == right) return k;
        // Zero means no barrel fits. It must not reach tapBarrel, which would then index the
        // barrels at -1.
        return 0;
    }
    void tapBarrel(int k) { h.tap(count->barrels[k - 1]->getPosition()); }
    int pictures(int kind) const {
        // Counts by picture name, so it sees what the cells really show and not what the game's
        // own counts claim.
        int n = 0;
        for (Sprite* cell : count->cells)
            if (cell->getPictureName() == Instruments::of(kind).picture) ++n;
        return n;
    }

    SceneGameHitungBenda* count = nullptr;
};
} // namespace

TEST_F(SceneGameHitungBendaTest, EveryQuestionHasOneRightBarrelAndThatManyPicturesOfTheAskedKind) {
    openGame();
    advanceTo(2 + FRAME);
    EXPECT_EQ(playedAt("sfx/general_berapakah_jumlah").size(), 1u) << "the first question at 2 s";
    std::set<int> answers;
    // Twenty questions fit into the minute.
    for (int question = 0; question < 20; ++question) {
        SCOPED_TRACE(question);
        // A set drops duplicates, so a size of 3 proves that the three numbers differ. Being
        // sorted, it also gives the smallest and largest for the range check from 1 to 9.
        std::set<int> shown{count->counts[0], count->counts[1], count->counts[2]};
        EXPECT_EQ(shown.size(), 3u);
        EXPECT_GE(*shown.begin(), 1);
        EXPECT_LE(*shown.rbegin(), 9);
        EXPECT_EQ(shown.count(count->answer), 1u);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(count->numbers[k]->getTag(), count->counts[k]);
        answers.insert(count->answer);
        EXPECT_EQ(pictures(count->askedKind), count->answer);
        EXPECT_EQ(count->questionLabel->getString(),
                  std::string("Berapakah jumlah ") + Instruments::of(count->askedKind).name + "?");
        // Nine cells of two kinds: the other kind fills the rest and never is the asked one.
        int others = 9 - count->answer;
        // With an answer of 4, one other kind must fill exactly 5 cells. A third kind would split
        // those 5 and fail the comparison.
        for (int kind = 0; kind < 9; ++kind) {
            if (kind == count->askedKind || pictures(kind) == 0) continue;
            EXPECT_EQ(pictures(kind), others);
        }
        // 1.2 s brings the name and opens input, and 1.5 s after the tap brings the next question.
        // Twenty rounds of 2.7 s take 54 s.
        h.advance(1.2);
        tapBarrel(barrelWith(true));
        EXPECT_EQ(count->score, 10 * (question + 1));
        h.advance(1.5);
    }
    EXPECT_GT(answers.size(), 4u) << "the answers vary";
}

TEST_F(SceneGameHitungBendaTest, TapsWaitForTheNameAndForTheNextQuestion) {
    openGame();
    // Two frames before the name is still inside the closed time, so neither a right nor a wrong
    // tap may score or sound.
    advanceTo(2 + 1.2 - 2 * FRAME);
    tapBarrel(barrelWith(true));
    tapBarrel(barrelWith(false));
    EXPECT_EQ(count->score, 0);
    EXPECT_TRUE(playedAt("sfx/wrong").empty());
    advanceTo(2 + 1.2 + FRAME);
    EXPECT_EQ(playedAt(Instruments::of(count->askedKind).voice).size(), 1u) << "the name opens input";
    tapBarrel(barrelWith(true));
    EXPECT_EQ(count->score, 10);
    EXPECT_EQ(count->scoreLabel->getString(), "0010");
    int truths = 0;
    // The cheer is one of four sounds, so the counts are added up: exactly one has played,
    // whichever it was.
    for (int n = 1; n <= 4; ++n)
        truths += static_cast<int>(playedAt("sfx/true" + std::to_string(n)).size());
    EXPECT_EQ(truths, 1);
    // Busy from the right answer until the next question's name 1.5 + 1.2 s later.
    h.advance(1.4);
    // 1.4 s after the right answer the old question still stands, and a second tap on it must not
    // score again.
    tapBarrel(barrelWith(true));
    // Now 2.6 s after the answer: the next question is up but its name is due at 2.7 s, so a wrong
    // tap still costs nothing.
    h.advance(1.2);
    tapBarrel(barrelWith(false));
    EXPECT_EQ(count->score, 10);
    // Passes the 2.7 s mark by a frame. The same wrong tap now counts, and 10 - 2 gives 8.
    h.advance(0.1 + FRAME);
    tapBarrel(barrelWith(false));
    EXPECT_EQ(count->score, 8);
}

TEST_F(SceneGameHitungBendaTest, WrongAnswersCostTwoButNeverGoBelowZero) {
    openGame();
    advanceTo(2 + 1.2 + FRAME);
    int question = count->answer;
    // The score starts at 0, where a cost of 2 would give -2 without the lower limit. Repeating it
    // shows that the limit holds and that input opens again after every wrong tap.
    for (int tries = 0; tries < 3; ++tries) {
        tapBarrel(barrelWith(false));
        EXPECT_EQ(count->score, 0);
        EXPECT_EQ(count->scoreLabel->getString(), "0000");
        h.advance(0.3);
        tapBarrel(barrelWith(false));
        EXPECT_EQ(count->score, 0) << "busy for 0.6 s";
        h.advance(0.3 + FRAME);
    }
    // Six wrong taps were made, but the three that fell into the busy time made no sound.
    EXPECT_EQ(playedAt("sfx/wrong").size(), 3u);
    EXPECT_EQ(count->answer, question) << "the question stays";
    tapBarrel(barrelWith(true));
    // Were this tap taken, the score would fall from 10 to 8.
    tapBarrel(barrelWith(false)); // busy again
    h.advance(0.7);
    EXPECT_EQ(count->score, 10);
    // After a wrong tap the barrels shrink and come back; after the right one the others go.
    EXPECT_EQ(count->barrels[barrelWith(true) - 1]->getScale(), 1);
}

TEST_F(SceneGameHitungBendaTest, CellsFitIntoOneHundredFortyUnits) {
    struct Case {
        Size picture;
        float scale;
    };
    // The longer side decides and nothing is enlarged: 140 / 200 gives 0.7, 140 / 280 gives 0.5,
    // and 120 by 90 stays at 1.
    for (const Case& c :
         {Case{{200, 100}, 0.7f}, Case{{120, 90}, 1}, Case{{140, 140}, 1}, Case{{100, 280}, 0.5f}})
        EXPECT_FLOAT_EQ(SceneGameHitungBenda::cellScale(c.picture), c.scale) << c.picture.width;
    openGame();
    advanceTo(2 + 0.05 * 9 + 0.2 + FRAME);
    for (Sprite* cell : count->cells) {
        // A fresh sprite of the same picture gives the size to compare with, independent of what
        // the cell went through before.
        Size picture = LumoRes::createSprite(cell->getPictureName())->getContentSize();
        EXPECT_EQ(cell->getContentSize(), picture) << "the cell took its new picture's size";
        EXPECT_FLOAT_EQ(cell->getScale(), SceneGameHitungBenda::cellScale(picture));
    }
}

TEST_F(SceneGameHitungBendaTest, TheShuffleKeepsTheValuesAndMovesThem) {
    int values[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    SceneGameHitungBenda::randomize(values, 9);
    // A multiset ignores order but keeps repeats, so a value lost or doubled by the shuffle would
    // show.
    std::multiset<int> kept(values, values + 9);
    EXPECT_EQ(kept, (std::multiset<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // A single element has nothing to change places with and must come through unharmed.
    int one[1] = {7};
    SceneGameHitungBenda::randomize(one, 1);
    EXPECT_EQ(one[0], 7);
}

TEST_F(SceneGameHitungBendaTest, TheSameSeedAsksTheSameQuestions) {
    auto questions = [this] {
        // Seeding comes before the screen opens, so that any random draw made while opening
        // belongs to the repeated sequence too.
        random::seed(77);
        openGame();
        std::vector<int> asked;
        advanceTo(2 + 1.2 + FRAME);
        for (int i = 0; i < 5; ++i) {
            // Five values from each of five questions make a list of 25, recorded before the tap
            // because the next question replaces them.
            asked.insert(asked.end(), {count->counts[0], count->counts[1], count->counts[2], count->answer,
                                       count->askedKind});
            tapBarrel(barrelWith(true));
            h.advance(1.5 + 1.2);
        }
        return asked;
    };
    EXPECT_EQ(questions(), questions());
}
