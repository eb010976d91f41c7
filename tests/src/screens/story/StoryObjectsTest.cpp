/*
 * Checks the animated objects of the story pages: when they run, which one a tap starts, and where
 * their sprites end. Tables hold the expected results and feed three parameterised tests, for the
 * automatic ring, for taps on overlapping rectangles and for drift over repeated runs. Objects are
 * addressed by their index on the page, and their idle state, read through StoryFrame, shows what
 * has started or finished. Further tests cover single pages, the music, and objects started again
 * before their last movement is over.
 */
#include "common/LumoAudio.h"
#include "scene/Sprite.h"
#include "screens/story/SceneRead01.h"
#include "screens/story/SceneRead02.h"
#include "screens/story/SceneRead03.h"
#include "screens/story/SceneRead04.h"
#include "screens/story/SceneRead05.h"
#include "screens/story/SceneRead06.h"
#include "screens/story/SceneRead07.h"
#include "screens/story/SceneRead08.h"
#include "src/screens/story/StoryPageFixture.h"

#include <cmath>
#include <map>

using namespace engine;
using namespace storytest;

namespace {

// ---- the automatic ring: each object's busy window until the page turns

constexpr double AT_TURN = -2; // ends at the turn, or is still busy then

// Times are in seconds after the page opened. Windows that start together must be listed by rising
// object index, because watchObjects looks at the objects in that order within a frame.
struct RingCase {
    const char* screen;
    double turnAt;
    std::vector<BusyWindow> windows; // in order of their start
};

// A window's end is the start of the next turn, and a ring that reaches its last object begins
// again: on page three SEMUT_JAGUNG runs from 0 to 2.9 and again from 15.7 to 18.6. An end of -1
// means the object is still busy when the page turns, as EMBUN1 is after starting 0.1 s before the
// turn at 14.7.
const RingCase RINGS[] = {
    {"SceneRead01",
     14.7,
     {{SceneRead01::SEMUT1, 0, 9.6},
      {SceneRead01::SEMUT2, 9.6, 11.6},
      {SceneRead01::SEMUT3, 11.6, 14.6},
      {SceneRead01::EMBUN1, 14.6, -1}}},
    // The frog and the fly share one busy state, so both are busy through both of their runs.
    {"SceneRead02",
     17.7,
     {{SceneRead02::BELALANG, 0, 3},
      {SceneRead02::SEMUT, 3, 11.6},
      {SceneRead02::KATAK, 11.6, 15},
      {SceneRead02::LALAT, 11.6, 15},
      {SceneRead02::BELALANG, 15, -1}}},
    {"SceneRead03",
     20.4,
     {{SceneRead03::SEMUT_JAGUNG, 0, 2.9},
      {SceneRead03::SEMUT_BERAS, 2.9, 4.4},
      {SceneRead03::SEMUT_KOPI, 4.4, 7},
      {SceneRead03::MATAHARI, 7, 10},
      {SceneRead03::KALENG_IKAN, 10, 13.4},
      {SceneRead03::BUNGA, 13.4, 15.7},
      {SceneRead03::SEMUT_JAGUNG, 15.7, 18.6},
      {SceneRead03::SEMUT_BERAS, 18.6, 20.1},
      {SceneRead03::SEMUT_KOPI, 20.1, -1}}},
    {"SceneRead04",
     19.8,
     {{SceneRead04::BELALANG, 0, 4}, {SceneRead04::SEMUT, 4, 8.8}, {SceneRead04::KAPAL, 8.8, -1}}},
    // The grasshopper's second turn ends just as the narration does: either may come first.
    {"SceneRead05",
     16.7,
     {{SceneRead05::BELALANG, 0, 2.4},
      {SceneRead05::SEMUT_KENARI, 2.4, 5.1},
      {SceneRead05::SEMUT_COKLAT, 5.1, 14.3},
      {SceneRead05::BELALANG, 14.3, AT_TURN}}},
    {"SceneRead06",
     19.5,
     {{SceneRead06::BELALANG, 0, 3.3},
      {SceneRead06::SEMUT, 3.3, 10.1},
      {SceneRead06::KALENG, 10.1, 13.5},
      {SceneRead06::BUNGA1, 13.5, 15.9},
      {SceneRead06::BUNGA2, 15.9, 18.3},
      {SceneRead06::BUNGA3, 18.3, -1}}},
    // The sausage ends as the page turns and hands over to the fire, which shares its busy state.
    {"SceneRead07",
     18.8,
     {{SceneRead07::SEMUT_KAYU, 0, 3.4},
      {SceneRead07::SEMUT_MINUM, 3.4, 4.9},
      {SceneRead07::SEMUT_MAKAN, 4.9, 6.5},
      {SceneRead07::SEMUT_GITAR, 6.5, 9},
      {SceneRead07::SEMUT_REBANA, 9, 11},
      {SceneRead07::ROTI, 11, 14.8},
      {SceneRead07::SOSIS, 14.8, -1},
      {SceneRead07::API, 14.8, -1}}},
    // The grasshopper, the violin and the trumpet share one busy state through their three turns.
    {"SceneRead08",
     17.8,
     {{SceneRead08::BELALANG, 0, 9.1},
      {SceneRead08::BIOLA, 0, 9.1},
      {SceneRead08::TEROMPET, 0, 9.1},
      {SceneRead08::NADA1, 9.1, 12.1},
      {SceneRead08::NADA2, 12.1, 13.1},
      {SceneRead08::NADA3, 13.1, 14.1},
      {SceneRead08::NADA4, 14.1, 15.1},
      {SceneRead08::SIPUT, 15.1, 17.3},
      {SceneRead08::BELALANG, 17.3, -1},
      {SceneRead08::BIOLA, 17.3, -1},
      {SceneRead08::TEROMPET, 17.3, -1}}},
};

class StoryRingTest : public StoryPageTest, public ::testing::WithParamInterface<RingCase> {};

// ---- taps on overlapping rectangles

struct TapCase {
    const char* screen;
    Vec2 at;
    std::vector<int> busyBefore; // started first, so they are busy at the tap
    // Listed by rising object index, since the test gathers them in that order and compares the
    // whole vector.
    std::vector<int> becomeBusy; // the object that starts, with its linked ones; empty: nothing starts
};

// Rows that share a point walk down the order of the overlapping objects. At {315, 300} on page
// one SEMUT1 starts first; with SEMUT1 busy the tap falls through to SEMUT2; with both busy
// nothing starts. A change to a page's object order or rectangles can therefore alter several
// rows.
const TapCase TAPS[] = {
    {"SceneRead01", {315, 300}, {}, {SceneRead01::SEMUT1}},
    {"SceneRead01", {315, 300}, {SceneRead01::SEMUT1}, {SceneRead01::SEMUT2}},
    {"SceneRead01", {315, 300}, {SceneRead01::SEMUT1, SceneRead01::SEMUT2}, {}},
    {"SceneRead01", {100, 220}, {}, {SceneRead01::SEMUT1}},
    {"SceneRead01", {100, 220}, {SceneRead01::SEMUT1}, {SceneRead01::EMBUN2}},
    {"SceneRead01", {850, 200}, {}, {SceneRead01::SEMUT3}},
    {"SceneRead01", {850, 200}, {SceneRead01::SEMUT3}, {SceneRead01::EMBUN3}},
    {"SceneRead01", {308, 595}, {}, {SceneRead01::SEMUT2}},
    {"SceneRead01", {308, 595}, {SceneRead01::SEMUT2}, {SceneRead01::EMBUN1}},
    {"SceneRead02", {100, 500}, {SceneRead02::LALAT}, {}},
    {"SceneRead02", {230, 540}, {SceneRead02::KATAK}, {}},
    {"SceneRead02", {230, 540}, {}, {SceneRead02::KATAK, SceneRead02::LALAT}},
    {"SceneRead02", {750, 150}, {}, {}},
    {"SceneRead03", {120, 250}, {}, {SceneRead03::SEMUT_BERAS}},
    {"SceneRead03", {120, 250}, {SceneRead03::SEMUT_BERAS}, {SceneRead03::BUNGA}},
    {"SceneRead03", {120, 250}, {SceneRead03::SEMUT_BERAS, SceneRead03::BUNGA}, {}},
    {"SceneRead03", {778, 651}, {}, {SceneRead03::MATAHARI}}, // under the shown text panel
    {"SceneRead03", {778, 651}, {SceneRead03::MATAHARI}, {}},
    {"SceneRead04", {400, 740}, {}, {SceneRead04::BELALANG}}, // under the shown text panel
    {"SceneRead04", {800, 600}, {SceneRead04::KAPAL}, {}},
    {"SceneRead05", {850, 300}, {SceneRead05::BELALANG}, {}},
    {"SceneRead05", {150, 600}, {}, {}},
    {"SceneRead06", {850, 120}, {}, {SceneRead06::BUNGA4}}, // over the flowers: the wave only
    {"SceneRead06", {850, 120}, {SceneRead06::BUNGA4}, {}},
    {"SceneRead06", {0, 0}, {}, {SceneRead06::BUNGA1}}, // inside the three empty rectangles
    {"SceneRead06", {0, 0}, {SceneRead06::BUNGA1}, {SceneRead06::BUNGA2}},
    {"SceneRead06", {0, 0}, {SceneRead06::BUNGA1, SceneRead06::BUNGA2}, {SceneRead06::BUNGA3}},
    {"SceneRead06", {0, 0}, {SceneRead06::BUNGA1, SceneRead06::BUNGA2, SceneRead06::BUNGA3}, {}},
    {"SceneRead06", {850, 300}, {SceneRead06::KALENG}, {}},
    {"SceneRead07", {520, 520}, {}, {SceneRead07::SEMUT_MAKAN}},
    {"SceneRead07", {520, 520}, {SceneRead07::SEMUT_MAKAN}, {SceneRead07::JAGUNG}},
    {"SceneRead07", {700, 565}, {}, {SceneRead07::SEMUT_MINUM}},
    {"SceneRead07", {700, 565}, {SceneRead07::SEMUT_MINUM}, {SceneRead07::CERI}},
    {"SceneRead07", {500, 248}, {}, {SceneRead07::SOSIS, SceneRead07::API}},
    {"SceneRead07", {550, 150}, {}, {SceneRead07::SOSIS, SceneRead07::API}},
    {"SceneRead07", {500, 248}, {SceneRead07::SOSIS}, {}},
    {"SceneRead07", {550, 150}, {SceneRead07::API}, {}},
    {"SceneRead08", {745, 350}, {}, {SceneRead08::BELALANG, SceneRead08::BIOLA, SceneRead08::TEROMPET}},
    {"SceneRead08", {745, 350}, {SceneRead08::BELALANG}, {}},
    {"SceneRead08", {850, 308}, {SceneRead08::TEROMPET}, {}},
    {"SceneRead08", {850, 250}, {SceneRead08::BIOLA}, {}},
    {"SceneRead08", {200, 450}, {}, {SceneRead08::NADA1}},
    {"SceneRead08", {200, 450}, {SceneRead08::NADA1}, {}},
    {"SceneRead08", {0, 0}, {}, {SceneRead08::NADA2}},
    {"SceneRead08", {0, 0}, {SceneRead08::NADA2, SceneRead08::NADA3}, {SceneRead08::NADA4}},
};

class StoryTapTest : public StoryPageTest, public ::testing::WithParamInterface<TapCase> {};

// ---- where every sprite ends after repeated runs of every object

struct Pose {
    Vec2 position;
    float rotation, scaleX, scaleY;
    uint8_t opacity;
    bool flipped;
};

Pose poseOf(const Sprite* s) {
    return {s->getPosition(), s->getRotation(), s->getScaleX(),
            s->getScaleY(),   s->getOpacity(),  s->isFlippedX()};
}

// Takes direct children only, so a sprite nested inside another node is not compared. The text
// panel is left out because it belongs to the frame and is not one of the animated objects.
std::vector<Sprite*> pageSprites(StoryFrame* page) {
    std::vector<Sprite*> out;
    for (auto& child : page->getChildren())
        if (auto* sprite = dynamic_cast<Sprite*>(child.get()); sprite && sprite != page->textPanel())
            out.push_back(sprite);
    return out;
}

struct DriftCase {
    const char* screen;
    // Seconds that the slowest object on the page needs. The drift test waits this long plus 0.5 s
    // and then expects all objects to be idle, so a longer animation needs a larger value; the 9.6
    // of page one is the length of SEMUT1's window in RINGS.
    double longestRun;
};

const DriftCase DRIFTS[] = {{"SceneRead01", 9.6},  {"SceneRead02", 8.6}, {"SceneRead03", 4.5},
                            {"SceneRead04", 12.3}, {"SceneRead05", 9.2}, {"SceneRead06", 6.8},
                            {"SceneRead07", 4.0},  {"SceneRead08", 4.0}};

class StoryDriftTest : public StoryPageTest, public ::testing::WithParamInterface<DriftCase> {
  protected:
    // Known ends that differ from the set-up, after the first run.
    std::map<Sprite*, Pose> expectedEnds(StoryFrame* page, std::map<Sprite*, Pose> setUp) {
        // The map is a by-value copy, so the edits leave the caller's set-up poses alone, and the
        // casts let only the edits for the open page take effect. The end must also be stable: the
        // same {200, 357} is expected after all four runs, so a later run that starts from there
        // has to finish there too.
        if (auto* p1 = dynamic_cast<SceneRead01*>(page)) setUp[p1->semut1].position = {200, 357};
        // These sprites are shown by the grasshopper's run and stay visible afterwards, so their
        // end is full opacity although the page sets up the music hidden.
        if (auto* p2 = dynamic_cast<SceneRead02*>(page))
            for (Sprite* s : {p2->tanggaNada, p2->kunciG, p2->nada01, p2->nada02, p2->nada03})
                setUp[s].opacity = 255;
        if (auto* p3 = dynamic_cast<SceneRead03*>(page)) setUp[p3->gerech].position = {254, 363};
        if (auto* p5 = dynamic_cast<SceneRead05*>(page)) setUp[p5->semut02].position = {396, 281};
        // The dew drop comes back at the place given, which its kept anchor reaches only to a tenth.
        if (auto* p7 = dynamic_cast<SceneRead07*>(page)) setUp[p7->semutMinumEmbun].position = {715, 512};
        // The snow never stops falling.
        if (auto* p8 = dynamic_cast<SceneRead08*>(page))
            for (Sprite* flake : p8->salju)
                setUp.erase(flake);
        return setUp;
    }
};

std::string nameOf(const Sprite* s) {
    return s->getPictureName();
}

} // namespace

TEST_P(StoryRingTest, ObjectsTakeTurnsUntilThePageTurns) {
    const RingCase& ring = GetParam();
    readAutomatic();
    open(ring.screen);
    // Watching stops at the first frame with a transition, so elapsed() below is the moment of the
    // turn. The extra 0.5 s is only a limit: a page that fails to turn would run to turnAt + 0.5
    // and miss the expected time.
    auto windows = watchObjects(ring.turnAt + 0.5);
    EXPECT_NEAR(elapsed(), ring.turnAt, 1.5 * FRAME) << "the page turned";
    ASSERT_NE(transition(), nullptr);
    // A ring step that starts in the frame of the turn belongs to neither page.
    std::erase_if(windows, [&](const BusyWindow& w) { return w.from > ring.turnAt - FRAME; });
    // Compared after the late windows are erased, and fatal on a mismatch because the loop uses
    // one index for both lists.
    ASSERT_EQ(windows.size(), ring.windows.size());
    for (size_t i = 0; i < windows.size(); ++i) {
        SCOPED_TRACE("window " + std::to_string(i));
        EXPECT_EQ(windows[i].object, ring.windows[i].object);
        EXPECT_NEAR(windows[i].from, ring.windows[i].from, 1.5 * FRAME);
        // AT_TURN is itself negative, so it has to be tested before the general check for a
        // negative end. On page five the second grasshopper window runs from 14.3 for 2.4 s and so
        // ends at 16.7, exactly the turn; rounding to frames may place its end on either side.
        if (ring.windows[i].to == AT_TURN)
            EXPECT_TRUE(windows[i].to < 0 || std::abs(windows[i].to - ring.turnAt) < 1.5 * FRAME)
                << windows[i].to;
        else if (ring.windows[i].to < 0)
            EXPECT_LT(windows[i].to, 0) << "still busy at the turn";
        else
            EXPECT_NEAR(windows[i].to, ring.windows[i].to, 1.5 * FRAME);
    }
}

TEST_P(StoryTapTest, FirstIdleObjectInOrderStarts) {
    const TapCase& tap = GetParam();
    readAlone();
    StoryFrame* page = open(tap.screen);
    for (int object : tap.busyBefore)
        page->startObject(object);
    // Recorded after the busyBefore objects have started, so neither they nor the objects linked
    // to them count as started by the tap.
    std::vector<bool> idleBefore;
    for (int i = 0; i < page->objectCount(); ++i)
        idleBefore.push_back(page->isObjectIdle(i));
    h.frames(1);
    // Straight to the page's handler, to see that it takes the touch whether or not something starts.
    auto touch = makeRef<Touch>();
    touch->setTouchInfo(0, tap.at, true);
    EXPECT_TRUE(page->onTouchBegan(touch.get(), nullptr));
    // Only a change from idle to busy counts. Linked objects appear here together, as the sausage
    // and the fire do on page seven, where one tap gives two entries.
    std::vector<int> becameBusy;
    for (int i = 0; i < page->objectCount(); ++i)
        if (idleBefore[i] && !page->isObjectIdle(i)) becameBusy.push_back(i);
    EXPECT_EQ(becameBusy, tap.becomeBusy);
}

TEST_P(StoryDriftTest, SpritesEndWhereTheyBeganAfterRepeatedRuns) {
    readAlone();
    // Has to come after readAlone, which switches the voice on, and before the page is opened with
    // that setting.
    CustomVar::playVoice = false;
    StoryFrame* page = open(GetParam().screen);
    std::map<Sprite*, Pose> setUp;
    for (Sprite* s : pageSprites(page))
        setUp[s] = poseOf(s);
    // Built once from the set-up poses and used for all four runs. Comparing with the previous run
    // instead would let a small error add up unseen.
    std::map<Sprite*, Pose> ends = expectedEnds(page, setUp);
    // Each run starts from another object, so that objects sharing a busy state each get their turn.
    for (int run = 0; run < 4; ++run) {
        // The start moves on by one object per run: with three objects the orders are 0 1 2, then
        // 1 2 0, then 2 0 1. An object whose partner has just started is no longer idle and is
        // skipped, which is why the order decides who runs.
        for (int k = 0; k < page->objectCount(); ++k)
            if (int i = (run + k) % page->objectCount(); page->isObjectIdle(i)) page->startObject(i);
        h.advance(GetParam().longestRun + 0.5);
        for (int i = 0; i < page->objectCount(); ++i)
            EXPECT_TRUE(page->isObjectIdle(i)) << "object " << i;
        for (auto& [sprite, pose] : ends) {
            SCOPED_TRACE(nameOf(sprite) + " after run " + std::to_string(run + 1));
            Pose now = poseOf(sprite);
            EXPECT_NEAR(now.position.x, pose.position.x, 0.01);
            EXPECT_NEAR(now.position.y, pose.position.y, 0.01);
            // The remainder folds the difference into -180 to 180 degrees, so a sprite that has
            // made a full turn and reads 360 instead of 0 still counts as unmoved.
            EXPECT_NEAR(std::remainder(now.rotation - pose.rotation, 360.f), 0, 0.01);
            EXPECT_NEAR(now.scaleX, pose.scaleX, 1e-4);
            EXPECT_NEAR(now.scaleY, pose.scaleY, 1e-4);
            EXPECT_EQ(now.opacity, pose.opacity);
            EXPECT_EQ(now.flipped, pose.flipped);
        }
    }
}

TEST_F(StoryPageTest, FrameSpritesShowTheirLastPictureAfterTheirRun) {
    readAlone();
    auto* one = open<SceneRead01>("SceneRead01");
    one->playAnimSemut1();
    // Just past the 9.6 s that SEMUT1 is busy. The 4.9 s below likewise outlast the 4.8 s of the
    // ant on page four, which is busy from 4 to 8.8 in its ring.
    h.advance(9.7);
    EXPECT_EQ(one->semut1->getPictureName(), "SceneRead01/Semut01_04.png");
    auto* four = open<SceneRead04>("SceneRead04");
    four->playAnimSemut();
    four->playAnimBungaTeratai1();
    h.advance(4.9);
    EXPECT_EQ(four->semut->getPictureName(), "SceneRead04/SemutMlorot_02.png");
    EXPECT_EQ(four->teratai1->getPictureName(), "SceneRead04/BungaTeratai_01.png");
}

TEST_F(StoryPageTest, PageTwoHidesTheMusicUntilTheGrasshopperPlays) {
    readAlone();
    auto* page = open<SceneRead02>("SceneRead02");
    EXPECT_EQ(page->nada01->getOpacity(), 0);
    EXPECT_EQ(page->tanggaNada->getOpacity(), 0);
    // Anchor (1, 0) is the lower right corner, so the position below names that corner and not the
    // middle of the leg.
    EXPECT_EQ(page->belalangKaki->getAnchorPoint(), Vec2(1, 0));
    EXPECT_EQ(page->belalangKaki->getPosition(), Vec2(387, 277))
        << "set directly: the given place is the anchor's";
    h.tap({500, 400});
    // The grasshopper's run lasts 3 s, so it is over here. The note must still be opaque, which
    // shows that the music stays on after the run that revealed it.
    h.advance(3.1);
    EXPECT_EQ(page->nada01->getOpacity(), 255);
    EXPECT_TRUE(page->isObjectIdle(SceneRead02::BELALANG));
}

TEST_F(StoryPageTest, KeptAnchorsLeaveThePictureWhereTheCentreWouldPutIt) {
    readAlone();
    auto* page = open<SceneRead03>("SceneRead03");
    Size size = page->gerech->getContentSize();
    EXPECT_EQ(page->gerech->getAnchorPoint(), Vec2(0.5f, 0));
    // With the anchor at the middle of the lower edge, the position has to lie half a height below
    // the intended centre. For a height of 100 it would be 513, and the box from 513 to 613 would
    // have its middle at 563.
    EXPECT_FLOAT_EQ(page->gerech->getPositionY(), 563 - size.height / 2);
    EXPECT_FLOAT_EQ(page->gerech->getBoundingBox().getMidY(), 563);
}

TEST_F(StoryPageTest, PagesPlayTheirMusicOnlyWhenItIsSwitchedOn) {
    struct Case {
        const char* screen;
        const char* music;
    } cases[] = {{"SceneRead01", "sfx/Shared/BS1.ogg"},  {"SceneRead02", nullptr},
                 {"SceneRead03", "sfx/Shared/BS3.ogg"},  {"SceneRead04", nullptr},
                 {"SceneRead05", "sfx/Shared/BS05.ogg"}, {"SceneRead06", "sfx/Shared/BS1.ogg"},
                 {"SceneRead07", "sfx/Shared/BS07.ogg"}, {"SceneRead08", "sfx/Shared/BS08.ogg"}};
    // The switch is static and outlives the page, so it is set before the pages open and turned on
    // again at the end for the tests that follow.
    for (bool musicOn : {true, false}) {
        LumoAudio::setMusicEnabled(musicOn);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.screen) + (musicOn ? " music on" : " music off"));
            // Clears the events of the page before, so that the count below covers only the page
            // opened next.
            AudioEngine::getInstance()->clearEvents();
            readAlone();
            open(c.screen);
            auto music = h.sounds("playMusic");
            if (c.music && musicOn) {
                ASSERT_EQ(music.size(), 1u);
                EXPECT_EQ(music[0].file, c.music);
                // The music has to loop, because a reader alone may stay on a page for any length
                // of time.
                EXPECT_TRUE(music[0].loop);
            } else {
                EXPECT_TRUE(music.empty());
            }
        }
    }
    LumoAudio::setMusicEnabled(true);
}

INSTANTIATE_TEST_SUITE_P(Pages, StoryRingTest, ::testing::ValuesIn(RINGS),
                         [](const auto& info) { return std::string(info.param.screen); });
// Screens repeat in TAPS, and test names within a suite must be unique, so this one keeps the
// default numbering by row instead of using the screen name.
INSTANTIATE_TEST_SUITE_P(Overlaps, StoryTapTest, ::testing::ValuesIn(TAPS));
INSTANTIATE_TEST_SUITE_P(Pages, StoryDriftTest, ::testing::ValuesIn(DRIFTS),
                         [](const auto& info) { return std::string(info.param.screen); });

// Started again right at its finishing step, while its last sequence still runs: the relative steps of
// both runs add up, so the sprite still ends where it began.
TEST_F(StoryPageTest, ObjectsStartedAgainInTheirGapEndWhereTheyBegan) {
    struct Case {
        const char* screen;
        int object;
        // Seconds from the tap until the object reports idle, equal to its window in RINGS: SEMUT2
        // on page one is busy from 9.6 to 11.6, which makes 2.0.
        double finishAt;
        const char* sprite;
        // The place where the sprite must rest after both runs. A run that set off from a
        // half-finished position without the rest of the first one's steps would miss it.
        Vec2 end;
    } cases[] = {
        {"SceneRead01", SceneRead01::SEMUT2, 2.0, "SceneRead01/Semut02TanpaKeju_02.png", {456, 405}},
        {"SceneRead01", SceneRead01::SEMUT3, 3.0, "SceneRead01/Semut03TanpaCeri_02.png", {807, 355}},
        {"SceneRead03", SceneRead03::MATAHARI, 3.0, "SceneRead03/MatahariWajah_01.png", {774, 644}},
        // The head and the left arm end their first turns after the finishing step, before the second.
        {"SceneRead05", SceneRead05::BELALANG, 2.4, "SceneRead05/BelalangKepala.png", {834, 446}},
        {"SceneRead05", SceneRead05::BELALANG, 2.4, "SceneRead05/BelalangTanganKiri.png", {882, 338}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        readAlone();
        StoryFrame* page = open(c.screen);
        Rect rect = page->objectRect(c.object);
        // The middle of the object's own rectangle, so the case must name an object that no
        // earlier idle one covers there; otherwise the tap would start the other one.
        Vec2 inside{rect.getMidX(), rect.getMidY()};
        h.tap(inside);
        // One frame after the finishing step is the earliest time the object can be relied on to
        // be idle. Waiting longer would let the first sequence end, and the two runs would no
        // longer overlap.
        advanceTo(c.finishAt + FRAME);
        ASSERT_TRUE(page->isObjectIdle(c.object));
        h.tap(inside);
        EXPECT_FALSE(page->isObjectIdle(c.object));
        // Longer than any second run here, the longest of which takes 3 s, so the trailing
        // movements are over too.
        h.advance(5);
        // Found by the picture it shows at rest, so the table must name the last picture of an
        // animated sprite. Exactly one match is required, as a second sprite with the same picture
        // would make the position ambiguous.
        auto sprites = h.findByPicture(c.sprite);
        ASSERT_EQ(sprites.size(), 1u);
        EXPECT_NEAR(sprites[0]->getPositionX(), c.end.x, 0.01);
        EXPECT_NEAR(sprites[0]->getPositionY(), c.end.y, 0.01);
        EXPECT_NEAR(std::remainder(sprites[0]->getRotation(), 360.f), 0, 0.01);
    }
}
