/*
 * Exercises a gate that shows three pictures and opens when the matching choices are tapped in the
 * same order. A seeded random draw makes each challenge repeatable, and the tests read it from the
 * screen to know what to tap. An accepted tap starts a pulse of 0.4 s and its effect follows only
 * then, so the helpers advance by PULSE before looking at the result. Two locks are told apart
 * throughout: the screen's own busy flag, and CustomVar::isReplacable, the shared latch that a
 * leave must find set and then clears.
 */
#include "src/screens/shell/ParentsFixture.h"

#include "scene/Sprite.h"
#include "screens/shell/ScenePersetujuan.h"

#include <array>
#include <cstdio>
#include <set>
#include <vector>

using namespace engine;
using namespace parentstest;

namespace {
const Vec2 CLOSE{970, 714}, UNDO{870, 405}, OPEN{512, 225};
// Inside the open button's box but between choices 2 and 3, so only the button could take it.
const Vec2 OPEN_ONLY{442, 225};
const double PULSE = 0.4 + 2 * FRAME; // the gate's pulse, then its call

// Centre of choice n, counted from 1 to 5 and 140 apart: choice(1) is at x 232 and choice(3) at
// 512, the same x as OPEN and only 10 above it.
Vec2 choice(int n) {
    return {232.f + 140.f * static_cast<float>(n - 1), 235};
}

// The pattern must take exactly one int. The longest name built here, such as
// PersetujuanObject3.png, has 22 characters and fits the buffer; snprintf would cut a longer one
// short.
std::string picture(const char* pattern, int n) {
    char name[48];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

class ScenePersetujuanTest : public ParentsTest {
  protected:
    // The seed has to be set before the screen is opened, because the challenge is drawn while the
    // scene is being built.
    ScenePersetujuan* openGate(uint32_t seed) {
        random::seed(seed);
        open("ScenePersetujuan");
        return gate();
    }
    // Open, every choice grown to its full size.
    ScenePersetujuan* openAnswerable(uint32_t seed) {
        ScenePersetujuan* g = openGate(seed);
        advanceTo(1.4 + 2 * FRAME);
        return g;
    }
    // Null as soon as another screen is showing. The helpers below dereference it unchecked, so
    // call them only while the gate is open.
    ScenePersetujuan* gate() const { return dynamic_cast<ScenePersetujuan*>(h.screen()); }
    std::array<int, 3> challenge() const {
        return {gate()->challenge[0], gate()->challenge[1], gate()->challenge[2]};
    }
    // Each choice tapped after the previous one has filled its slot.
    void answer(const std::vector<int>& values) {
        for (int value : values) {
            h.tap(choice(value));
            h.advance(PULSE);
        }
    }
    std::array<int, 3> answers() const { return {gate()->answer[0], gate()->answer[1], gate()->answer[2]}; }
    // Compares exactly, so a choice still growing or shrinking matches neither 0 nor 1.
    bool choicesAtScale(float scale) const {
        for (Sprite* c : gate()->choices)
            if (c->getScale() != scale) return false;
        return true;
    }
    // The leave's "sfx/touch" starts after the effects were stopped, so it is heard during the fade.
    static bool soundAfterEffectsStopped() {
        const auto& events = AudioEngine::getInstance()->events();
        bool touchAfter = false;
        for (auto e = events.rbegin(); e != events.rend(); ++e) {
            if (e->op == "stopAllEffects") return touchAfter;
            if (e->op == "playEffect" && e->file == "sfx/touch.ogg") touchAfter = true;
        }
        return false;
    }
    static bool shown(Node* node, float scale) { return node->isVisible() && node->getScale() == scale; }
    // Not the opposite of shown(): a button in mid-scale, or invisible at full size, satisfies
    // neither, so both halves of the state are checked.
    static bool hidden(Node* node) { return !node->isVisible() && node->getScale() == 0; }

    // A challenge whose third picture repeats the first, found among the seeds.
    uint32_t seedWithThirdLikeFirst() {
        for (uint32_t seed = 1; seed < 500; ++seed) {
            random::seed(seed);
            auto scene = ScenePersetujuan::scene();
            auto* g = dynamic_cast<ScenePersetujuan*>(Director::screenOf(scene.get()));
            if (g->challenge[2] == g->challenge[0]) return seed;
        }
        // ASSERT macros need a function that returns void, so the failure is recorded here and a
        // valid seed is still returned.
        ADD_FAILURE() << "no seed gives a repeated picture";
        return 1;
    }
};
} // namespace

TEST_F(ScenePersetujuanTest, EachVisitDrawsAChallengeWhoseFirstTwoPicturesDiffer) {
    std::set<std::array<int, 3>> seen;
    int thirdLikeFirst = 0, thirdLikeSecond = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(seed);
        random::seed(seed);
        auto scene = ScenePersetujuan::scene();
        auto* g = dynamic_cast<ScenePersetujuan*>(Director::screenOf(scene.get()));
        ASSERT_NE(g, nullptr);
        for (int i = 0; i < 3; ++i) {
            ASSERT_GE(g->challenge[i], 1);
            ASSERT_LE(g->challenge[i], 5);
            EXPECT_EQ(g->challengePictures[i]->getPictureName(),
                      picture("PersetujuanTeks%d.png", g->challenge[i]));
            EXPECT_EQ(g->answer[i], ScenePersetujuan::EMPTY_SLOT);
        }
        EXPECT_NE(g->challenge[0], g->challenge[1]);
        // Each comparison adds 0 or 1. The counts are judged after the loop, since a single seed
        // need not show a repeat.
        thirdLikeFirst += g->challenge[2] == g->challenge[0];
        thirdLikeSecond += g->challenge[2] == g->challenge[1];
        seen.insert({g->challenge[0], g->challenge[1], g->challenge[2]});

        // The same seed again, while the first scene is still alive, so both challenges can be
        // compared directly.
        random::seed(seed);
        auto again = ScenePersetujuan::scene();
        auto* replay = dynamic_cast<ScenePersetujuan*>(Director::screenOf(again.get()));
        EXPECT_EQ(replay->challenge[2], g->challenge[2]) << "a seeded run replays the challenge";
        EXPECT_EQ(replay->challenge[0], g->challenge[0]);
    }
    EXPECT_GT(thirdLikeFirst, 0) << "the third may repeat the first";
    EXPECT_GT(thirdLikeSecond, 0) << "or the second";
    // Five first pictures, four different second ones and five third ones give 5 * 4 * 5 = 100. An
    // even draw would show about 98 of them in 400 tries, so 60 leaves wide room.
    EXPECT_GT(seen.size(), 60u) << "of the 100 possible challenges, a fair share turns up";
}

TEST_F(ScenePersetujuanTest, TheEntranceLocksInputForSevenTenthsOfASecond) {
    ScenePersetujuan* g = openGate(3);
    EXPECT_TRUE(CustomVar::isReplacable) << "the set-up takes up the latch";
    EXPECT_TRUE(choicesAtScale(0));
    EXPECT_TRUE(hidden(g->buttonUndo));
    EXPECT_TRUE(hidden(g->buttonOpen));
    // Two frames before the lock ends. The pulse waited for below would have finished a tap that
    // was wrongly accepted or merely put off until the lock ended.
    advanceTo(0.7 - 2 * FRAME);
    h.tap(choice(g->challenge[0]));
    h.tap(CLOSE);
    h.pressBack();
    h.advance(PULSE);
    EXPECT_EQ(g->answerCount, 0) << "nothing answers while the pictures come in";
    EXPECT_TRUE(CustomVar::isReplacable);
    EXPECT_EQ(touches(), 0);

    // The clock is now at 0.7 + 0.4 = 1.1 s, since the two frames cancel out.
    h.tap(choice(g->challenge[0]));
    h.advance(PULSE);
    EXPECT_EQ(g->answerCount, 1) << "from 0.7 s on, while the later pictures still grow";
    EXPECT_LT(g->challengePictures[2]->getScale(), 0.5f);
    advanceTo(2.2);
    EXPECT_FLOAT_EQ(g->challengePictures[2]->getScale(), 1);
    EXPECT_FLOAT_EQ(g->buttonClose->getScale(), 1);
    EXPECT_NEAR(g->title->getPositionY(), 655, 0.01);
}

TEST_F(ScenePersetujuanTest, TheAnswerInOrderOpensTheGateAndTheOpenButtonLeadsToTheParentsPage) {
    ScenePersetujuan* g = openAnswerable(11);
    auto c = challenge();
    // The first two pictures of a challenge always differ, so swapping them is wrong for every
    // seed.
    answer({c[1], c[0], c[2]}); // the right pictures, the wrong order
    EXPECT_TRUE(hidden(g->buttonOpen));
    h.tap(UNDO);
    h.advance(PULSE);
    h.tap(UNDO);
    h.advance(PULSE);
    h.tap(UNDO);
    h.advance(PULSE);
    ASSERT_EQ(g->answerCount, 0);

    int before = touches();
    h.tap(choice(c[0]));
    EXPECT_EQ(touches(), before) << "no sound at the tap itself";
    h.advance(PULSE);
    EXPECT_EQ(touches(), before + 1) << "the choice sounds when it fills its slot";
    EXPECT_TRUE(g->answerSlots[0]->isVisible());
    EXPECT_EQ(g->answerSlots[0]->getPictureName(), picture("PersetujuanObject%d.png", c[0]));
    EXPECT_TRUE(shown(g->buttonUndo, 0.8f));
    answer({c[1], c[2]});
    EXPECT_EQ(answers(), c);
    EXPECT_TRUE(shown(g->buttonOpen, 1));
    EXPECT_TRUE(choicesAtScale(0));

    LumoAudio::playMainTheme();
    before = touches();
    // Choice 3 covers this spot too, but the match has shrunk the choices to scale 0, so the tap
    // reaches the button.
    h.tap(OPEN);
    EXPECT_FALSE(CustomVar::isReplacable);
    EXPECT_TRUE(g->busy);
    h.advance(0.2);
    h.tap(OPEN);
    h.tap(CLOSE);
    h.pressBack();
    // Completes 0.4 s and two frames counted from the first tap. Had the second tap restarted the
    // pulse, no transition would be running yet.
    h.advance(0.2 + 2 * FRAME);
    ASSERT_NE(dynamic_cast<TransitionFade*>(transition()), nullptr);
    EXPECT_DOUBLE_EQ(transition()->duration(), 0.5);
    EXPECT_EQ(incomingClass(), "SceneSetting");
    EXPECT_EQ(touches(), before + 1) << "one leave: its sound, after the effects were stopped";
    EXPECT_TRUE(soundAfterEffectsStopped());
    EXPECT_TRUE(LumoAudio::isBackgroundMusicPlaying()) << "the music goes on";
    h.advance(0.5 + 2 * FRAME);
    EXPECT_EQ(h.screenClass(), "SceneSetting");
}

TEST_F(ScenePersetujuanTest, OneChoiceFillsEverySlotItsPictureStandsIn) {
    ScenePersetujuan* g = openAnswerable(seedWithThirdLikeFirst());
    auto c = challenge();
    ASSERT_EQ(c[2], c[0]);
    // With a challenge such as 2, 4, 2 this taps choice 2 twice: a choice is not used up by
    // filling a slot.
    answer({c[0], c[1], c[0]});
    EXPECT_EQ(answers(), c);
    EXPECT_TRUE(shown(g->buttonOpen, 1));
}

TEST_F(ScenePersetujuanTest, AChoiceTappedDuringAnotherChoicesPulseIsIgnored) {
    ScenePersetujuan* g = openAnswerable(5);
    h.tap(choice(1));
    h.advance(0.2);
    h.tap(choice(2));
    h.tap(choice(1)); // the pulsing one itself
    // Ends the first choice's pulse only. One counted from the taps at 0.2 s would still be
    // running.
    h.advance(0.2 + 2 * FRAME);
    EXPECT_EQ(g->answerCount, 1);
    EXPECT_EQ(g->answer[0], 1);
    EXPECT_EQ(g->answer[1], ScenePersetujuan::EMPTY_SLOT);
    EXPECT_EQ(touches(), 1);
    // The array counts from 0, so index 1 is the choice tapped as choice(2).
    EXPECT_FLOAT_EQ(g->choices[1]->getScale(), 1) << "the second choice never pulsed";
    answer({2});
    EXPECT_EQ(g->answer[1], 2) << "accepted again once the slot is filled";
}

TEST_F(ScenePersetujuanTest, ThreeWrongAnswersLeaveTheChoicesInertUntilAnUndo) {
    ScenePersetujuan* g = openAnswerable(8);
    // The next number up, with 5 wrapping to 1: 3 gives 4, and 5 % 5 + 1 gives 1. It never equals
    // the first picture, so slot 0 is wrong whatever the other two are.
    const int wrong = g->challenge[0] % 5 + 1;
    answer({wrong, wrong, wrong});
    EXPECT_TRUE(hidden(g->buttonOpen));
    EXPECT_TRUE(choicesAtScale(1)) << "still shown";
    const int sounds = touches();
    // Tries all five choices, as the full answer must block every one of them and not just the one
    // used above.
    answer({1, 2, 3, 4, 5});
    EXPECT_EQ(touches(), sounds) << "no choice reacts";
    EXPECT_EQ(g->answerCount, 3);

    h.tap(UNDO);
    EXPECT_TRUE(g->busy);
    h.advance(PULSE);
    EXPECT_FALSE(g->busy);
    EXPECT_EQ(g->answerCount, 2);
    EXPECT_EQ(g->answer[2], ScenePersetujuan::EMPTY_SLOT);
    EXPECT_FALSE(g->answerSlots[2]->isVisible());
    EXPECT_TRUE(shown(g->buttonUndo, 0.8f));
    answer({4});
    EXPECT_EQ(g->answer[2], 4) << "the choices react again";
}

TEST_F(ScenePersetujuanTest, UndoOnAMatchedAnswerBringsTheChoicesBackAndTheLastUndoHidesItself) {
    ScenePersetujuan* g = openAnswerable(13);
    auto c = challenge();
    answer({c[0], c[1], c[2]});
    ASSERT_TRUE(shown(g->buttonOpen, 1));
    // A single undo has to reverse everything the match did: the open button goes, the choices
    // return and one slot is emptied.
    h.tap(UNDO);
    h.advance(PULSE);
    EXPECT_TRUE(hidden(g->buttonOpen));
    EXPECT_TRUE(choicesAtScale(1));
    EXPECT_EQ(g->answerCount, 2);
    // Two answers remain, so the count must go to 1 and then to 0. The undo button hides only at
    // 0.
    for (int left = 1; left >= 0; --left) {
        h.tap(UNDO);
        h.advance(PULSE);
        EXPECT_EQ(g->answerCount, left);
    }
    EXPECT_TRUE(hidden(g->buttonUndo));
    EXPECT_FALSE(g->answerSlots[0]->isVisible());
}

TEST_F(ScenePersetujuanTest, TapsOnThePlacesOfTheHiddenButtonsDoNothing) {
    ScenePersetujuan* g = openAnswerable(21);
    h.tap(UNDO);
    // No choice lies under this point, so a reaction here could only come from the hidden open
    // button.
    h.tap(OPEN_ONLY);
    EXPECT_FALSE(g->busy);
    EXPECT_TRUE(CustomVar::isReplacable);
    h.advance(PULSE);
    EXPECT_EQ(g->answerCount, 0);
    EXPECT_EQ(touches(), 0);

    // The open button's own centre lies on the third choice: only the choice takes the tap.
    h.tap(OPEN);
    h.advance(PULSE);
    EXPECT_EQ(g->answerCount, 1);
    EXPECT_EQ(g->answer[0], 3);
    EXPECT_TRUE(CustomVar::isReplacable);

    // Undone to nothing, the undo button is hidden again and its place is dead.
    h.tap(UNDO);
    h.advance(PULSE);
    ASSERT_EQ(g->answerCount, 0);
    h.tap(UNDO);
    h.advance(PULSE);
    EXPECT_EQ(g->answerCount, 0);
    EXPECT_FALSE(g->busy);
    // Longer than any pulse, so a leave started by one of the taps above would have shown its
    // transition by now.
    h.advance(1);
    EXPECT_EQ(transition(), nullptr);
    EXPECT_EQ(h.screenClass(), "ScenePersetujuan");
}

TEST_F(ScenePersetujuanTest, BackIsDeadDuringAnUndoPulseAndOtherwiseLeavesForTheMenu) {
    ScenePersetujuan* g = openAnswerable(34);
    answer({g->challenge[0]});
    h.tap(UNDO);
    h.advance(0.1);
    // Falls 0.1 s into the undo's pulse. The latch is still set at this point, so it is the busy
    // flag that must refuse the key.
    h.pressBack();
    EXPECT_TRUE(CustomVar::isReplacable) << "busy with the undo";
    h.advance(PULSE);
    h.pressKey(KeyCode::KEY_MENU);
    EXPECT_TRUE(CustomVar::isReplacable) << "only the Back key";

    h.pressBack();
    EXPECT_FALSE(CustomVar::isReplacable);
    EXPECT_FALSE(g->busy) << "the key does not lock the screen for its pulse";
    // Busy is false, so the choice is accepted, while the second Back and the close button are
    // refused by the cleared latch. Both pulses then end within the same advance, and slot 0 is
    // free because of the undo above.
    h.tap(choice(2));
    h.pressBack();
    h.tap(CLOSE);
    h.advance(PULSE);
    EXPECT_EQ(g->answer[0], 2) << "the choices still answer during the close pulse";
    ASSERT_NE(dynamic_cast<TransitionFade*>(transition()), nullptr);
    EXPECT_DOUBLE_EQ(transition()->duration(), 0.5);
    EXPECT_EQ(incomingClass(), "SceneMenu");
    h.advance(0.5 + 2 * FRAME);
    EXPECT_EQ(h.screenClass(), "SceneMenu");
}

// Each case first tries its button with the latch cleared and then with it set. The second case
// matters for the destination: a matched answer must not send the close button to the parents'
// page.
TEST_F(ScenePersetujuanTest, CloseAndOpenLeaveOnlyWithTheLatchAndEachAlwaysForItsOwnScreen) {
    struct Case {
        Vec2 button;
        bool matched;
        const char* next;
    };
    for (const Case& c : {Case{CLOSE, false, "SceneMenu"}, Case{CLOSE, true, "SceneMenu"},
                          Case{OPEN, true, "SceneSetting"}}) {
        SCOPED_TRACE(c.next);
        ScenePersetujuan* g = openAnswerable(55);
        if (c.matched) answer({g->challenge[0], g->challenge[1], g->challenge[2]});
        const int sounds = touches();
        // Stands in for a leave that is already under way elsewhere. The screen is not busy, so
        // only the latch can stop the tap.
        CustomVar::isReplacable = false;
        h.tap(c.button);
        EXPECT_FALSE(g->busy) << "a cleared latch: ignored";
        h.advance(1);
        EXPECT_EQ(transition(), nullptr);

        CustomVar::isReplacable = true;
        h.tap(c.button);
        EXPECT_TRUE(g->busy);
        EXPECT_FALSE(CustomVar::isReplacable);
        EXPECT_EQ(touches(), sounds) << "its sound comes with the callback";
        h.advance(PULSE);
        EXPECT_EQ(touches(), sounds + 1);
        EXPECT_EQ(incomingClass(), c.next);
        ASSERT_NE(transition(), nullptr);
        EXPECT_DOUBLE_EQ(transition()->duration(), 0.5);
        // Lets the fade finish, so that the next case does not open its gate in the middle of a
        // transition.
        h.advance(0.5 + 2 * FRAME);
    }
}

TEST_F(ScenePersetujuanTest, TheThemeStartsOnlyWhenNoMusicPlaysAndMusicIsOn) {
    struct Case {
        const char* name;
        bool playing, enabled;
        int started;
    };
    for (const Case& c : {Case{"already playing", true, true, 0}, Case{"silent", false, true, 1},
                          Case{"music off", false, false, 0}}) {
        SCOPED_TRACE(c.name);
        // The music outlives a screen, so without this stop the theme from one case would still be
        // playing in the next.
        LumoAudio::stopBackgroundMusic();
        LumoAudio::setMusicEnabled(c.enabled);
        if (c.playing) LumoAudio::playMainTheme();
        // Read after the test's own playMainTheme(), so that the difference counts only what the
        // gate starts.
        int before = audioEvents("playMusic");
        openGate(1);
        EXPECT_EQ(audioEvents("playMusic") - before, c.started);
        EXPECT_EQ(LumoAudio::isBackgroundMusicPlaying(), c.playing || c.enabled);
    }
}
