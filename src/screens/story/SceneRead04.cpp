/*
 * Plays a story page whose six objects animate one after another in a ring. A playAnim method
 * clears its object's idle flag and starts actions on the sprites; the last call in one of those
 * sequences is the object's Finish method, which passes finish() the object and the next
 * animation. The sprite pointers are filled by buildPictures(), so that has to run before any
 * animation. Movements are relative and add up to zero, which lets an animation run again and
 * again without its sprites drifting from their places.
 */
#include "screens/story/SceneRead04.h"

#include "actions/Actions.h"
#include "common/LumoAudio.h"
#include "common/ScreenFrame.h"
#include "scene/Sprite.h"

#include <functional>
#include <iterator>
#include <vector>

using namespace engine;
using namespace engine::actions;

namespace {
// There are four lines but five delays, one more than the lines. A null music names no track for
// this page.
const StoryFrame::Values PAGE{
    .className = "SceneRead04",
    .number = 4,
    .lines = {"Sementara itu, Belalang masih sibuk bermain musik.",
              "Kali ini, ia sedang asyik bermain terompet. Suaranya begitu indah.",
              "Belalang merasa bangga akan kemampuannya bermain musik.",
              "Hingga ia tidak sadar, bahwa ia belum mengumpulkan satupun makanan."},
    .delays = {1, 4, 5.7f, 4.1f, 5},
    .music = nullptr,
};

// The grasshopper's sway: four steps that add up to no movement, run twice.
const Vec2 SWAY[4] = {{-20, -10}, {-20, 10}, {20, 10}, {20, -10}};
using Added = std::function<ActionRef(int step)>;

// The table is taken as a reference to exactly four elements, so one of another length does not
// compile. The step must be 0 to 3; nothing checks it here.
ActionRef rotations(const float (&degrees)[4], int step) {
    return rotateBy(0.5f, degrees[step]);
}
ActionRef moves(const Vec2 (&by)[4], int step) {
    return moveBy(0.5f, by[step].x, by[step].y);
}

// The eight sway steps (the four of SWAY, twice), each together with the part's own added action; a call
// from before() goes ahead of its step.
std::vector<RefPtr<FiniteTimeAction>> swaySteps(const Added& added,
                                                const std::function<ActionRef(int)>& before) {
    std::vector<RefPtr<FiniteTimeAction>> steps;
    // The first callback gets n % 4, so its four-entry tables are read twice, while before() gets
    // the full 0 to 7 and can tell the two rounds apart. Step 5, for example, uses SWAY[1] and
    // added(1), but before(5).
    for (int n = 0; n < 8; ++n) {
        // Both the callback and its result may be empty: no callback means no calls at all, and a
        // null result means none ahead of this step.
        if (before)
            if (ActionRef call = before(n)) steps.push_back(call);
        IntervalRef sway = moveBy(0.5f, SWAY[n % 4].x, SWAY[n % 4].y);
        // Sway and added action run side by side for the same half second, so a part with an extra
        // movement stays in time with one that only sways.
        steps.push_back(added ? together(sway, added(n % 4)) : sway);
    }
    return steps;
}

// The rows stand in the order of the Object enumerators. The assertion below compares only the
// counts, so two swapped rows would still compile.
const StoryFrame::ObjectRow OBJECTS[] = {
    StoryFrame::object({281, 153, 400, 600}, &SceneRead04::playAnimBelalang),
    StoryFrame::object({836, 307, 150, 200}, &SceneRead04::playAnimSemut),
    StoryFrame::object({762, 557, 120, 120}, &SceneRead04::playAnimKapal),
    StoryFrame::object({12, 146, 250, 400}, &SceneRead04::playAnimBunga),
    StoryFrame::object({51, 588, 100, 100}, &SceneRead04::playAnimBungaTeratai1),
    StoryFrame::object({686, 387, 100, 100}, &SceneRead04::playAnimBungaTeratai2),
};
static_assert(std::size(OBJECTS) == SceneRead04::OBJECT_COUNT);
} // namespace

RefPtr<Scene> SceneRead04::scene() {
    return ScreenFrame::createScene<SceneRead04>();
}

const StoryFrame::Values& SceneRead04::values() const {
    return PAGE;
}

std::span<const StoryFrame::ObjectRow> SceneRead04::objects() const {
    return OBJECTS;
}

void SceneRead04::buildPictures() {
    // Each row holds the address of a sprite member, through which buildSprites() can set it;
    // background is not declared by this class but inherited. The number after the position runs
    // from 1 to 23 without a repeat and does not follow the row order, so keep it with its row
    // when moving one.
    const SpriteRow rows[] = {
        {&background, "SceneRead04/Background01.jpg", {512, 384}, 1},
        {&background02, "SceneRead04/Background02.png", {512, 228}, 2},
        {&belalangDaun, "SceneRead04/BelalangDaun.png", {548, 294}, 7},
        {&pahaKanan, "SceneRead04/BelalangPahaKanan.png", {436, 367}, 8},
        {&belalangBadan, "SceneRead04/BelalangBadan.png", {433, 478}, 9},
        {&antenaKanan, "SceneRead04/BelalangAntenaKanan.png", {485, 627}, 10, MOVE, {1, 0}},
        {&antenaKiri, "SceneRead04/BelalangAntenaKiri.png", {498, 629}, 11, MOVE, {0, 0}},
        {&jari[0], "SceneRead04/BelalangJari1.png", {401, 548}, 12, MOVE, {0, 0}},
        {&jari[1], "SceneRead04/BelalangJari1.png", {390, 546}, 13, MOVE, {0, 0}},
        {&jari[2], "SceneRead04/BelalangJari1.png", {382, 544}, 14, MOVE, {0, 0}},
        {&telapakKakiKanan, "SceneRead04/BelalangTelapakKakiKanan.png", {461, 259}, 15},
        {&kakiKanan, "SceneRead04/BelalangKakiKanan.png", {409, 344}, 16, MOVE, {0, 1}},
        {&pahaKiri, "SceneRead04/BelalangPahaKiri.png", {528, 385}, 17},
        {&telapakKakiKiri, "SceneRead04/BelalangTelapakKakiKiri.png", {514, 310}, 18, MOVE, {0, 1}},
        {&kakiKiri, "SceneRead04/BelalangKakiKiri.png", {576, 378}, 19, MOVE, {1, 1}},
        {&pipi, "SceneRead04/BelalangPipi.png", {489, 534}, 20},
        {&bungaTangkai, "SceneRead04/BungaSepatuTangkai.png", {80, 231}, 4, KEEP, {0.2f, 0}},
        {&bungaKelopak, "SceneRead04/BungaSepatuKelopak.png", {140, 388}, 5},
        {&teratai1, "SceneRead04/BungaTeratai_01.png", {100, 640}, 21, CENTRE, {}, FRAMES},
        {&kapal, "SceneRead04/KapalTobaruNumpangLiwat.png", {834, 613}, 3},
        {&ilalangPohon, "SceneRead04/DaunIlalangdanPohon.png", {513, 385}, 6},
        {&semut, "SceneRead04/SemutMlorot_01.png", {907, 438}, 22, CENTRE, {}, FRAMES},
        {&teratai2, "SceneRead04/BungaTeratai_01.png", {734, 438}, 23, CENTRE, {}, FRAMES},
    };
    buildSprites(rows);
}

void SceneRead04::playAnimBelalang() {
    idle[BELALANG] = false;
    // The tables are static so that the lambdas below can read them without capturing. Each turn
    // or move is undone by the step after it: the finger pair {2, 6} and {-2, -6}, for instance,
    // leaves the finger where it was.
    static const float legRight[4] = {10, -10, 10, -10};
    static const float legLeft[4] = {-10, 10, -10, 10};
    static const Vec2 finger1[4] = {{2, 3}, {-2, -3}, {2, 6}, {-2, -6}};
    static const Vec2 finger2[4] = {{2, 3}, {-2, -3}, {2, 3}, {-2, -3}};
    static const Vec2 finger3[4] = {{0, 5}, {0, -5}, {0, 2}, {0, -2}};
    static const Vec2 footRight[4] = {{-10, -11}, {10, 11}, {-10, -11}, {10, 11}};
    static const Vec2 footLeft[4] = {{10, -11}, {-10, 11}, {10, -11}, {-10, 11}};
    static const float cheeks[4] = {0.8f, 1, 0.8f, 1};
    // Gives one part its whole sequence: eight steps of 0.5 s, 4 s in all, plus an optional call
    // at the end. The callbacks are used up while the sequence is built, not while it plays.
    auto run = [](Sprite* part, const Added& added, const std::function<ActionRef(int)>& before = nullptr,
                  ActionRef after = nullptr) {
        auto steps = swaySteps(added, before);
        if (after) steps.push_back(after);
        part->runAction(Sequence::createWithArray(steps));
    };
    // A null callback becomes an empty std::function, so these four parts get the bare sway. They
    // must still sway, or the limbs would slide away from the body.
    for (Sprite* part : {belalangDaun, pahaKanan, belalangBadan, pahaKiri})
        run(part, nullptr);
    // Only this part carries the finishing call. All parts last 4 s, so one is enough, and a
    // second would report the end twice.
    run(
        kakiKanan, [](int n) { return rotations(legRight, n); }, nullptr,
        call(this, &SceneRead04::bBelalangFinish));
    run(kakiKiri, [](int n) { return rotations(legLeft, n); });
    run(antenaKanan, [](int n) { return rotations(legLeft, n); });
    run(antenaKiri, [](int n) { return rotations(legRight, n); });
    run(jari[0], [](int n) { return moves(finger1, n); });
    run(jari[1], [](int n) { return moves(finger2, n); });
    // The third finger also starts the sounds: the first trumpet effect at 0 s and the second at
    // step 4, which is 2 s in. Calls take no time, so the finger keeps pace with the others.
    run(
        jari[2], [](int n) { return moves(finger3, n); },
        [this](int n) -> ActionRef {
            if (n == 0) return call(this, &SceneRead04::sTerompet);
            if (n == 4) return call(this, &SceneRead04::sBelalang);
            return nullptr;
        });
    run(telapakKakiKanan, [](int n) { return moves(footRight, n); });
    run(telapakKakiKiri, [](int n) { return moves(footLeft, n); });
    // Unlike the other tables this one holds target scales, not changes. The last entry must be 1
    // to leave the cheek at full size.
    run(pipi, [](int n) { return scaleTo(0.5f, cheeks[n]); });
}

void SceneRead04::playAnimSemut() {
    idle[SEMUT] = false;
    // Up 170 in 2.4 s and down 170 in another 2.4 s, with the sound at the start of each way. The
    // end is reported after 4.8 s.
    semut->runAction(seq(call(this, &SceneRead04::sSemut), moveBy(2.4f, 0, 170),
                         call(this, &SceneRead04::sSemut), moveBy(2.4f, 0, -170),
                         call(this, &SceneRead04::bSemutFinish)));
    // The climbing pictures alternate in an action of their own, so they change while the sequence
    // above moves the same sprite.
    semut->runAction(
        repeat(8, frames({"SceneRead04/SemutMlorot_01.png", "SceneRead04/SemutMlorot_02.png"}, 0.3f)));
}

void SceneRead04::playAnimKapal() {
    idle[KAPAL] = false;
    // The path closes on itself. Four rounds of (-80, -11) take the boat from (834, 613) to (514,
    // 569), five of (80, 11) bring it to (914, 624), and the last move of (-80, -11) returns it to
    // its start. Changing a repeat count means changing that last move too. The flips turn the
    // picture at each change of direction, and the second one restores it for the next run.
    kapal->runAction(seq(call(this, &SceneRead04::sKapal),
                         repeat(4, seq(moveBy(0.5f, -40, 5), moveBy(0.6f, -40, -16))), delay(0.5f),
                         flipX(true), call(this, &SceneRead04::sTurun),
                         repeat(5, seq(moveBy(0.6f, 40, 16), moveBy(0.5f, 40, -5))), delay(0.7f),
                         flipX(false), moveBy(1.2f, -80, -11), call(this, &SceneRead04::bKapalFinish)));
}

void SceneRead04::playAnimBunga() {
    idle[BUNGA] = false;
    bungaTangkai->runAction(seq(call(this, &SceneRead04::sBungaSepatu),
                                repeat(3, seq(rotateBy(0.5f, -3), rotateBy(0.5f, 3))),
                                call(this, &SceneRead04::bBungaFinish)));
    // The petals are a separate sprite, so they have to follow the stem by hand: they turn and
    // shift in the same half seconds, three times over, and end where they began.
    bungaKelopak->runAction(repeat(3, seq(together(rotateBy(0.5f, -10), moveBy(0.5f, -14, 10)),
                                          together(rotateBy(0.5f, 10), moveBy(0.5f, 14, -10)))));
}

// Shared by both lilies, which differ only in sprite, sound and finishing method.
void SceneRead04::openLily(Sprite* lily, void (SceneRead04::*sound)(), void (SceneRead04::*finished)()) {
    lily->runAction(call(this, sound));
    // The pictures end with number 01, the one both lilies are built with, so the flower is closed
    // again before the end is reported.
    lily->runAction(seq(frames({"SceneRead04/BungaTeratai_02.png", "SceneRead04/BungaTeratai_03.png",
                                "SceneRead04/BungaTeratai_04.png", "SceneRead04/BungaTeratai_01.png"},
                               1),
                        call(this, finished)));
}

void SceneRead04::playAnimBungaTeratai1() {
    idle[BUNGA_TERATAI1] = false;
    openLily(teratai1, &SceneRead04::sBungaAir, &SceneRead04::bBungaTeratai1Finish);
}

void SceneRead04::playAnimBungaTeratai2() {
    idle[BUNGA_TERATAI2] = false;
    openLily(teratai2, &SceneRead04::sBungaAir2, &SceneRead04::bBungaTeratai2Finish);
}

// These six methods form the ring: grasshopper, ant, boat, hibiscus, first lily, second lily, and
// back to the grasshopper. A new object has to be linked in here, or the ring passes it by.
void SceneRead04::bBelalangFinish() {
    finish(BELALANG, &SceneRead04::playAnimSemut);
}
void SceneRead04::bSemutFinish() {
    finish(SEMUT, &SceneRead04::playAnimKapal);
}
void SceneRead04::bKapalFinish() {
    finish(KAPAL, &SceneRead04::playAnimBunga);
}
void SceneRead04::bBungaFinish() {
    finish(BUNGA, &SceneRead04::playAnimBungaTeratai1);
}
void SceneRead04::bBungaTeratai1Finish() {
    finish(BUNGA_TERATAI1, &SceneRead04::playAnimBungaTeratai2);
}
void SceneRead04::bBungaTeratai2Finish() {
    finish(BUNGA_TERATAI2, &SceneRead04::playAnimBelalang);
}

void SceneRead04::sTerompet() {
    LumoAudio::playEffect("sfx/Shared/04Terompet", false);
}
// Despite its name this is the second trumpet effect, started halfway through the sway.
void SceneRead04::sBelalang() {
    LumoAudio::playEffect("sfx/Shared/04Terompet2", false);
}
void SceneRead04::sSemut() {
    LumoAudio::playEffect("sfx/Shared/02Semut", false);
}
void SceneRead04::sKapal() {
    LumoAudio::playEffect("sfx/Shared/04Kapal", false);
}
// Played as the boat turns round for its way back.
void SceneRead04::sTurun() {
    LumoAudio::playEffect("sfx/Shared/04Kapal2", false);
}
void SceneRead04::sBungaSepatu() {
    LumoAudio::playEffect("sfx/Shared/04BungaSepatu", false);
}
void SceneRead04::sBungaAir() {
    LumoAudio::playEffect("sfx/Shared/04BungaAir", false);
}
void SceneRead04::sBungaAir2() {
    LumoAudio::playEffect("sfx/Shared/04BungaAir2", false);
}
