/*
 * Builds a tappable winter feast page from about fifty sprites and animates it object by object.
 * OBJECTS ties a screen rectangle to a playAnim method, which clears the object's idle flag and
 * starts parallel action sequences on the sprites involved. One of those sequences ends by calling
 * the matching b...Finish method, which hands the same flags and the next object's animation to
 * finish(), so the objects form a closed ring. Offsets and turns are largely relative, so a
 * sequence has to sum to zero or end with place(), otherwise the picture drifts with each run.
 */
#include "screens/story/SceneRead07.h"

#include "actions/Actions.h"
#include "common/LumoAudio.h"
#include "common/ScreenFrame.h"
#include "scene/Sprite.h"

#include <iterator>

using namespace engine;
using namespace engine::actions;

namespace {
// Four text lines go with five delays, so the two lists are not paired one to one. Keep the extra
// delay when the text is edited.
const StoryFrame::Values PAGE{
    .className = "SceneRead07",
    .number = 7,
    .lines = {"Musim dingin yang datang, tidak menjadi masalah bagi para semut.",
              "Mereka mempunyai persediaan makanan yang sangat banyak.",
              "Saat malam tiba, para semut bersuka ria menyantap makanan.",
              "Mereka sungguh gembira bisa menikmati hasil kerja keras selama musim panas."},
    .delays = {1, 3.7f, 3.8f, 4.8f, 5.5f},
    .music = "sfx/Shared/BS07",
};

// A cherry's hop: up and left, then two arcs back to where it started.
IntervalRef hop() {
    // The offsets cancel: x is -60 + 30 + 30 = 0 and y is 60 - 30 - 30 = 0. The first arc has a
    // height of -30 and the second of 40, so they bow in opposite directions. The whole hop lasts
    // 2.4 s, a figure playAnimCeri() depends on for its finishing step.
    return seq(moveBy(0.8f, -60, 60), jumpBy(0.8f, 30, -30, -30, 1), jumpBy(0.8f, 30, -30, 40, 1));
}

// Rows stand in the order of the Object enum, whose values index the idle flags in the methods
// below. A new object needs its enum value and its row at the same position.
const StoryFrame::ObjectRow OBJECTS[] = {
    StoryFrame::object({810, 136, 250, 250}, &SceneRead07::playAnimSemutKayu),
    StoryFrame::object({672, 388, 160, 180}, &SceneRead07::playAnimSemutMinum),
    StoryFrame::object({511, 372, 160, 180}, &SceneRead07::playAnimSemutMakan),
    StoryFrame::object({263, 368, 180, 200}, &SceneRead07::playAnimSemutGitar),
    StoryFrame::object({130, 147, 200, 250}, &SceneRead07::playAnimSemutRebana),
    StoryFrame::object({817, 441, 200, 100}, &SceneRead07::playAnimRoti),
    StoryFrame::object({422, 245, 300, 130}, &SceneRead07::playAnimSosis),
    StoryFrame::object({458, 102, 200, 150}, &SceneRead07::playAnimApi),
    StoryFrame::object({13, 355, 250, 400}, &SceneRead07::playAnimSusu),
    StoryFrame::object({264, 569, 150, 140}, &SceneRead07::playAnimKeju),
    StoryFrame::object({439, 504, 100, 100}, &SceneRead07::playAnimJagung),
    StoryFrame::object({580, 563, 200, 200}, &SceneRead07::playAnimCeri),
};
// Compares just the number of rows with the enum. Two swapped rows would still compile, so the
// order has to be checked by hand.
static_assert(std::size(OBJECTS) == SceneRead07::OBJECT_COUNT);
} // namespace

RefPtr<Scene> SceneRead07::scene() {
    return ScreenFrame::createScene<SceneRead07>();
}

const StoryFrame::Values& SceneRead07::values() const {
    return PAGE;
}

// The span refers to an array with static storage, so it stays valid after the call and for as
// long as the program runs.
std::span<const StoryFrame::ObjectRow> SceneRead07::objects() const {
    return OBJECTS;
}

// A row holds the address of a member pointer, which is how the sprites named here become
// reachable for the animation methods. The fourth values run from 1 to 50 without a repeat but do
// not follow the row order: semutLemparKayuKepala has 43 while its neighbours have 25 to 28. The
// two rows marked FRAMES, sosis and api, are the ones whose picture is later swapped by frames().
void SceneRead07::buildPictures() {
    const SpriteRow rows[] = {
        {&background, "SceneRead07/Background.jpg", {512, 384}, 1},
        {&ceri[0], "SceneRead07/Ceri1.png", {639, 700}, 2},
        {&ceri[1], "SceneRead07/Ceri2.png", {614, 640}, 3},
        {&ceri[2], "SceneRead07/Ceri1.png", {606, 589}, 4},
        {&ceri[3], "SceneRead07/Ceri1.png", {684, 674}, 5},
        {&ceri[4], "SceneRead07/Ceri1.png", {737, 643}, 6},
        {&ceri[5], "SceneRead07/Ceri1.png", {691, 616}, 7},
        {&ceri[6], "SceneRead07/Ceri2.png", {646, 639}, 8},
        {&ceri[7], "SceneRead07/Ceri2.png", {666, 577}, 9},
        {&ceri[8], "SceneRead07/Ceri1.png", {707, 564}, 10},
        {&ceri[9], "SceneRead07/Ceri2.png", {690, 536}, 11},
        {&keju, "SceneRead07/Keju.png", {318, 599}, 12},
        {&jagung, "SceneRead07/JagungGelondongan.png", {546, 523}, 13},
        {&roti, "SceneRead07/Roti.png", {883, 487}, 14, KEEP, {0.8f, 0.7f}},
        {&susuKemasan, "SceneRead07/SusuKemasan.png", {175, 566}, 15},
        {&susuAirTumpah, "SceneRead07/SusuAirTumpah.png", {105, 465}, 16, MOVE, {1, 1}},
        {&susuTutup, "SceneRead07/SusuTutup.png", {84, 466}, 17},
        {&semutGitarBadan, "SceneRead07/SemutGitarBadan.png", {379, 406}, 18},
        {&semutGitarKepala, "SceneRead07/SemutGitarKepala.png", {331, 534}, 19, KEEP, {0.5f, 0}},
        {&semutGitarTanganKanan, "SceneRead07/SemutGitarTanganKanan.png", {293, 445}, 20, MOVE, {0, 1}},
        {&semutGitarTangankiri, "SceneRead07/SemutGitarTangankiri.png", {405, 425}, 21},
        {&semutLemparKayuTangan, "SceneRead07/SemutLemparKayuTangan.png", {903, 252}, 25, MOVE, {1, 1}},
        {&semutLemparKayuBahu, "SceneRead07/SemutLemparKayuBahu.png", {911, 268}, 26},
        {&semutLemparKayuBadan, "SceneRead07/SemutLemparKayuBadan.png", {964, 211}, 27},
        {&semutLemparKayuKayu, "SceneRead07/SemutLemparKayuKayu.png", {858, 233}, 28},
        {&semutLemparKayuKepala, "SceneRead07/SemutLemparKayuKepala.png", {893, 356}, 43, KEEP, {0.7f, 0.2f}},
        {&semutMakanBadan, "SceneRead07/SemutMakanBadan.png", {592, 407}, 22},
        {&semutMakanKepala, "SceneRead07/SemutMakanKepala.png", {575, 515}, 29},
        {&semutMakanSikuKanan, "SceneRead07/SemutMakanSikuKanan.png", {544, 416}, 30, MOVE, {1, 0}},
        {&semutMakanSikuKiri, "SceneRead07/SemutMakanSikuKiri.png", {634, 421}, 31, MOVE, {0, 0}},
        {&semutMakanTanganKanan, "SceneRead07/SemutMakanTanganKanan.png", {521, 440}, 32, MOVE, {1, 0}},
        {&semutMakanTanganKiri, "SceneRead07/SemutMakanTanganKiri.png", {617, 449}, 33, MOVE, {0, 0}},
        {&semutMinumAntenaKanan, "SceneRead07/SemutMinumAntenaKanan.png", {753, 559}, 34, MOVE, {1, 0}},
        {&semutMinumAntenaKiri, "SceneRead07/SemutMinumAntenaKiri.png", {777, 557}, 35, MOVE, {1, 0}},
        {&semutMinumBahu, "SceneRead07/SemutMinumBahu.png", {738, 462}, 36},
        {&semutMinumBadan, "SceneRead07/SemutMinumBadan.png", {764, 426}, 37},
        {&semutMinumEmbun, "SceneRead07/SemutMinumEmbun.png", {699, 523}, 38, KEEP, {0.8f, 0.3f}},
        {&semutMinumKepala, "SceneRead07/SemutMinumKepala.png", {772, 520}, 39},
        {&semutMinumMulut, "SceneRead07/SemutMinumMulut.png", {717, 511}, 40},
        {&semutMinumTangan, "SceneRead07/SemutMinumTangan.png", {721, 461}, 41, MOVE, {1, 0}},
        {&semutMinumTelapak, "SceneRead07/SemutMinumTelapak.png", {711, 493}, 42, MOVE, {1, 0}},
        {&semutRebananBadan, "SceneRead07/SemutRebananBadan.png", {215, 241}, 44},
        {&semutRebananBahu, "SceneRead07/SemutRebananBahu.png", {244, 268}, 45},
        {&semutRebananKepala, "SceneRead07/SemutRebananKepala.png", {203, 361}, 47, KEEP, {0.5f, 0}},
        {&semutRebananRebana, "SceneRead07/SemutRebananRebana.png", {297, 312}, 46},
        {&semutRebananSiku, "SceneRead07/SemutRebananSiku.png", {261, 254}, 48, MOVE, {0, 0}},
        {&semutRebananTelapakTangan,
         "SceneRead07/SemutRebananTelapakTangan.png",
         {282, 283},
         49,
         MOVE,
         {0, 0}},
        {&sosisKayu, "SceneRead07/SosisKayu.png", {586, 249}, 23},
        {&sosis, "SceneRead07/SosisGuling_01.png", {565, 317}, 24, CENTRE, {}, FRAMES},
        {&api, "SceneRead07/Api_01.png", {562, 203}, 50, CENTRE, {}, FRAMES},
    };
    buildSprites(rows);
}

// The milk has to start out hidden because playAnimSusu() shakes it before revealing it. That
// animation fades it out again at its end, so the hidden state also holds between runs.
void SceneRead07::addedOpeningSteps() {
    susuAirTumpah->setOpacity(0);
}

void SceneRead07::playAnimSemutKayu() {
    idle[SEMUT_KAYU] = false;
    // Builds a new hop at each call, so the four sequences that begin with it do not share one
    // action object.
    auto hopLeft = [] { return jumpBy(0.7f, -60, 0, 10, 1); };
    // The arm's steps add up to 2.4 s before the hop back: 0.7 + 0.3 + 0.3 + 0.5 + 0.3 + 0.3. The
    // body parts wait 0.7 + 1.7 s and the head's steps also reach 2.4 s, so the ant returns in one
    // piece. A changed time here must be changed in those sequences too.
    semutLemparKayuTangan->runAction(seq(call(this, &SceneRead07::sSemutKayu), hopLeft(), delay(0.3f),
                                         rotateBy(0.3f, 20), delay(0.5f), rotateBy(0.3f, -20), delay(0.3f),
                                         call(this, &SceneRead07::sSemutKayu), jumpBy(0.7f, 60, 0, 10, 1)));
    for (Sprite* part : {semutLemparKayuBahu, semutLemparKayuBadan})
        part->runAction(seq(hopLeft(), delay(1.7f), jumpBy(0.7f, 60, 0, 13, 1)));
    // The log hops along with the ant, is thrown at 1.0 s and lands at 2.0 s. From (858, 233) it
    // ends at (858 - 60 - 180, 233 - 120) = (618, 113), so it is faded out and put back by place()
    // while invisible. Its sequence lasts 3.4 s against 3.1 s for the ant's parts, which is why it
    // carries the finishing call.
    semutLemparKayuKayu->runAction(seq(
        hopLeft(), delay(0.3f), jumpBy(1, -180, -120, 40, 1), call(this, &SceneRead07::sTurun), delay(0.6f),
        fadeOut(0.5f), place(858, 233), fadeIn(0.3f), call(this, &SceneRead07::bSemutKayuFinish)));
    semutLemparKayuKepala->runAction(seq(hopLeft(), delay(0.3f), rotateBy(0.3f, -10), delay(0.5f),
                                         rotateBy(0.3f, 10), delay(0.3f), jumpBy(0.7f, 60, 0, 13, 1)));
}

void SceneRead07::playAnimSemutMinum() {
    idle[SEMUT_MINUM] = false;
    auto wag = [](float degrees) { return swing(0.3f, degrees, 4); };
    semutMinumAntenaKanan->runAction(seq(call(this, &SceneRead07::sSemutMinum), wag(5)));
    semutMinumAntenaKiri->runAction(wag(-5));
    // The drop shrinks as it moves, then is hidden, restored to full size and placed in steps that
    // take no time, so the reset is not seen. Because place() is absolute, the 3 units of movement
    // do not add up over several runs. The steps last 0.8 + 0.7 = 1.5 s.
    semutMinumEmbun->runAction(seq(together(moveBy(0.8f, 3, 0), scaleTo(0.8f, 0.1f)), fadeOut(0),
                                   scaleTo(0, 1), place(715, 512), fadeIn(0.7f)));
    semutMinumMulut->runAction(wag(9));
    semutMinumTangan->runAction(seq(rotateBy(0.5f, 3), delay(0.5f), rotateBy(0.5f, -3)));
    // Turn and shift run together and are undone by the opposite pair after the pause. At 3 x 0.5
    // = 1.5 s it ends level with the drop and the arm, so it can report the end for the group.
    semutMinumTelapak->runAction(seq(together(moveBy(0.5f, 1, 2), rotateBy(0.5f, 8)), delay(0.5f),
                                     together(moveBy(0.5f, -1, -2), rotateBy(0.5f, -8)),
                                     call(this, &SceneRead07::bSemutMinumFinish)));
}

void SceneRead07::playAnimSemutMakan() {
    idle[SEMUT_MAKAN] = false;
    semutMakanKepala->runAction(seq(call(this, &SceneRead07::sSemutMakan), moveBy(0.4f, 0, -4),
                                    moveBy(0.4f, 0, 4), moveBy(0.4f, 0, -4), moveBy(0.4f, 0, 4),
                                    call(this, &SceneRead07::bSemutMakanFinish)));
    // One stroke turns and shifts the hand, the next applies the negated values, so each of the
    // three rounds ends where it began. The hands get opposite signs: with (-5, -8) the right one
    // goes down 8 while the left one, with (5, 8), goes up 8.
    auto feed = [](float degrees, float dy) {
        return repeat(3, seq(together(rotateBy(0.3f, degrees), moveBy(0.3f, 0, dy)),
                             together(rotateBy(0.3f, -degrees), moveBy(0.3f, 0, -dy))));
    };
    semutMakanTanganKanan->runAction(feed(-5, -8));
    semutMakanTanganKiri->runAction(feed(5, 8));
}

void SceneRead07::playAnimSemutGitar() {
    idle[SEMUT_GITAR] = false;
    // The head's turns cancel: -6 + 6 + 6 - 6 - 6 + 6 = 0. The steps last 2.5 s, the strumming
    // hand needs 4 x 0.6 = 2.4 s and the other hand 2.5 s, so nothing is still moving when the
    // finishing call comes.
    semutGitarKepala->runAction(seq(call(this, &SceneRead07::sSemutGitar), rotateBy(0.4f, -6),
                                    rotateBy(0.4f, 6), rotateBy(0.5f, 6), rotateBy(0.4f, -6),
                                    rotateBy(0.4f, -6), rotateBy(0.4f, 6),
                                    call(this, &SceneRead07::bSemutGitarFinish)));
    semutGitarTanganKanan->runAction(repeat(4, seq(rotateBy(0.3f, -6), rotateBy(0.3f, 6))));
    // Slides out by (10, 3) and comes back in two parts, (-5, -3) and (-5, 0), with pauses between
    // them. The parts have to sum to (-10, -3) or the hand creeps away from its place.
    semutGitarTangankiri->runAction(
        seq(moveBy(0.4f, 10, 3), delay(0.5f), moveBy(0.4f, -5, -3), delay(0.8f), moveBy(0.4f, -5, 0)));
}

void SceneRead07::playAnimSemutRebana() {
    idle[SEMUT_REBANA] = false;
    semutRebananKepala->runAction(seq(call(this, &SceneRead07::sSemutRebana), rotateBy(0.5f, 10),
                                      rotateBy(0.5f, -10), rotateBy(0.5f, 10), rotateBy(0.5f, -10),
                                      call(this, &SceneRead07::bSemutRebanaFinish)));
    semutRebananRebana->runAction(swing(0.5f, -10, 4));
    // The elbow and the palm below use the same six durations, 0.3, 0.3, 0.4, 0.3, 0.4 and 0.3 s,
    // which keeps the two parts of the arm together. They add up to 2.0 s, as long as the head's
    // four turns.
    semutRebananSiku->runAction(seq(rotateBy(0.3f, -5), rotateBy(0.3f, 5), rotateBy(0.4f, -5),
                                    rotateBy(0.3f, 5), rotateBy(0.4f, -5), rotateBy(0.3f, 5)));
    // A sign of 1 turns the palm by -9 and shifts it by (-3, 3); a sign of -1 gives exactly the
    // reverse. Calls must therefore alternate and be even in number, here three of each.
    auto beat = [](float t, float sign) {
        return together(rotateBy(t, -9 * sign), moveBy(t, -3 * sign, 3 * sign));
    };
    semutRebananTelapakTangan->runAction(
        seq(beat(0.3f, 1), beat(0.3f, -1), beat(0.4f, 1), beat(0.3f, -1), beat(0.4f, 1), beat(0.3f, -1)));
}

void SceneRead07::playAnimRoti() {
    idle[ROTI] = false;
    // An ease-in below rate 1: each hop starts fast and slows down; the drop starts slowly.
    auto rise = [](float dx) { return easeIn(0.6f, moveBy(0.7f, dx, 30)); };
    // The sideways steps 30, -30, 30, -30 cancel, while the four rises add up to 4 x 30 = 120. The
    // last move takes those 120 back in one drop, so a rise added or removed needs a different
    // drop.
    roti->runAction(seq(call(this, &SceneRead07::sRoti), rise(30), call(this, &SceneRead07::sRoti2),
                        rise(-30), call(this, &SceneRead07::sRoti), rise(30),
                        call(this, &SceneRead07::sRoti2), rise(-30), easeOut(0.3f, moveBy(1, 0, -120)),
                        call(this, &SceneRead07::sTurun2), call(this, &SceneRead07::bRotiFinish)));
}

// Plays the flames with their sound and reports the end when a callback is given. A null callback
// means that another sequence ends the shared busy state, as playAnimSosis() does; passing one
// there as well would run two finishing methods for one start.
void SceneRead07::burnFire(void (SceneRead07::*finished)()) {
    // The round ends on Api_01, the picture the sprite was built with, so the fire comes to rest
    // as it started.
    IntervalRef flames = repeat(5, frames({"SceneRead07/Api_02.png", "SceneRead07/Api_03.png",
                                           "SceneRead07/Api_04.png", "SceneRead07/Api_01.png"},
                                          0.2f));
    if (finished)
        api->runAction(seq(call(this, &SceneRead07::sApi), flames, call(this, finished)));
    else
        api->runAction(seq(call(this, &SceneRead07::sApi), flames));
}

void SceneRead07::playAnimSosis() {
    // The sausage and the fire share one busy state.
    idle[SOSIS] = idle[API] = false;
    // Four rounds of five pictures make 20, the same number as the fire's five rounds of four,
    // with the same 0.2 time argument. Change both counts together to keep the sausage and the
    // flames in step. The round closes on SosisGuling_01, the resting picture.
    sosis->runAction(seq(call(this, &SceneRead07::sPanggangan),
                         repeat(4, frames({"SceneRead07/SosisGuling_02.png", "SceneRead07/SosisGuling_03.png",
                                           "SceneRead07/SosisGuling_04.png", "SceneRead07/SosisGuling_05.png",
                                           "SceneRead07/SosisGuling_01.png"},
                                          0.2f)),
                         call(this, &SceneRead07::bSosisFinish)));
    burnFire(nullptr);
}

// Here the fire burns without the sausage turning, so burnFire() has to make the finishing call
// itself. Both flags are cleared because the api sprite is also used by playAnimSosis().
void SceneRead07::playAnimApi() {
    idle[SOSIS] = idle[API] = false;
    burnFire(&SceneRead07::bApiFinish);
}

void SceneRead07::playAnimSusu() {
    idle[SUSU] = false;
    // Carton, milk and cap begin with the same shake, which lines up the moment at which the cap
    // flies off and the milk appears.
    susuKemasan->runAction(seq(call(this, &SceneRead07::sSusu), shake(0.3f, -5, 0, 4)));
    // The size is set to 0.1 first because the previous run left it at 1. The milk is still
    // transparent during the shake, then fadeIn(0) shows it at once and it grows for half a
    // second.
    susuAirTumpah->runAction(seq(scaleTo(0, 0.1f), shake(0.3f, -5, 0, 4), fadeIn(0),
                                 call(this, &SceneRead07::sSusuTumpah), scaleTo(0.5f, 1), delay(1),
                                 fadeOut(0.4f)));
    // The cap travels from (84, 466) to (4, 366), fades and is put back unseen at the coordinates
    // of its row in buildPictures(); move both together. After the shake it needs 0.4 + 1 + 0.3 +
    // 0.3 = 2.0 s, the milk 1.9 s, so the cap makes the finishing call.
    susuTutup->runAction(seq(shake(0.3f, -5, 0, 4), call(this, &SceneRead07::sSusuTutup),
                             jumpBy(0.4f, -80, -100, 10, 1), delay(1), fadeOut(0.3f), place(84, 466),
                             fadeIn(0.3f), call(this, &SceneRead07::bSusuFinish)));
}

void SceneRead07::playAnimKeju() {
    idle[KEJU] = false;
    auto squeak = [this] { return call(this, &SceneRead07::sKeju); };
    // Four steps of 20 carry the cheese 80 to the right while the height alternates between 10 and
    // -10 and ends level. The slide of -80 brings it back, so it depends on the number of steps.
    keju->runAction(seq(squeak(), moveBy(0.5f, 20, 10), squeak(), moveBy(0.5f, 20, -10), squeak(),
                        moveBy(0.5f, 20, 10), squeak(), moveBy(0.5f, 20, -10),
                        call(this, &SceneRead07::sKeju2), moveBy(1, -80, 0),
                        call(this, &SceneRead07::bKejuFinish)));
}

void SceneRead07::playAnimJagung() {
    idle[JAGUNG] = false;
    // The corn rises by 40 and drops by the same amount, then wobbles: 3 - 6 + 6 - 6 + 3 = 0
    // degrees. The half turns of 3 at both ends are what centre the wobble on the upright
    // position.
    jagung->runAction(seq(call(this, &SceneRead07::sJagung), moveBy(0.8f, 0, 40),
                          easeOut(0.2f, moveBy(0.8f, 0, -40)), call(this, &SceneRead07::sJagung2),
                          rotateBy(0.3f, 3), rotateBy(0.4f, -6), rotateBy(0.4f, 6),
                          call(this, &SceneRead07::sJagung2), rotateBy(0.4f, -6), rotateBy(0.3f, 3),
                          call(this, &SceneRead07::bJagungFinish)));
}

void SceneRead07::playAnimCeri() {
    idle[CERI] = false;
    auto sizzle = [this] { return call(this, &SceneRead07::sPanggangan); };
    // Cherry 3 (index 2) stays still; the others hop 0.2 s apart.
    ceri[0]->runAction(seq(call(this, &SceneRead07::sCeri), hop(), sizzle()));
    ceri[1]->runAction(seq(delay(0.2f), hop()));
    ceri[3]->runAction(seq(delay(0.4f), hop()));
    ceri[4]->runAction(seq(delay(0.6f), hop()));
    ceri[5]->runAction(seq(delay(0.8f), hop(), sizzle()));
    ceri[6]->runAction(seq(delay(1), hop()));
    ceri[7]->runAction(seq(delay(1.2f), hop(), sizzle()));
    ceri[8]->runAction(seq(delay(1.4f), hop()));
    // The last cherry starts at 1.6 s and hops for 2.4 s, so it lands at 4.0 s, after the one
    // before it at 3.8 s. The finishing call belongs to whichever cherry has the longest delay.
    ceri[9]->runAction(seq(delay(1.6f), hop(), sizzle(), call(this, &SceneRead07::bCeriFinish)));
}

// The finishing methods give finish() the flags their animation cleared and the animation that
// comes next in the ring. A new object has to be linked in twice: as the successor of one method
// and with a successor of its own.
void SceneRead07::bSemutKayuFinish() {
    finish({SEMUT_KAYU}, &SceneRead07::playAnimSemutMinum);
}
void SceneRead07::bSemutMinumFinish() {
    finish({SEMUT_MINUM}, &SceneRead07::playAnimSemutMakan);
}
void SceneRead07::bSemutMakanFinish() {
    finish({SEMUT_MAKAN}, &SceneRead07::playAnimSemutGitar);
}
void SceneRead07::bSemutGitarFinish() {
    finish({SEMUT_GITAR}, &SceneRead07::playAnimSemutRebana);
}
void SceneRead07::bSemutRebanaFinish() {
    finish({SEMUT_REBANA}, &SceneRead07::playAnimRoti);
}
void SceneRead07::bRotiFinish() {
    finish({ROTI}, &SceneRead07::playAnimSosis);
}
// Names both flags, matching the two that playAnimSosis() cleared. The fire then follows as an
// animation of its own.
void SceneRead07::bSosisFinish() {
    finish({SOSIS, API}, &SceneRead07::playAnimApi);
}
void SceneRead07::bApiFinish() {
    finish({SOSIS, API}, &SceneRead07::playAnimSusu);
}
void SceneRead07::bSusuFinish() {
    finish({SUSU}, &SceneRead07::playAnimKeju);
}
void SceneRead07::bKejuFinish() {
    finish({KEJU}, &SceneRead07::playAnimJagung);
}
void SceneRead07::bJagungFinish() {
    finish({JAGUNG}, &SceneRead07::playAnimCeri);
}
// Closes the ring by leading back to the first object, the ant with the wood.
void SceneRead07::bCeriFinish() {
    finish({CERI}, &SceneRead07::playAnimSemutKayu);
}

// The sound methods take no arguments so that call(this, ...) can set them as a step inside a
// sequence, at the moment the picture needs them.
void SceneRead07::sSemutKayu() {
    LumoAudio::playEffect("sfx/Shared/01Lompat2", false);
}
void SceneRead07::sTurun() {
    LumoAudio::playEffect("sfx/Shared/01Turun", false);
}
void SceneRead07::sSemutMinum() {
    LumoAudio::playEffect("sfx/Shared/07Minum", false);
}
void SceneRead07::sSemutMakan() {
    LumoAudio::playEffect("sfx/Shared/07Makan", false);
}
void SceneRead07::sSemutGitar() {
    LumoAudio::playEffect("sfx/Shared/07Gitar1", false);
}
void SceneRead07::sSemutRebana() {
    LumoAudio::playEffect("sfx/Shared/07Rebana", false);
}
void SceneRead07::sRoti() {
    LumoAudio::playEffect("sfx/Shared/07Roti1", false);
}
void SceneRead07::sRoti2() {
    LumoAudio::playEffect("sfx/Shared/07Roti2", false);
}
void SceneRead07::sTurun2() {
    LumoAudio::playEffect("sfx/Shared/01Turun2", false);
}
// Shared by two objects: the sausage plays it at its start, and four of the cherries play it when
// their hop ends.
void SceneRead07::sPanggangan() {
    LumoAudio::playEffect("sfx/Shared/07Panggangan", false);
}
void SceneRead07::sApi() {
    LumoAudio::playEffect("sfx/Shared/07Api", false);
}
void SceneRead07::sSusu() {
    LumoAudio::playEffect("sfx/Shared/07Susu", false);
}
void SceneRead07::sSusuTumpah() {
    LumoAudio::playEffect("sfx/Shared/07Air", false);
}
void SceneRead07::sSusuTutup() {
    LumoAudio::playEffect("sfx/Shared/07Tutup", false);
}
void SceneRead07::sKeju() {
    LumoAudio::playEffect("sfx/Shared/07Keju1", false);
}
void SceneRead07::sKeju2() {
    LumoAudio::playEffect("sfx/Shared/07Keju2", false);
}
void SceneRead07::sJagung() {
    LumoAudio::playEffect("sfx/Shared/07Jagung1", false);
}
void SceneRead07::sJagung2() {
    LumoAudio::playEffect("sfx/Shared/07Jagung2", false);
}
void SceneRead07::sCeri() {
    LumoAudio::playEffect("sfx/Shared/07Ceri", false);
}
