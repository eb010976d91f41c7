/*
 * Supplies the autumn page: text, touch areas, sprites and six animations. Each play method clears
 * one idle slot and starts sequences that run side by side, with a single sequence carrying the
 * Finish callback; that callback hands finish() the slot and the next play method, in a ring that
 * follows the order of OBJECTS. Body parts return through steps that cancel out, while things that
 * fall are faded out, put back with place() and faded in. The place tables are shared by the
 * building of the sprites and by those resets.
 */
#include "screens/story/SceneRead03.h"

#include "actions/Actions.h"
#include "common/LumoAudio.h"
#include "common/ScreenFrame.h"
#include "scene/Sprite.h"

#include <iterator>

using namespace engine;
using namespace engine::actions;

namespace {
const StoryFrame::Values PAGE{
    .className = "SceneRead03",
    .number = 3,
    .lines = {"Musim gugur telah tiba. Waktunya bagi para semut untuk menjemur makanan mereka.",
              "Semut-semut itu terlihat sangat lelah dan kegerahan karena udara yang panas.",
              "Namun mereka tidak menyerah. Semua kerja keras ini adalah",
              "persiapan untuk menghadapi musim dingin yang akan datang."},
    .delays = {1, 5.5f, 5, 4.9f, 4},
    .music = "sfx/Shared/BS3",
};

// Resting places of the loose grains. buildPictures() and the play methods both read them, so
// moving a grain here changes its start and its reset together.
const Vec2 BERAS_PLACE[5] = {{212, 231}, {191, 235}, {241, 226}, {159, 239}, {263, 235}};
const Vec2 JAGUNG_PLACE[5] = {{381, 244}, {395, 210}, {433, 228}, {334, 227}, {323, 255}};
// The sweat drops' resting places, in the order of drops[] in playAnimSemutJagung().
// buildPictures() repeats these numbers as literals, so a change has to be made in both places.
const Vec2 KERINGAT_PLACE[3] = {{457, 324}, {394, 369}, {402, 329}};

const StoryFrame::ObjectRow OBJECTS[] = {
    StoryFrame::object({301, 114, 300, 350}, &SceneRead03::playAnimSemutJagung),
    StoryFrame::object({97, 229, 200, 250}, &SceneRead03::playAnimSemutBeras),
    StoryFrame::object({604, 137, 280, 250}, &SceneRead03::playAnimSemutKopi),
    StoryFrame::object({728, 601, 100, 100}, &SceneRead03::playAnimMatahari),
    StoryFrame::object({190, 648, 100, 100}, &SceneRead03::playAnimKalengIkan),
    StoryFrame::object({17, 71, 120, 200}, &SceneRead03::playAnimBunga),
};
// Checks that there is one row for each object; a row in the wrong position would still compile.
static_assert(std::size(OBJECTS) == SceneRead03::OBJECT_COUNT);
} // namespace

RefPtr<Scene> SceneRead03::scene() {
    return ScreenFrame::createScene<SceneRead03>();
}

const StoryFrame::Values& SceneRead03::values() const {
    return PAGE;
}

std::span<const StoryFrame::ObjectRow> SceneRead03::objects() const {
    return OBJECTS;
}

void SceneRead03::buildPictures() {
    // The depth numbers, not the row order, decide the layering. The sun's glow at 6 lies behind
    // the reeds at 7 while its face at 9 is in front, and semut02TanganKiri at 23 fits between the
    // body at 22 and the head at 24 although it is listed after both.
    const SpriteRow rows[] = {
        {&background, "SceneRead03/Background.jpg", {512, 384}, 1},
        {&akarPohon, "SceneRead03/Background03AkarPohon.png", {243, 432}, 2},
        {&rumput, "SceneRead03/Background02Rumput.png", {512, 294}, 3},
        {&gerechKaleng, "SceneRead03/GerechKaleng.png", {192, 577}, 4},
        {&gerech, "SceneRead03/Gerech.png", {249, 563}, 5, KEEP, {0.5f, 0}},
        {&ilalang, "SceneRead03/Background04Ilalang.png", {512, 363}, 7},
        {&tanah, "SceneRead03/Background05Tanah.png", {508, 133}, 8},
        {&matahariGlow, "SceneRead03/MatahariGlow.png", {771, 657}, 6},
        {&matahariWajah, "SceneRead03/MatahariWajah_01.png", {774, 644}, 9, CENTRE, {}, FRAMES},
        {&semut01Badan, "SceneRead03/Semut01Badan.png", {223, 311}, 10},
        {&semut01BahuKanan, "SceneRead03/Semut01BahuKanan.png", {192, 326}, 11},
        {&semut01BahuKiri, "SceneRead03/Semut01BahuKiri.png", {245, 324}, 12},
        {&semut01Kepala, "SceneRead03/Semut01Kepala.png", {203, 414}, 13},
        {&semut01TanganKanan, "SceneRead03/Semut01TanganKanan.png", {194, 309}, 14, MOVE, {1, 1}},
        {&semut01TanganKiri, "SceneRead03/Semut01TanganKiri.png", {247, 306}, 15, MOVE, {0, 1}},
        {&berasCompiled, "SceneRead03/BerasCompiled.png", {206, 229}, 16},
        {&beras[0], "SceneRead03/Beras01.png", BERAS_PLACE[0], 17},
        {&beras[1], "SceneRead03/Beras02.png", BERAS_PLACE[1], 18},
        {&beras[2], "SceneRead03/Beras03.png", BERAS_PLACE[2], 19},
        {&beras[3], "SceneRead03/Beras04.png", BERAS_PLACE[3], 20},
        {&beras[4], "SceneRead03/Beras05.png", BERAS_PLACE[4], 21},
        {&semut02Badan, "SceneRead03/Semut02Badan.png", {482, 228}, 22},
        {&semut02Kepala, "SceneRead03/Semut02Kepala.png", {409, 395}, 24},
        {&keringat01, "SceneRead03/Semut02Keringat01.png", {457, 324}, 25},
        {&keringat02[0], "SceneRead03/Semut02Keringat02.png", {394, 369}, 26},
        {&keringat02[1], "SceneRead03/Semut02Keringat02.png", {402, 329}, 27},
        {&semut02TanganKiri, "SceneRead03/Semut02TanganKiri.png", {476, 276}, 23, MOVE, {0.5f, 0}},
        {&jagungBiji[0], "SceneRead03/JagungBiji01.png", JAGUNG_PLACE[0], 29},
        {&jagungBiji[1], "SceneRead03/JagungBiji02.png", JAGUNG_PLACE[1], 28},
        {&jagungBiji[2], "SceneRead03/JagungBiji03.png", JAGUNG_PLACE[2], 30},
        {&jagungBiji[3], "SceneRead03/JagungBiji04.png", JAGUNG_PLACE[3], 31},
        {&jagungBiji[4], "SceneRead03/JagungBiji05.png", JAGUNG_PLACE[4], 32},
        {&antenaKanan, "SceneRead03/Semut03AntenaKanan.png", {664, 360}, 33, MOVE, {1, 0}},
        {&antenaKiri, "SceneRead03/Semut03AntenaKiri.png", {696, 367}, 34, MOVE, {1, 0}},
        {&semut03BahuKanan, "SceneRead03/Semut03BahuKanan.png", {639, 300}, 35},
        {&semut03Badan, "SceneRead03/Semut03Badan.png", {746, 278}, 36},
        {&semut03Bibir, "SceneRead03/Semut03Bibir.png", {662, 278}, 37},
        {&semut03TanganKanan, "SceneRead03/Semut03TanganKanan.png", {597, 313}, 38, MOVE, {0, 0}},
        {&bijiKopi2, "SceneRead03/BijiKopi2.png", {746, 178}, 39},
        {&bijiKopi1, "SceneRead03/BijiKopi1.png", {829, 172}, 40},
        {&foreground, "SceneRead03/Foreground.png", {159, 115}, 41},
        {&kelopakBunga, "SceneRead03/KelopakBunga.png", {82, 225}, 42},
    };
    buildSprites(rows);
}

void SceneRead03::playAnimSemutJagung() {
    idle[SEMUT_JAGUNG] = false;
    // Down 5, a pause and up 5: the head is back in place after 1.8 s.
    semut02Kepala->runAction(
        seq(call(this, &SceneRead03::sSemut2), moveBy(0.7f, 0, -5), delay(0.4f), moveBy(0.7f, 0, 5)));
    // Gathers the single drop and the pair from the array into one list, so that one loop can
    // drive them with KERINGAT_PLACE.
    Sprite* drops[3] = {keringat01, keringat02[0], keringat02[1]};
    for (int i = 0; i < 3; ++i)
        drops[i]->runAction(seq(moveBy(0.7f, 0, -20), together(fadeOut(0.8f), moveBy(0.8f, 0, -15)),
                                delay(0.2f), place(KERINGAT_PLACE[i].x, KERINGAT_PLACE[i].y), fadeIn(0.4f)));
    semut02TanganKiri->runAction(swing(0.4f, -5, 4));
    // Grains drop one after another; only the first two landings sound.
    const float start[5] = {0.4f, 1, 0.6f, 0.8f, 0.2f};
    // Distances for the 0.8 s fall. They need no counter-move, because place() puts each grain
    // back at an absolute position.
    const float fall[5] = {-85, -65, -85, -65, -85};
    for (int i = 0; i < 5; ++i) {
        // A grain without a sound or a finish passes null for that step, so seq() has to accept
        // null entries.
        ActionRef landing = i < 2 ? call(this, &SceneRead03::sJagung) : nullptr;
        // Grain 1 has the longest delay and so ends last: 1 + 0.8 + 0.3 + 0.4 + 0.4 = 2.9 s,
        // against 2.7 s for grain 3. If the start times change, the finish has to move to
        // whichever grain is then the latest.
        ActionRef end = i == 1 ? call(this, &SceneRead03::bSemutJagungFinish) : nullptr;
        jagungBiji[i]->runAction(seq(delay(start[i]), moveBy(0.8f, 0, fall[i]), landing, delay(0.3f),
                                     fadeOut(0.4f), place(JAGUNG_PLACE[i].x, JAGUNG_PLACE[i].y), fadeIn(0.4f),
                                     end));
    }
}

void SceneRead03::playAnimSemutBeras() {
    idle[SEMUT_BERAS] = false;
    // The two hands turn in opposite directions, -10 here and 10 on the left, and both turn back
    // after the same 0.5 s pause.
    semut01TanganKanan->runAction(
        seq(call(this, &SceneRead03::sSemut1), rotateBy(0.3f, -10), delay(0.5f), rotateBy(0.3f, 10)));
    semut01Kepala->runAction(seq(moveBy(0.4f, 0, -5), delay(0.5f), moveBy(0.4f, 0, 5)));
    semut01TanganKiri->runAction(seq(rotateBy(0.3f, 10), delay(0.5f), rotateBy(0.3f, -10)));
    // Sideways shift of each grain while it slides down 20, so that the five spread out to both
    // sides.
    const float dx[5] = {-3, -8, 10, -10, 15};
    for (int i = 0; i < 5; ++i) {
        // The five grains share one timing, so the first can speak for them all: one sound at the
        // start and one finish after 0.5 + 0.3 + 0.3 + 0.4 = 1.5 s.
        ActionRef sound = i == 0 ? call(this, &SceneRead03::sBeras) : nullptr;
        ActionRef end = i == 0 ? call(this, &SceneRead03::bSemutBerasFinish) : nullptr;
        beras[i]->runAction(seq(sound, moveBy(0.5f, dx[i], -20), delay(0.3f), fadeOut(0.3f),
                                place(BERAS_PLACE[i].x, BERAS_PLACE[i].y), fadeIn(0.4f), end));
    }
}

void SceneRead03::playAnimSemutKopi() {
    idle[SEMUT_KOPI] = false;
    auto wag = [](float d) { return swing(0.4f, d, 4); };
    // The antennae get 8 and -8 and so swing in opposite directions.
    antenaKiri->runAction(seq(call(this, &SceneRead03::sSemut3), wag(8)));
    antenaKanan->runAction(wag(-8));
    // scaleTo() sets an absolute size, so ending on 1 restores the mouth whatever came before.
    semut03Bibir->runAction(
        seq(scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1), scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1)));
    semut03TanganKanan->runAction(seq(rotateBy(0.5f, 10), delay(0.5f), rotateBy(0.5f, -10)));
    // The beans wait 1 s, until the hand has turned and paused. The sound then plays at 1 s and
    // again at 1.8 s, once for each pair of turns.
    bijiKopi2->runAction(seq(delay(1), call(this, &SceneRead03::sDuku), rotateBy(0.4f, -8), rotateBy(0.4f, 8),
                             call(this, &SceneRead03::sDuku), rotateBy(0.4f, -8), rotateBy(0.4f, 8)));
    // The finish sits on this bean because it waits out the same second before it starts to swing.
    bijiKopi1->runAction(seq(delay(1), wag(8), call(this, &SceneRead03::bSemutKopiFinish)));
}

void SceneRead03::playAnimMatahari() {
    idle[MATAHARI] = false;
    // Two half turns make a full circle and the shifts -20 and 20 cancel out, so the glow is back
    // at its start when the finish is called at 3 s.
    matahariGlow->runAction(
        seq(call(this, &SceneRead03::sMatahari1), together(rotateBy(1.5f, 180), moveBy(1.5f, -20, 0)),
            call(this, &SceneRead03::sMatahari2), together(rotateBy(1.5f, 180), moveBy(1.5f, 20, 0)),
            call(this, &SceneRead03::bMatahariFinish)));
    matahariWajah->runAction(shake(1.5f, -20, 0, 2));
    // Runs beside the shake above. The face shows picture 02 from 1.5 to 3 s and goes back to 01
    // at 3 s, as the glow finishes.
    matahariWajah->runAction(seq(
        delay(1.5f), frames({"SceneRead03/MatahariWajah_02.png", "SceneRead03/MatahariWajah_01.png"}, 1.5f)));
}

void SceneRead03::playAnimKalengIkan() {
    idle[KALENG_IKAN] = false;
    // Four turns of 0.2 s, -5 and 5 twice over, rock the tin for 0.8 s and leave it level.
    gerechKaleng->runAction(seq(call(this, &SceneRead03::sKotak), rotateBy(0.2f, -5), rotateBy(0.2f, 5),
                                rotateBy(0.2f, -5), call(this, &SceneRead03::sKotak), rotateBy(0.2f, 5)));
    // The fish waits out the 0.8 s of the rocking tin and then tips over by 90 degrees. The turn
    // back takes no time and comes after the fade out, so it is not seen; without it each play
    // would add another 90 degrees.
    gerech->runAction(seq(delay(0.8f), rotateBy(1.3f, 90), call(this, &SceneRead03::sGereh), delay(0.5f),
                          fadeOut(0.4f), rotateBy(0, -90), place(254, 363), fadeIn(0.4f),
                          call(this, &SceneRead03::bKalengIkanFinish)));
}

void SceneRead03::playAnimBunga() {
    idle[BUNGA] = false;
    // The petal turns once while it falls from (82, 225) to (142, -45). It is then put back while
    // invisible, at the same coordinates as its row in buildPictures(), and the second sound goes
    // with its return.
    kelopakBunga->runAction(seq(call(this, &SceneRead03::sBunga),
                                together(rotateBy(1.3f, 360), moveBy(1.3f, 60, -270)), fadeOut(0.5f),
                                place(82, 225), call(this, &SceneRead03::sTurun), fadeIn(0.5f),
                                call(this, &SceneRead03::bBungaFinish)));
}

// Names the slot cleared by playAnimSemutJagung() and the next row of OBJECTS; the callbacks below
// do the same for their own objects.
void SceneRead03::bSemutJagungFinish() {
    finish(SEMUT_JAGUNG, &SceneRead03::playAnimSemutBeras);
}
void SceneRead03::bSemutBerasFinish() {
    finish(SEMUT_BERAS, &SceneRead03::playAnimSemutKopi);
}
void SceneRead03::bSemutKopiFinish() {
    finish(SEMUT_KOPI, &SceneRead03::playAnimMatahari);
}
void SceneRead03::bMatahariFinish() {
    finish(MATAHARI, &SceneRead03::playAnimKalengIkan);
}
void SceneRead03::bKalengIkanFinish() {
    finish(KALENG_IKAN, &SceneRead03::playAnimBunga);
}
// The last object leads back to the first, which closes the ring.
void SceneRead03::bBungaFinish() {
    finish(BUNGA, &SceneRead03::playAnimSemutJagung);
}

void SceneRead03::sSemut1() {
    LumoAudio::playEffect("sfx/Shared/03Semut1", false);
}
void SceneRead03::sSemut2() {
    LumoAudio::playEffect("sfx/Shared/03Semut2", false);
}
void SceneRead03::sSemut3() {
    LumoAudio::playEffect("sfx/Shared/03Semut3", false);
}
void SceneRead03::sJagung() {
    LumoAudio::playEffect("sfx/Shared/03Jagung", false);
}
void SceneRead03::sBeras() {
    LumoAudio::playEffect("sfx/Shared/03Beras", false);
}
// Called twice in playAnimSemutKopi(), each time just before the bean turns.
void SceneRead03::sDuku() {
    LumoAudio::playEffect("sfx/Shared/03Duku", false);
}
void SceneRead03::sMatahari1() {
    LumoAudio::playEffect("sfx/Shared/03Matahari", false);
}
void SceneRead03::sMatahari2() {
    LumoAudio::playEffect("sfx/Shared/03Matahari2", false);
}
void SceneRead03::sKotak() {
    LumoAudio::playEffect("sfx/Shared/03Kotak", false);
}
void SceneRead03::sGereh() {
    LumoAudio::playEffect("sfx/Shared/03Gereh", false);
}
void SceneRead03::sBunga() {
    LumoAudio::playEffect("sfx/Shared/03Bunga", false);
}
// Plays as the petal reappears on the flower, not while it falls; sBunga() covers the fall.
void SceneRead03::sTurun() {
    LumoAudio::playEffect("sfx/Shared/03Bunga2", false);
}
