/*
 * Plays the game of finding the named instrument among three pictures, and checks questions, input
 * locks, scaling, scoring and repeatability. The fixture keeps the opened screen in a pointer that
 * its helpers read, so openGame has to come first. A question appears at 2 s and its name opens
 * input 1.8 s later; a right answer brings the next question after 1.5 s, while a wrong one leaves
 * the question and animates the pictures.
 */
#include "screens/games/SceneGameTepatCepat.h"
#include "base/Random.h"
#include "screens/games/Instruments.h"
#include "src/screens/games/GameFixture.h"

#include <set>

using namespace engine;
using namespace gametest;

namespace {
class SceneGameTepatCepatTest : public GameTest {
  protected:
    SceneGameTepatCepat* openGame() { return quiz = open<SceneGameTepatCepat>("SceneGameTepatCepat"); }
    // Compares a picture's tag with the asked kind and returns the first that fits, counted from
    // 1. A result of 0 means none fits and must not go to tapPicture, which subtracts 1.
    int pictureWith(bool right) const {
        for (int j = 1; j <= 3; ++j)
            if ((quiz->pictures[j - 1]->getTag() == quiz->askedKind) == right) return j;
        return 0;
    }
    void tapPicture(int j) { h.tap(quiz->pictures[j - 1]->getPosition()); }
    // The content size does not change with the sprite's scale, so this gives the right resting
    // scale even while a picture is growing or shrinking.
    float fitted(int j) const {
        return SceneGameTepatCepat::fittedScale(quiz->pictures[j - 1]->getContentSize());
    }

    SceneGameTepatCepat* quiz = nullptr;
};
} // namespace

TEST_F(SceneGameTepatCepatTest, PicturesFitAWidthOfTwoHundredFifty) {
    struct Case {
        Size picture;
        float scale;
    };
    // Only the width counts, and nothing is enlarged: 250 / 500 gives 0.5 and 250 / 320 gives
    // 0.78125, while 200 by 900 stays at 1 in spite of its height.
    for (const Case& c :
         {Case{{500, 100}, 0.5f}, Case{{200, 900}, 1}, Case{{250, 250}, 1}, Case{{320, 80}, 0.78125f}})
        EXPECT_FLOAT_EQ(SceneGameTepatCepat::fittedScale(c.picture), c.scale) << c.picture.width;
}

TEST_F(SceneGameTepatCepatTest, EveryQuestionShowsThreeDifferentInstrumentsOneOfThemAsked) {
    openGame();
    advanceTo(2 + FRAME);
    EXPECT_EQ(playedAt("sfx/general_yang_manakah_gambar").size(), 1u) << "the first question at 2 s";
    std::set<int> asked;
    // Thirty-four questions of 3.3 s each fit into the two minutes.
    for (int question = 0; question < 34; ++question) {
        SCOPED_TRACE(question);
        // Three different values in the set prove that no instrument is shown twice, and the asked
        // one must be among them.
        std::set<int> shown{quiz->shownKinds[0], quiz->shownKinds[1], quiz->shownKinds[2]};
        EXPECT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown.count(quiz->askedKind), 1u);
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(quiz->pictures[j - 1]->getTag(), quiz->shownKinds[j - 1]);
            EXPECT_EQ(quiz->pictures[j - 1]->getPictureName(),
                      Instruments::of(quiz->shownKinds[j - 1]).picture);
        }
        EXPECT_EQ(quiz->questionLabel->getString(),
                  std::string("Yang Manakah Gambar ") + Instruments::of(quiz->askedKind).name);
        asked.insert(quiz->askedKind);
        h.advance(1.8);
        for (int j = 1; j <= 3; ++j)
            EXPECT_FLOAT_EQ(quiz->pictures[j - 1]->getScale(), fitted(j)) << "picture " << j << " has grown";
        tapPicture(pictureWith(true));
        EXPECT_EQ(quiz->score, 10 * (question + 1));
        // Stops a frame before the next question to show that a second tap on the right picture is
        // refused; the single frame below then completes the 1.5 s.
        h.advance(1.5 - FRAME);
        tapPicture(pictureWith(true));
        EXPECT_EQ(quiz->score, 10 * (question + 1)) << "busy until the next question";
        h.advance(FRAME);
    }
    // Thirty-four right answers at 10 points each, shown with four digits.
    EXPECT_EQ(quiz->scoreLabel->getString(), "0340");
    EXPECT_EQ(asked.size(), 9u) << "every instrument gets asked";
}

TEST_F(SceneGameTepatCepatTest, TapsBeforeTheNameAreNotTakenAndTheClockStartsWithTheName) {
    openGame();
    // Still two frames before the name, so neither tap may count and the clock must not run yet.
    advanceTo(2 + 1.8 - 2 * FRAME);
    tapPicture(pictureWith(true));
    tapPicture(pictureWith(false));
    EXPECT_EQ(quiz->score, 0);
    EXPECT_FALSE(quiz->isClockRunning());
    advanceTo(2 + 1.8 + FRAME);
    EXPECT_TRUE(quiz->isClockRunning());
    EXPECT_EQ(playedAt(Instruments::of(quiz->askedKind).voice).size(), 1u);
    // At a score of 0 a wrong answer changes no points, so the sound is what shows that the tap
    // was taken.
    tapPicture(pictureWith(false));
    EXPECT_EQ(playedAt("sfx/wrong").size(), 1u);
}

TEST_F(SceneGameTepatCepatTest, AfterAWrongAnswerEveryPictureSettlesAtItsOwnScaleAndTheScoreStaysAtZero) {
    openGame();
    advanceTo(2 + 1.8 + FRAME);
    // Copied now, to compare after the wrong answers and prove that no new question was drawn.
    int kinds[3] = {quiz->shownKinds[0], quiz->shownKinds[1], quiz->shownKinds[2]};
    for (int tries = 0; tries < 2; ++tries) {
        int wrong = pictureWith(false);
        tapPicture(wrong);
        EXPECT_EQ(quiz->score, 0);
        EXPECT_EQ(quiz->scoreLabel->getString(), "0000");
        // At 0.2 s the tapped picture stands at its largest and the other two have shrunk away,
        // which is the turning point of the animation.
        h.advance(0.2);
        EXPECT_NEAR(quiz->pictures[wrong - 1]->getScale(), 1.2, 0.01);
        for (int j = 1; j <= 3; ++j) {
            if (j == wrong) continue;
            EXPECT_NEAR(quiz->pictures[j - 1]->getScale(), 0, 0.01);
        }
        // 0.6 s after the tap all three are back. Their scales are compared one by one, because a
        // wide picture rests below 1 and a narrow one at 1.
        h.advance(0.4 + FRAME);
        for (int j = 1; j <= 3; ++j)
            EXPECT_FLOAT_EQ(quiz->pictures[j - 1]->getScale(), fitted(j));
    }
    EXPECT_EQ(playedAt("sfx/wrong").size(), 2u);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(quiz->shownKinds[j], kinds[j]) << "the question stays";
    tapPicture(pictureWith(true));
    // Comes while the right answer keeps the game busy, so the 10 points stay whole.
    tapPicture(pictureWith(false));
    EXPECT_EQ(quiz->score, 10);
}

TEST_F(SceneGameTepatCepatTest, TheSameSeedAsksTheSameQuestions) {
    auto questions = [this] {
        // The seed is set before opening, so both runs draw from the same start of the random
        // sequence.
        random::seed(5);
        openGame();
        std::vector<int> asked;
        advanceTo(2 + 1.8 + FRAME);
        for (int i = 0; i < 5; ++i) {
            // Recorded before the tap, since the next question overwrites these four values; five
            // questions make a list of 20.
            asked.insert(asked.end(),
                         {quiz->shownKinds[0], quiz->shownKinds[1], quiz->shownKinds[2], quiz->askedKind});
            tapPicture(pictureWith(true));
            // 1.5 s to the next question and 1.8 s to its name, so the next tap finds input open.
            h.advance(1.5 + 1.8);
        }
        return asked;
    };
    EXPECT_EQ(questions(), questions());
}
