/*
 * Runs a story page of seven objects in a ring: the grasshopper, the ant, the can with its bee,
 * and four flower animations. Each starting method clears its idle flag and launches parallel
 * actions, and the sequence that ends with a Finish method leads through finish() to the next
 * object. The first three flower animations move one flower each and share a helper; the fourth
 * makes all four flowers swell together. The ant, the bee and the flowers end where they started,
 * so the ring can go round repeatedly.
 */
#include "screens/story/SceneRead06.h"

#include "actions/Actions.h"
#include "common/LumoAudio.h"
#include "common/ScreenFrame.h"
#include "scene/Sprite.h"

#include <iterator>
#include <vector>

using namespace engine;
using namespace engine::actions;

namespace {
const StoryFrame::Values PAGE{
    .className = "SceneRead06",
    .number = 6,
    .lines = {"Rupanya Belalang bermaksud meminta sedikit makanan kepada para semut.",
              "Karena Belalang tidak mempunyai satupun makanan.",
              "Semut pun kemudian bertanya : \"Apa saja yang kamu lakukan selama ini?\"",
              "Dengan malu belalang menjawab : \"Aku berlatih musik\""},
    .delays = {1, 4.8f, 3.5f, 5.5f, 4.7f},
    .music = "sfx/Shared/BS1", // page one's music: the page has none of its own
};

// Rows follow the order of the ring. The three flower rows with an empty rectangle still count
// towards the assertion below, and their animations are reached through the Finish methods, from
// the can onwards.
const StoryFrame::ObjectRow OBJECTS[] = {
    StoryFrame::object({400, 176, 250, 350}, &SceneRead06::playAnimBelalang),
    StoryFrame::object({49, 192, 200, 300}, &SceneRead06::playAnimSemut),
    StoryFrame::object({690, 173, 300, 600}, &SceneRead06::playAnimKaleng),
    StoryFrame::object({}, &SceneRead06::playAnimBunga1), // no place of its own
    StoryFrame::object({}, &SceneRead06::playAnimBunga2), // no place of its own
    StoryFrame::object({}, &SceneRead06::playAnimBunga3), // no place of its own
    StoryFrame::object({750, 71, 200, 100}, &SceneRead06::playAnimBunga4),
};
static_assert(std::size(OBJECTS) == SceneRead06::OBJECT_COUNT);
} // namespace

RefPtr<Scene> SceneRead06::scene() {
    return ScreenFrame::createScene<SceneRead06>();
}

const StoryFrame::Values& SceneRead06::values() const {
    return PAGE;
}

std::span<const StoryFrame::ObjectRow> SceneRead06::objects() const {
    return OBJECTS;
}

void SceneRead06::buildPictures() {
    // Sprite members are handed over by address to be filled in. The flower numbers 21, 18, 19, 20
    // and the others after the positions are unique from 1 to 21 and independent of the row order,
    // so they belong to the row and not to its place in the list.
    const SpriteRow rows[] = {
        {&background, "SceneRead06/Background1.jpg", {512, 384}, 1},
        {&semutMasukLubang, "SceneRead06/SemutMasukLubang.png", {127, 296}, 2},
        {&background2, "SceneRead06/Background2.png", {512, 118}, 7},
        {&lubangTanah, "SceneRead06/LubangTanah.png", {192, 226}, 8},
        {&kalengBelakang, "SceneRead06/KalengBagianBelakang.png", {818, 561}, 3},
        {&lebah, "SceneRead06/Lebah_01.png", {799, 548}, 4, CENTRE, {}, FRAMES},
        {&kalengDepan, "SceneRead06/KalengbagianDepan.png", {839, 366}, 5},
        {&kalengTutup, "SceneRead06/KalengTutup.png", {952, 590}, 6, MOVE, {0.9f, 0}},
        {&belalangAntenaKanan, "SceneRead06/BelalangAntenaKanan.png", {506, 484}, 9, MOVE, {1, 0}},
        {&belalangAntenaKiri, "SceneRead06/BelalangAntenaKiri.png", {492, 483}, 10, MOVE, {1, 0}},
        {&belalangBadan, "SceneRead06/BelalangBadan.png", {567, 292}, 11},
        {&belalangBahu, "SceneRead06/BelalangBahu.png", {573, 390}, 12, MOVE, {1, 1}},
        {&belalangKepala, "SceneRead06/BelalangKepala.png", {519, 441}, 13},
        {&belalangSayapKiri, "SceneRead06/BelalangSayapKiri.png", {559, 395}, 14, MOVE, {0, 1}},
        {&belalangSayapKanan, "SceneRead06/BelalangSayapKanan.png", {559, 395}, 15, MOVE, {0, 1}},
        {&belalangTanganKanan, "SceneRead06/BelalangTanganKanan.png", {547, 487}, 16},
        {&belalangTanganKiri, "SceneRead06/BelalangTanganKiri.png", {569, 337}, 17, MOVE, {0.9f, 0.9f}},
        {&bunga[0], "SceneRead06/BungaNgentut01.png", {880, 95}, 21, KEEP, {0.5f, 1}},
        {&bunga[1], "SceneRead06/BungaNgentut01.png", {900, 160}, 18, KEEP, {0.5f, 1}},
        {&bunga[2], "SceneRead06/BungaNgentut03.png", {825, 126}, 19, KEEP, {0.5f, 1}},
        {&bunga[3], "SceneRead06/BungaNgentut03.png", {940, 125}, 20, KEEP, {0.5f, 1}},
    };
    buildSprites(rows);
}

void SceneRead06::playAnimBelalang() {
    idle[BELALANG] = false;
    belalangAntenaKanan->runAction(seq(call(this, &SceneRead06::sBelalang), rotateBy(0.5f, -10), delay(0.2f),
                                       rotateBy(0.5f, 10), rotateBy(0.5f, -10), delay(0.2f),
                                       rotateBy(0.5f, 10)));
    belalangAntenaKiri->runAction(seq(rotateBy(0.4f, -10), delay(0.3f), rotateBy(0.4f, 10),
                                      rotateBy(0.4f, -10), delay(0.3f), rotateBy(0.4f, 10)));
    belalangKepala->runAction(seq(delay(2), rotateBy(0.4f, -4), delay(0.3f), rotateBy(0.4f, 4)));
    // The wings flutter against each other.
    belalangSayapKiri->runAction(swing(0.4f, -3, 6));
    belalangSayapKanan->runAction(swing(0.4f, 3, 6));
    belalangTanganKanan->runAction(shake(0.5f, 4, -3, 4));
    // The arm waits 2 s, turns by 50, holds and turns back, 3.3 s in all. That is longer than the
    // head with 3.1 s and the feelers with 2.4 s and 2.2 s, so the end is reported after those
    // have come to rest.
    belalangTanganKiri->runAction(seq(delay(2), rotateBy(0.5f, 50), delay(0.3f), rotateBy(0.5f, -50),
                                      call(this, &SceneRead06::bBelalangFinish)));
}

void SceneRead06::playAnimSemut() {
    idle[SEMUT] = false;
    std::vector<RefPtr<FiniteTimeAction>> steps{call(this, &SceneRead06::sSemut)};
    // Seven hops of (-30, -20) take the ant from (127, 296) to (-83, 156) in 5.6 s.
    for (int hop = 0; hop < 7; ++hop) {
        steps.push_back(moveBy(0.3f, -15, 10));
        steps.push_back(moveBy(0.5f, -15, -30));
    }
    // The ant is put back between the two fades, so the jump is not seen. The point must match the
    // ant's position in buildPictures(); otherwise the second walk would start somewhere else.
    steps.insert(steps.end(), {delay(0.5f), fadeOut(0.3f), actions::place(127, 296), fadeIn(0.4f),
                               call(this, &SceneRead06::bSemutFinish)});
    semutMasukLubang->runAction(Sequence::createWithArray(steps));
}

void SceneRead06::playAnimKaleng() {
    idle[KALENG] = false;
    // The lid opens, stays open for 1.6 s and is closed again after 3 s.
    kalengTutup->runAction(
        seq(call(this, &SceneRead06::sKaleng), rotateBy(0.7f, 25), delay(1.6f), rotateBy(0.7f, -25)));
    // The bee flies up to (709, 848) and fades out. The delay of 0.7 s brings it back to its first
    // place at 3 s, just as the lid has closed, and the end is reported 0.4 s later when it is
    // visible again.
    lebah->runAction(seq(call(this, &SceneRead06::sLebah), moveBy(2, -90, 300), fadeOut(0.3f), delay(0.7f),
                         actions::place(799, 548), fadeIn(0.4f), call(this, &SceneRead06::bKalengFinish)));
    // The wing beat runs beside the flight on the same sprite. The list ends with picture 01, the
    // one the bee was built with.
    lebah->runAction(repeat(8, frames({"SceneRead06/Lebah_02.png", "SceneRead06/Lebah_01.png"}, 0.2f)));
}

// Moves one flower through a closed figure of 2.4 s. The offsets across are 30, -60 and 30 times
// dx, and those upwards 60, -30 and -30, so both add up to 0. With dx at 1 the flower starts to
// the right, with -1 the figure is mirrored.
void SceneRead06::flowerFigure(Sprite* flower, float dx, bool sounds, void (SceneRead06::*finished)()) {
    std::vector<RefPtr<FiniteTimeAction>> steps;
    // The sound is optional: of the three animations that use this helper, only the first asks for
    // it.
    if (sounds) steps.push_back(call(this, &SceneRead06::sBunga));
    steps.insert(steps.end(), {moveBy(0.8f, 30 * dx, 60), jumpBy(0.8f, -60 * dx, -30, -30, 1),
                               jumpBy(0.8f, 30 * dx, -30, 40, 1), call(this, finished)});
    flower->runAction(Sequence::createWithArray(steps));
}

void SceneRead06::playAnimBunga1() {
    idle[BUNGA1] = false;
    flowerFigure(bunga[0], 1, true, &SceneRead06::bBunga1Finish);
}

void SceneRead06::playAnimBunga2() {
    idle[BUNGA2] = false;
    flowerFigure(bunga[1], -1, false, &SceneRead06::bBunga2Finish);
}

void SceneRead06::playAnimBunga3() {
    idle[BUNGA3] = false;
    flowerFigure(bunga[2], 1, false, &SceneRead06::bBunga3Finish);
}

void SceneRead06::playAnimBunga4() {
    idle[BUNGA4] = false;
    // A wave: the flowers swell one after another, 0.4 s apart, and all shrink back together at 2 s.
    auto shrink = [] { return easeIn(0.2f, scaleTo(0.2f, 1)); };
    // The delays before and after the swelling add up to 1.2 s for each flower, so all of them
    // start to shrink at 0.8 + 1.2 = 2 s. The shrinking sound therefore has to be played only
    // once, here.
    bunga[0]->runAction(seq(call(this, &SceneRead06::sBunga), scaleTo(0.8f, 1.2f), delay(1.2f),
                            call(this, &SceneRead06::sTurun), shrink()));
    bunga[3]->runAction(seq(delay(0.4f), scaleTo(0.8f, 1.2f), delay(0.8f), shrink()));
    bunga[2]->runAction(seq(delay(0.8f), scaleTo(0.8f, 1.2f), delay(0.4f), shrink()));
    // The last flower to swell has no wait left before shrinking. It reports the end at 2.2 s,
    // when all four are back at scale 1.
    bunga[1]->runAction(
        seq(delay(1.2f), scaleTo(0.8f, 1.2f), shrink(), call(this, &SceneRead06::bBunga4Finish)));
}

// The ring runs from the grasshopper through ant, can and the four flower animations back to the
// grasshopper. Each method names only its own successor, so a new object changes two links.
void SceneRead06::bBelalangFinish() {
    finish(BELALANG, &SceneRead06::playAnimSemut);
}
void SceneRead06::bSemutFinish() {
    finish(SEMUT, &SceneRead06::playAnimKaleng);
}
void SceneRead06::bKalengFinish() {
    finish(KALENG, &SceneRead06::playAnimBunga1);
}
void SceneRead06::bBunga1Finish() {
    finish(BUNGA1, &SceneRead06::playAnimBunga2);
}
void SceneRead06::bBunga2Finish() {
    finish(BUNGA2, &SceneRead06::playAnimBunga3);
}
void SceneRead06::bBunga3Finish() {
    finish(BUNGA3, &SceneRead06::playAnimBunga4);
}
void SceneRead06::bBunga4Finish() {
    finish(BUNGA4, &SceneRead06::playAnimBelalang);
}

void SceneRead06::sBelalang() {
    LumoAudio::playEffect("sfx/Shared/06Belalang", false);
}
void SceneRead06::sSemut() {
    LumoAudio::playEffect("sfx/Shared/01Semut1", false);
}
void SceneRead06::sKaleng() {
    LumoAudio::playEffect("sfx/Shared/06Tutup", false);
}
void SceneRead06::sLebah() {
    LumoAudio::playEffect("sfx/Shared/06Lebah", false);
}
void SceneRead06::sBunga() {
    LumoAudio::playEffect("sfx/Shared/06Bunga1", false);
}
// Played once as the four flowers shrink together.
void SceneRead06::sTurun() {
    LumoAudio::playEffect("sfx/Shared/06Bunga2", false);
}
