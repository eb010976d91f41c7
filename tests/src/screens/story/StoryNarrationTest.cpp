/*
 * Checks the narration of story pages one to eight against one table of delays, in both reading
 * modes. The running sum of a page's delays gives the moment a line must turn red and its voice
 * must start, and the full sum gives the end of the narration. Two tests open the page and step
 * the clock to just before and just after those moments. The third opens no page and compares the
 * lengths of the sound files with the gaps between the lines.
 */
#include "platform/FileUtils.h"
#include "platform/SoundLength.h"
#include "src/screens/story/StoryPageFixture.h"

#include <cstdio>

using namespace engine;
using namespace storytest;

namespace {

struct PageCase {
    const char* screen;
    int number;
    float delays[5];
    const char* next;
    bool pageTurn; // to the next screen; else a fade with the depth test off
};

// The sums of the delays equal the turnAt values of the ring table in StoryObjectsTest.cpp, such
// as 1 + 4 + 3 + 3.7 + 3 = 14.7 for page one, so a new delay here needs a new time there.
const PageCase PAGES[] = {
    {"SceneRead01", 1, {1, 4, 3, 3.7f, 3}, "SceneRead02", true},
    {"SceneRead02", 2, {1, 4.2f, 3.8f, 4.2f, 4.5f}, "SceneRead03", true},
    {"SceneRead03", 3, {1, 5.5f, 5, 4.9f, 4}, "SceneRead04", true},
    {"SceneRead04", 4, {1, 4, 5.7f, 4.1f, 5}, "SceneRead05", true},
    {"SceneRead05", 5, {1, 2.5f, 4.8f, 3.5f, 4.9f}, "SceneRead06", true},
    {"SceneRead06", 6, {1, 4.8f, 3.5f, 5.5f, 4.7f}, "SceneRead07", true},
    {"SceneRead07", 7, {1, 3.7f, 3.8f, 4.8f, 5.5f}, "SceneRead08", true},
    {"SceneRead08", 8, {1, 2.5f, 3.8f, 5, 5.5f}, "SceneTamat", false},
};

std::string voice(int page, int line) {
    char name[16];
    std::snprintf(name, sizeof name, "sfx/vid%02d%c", page, 'a' + line);
    return name;
}

double lineTime(const PageCase& p, int line) {
    double t = 0;
    for (int i = 0; i <= line; ++i)
        t += p.delays[i];
    return t;
}

double narrationLength(const PageCase& p) {
    return lineTime(p, 4);
}

class StoryNarrationTest : public StoryPageTest, public ::testing::WithParamInterface<PageCase> {};

} // namespace

TEST_P(StoryNarrationTest, ReadingAloneSpeaksEachLineInRedAtItsTimeAndNeverTurns) {
    const PageCase& p = GetParam();
    readAlone();
    StoryFrame* page = open(p.screen);
    ASSERT_NE(page, nullptr);
    for (int line = 0; line < 4; ++line) {
        advanceTo(lineTime(p, line) - 2 * FRAME);
        EXPECT_FALSE(isRed(page->line(line))) << "line " << line + 1 << " early";
        advanceTo(lineTime(p, line) + FRAME);
        auto at = playedAt(voice(p.number, line));
        ASSERT_EQ(at.size(), 1u) << voice(p.number, line);
        EXPECT_NEAR(at[0], lineTime(p, line), 1.5 * FRAME);
        for (int other = 0; other < 4; ++other)
            EXPECT_EQ(isRed(page->line(other)), other == line)
                << "line " << other + 1 << " while " << line + 1;
        if (line > 0) {
            // The id must be read from the line before, as the current line's voice is playing by
            // now.
            unsigned before = static_cast<unsigned>(page->voiceId(line - 1));
            EXPECT_FALSE(AudioEngine::getInstance()->isEffectPlaying(before))
                << "the voice before line " << line + 1 << " has ended";
        }
    }
    EXPECT_EQ(page->voiceToggle()->getSelectedIndex(), 0u);
    advanceTo(narrationLength(p) + FRAME);
    EXPECT_TRUE(isBlack(page->line(3))) << "the end of the narration turns line 4 black";
    EXPECT_EQ(page->voiceToggle()->getSelectedIndex(), 1u);
    // Three more seconds without a transition show that the turn is absent and not merely late.
    h.advance(3);
    EXPECT_EQ(transition(), nullptr);
    EXPECT_EQ(h.screen(), page) << "reading alone never turns by itself";
}

TEST_P(StoryNarrationTest, AutomaticReadingSpeaksHiddenAndTurnsForwardAtTheNarrationsEnd) {
    const PageCase& p = GetParam();
    readAutomatic();
    StoryFrame* page = open(p.screen);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->voiceToggle()->isVisible());
    EXPECT_FLOAT_EQ(page->textPanel()->getPositionY(), 833);
    for (int line = 0; line < 4; ++line) {
        advanceTo(lineTime(p, line) + FRAME);
        auto at = playedAt(voice(p.number, line));
        ASSERT_EQ(at.size(), 1u) << voice(p.number, line);
        EXPECT_NEAR(at[0], lineTime(p, line), 1.5 * FRAME);
        for (int other = 0; other < 4; ++other)
            EXPECT_EQ(isRed(page->line(other)), other == line);
    }
    advanceTo(narrationLength(p) - 2 * FRAME);
    EXPECT_EQ(transition(), nullptr);
    advanceTo(narrationLength(p) + 2 * FRAME);
    ASSERT_NE(transition(), nullptr) << "the page turns at " << narrationLength(p) << " s";
    EXPECT_EQ(incomingClass(), p.next);
    EXPECT_EQ(Director::getInstance()->isDepthTest(), p.pageTurn);
    if (p.pageTurn) {
        ASSERT_NE(dynamic_cast<TransitionPageTurn*>(transition()), nullptr);
        EXPECT_FALSE(transition()->isBackwards());
    } else {
        EXPECT_NE(dynamic_cast<TransitionFade*>(transition()), nullptr);
    }
    EXPECT_TRUE(CustomVar::playVoice);
}

TEST_P(StoryNarrationTest, EveryVoiceEndsBeforeTheNextLineStarts) {
    const PageCase& p = GetParam();
    for (int line = 0; line < 4; ++line) {
        std::string path = FileUtils::getInstance()->fullPathForFilename(voice(p.number, line) + ".ogg");
        ASSERT_FALSE(path.empty()) << voice(p.number, line);
        auto length = soundLength(path);
        ASSERT_TRUE(length.has_value());
        // The gap after a line is the delay of the next one, hence line + 1: on page one the first
        // voice must be shorter than 4 s.
        EXPECT_LT(*length, p.delays[line + 1]) << voice(p.number, line);
    }
}

// The screen name becomes the test's name, so a screen may stand in PAGES only once.
INSTANTIATE_TEST_SUITE_P(Pages, StoryNarrationTest, ::testing::ValuesIn(PAGES),
                         [](const auto& info) { return std::string(info.param.screen); });
