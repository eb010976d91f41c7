/*
 * Checks the frame that the story pages share: the sliding text panel, the voice and text toggles,
 * the narration and the buttons that leave the page. Each test picks a reading mode, opens a page,
 * moves the clock and then reads node positions, recorded sounds or the running transition. Times
 * count from the opening of the page, whose first narration ends at 14.7 s, and a press that
 * leaves takes effect 0.5 s later. The voice, text and leave settings live in CustomVar, outside
 * any page, so they carry over from one page to the next.
 */
#include "platform/AudioEngine.h"
#include "scene/Menu.h"
#include "screens/story/SceneRead01.h"
#include "src/screens/story/StoryPageFixture.h"

using namespace engine;
using namespace storytest;

namespace {
const Vec2 HOME{47, 710}, PREVIOUS{50, 45}, NEXT{974, 45};
// The text toggle rises by 120 when the panel hides, so it has to be tapped at y = 710 instead of
// 590.
const Vec2 VOICE_SHOWN{870, 590}, TEXT_SHOWN{970, 590}, TEXT_HIDDEN{970, 710};

class StoryFrameTest : public StoryPageTest {
  protected:
    int touchSounds() const {
        int n = 0;
        for (auto& s : played())
            n += s == "sfx/touch.ogg";
        return n;
    }
    // Matches only names that begin with the prefix, so touch sounds and the characters' own
    // sounds are left out.
    int voicesPlayed() const {
        int n = 0;
        for (auto& s : played())
            n += s.rfind("sfx/vid", 0) == 0;
        return n;
    }
    // The seven nodes that slide with the text toggle, at the shown (0) or hidden (1) place: the panel
    // and its lines rise by 129, the two toggles by 120 to stand level with the home button.
    void expectPanelAt(StoryFrame* page, float fraction) {
        const float lineShownY[4] = {747, 721, 695, 669};
        EXPECT_NEAR(page->textPanel()->getPositionY(), 704 + 129 * fraction, 0.5);
        EXPECT_FLOAT_EQ(page->textPanel()->getPositionX(), 558);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(page->line(i)->getPositionY(), lineShownY[i] + 129 * fraction, 0.5);
            EXPECT_FLOAT_EQ(page->line(i)->getPositionX(), 558);
        }
        EXPECT_NEAR(page->voiceToggle()->getPositionY(), 590 + 120 * fraction, 0.5);
        EXPECT_NEAR(page->textToggle()->getPositionY(), 590 + 120 * fraction, 0.5);
        EXPECT_FLOAT_EQ(page->voiceToggle()->getPositionX(), 870);
        EXPECT_FLOAT_EQ(page->textToggle()->getPositionX(), 970);
    }
};
} // namespace

TEST_F(StoryFrameTest, LayoutFollowsTheTextPanelStateItOpensIn) {
    readAlone();
    StoryFrame* page = open("SceneRead01");
    expectPanelAt(page, 0);
    // Index 1 of the text toggle goes with the shown panel and 0 with the hidden one.
    EXPECT_EQ(page->textToggle()->getSelectedIndex(), 1u);
    EXPECT_EQ(page->homeButton()->getPosition(), Vec2(47, 710));
    EXPECT_EQ(page->prevButton()->getPosition(), Vec2(50, 45));
    EXPECT_EQ(page->nextButton()->getPosition(), Vec2(974, 45));
    EXPECT_EQ(page->buttonMenu()->getLocalZOrder(), 1);
    EXPECT_EQ(page->line(0)->getString(), "Saat musim panas tiba, keluarga semut begitu bersemangat.");
    EXPECT_EQ(page->line(0)->getTTFConfig().fontSize, 20);

    // Changed before the second page opens, since a page takes its starting layout from this value
    // without sliding.
    CustomVar::showNaration = false;
    page = open("SceneRead01");
    expectPanelAt(page, 1);
    EXPECT_EQ(page->textToggle()->getSelectedIndex(), 0u);
}

TEST_F(StoryFrameTest, TextToggleSlidesInOneSecondAndASecondTapReversesFromWhereItIs) {
    readAlone();
    StoryFrame* page = open("SceneRead01");
    h.tap(TEXT_SHOWN);
    EXPECT_FALSE(CustomVar::showNaration) << "set at once";
    EXPECT_EQ(page->textToggle()->getSelectedIndex(), 0u);
    h.advance(0.5);
    expectPanelAt(page, 0.5f);
    // The toggle is halfway up too; tap it where it is now.
    h.tap({970, page->textToggle()->getPositionY()});
    EXPECT_TRUE(CustomVar::showNaration);
    h.advance(0.5);
    // The way back takes a full second from wherever it starts: from 0.5, half a second brings the
    // panel to 0.25 and another half to 0.
    expectPanelAt(page, 0.25f);
    h.advance(0.5);
    expectPanelAt(page, 0);

    h.tap(TEXT_SHOWN);
    // The extra 0.05 s lets the slide of one second finish whatever the frame rounding.
    h.advance(1.05);
    expectPanelAt(page, 1);
    h.tap(TEXT_HIDDEN);
    h.advance(1.05);
    expectPanelAt(page, 0);
    EXPECT_EQ(touchSounds(), 4);
}

TEST_F(StoryFrameTest, VoiceOffSilencesAtOnceAndKeepsTheRedLine) {
    readAlone();
    StoryFrame* page = open("SceneRead01");
    advanceTo(2);
    // The id is kept before the tap so that the same sound can be asked about once the voice is
    // off.
    unsigned line1 = static_cast<unsigned>(page->voiceId(0));
    ASSERT_TRUE(AudioEngine::getInstance()->isEffectPlaying(line1));
    h.tap(VOICE_SHOWN);
    EXPECT_FALSE(CustomVar::playVoice);
    EXPECT_EQ(page->voiceToggle()->getSelectedIndex(), 1u);
    EXPECT_FALSE(AudioEngine::getInstance()->isEffectPlaying(line1)) << "silent at once";
    advanceTo(14);
    // Only the first line was heard before the tap at 2 s. The red stays on that line up to the
    // end of the narration instead of moving on with the text.
    EXPECT_EQ(voicesPlayed(), 1) << "the rest of the narration runs silently";
    EXPECT_TRUE(isRed(page->line(0)));
    advanceTo(14.7 + FRAME);
    EXPECT_TRUE(isBlack(page->line(3)));
    EXPECT_EQ(page->voiceToggle()->getSelectedIndex(), 1u);
}

// Switched off during the narration and on again, the voice starts the narration over: the first one's
// end (its page turn at 14.7 s) is dropped and only the new one is heard.
TEST_F(StoryFrameTest, VoiceOffAndOnRestartsTheWholeNarrationAndItsEnd) {
    readAutomatic();
    StoryFrame* page = open("SceneRead01");
    EXPECT_EQ(page->voiceToggle()->getSelectedIndex(), 0u);
    advanceTo(3);
    // The toggle is hidden in automatic mode; switch it through its callback as a tap would.
    page->voiceToggle()->activate();
    EXPECT_FALSE(CustomVar::playVoice);
    // Taken after the switch-off, so any line spoken in the two silent seconds would raise the
    // count.
    const int heardBefore = voicesPlayed();
    EXPECT_GE(heardBefore, 1);
    advanceTo(5);
    EXPECT_EQ(voicesPlayed(), heardBefore) << "nothing spoken while off";
    page->voiceToggle()->activate();
    EXPECT_TRUE(CustomVar::playVoice);
    // Two frames past the end of the first narration, where automatic reading would have turned
    // the page had that end not been dropped.
    advanceTo(14.7 + 2 * FRAME);
    EXPECT_EQ(transition(), nullptr) << "the first narration's end was dropped";
    auto first = playedAt("sfx/vid01a");
    ASSERT_EQ(first.size(), 2u);
    // The first line starts 1 s into a narration, so the restart at 5 s is heard at 6 s, and its
    // end comes at 5 + 14.7 = 19.7 s.
    EXPECT_NEAR(first[1], 6, 1.5 * FRAME);
    advanceTo(5 + 14.7 + 2 * FRAME);
    EXPECT_NE(transition(), nullptr) << "a full narration after the restart";
    // The first narration was cut at 3 s, before its fourth line, so this one can only come from
    // the restart.
    EXPECT_EQ(playedAt("sfx/vid01d").size(), 1u) << "no second narration over the first";
}

TEST_F(StoryFrameTest, TappingTheIdleVoiceAfterTheNarrationReplaysIt) {
    readAlone();
    StoryFrame* page = open("SceneRead01");
    advanceTo(16);
    // After a finished narration the toggle stands at 1 just as it does when switched off, so a
    // tap on it starts the voice.
    ASSERT_EQ(page->voiceToggle()->getSelectedIndex(), 1u);
    h.tap(VOICE_SHOWN);
    h.advance(1 + FRAME);
    EXPECT_EQ(playedAt("sfx/vid01a").size(), 2u);
    EXPECT_TRUE(isRed(page->line(0)));
}

TEST_F(StoryFrameTest, PageOpenedWithTheVoiceOffSpeaksNothing) {
    readAlone();
    CustomVar::playVoice = false;
    StoryFrame* page = open("SceneRead01");
    EXPECT_EQ(page->voiceToggle()->getSelectedIndex(), 1u);
    // Well past the 14.7 s at which a spoken narration would have ended.
    advanceTo(20);
    EXPECT_EQ(voicesPlayed(), 0);
    EXPECT_EQ(transition(), nullptr);
}

TEST_F(StoryFrameTest, DoubleTapsAndBackKeyLeaveOnceAfterThePressFeedback) {
    readAlone();
    open("SceneRead01");
    h.tap(HOME);
    h.advance(0.1);
    h.tap(HOME);
    h.pressBack();
    h.tap(NEXT);
    EXPECT_FALSE(CustomVar::isReplacable);
    // Home twice, Back once and next once: the later presses are heard although the first one
    // alone decides where the page goes.
    EXPECT_EQ(touchSounds(), 4) << "every tap sounds";
    advanceTo(0.5 - FRAME);
    EXPECT_EQ(transition(), nullptr);
    h.advance(2 * FRAME);
    ASSERT_NE(dynamic_cast<TransitionFade*>(transition()), nullptr);
    EXPECT_EQ(incomingClass(), "SceneMenu");
    // A fade runs without the depth test, whereas a page turn switches it on.
    EXPECT_FALSE(Director::getInstance()->isDepthTest());
    TransitionScene* first = transition();
    h.advance(0.5);
    EXPECT_EQ(transition(), first) << "no second scene change";
}

// Every road out of a page, pressed twice and followed by the Back key: one scene change, after the press
// feedback, to that neighbour.
TEST_F(StoryFrameTest, EachRoadLeavesOnceForItsNeighbour) {
    // Moves between story pages use the page turn, backwards for the previous button. Roads to the
    // menu or to the ending use a fade, for which the direction is not checked.
    struct Case {
        const char* page;
        Vec2 button;
        const char* incoming;
        bool pageTurn;
        bool backwards;
    } cases[] = {
        {"SceneRead01", PREVIOUS, "SceneMenu", false, false},
        {"SceneRead01", NEXT, "SceneRead02", true, false},
        {"SceneRead02", PREVIOUS, "SceneRead01", true, true},
        {"SceneRead02", HOME, "SceneMenu", false, false},
        {"SceneRead04", NEXT, "SceneRead05", true, false},
        {"SceneRead05", PREVIOUS, "SceneRead04", true, true},
        {"SceneRead05", NEXT, "SceneRead06", true, false},
        {"SceneRead06", PREVIOUS, "SceneRead05", true, true},
        {"SceneRead06", NEXT, "SceneRead07", true, false},
        {"SceneRead07", PREVIOUS, "SceneRead06", true, true},
        {"SceneRead07", NEXT, "SceneRead08", true, false},
        {"SceneRead07", HOME, "SceneMenu", false, false},
        {"SceneRead08", PREVIOUS, "SceneRead07", true, true},
        {"SceneRead08", NEXT, "SceneTamat", false, false},
        {"SceneRead08", HOME, "SceneMenu", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " to " + c.incoming);
        readAlone();
        open(c.page);
        h.tap(c.button);
        // The second press comes while the feedback of the first still runs. Departure is still
        // due 0.5 s after the first press, so the repeat must not postpone it.
        h.advance(0.2);
        h.tap(c.button);
        h.pressBack();
        advanceTo(0.5 - FRAME);
        EXPECT_EQ(transition(), nullptr) << "the press feedback runs first";
        advanceTo(0.5 + FRAME);
        ASSERT_NE(transition(), nullptr);
        EXPECT_EQ(incomingClass(), c.incoming);
        EXPECT_DOUBLE_EQ(transition()->duration(), 1);
        EXPECT_EQ(dynamic_cast<TransitionPageTurn*>(transition()) != nullptr, c.pageTurn);
        if (c.pageTurn) {
            EXPECT_EQ(transition()->isBackwards(), c.backwards);
        }
        EXPECT_EQ(Director::getInstance()->isDepthTest(), c.pageTurn);
        TransitionScene* first = transition();
        h.advance(0.5);
        EXPECT_EQ(transition(), first) << "no second scene change";
        // Together with the half second above this makes 1.1 s, just past the transition's one
        // second, so the neighbour is now the running screen.
        h.advance(0.6);
        EXPECT_EQ(h.screenClass(), c.incoming);
    }
}

TEST_F(StoryFrameTest, AutomaticModeIgnoresTouchesButNotTheButtonsOrTheBackKey) {
    readAutomatic();
    auto* page = open<SceneRead01>("SceneRead01");
    h.tap({400, 300}); // the second ant
    // The ant staying idle shows that the tap did not reach it.
    EXPECT_TRUE(page->isObjectIdle(SceneRead01::SEMUT2));
    h.pressBack();
    h.advance(0.5 + FRAME);
    EXPECT_EQ(incomingClass(), "SceneMenu");
    EXPECT_TRUE(CustomVar::playVoice);
}

// The narration ends while the Back key's press feedback bounces: the child's choice wins, once.
TEST_F(StoryFrameTest, NarrationEndingDuringALeavingPressLeavesOnceForThePressedTarget) {
    readAutomatic();
    open("SceneRead01");
    // Back at 14.4 s leaves at 14.9 s, so the narration's end at 14.7 s falls inside the press
    // feedback.
    advanceTo(14.4);
    h.pressBack();
    advanceTo(14.7 + 2 * FRAME);
    EXPECT_EQ(transition(), nullptr) << "the end of the narration does not turn the page";
    advanceTo(14.9 + 2 * FRAME);
    ASSERT_NE(transition(), nullptr);
    EXPECT_EQ(incomingClass(), "SceneMenu");
    TransitionScene* first = transition();
    // Short of the fade's full second, so the same transition must still be running.
    h.advance(0.8);
    EXPECT_EQ(transition(), first);
}

TEST_F(StoryFrameTest, VoiceAndTextStatesCarryOverToTheNextPage) {
    readAlone();
    open("SceneRead01");
    h.tap(VOICE_SHOWN);
    h.tap(TEXT_SHOWN);
    h.advance(1.05);
    h.tap(NEXT);
    // Half a second of press feedback, one second of page turn and a few frames to spare.
    h.advance(0.5 + 1 + 3 * FRAME);
    ASSERT_EQ(h.screenClass(), "SceneRead02");
    // The page turn brought this page in, not open(), so the moment that advanceTo counts from is
    // set by hand.
    opened = h.now();
    StoryFrame* two = page();
    EXPECT_EQ(two->voiceToggle()->getSelectedIndex(), 1u);
    EXPECT_EQ(two->textToggle()->getSelectedIndex(), 0u);
    expectPanelAt(two, 1);
    // Long enough for a narration to have begun, had the voice setting been lost on the way.
    advanceTo(20);
    EXPECT_TRUE(playedAt("sfx/vid02a").empty());
    EXPECT_EQ(transition(), nullptr);
}
