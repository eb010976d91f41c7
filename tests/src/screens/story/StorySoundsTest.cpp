/*
 * Taps one object at a time on a story page and checks which shared effects start and when. A
 * table row gives a screen, a point and the expected sounds; the parameterised test opens that
 * screen, hands the touch straight to the page, runs five seconds of app time and reads the
 * started effects back from the harness. Times on both sides count from the tap, so a row does not
 * depend on when the page was opened.
 */
#include "src/screens/story/StoryPageFixture.h"

#include <algorithm>
#include <utility>

using namespace engine;
using namespace storytest;

namespace {

// A sound heard after a tap: its name without extension and its time after the tap.
using Heard = std::pair<std::string, double>;

struct SoundCase {
    const char* screen;
    Vec2 at; // lies only in the object's own rectangle
    // Empty means the tap must start no effect from the shared folder, as at (0, 0) on
    // SceneRead08. Times have to fit in the five seconds the test runs; the latest one now is 4.9.
    std::vector<Heard> heard;
};

// Must stay above SOUNDS: both are built at start-up in the order written, and the rows append to
// this string. The test also uses it as the prefix that selects which sounds to compare.
const std::string S = "sfx/Shared/";

// One tap on each object, alone: the effects of its sound members, at their places in its sequences.
const SoundCase SOUNDS[] = {
    {"SceneRead01", {150, 350}, {{S + "02Semut", 0}, {S + "01Semut1", 3.8}}},
    {"SceneRead01", {450, 300}, {{S + "01Semut2", 0}, {S + "01Lompat2", 1.2}}},
    {"SceneRead01",
     {700, 300},
     {{S + "01Lompat", 0},
      {S + "01Turun", 2.25},
      {S + "01Turun", 2.5},
      {S + "01Turun", 2.75},
      {S + "01Turun", 3}}},
    {"SceneRead01", {250, 640}, {{S + "01Embun1", 0}, {S + "01Embun2", 3.5}}},
    {"SceneRead01", {100, 150}, {{S + "01Embun3", 0}, {S + "01Embun3", 1.2}}},
    {"SceneRead01", {876, 150}, {{S + "01Embun1", 0}, {S + "01Embun2", 3.5}}},
    {"SceneRead02", {500, 400}, {{S + "02Biola1", 0}, {S + "08Nada", 0}}},
    {"SceneRead02", {940, 400}, {{S + "02Semut2", 0}, {S + "02Semut2", 4.3}}},
    {"SceneRead02", {100, 500}, {{S + "02Katak", 0}, {S + "02Katak2", 0.5}}},
    {"SceneRead02", {230, 540}, {{S + "02Lalat", 0}}},
    {"SceneRead03", {450, 300}, {{S + "03Semut2", 0}, {S + "03Jagung", 1.2}, {S + "03Jagung", 1.8}}},
    {"SceneRead03", {200, 400}, {{S + "03Semut1", 0}, {S + "03Beras", 0}}},
    {"SceneRead03", {750, 250}, {{S + "03Semut3", 0}, {S + "03Duku", 1}, {S + "03Duku", 1.8}}},
    {"SceneRead03", {778, 651}, {{S + "03Matahari", 0}, {S + "03Matahari2", 1.5}}},
    {"SceneRead03", {240, 700}, {{S + "03Kotak", 0}, {S + "03Kotak", 0.6}, {S + "03Gereh", 2.1}}},
    {"SceneRead03", {60, 200}, {{S + "03Bunga", 0}, {S + "03Bunga2", 1.8}}},
    {"SceneRead04", {480, 400}, {{S + "04Terompet", 0}, {S + "04Terompet2", 2}}},
    {"SceneRead04", {900, 400}, {{S + "02Semut", 0}, {S + "02Semut", 2.4}}},
    {"SceneRead04", {800, 600}, {{S + "04Kapal", 0}, {S + "04Kapal2", 4.9}}},
    {"SceneRead04", {130, 300}, {{S + "04BungaSepatu", 0}}},
    {"SceneRead04", {120, 620}, {{S + "04BungaAir", 0}}},
    {"SceneRead04", {736, 437}, {{S + "04BungaAir2", 0}}},
    {"SceneRead05", {850, 300}, {{S + "05Belalang", 0}}},
    {"SceneRead05", {600, 300}, {{S + "05SemutPinus", 0}, {S + "05Pinus", 0}, {S + "01Turun", 1.6}}},
    {"SceneRead05", {380, 300}, {{S + "05SemutCoklat", 0}}},
    {"SceneRead06", {520, 350}, {{S + "06Belalang", 0}}},
    {"SceneRead06", {150, 350}, {{S + "01Semut1", 0}}},
    {"SceneRead06", {850, 300}, {{S + "06Tutup", 0}, {S + "06Lebah", 0}}},
    {"SceneRead06", {0, 0}, {{S + "06Bunga1", 0}}},
    {"SceneRead06", {850, 120}, {{S + "06Bunga1", 0}, {S + "06Bunga2", 2}}},
    {"SceneRead07", {900, 250}, {{S + "01Lompat2", 0}, {S + "01Turun", 2}, {S + "01Lompat2", 2.4}}},
    {"SceneRead07", {750, 450}, {{S + "07Minum", 0}}},
    {"SceneRead07", {600, 450}, {{S + "07Makan", 0}}},
    {"SceneRead07", {350, 450}, {{S + "07Gitar1", 0}}},
    {"SceneRead07", {200, 250}, {{S + "07Rebana", 0}}},
    {"SceneRead07",
     {950, 500},
     {{S + "07Roti1", 0},
      {S + "07Roti2", 0.7},
      {S + "07Roti1", 1.4},
      {S + "07Roti2", 2.1},
      {S + "01Turun2", 3.8}}},
    {"SceneRead07", {480, 300}, {{S + "07Panggangan", 0}, {S + "07Api", 0}}},
    {"SceneRead07", {550, 150}, {{S + "07Api", 0}}},
    {"SceneRead07", {100, 450}, {{S + "07Susu", 0}, {S + "07Air", 1.2}, {S + "07Tutup", 1.2}}},
    {"SceneRead07",
     {340, 640},
     {{S + "07Keju1", 0},
      {S + "07Keju1", 0.5},
      {S + "07Keju1", 1},
      {S + "07Keju1", 1.5},
      {S + "07Keju2", 2}}},
    {"SceneRead07", {480, 580}, {{S + "07Jagung1", 0}, {S + "07Jagung2", 1.6}, {S + "07Jagung2", 2.7}}},
    {"SceneRead07",
     {700, 700},
     {{S + "07Ceri", 0},
      {S + "07Panggangan", 2.4},
      {S + "07Panggangan", 3.2},
      {S + "07Panggangan", 3.6},
      {S + "07Panggangan", 4}}},
    {"SceneRead08", {600, 400}, {{S + "08Dingin1", 0}, {S + "07Susu", 2}, {S + "07Susu", 3}}},
    {"SceneRead08", {850, 350}, {{S + "02Biola2", 0}}},
    {"SceneRead08", {900, 250}, {{S + "04Terompet2", 0}}},
    {"SceneRead08", {200, 450}, {{S + "08Nada", 0}}},
    {"SceneRead08", {0, 0}, {}},
    {"SceneRead08", {950, 500}, {{S + "08Siput", 0}}},
};

class StorySoundsTest : public StoryPageTest, public ::testing::WithParamInterface<SoundCase> {};

// Gives names such as SceneRead01_150_350. Fractions are dropped and GoogleTest wants unique names
// of letters, digits and underscores, so two rows of one screen need different whole coordinates,
// and none may be negative.
std::string caseName(const ::testing::TestParamInfo<SoundCase>& info) {
    return std::string(info.param.screen) + "_" + std::to_string(static_cast<int>(info.param.at.x)) + "_" +
           std::to_string(static_cast<int>(info.param.at.y));
}

} // namespace

TEST_P(StorySoundsTest, ATapPlaysTheObjectsSoundsAtTheirTimes) {
    const SoundCase& c = GetParam();
    readAlone();
    CustomVar::playVoice = false; // only the object is heard
    StoryFrame* page = open(c.screen);
    ASSERT_NE(page, nullptr);
    h.frames(1);
    double tappedAt = elapsed();
    auto touch = makeRef<Touch>();
    touch->setTouchInfo(0, c.at, true);
    // Called on the page itself, so the event dispatcher and its choice of listener play no part
    // here.
    page->onTouchBegan(touch.get(), nullptr);
    h.advance(5);

    std::vector<Heard> heard;
    // An event's time is app time, so both the opening and the tap's offset from it come off:
    // opened at 2, tapped 0.05 later, an effect at 3.25 counts as 1.2. Cutting four characters
    // removes ".ogg".
    for (auto& e : h.sounds())
        if (e.file.rfind(S, 0) == 0)
            heard.emplace_back(e.file.substr(0, e.file.size() - 4), e.time - opened - tappedAt);
    auto expected = c.heard;
    auto byTime = [](const Heard& a, const Heard& b) {
        return a.second != b.second ? a.second < b.second : a.first < b.first;
    };
    std::stable_sort(expected.begin(), expected.end(), byTime);
    // Has to stop the test on a mismatch, since the loop below indexes both lists with the same i.
    ASSERT_EQ(heard.size(), expected.size());
    for (size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(expected[i].first + " at " + std::to_string(expected[i].second));
        // The tolerance of one and a half frames is 25 ms, because effects start on frame
        // boundaries and not at the exact time in the row.
        EXPECT_NEAR(heard[i].second, expected[i].second, 1.5 * FRAME);
        // Sounds of one moment may come in either order.
        bool sameMoment = false;
        // Looks for the heard name anywhere in the row at about that time. With 07Air and 07Tutup
        // both due at 1.2, either may come first, though sorting puts 07Air first in expected.
        for (auto& e : expected)
            sameMoment = sameMoment ||
                         (e.first == heard[i].first && std::abs(e.second - heard[i].second) < 1.5 * FRAME);
        EXPECT_TRUE(sameMoment) << heard[i].first << " at " << heard[i].second;
    }
}

INSTANTIATE_TEST_SUITE_P(Objects, StorySoundsTest, ::testing::ValuesIn(SOUNDS), caseName);
