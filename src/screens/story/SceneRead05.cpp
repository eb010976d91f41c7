/*
 * Runs a story page with three objects that animate in a ring: the grasshopper, the ant with the
 * pine cone and nut, and the walking ant. Starting an animation clears its idle flag and sets the
 * sprites moving in parallel; one sequence in each ends with the Finish method, which passes
 * finish() the object and the next animation. Sprites that fade out are put back at fixed
 * coordinates while they cannot be seen. Those coordinates repeat numbers from buildPictures(),
 * except for the walking ant, which has its own return point.
 */
#include "screens/story/SceneRead05.h"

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
    .className = "SceneRead05",
    .number = 5,
    .lines = {"Musim dingin sebentar lagi tiba.",
              "Saatnya bagi para semut untuk menyimpan makanan mereka di dalam sarang.",
              "Saat semut-semut sedang bekerja mengangkut makanan,",
              "datanglah sang belalang dengan wajah yang sedih dan terlihat lapar."},
    .delays = {1, 2.5f, 4.8f, 3.5f, 4.9f},
    .music = "sfx/Shared/BS05",
};

// One row for each enumerator, in the same order; the assertion below catches a missing row but
// not a swapped one.
const StoryFrame::ObjectRow OBJECTS[] = {
    StoryFrame::object({752, 172, 200, 400}, &SceneRead05::playAnimBelalang),
    StoryFrame::object({492, 173, 250, 350}, &SceneRead05::playAnimSemutKenari),
    StoryFrame::object({284, 113, 200, 350}, &SceneRead05::playAnimSemutCoklat),
};
static_assert(std::size(OBJECTS) == SceneRead05::OBJECT_COUNT);
} // namespace

RefPtr<Scene> SceneRead05::scene() {
    return ScreenFrame::createScene<SceneRead05>();
}

const StoryFrame::Values& SceneRead05::values() const {
    return PAGE;
}

std::span<const StoryFrame::ObjectRow> SceneRead05::objects() const {
    return OBJECTS;
}

void SceneRead05::buildPictures() {
    // The rows pass the addresses of the sprite members, which the animations use later without a
    // null check. The number after the position goes from 1 to 22 without a repeat but not in row
    // order: the hand in the last row has 15, between the ant's body and the pine cone.
    const SpriteRow rows[] = {
        {&background, "SceneRead05/Background01.jpg", {512, 384}, 1},
        {&semut02, "SceneRead05/Semut02.png", {410, 281}, 2},
        {&tanahDepan, "SceneRead05/Background02Tanah.png", {512, 119}, 3},
        {&gundukanTanah, "SceneRead05/GundukanTanah.png", {337, 226}, 22},
        {&belalangAntenaKanan, "SceneRead05/BelalangAntenaKanan.png", {822, 485}, 4, MOVE, {1, 0}},
        {&belalangAntenaKiri, "SceneRead05/BelalangAntenaKiri.png", {836, 484}, 5, MOVE, {1, 0}},
        {&belalangBadan, "SceneRead05/Belalangbadan.png", {873, 291}, 6},
        {&belalangBahuKiri, "SceneRead05/BelalangBahuKiri.png", {864, 351}, 7},
        {&belalangKepala, "SceneRead05/BelalangKepala.png", {834, 446}, 8},
        {&belalangKeringat, "SceneRead05/BelalangKeringatWajah.png", {858, 449}, 9},
        {&belalangTanganKanan, "SceneRead05/BelalangTanganKanan.png", {860, 490}, 10},
        {&belalangTanganKiri, "SceneRead05/BelalangTanganKiri.png", {882, 338}, 11, MOVE, {1, 1}},
        {&semut01AntenaKanan, "SceneRead05/Semut01AntenaKanan.png", {626, 441}, 12, MOVE, {0, 0}},
        {&semut01AntenaKiri, "SceneRead05/Semut01AntenaKiri.png", {606, 446}, 13, MOVE, {0, 0}},
        {&semut01Badan, "SceneRead05/Semut01Badan.png", {661, 268}, 14},
        {&pinus, "SceneRead05/Pinus.png", {679, 389}, 16},
        {&kacang, "SceneRead05/KacangKepleset.png", {686, 471}, 17},
        {&semut01Bahu, "SceneRead05/Semut01Bahu.png", {614, 341}, 18},
        {&semut01Kepala, "SceneRead05/Semut01Kepala.png", {569, 437}, 19},
        {&kelopakMataAtas, "SceneRead05/Semut01KelopakMataAtas.png", {602, 427}, 20},
        {&kelopakMataBawah, "SceneRead05/Semut01KelopakMataBawah.png", {602, 398}, 21},
        {&semut01Tangan, "SceneRead05/Semut01Tangan.png", {632, 316}, 15, MOVE, {0, 0}},
    };
    buildSprites(rows);
}

void SceneRead05::playAnimBelalang() {
    idle[BELALANG] = false;
    belalangAntenaKanan->runAction(seq(call(this, &SceneRead05::sBelalang), rotateBy(0.5f, -10), delay(0.2f),
                                       rotateBy(0.5f, 10), rotateBy(0.5f, -10), delay(0.2f),
                                       rotateBy(0.5f, 10), call(this, &SceneRead05::bBelalangFinish)));
    // This feeler turns faster but rests longer than the right one, so the two move slightly out
    // of step: a round takes 1.1 s here and 1.2 s there.
    belalangAntenaKiri->runAction(seq(rotateBy(0.4f, -10), delay(0.3f), rotateBy(0.4f, 10),
                                      rotateBy(0.4f, -10), delay(0.3f), rotateBy(0.4f, 10)));
    belalangKepala->runAction(seq(delay(2), rotateBy(0.4f, -4), delay(0.3f), rotateBy(0.4f, 4)));
    // The drop slides down 35 in all and fades over the last 15. It goes back to (858, 449), its
    // position in buildPictures(), only once it has faded; if the sprite is moved there, this
    // point has to move as well.
    belalangKeringat->runAction(seq(moveBy(0.7f, 0, -20), together(fadeOut(0.8f), moveBy(0.8f, 0, -15)),
                                    delay(0.2f), place(858, 449), fadeIn(0.3f)));
    belalangTanganKanan->runAction(shake(0.5f, 5, -5, 4));
    belalangTanganKiri->runAction(
        seq(delay(2), rotateBy(0.3f, 10), rotateBy(0.3f, -10), rotateBy(0.3f, 10), rotateBy(0.3f, -10)));
}

void SceneRead05::playAnimSemutKenari() {
    idle[SEMUT_KENARI] = false;
    // All the sequences of this animation last 2.7 s, and the closing delays are there to fill up
    // that time. Here it is 0.3 + 0.4 + 0.3 + 1.7. Changing one part means evening out the others.
    semut01AntenaKanan->runAction(seq(call(this, &SceneRead05::sSemutPinus), rotateBy(0.3f, 10), delay(0.4f),
                                      rotateBy(0.3f, -10), delay(1.7f)));
    semut01AntenaKiri->runAction(
        seq(delay(0.2f), rotateBy(0.3f, 10), delay(0.4f), rotateBy(0.3f, -10), delay(1.5f)));
    // The pine cone shifts while the hand turns, both in the first half second, and both return
    // after a hold of 1.5 s, so the cone seems to be held.
    pinus->runAction(seq(moveBy(0.5f, -5, 5), delay(1.5f), moveBy(0.5f, 5, -5), delay(0.2f)));
    // The nut falls from (686, 471) to (746, 201) in 1.6 s with one full turn, so it needs no
    // turning back. The second sound marks the landing. After the fade it returns to its first
    // position, and since this sequence has no spare delay at its end, it can report the finish at
    // 2.7 s.
    kacang->runAction(seq(call(this, &SceneRead05::sPinus),
                          together(rotateBy(1.6f, 360), moveBy(1.6f, 60, -270)),
                          call(this, &SceneRead05::sTurun), delay(0.3f), fadeOut(0.4f), place(686, 471),
                          fadeIn(0.4f), call(this, &SceneRead05::bSemutKenariFinish)));
    // The two lids open and close against each other, twice.
    auto blink = [](float dy) {
        return seq(moveBy(0.5f, 0, dy), moveBy(0.5f, 0, -dy), moveBy(0.5f, 0, dy), moveBy(0.5f, 0, -dy),
                   delay(0.7f));
    };
    // The lambda builds a separate action for each lid. With 5 the upper lid goes up first, with
    // -5 the lower one goes down, so the eye opens and then closes.
    kelopakMataAtas->runAction(blink(5));
    kelopakMataBawah->runAction(blink(-5));
    semut01Tangan->runAction(seq(rotateBy(0.5f, -10), delay(1.5f), rotateBy(0.5f, 10), delay(0.2f)));
}

void SceneRead05::playAnimSemutCoklat() {
    idle[SEMUT_COKLAT] = false;
    // The steps are gathered in a list because the hops come from a loop; the sound is put in
    // first so that it starts with the walk.
    std::vector<RefPtr<FiniteTimeAction>> steps{call(this, &SceneRead05::sSemutCoklat)};
    // A hop rises 8 and then drops 30, which makes (-16, -22) in 0.8 s. Ten of them take the ant
    // from (410, 281) to (250, 61) on the first walk, and from (396, 281) to (236, 61) on later
    // ones.
    for (int hop = 0; hop < 10; ++hop) {
        steps.push_back(moveBy(0.3f, -8, 8));
        steps.push_back(moveBy(0.5f, -8, -30));
    }
    // It comes back 14 further left than it first stood: every later walk starts there.
    steps.insert(steps.end(), {delay(0.3f), fadeOut(0.4f), place(396, 281), fadeIn(0.5f),
                               call(this, &SceneRead05::bSemutCoklatFinish)});
    semut02->runAction(Sequence::createWithArray(steps));
}

// The ring of three: grasshopper, ant with the pine cone, walking ant, and back to the
// grasshopper.
void SceneRead05::bBelalangFinish() {
    finish(BELALANG, &SceneRead05::playAnimSemutKenari);
}
void SceneRead05::bSemutKenariFinish() {
    finish(SEMUT_KENARI, &SceneRead05::playAnimSemutCoklat);
}
void SceneRead05::bSemutCoklatFinish() {
    finish(SEMUT_COKLAT, &SceneRead05::playAnimBelalang);
}

void SceneRead05::sBelalang() {
    LumoAudio::playEffect("sfx/Shared/05Belalang", false);
}
void SceneRead05::sSemutPinus() {
    LumoAudio::playEffect("sfx/Shared/05SemutPinus", false);
}
void SceneRead05::sPinus() {
    LumoAudio::playEffect("sfx/Shared/05Pinus", false);
}
// Heard when the nut reaches the ground.
void SceneRead05::sTurun() {
    LumoAudio::playEffect("sfx/Shared/01Turun", false);
}
void SceneRead05::sSemutCoklat() {
    LumoAudio::playEffect("sfx/Shared/05SemutCoklat", false);
}
