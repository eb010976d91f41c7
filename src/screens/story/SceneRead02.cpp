/*
 * Supplies the story page of the grasshopper: text, touch areas, sprites and four animations. A
 * play method clears its idle slot, starts parallel sequences on the sprites it needs, and one of
 * those sequences calls the Finish method, which names the next play method to finish(), in a ring
 * of four. The frog and the fly are the exception, as they clear and finish both their slots
 * together. Moves and turns are relative, so the steps of each sequence have to add up to zero, or
 * the sprites would drift a little with each play.
 */
#include "screens/story/SceneRead02.h"

#include "actions/Actions.h"
#include "common/LumoAudio.h"
#include "common/ScreenFrame.h"
#include "scene/Sprite.h"

#include <iterator>

using namespace engine;
using namespace engine::actions;

namespace {
// No music track is named for this page; the violin is a sound effect that playAnimBelalang()
// starts.
const StoryFrame::Values PAGE{
    .className = "SceneRead02",
    .number = 2,
    .lines = {"Berbeda dengan keluarga semut yang bekerja keras mengumpulkan makanan,",
              "Belalang menghabiskan waktunya dengan bermain musik.",
              "Cita-cita belalang memang menjadi seorang pemain musik yang terkenal.",
              "Ia tidak mau menyia-nyiakan waktunya untuk mengumpulkan makanan."},
    .delays = {1, 4.2f, 3.8f, 4.2f, 4.5f},
    .music = nullptr,
};

// Kept in the order of the Object enum, because its values index idle[]. The assert guards the
// number of rows, not their order.
const StoryFrame::ObjectRow OBJECTS[] = {
    StoryFrame::object({309, 225, 400, 450}, &SceneRead02::playAnimBelalang),
    StoryFrame::object({867, 288, 150, 300}, &SceneRead02::playAnimSemut),
    StoryFrame::object({31, 440, 150, 150}, &SceneRead02::playAnimKatak),
    StoryFrame::object({182, 489, 100, 100}, &SceneRead02::playAnimLalat),
};
static_assert(std::size(OBJECTS) == SceneRead02::OBJECT_COUNT);
} // namespace

RefPtr<Scene> SceneRead02::scene() {
    return ScreenFrame::createScene<SceneRead02>();
}

const StoryFrame::Values& SceneRead02::values() const {
    return PAGE;
}

std::span<const StoryFrame::ObjectRow> SceneRead02::objects() const {
    return OBJECTS;
}

void SceneRead02::buildPictures() {
    // Here each row has a depth of its own, so the row order does not decide the layering. The
    // foreground stands last but has depth 7, above the music sprites at 2 to 6 and below the
    // plants and animals from 8 up.
    const SpriteRow rows[] = {
        {&background, "SceneRead02/Background.jpg", {512, 384}, 1},
        {&tanggaNada, "SceneRead02/TanggaNada.png", {494, 540}, 2},
        {&kunciG, "SceneRead02/KunciG.png", {391, 558}, 3},
        {&nada01, "SceneRead02/Nada01.png", {317, 576}, 4, KEEP, {0.2f, 0.1f}},
        {&nada02, "SceneRead02/Nada02.png", {483, 666}, 5, KEEP, {0.8f, 1}},
        {&nada03, "SceneRead02/Nada03.png", {621, 565}, 6, KEEP, {0.6f, 0.4f}},
        {&daunPutik, "SceneRead02/DaunBelalangPutik.png", {549, 537}, 8, KEEP, {0.5f, 0}},
        {&daunDaun, "SceneRead02/DaunBelalangDaun.png", {526, 208}, 9},
        {&belalangBadan, "SceneRead02/BelalangBadan.png", {479, 392}, 10},
        {&belalangKaki, "SceneRead02/BelalangKaki.png", {387, 277}, 11, MOVE, {1, 0}},
        {&belalangKepala, "SceneRead02/BelalangKepala.png", {477, 563}, 12},
        {&belalangTangan, "SceneRead02/BelalangTangan.png", {389, 484}, 13, MOVE, {0, 1}},
        {&kodok, "SceneRead02/Kodok_01.png", {119, 516}, 14, CENTRE, {}, FRAMES},
        {&lalat, "SceneRead02/LalatCalonKorbanKodok_02.png", {216, 560}, 15, CENTRE, {}, FRAMES},
        {&semut, "SceneRead02/Semut_02.png", {930, 456}, 16, CENTRE, {}, FRAMES},
        {&foreground, "SceneRead02/Foreground.png", {512, 203}, 7},
    };
    buildSprites(rows);
}

// Opacity 0 is what the fadeIn() steps in playAnimBelalang() start from on the first play. Nothing
// here fades these five out again, so they stay visible afterwards.
void SceneRead02::addedOpeningSteps() {
    for (Sprite* sprite : {tanggaNada, kunciG, nada01, nada02, nada03})
        sprite->setOpacity(0);
}

void SceneRead02::playAnimBelalang() {
    idle[BELALANG] = false;
    auto bob = [] { return shake(0.5f, 0, -10, 2); };
    // Six steps of 0.5 s make 3 s. The first and last pairs move as well as turn, while the middle
    // pair only turns, during the second in which the body waits in delay(1).
    auto sway = [](float degrees) {
        return seq(together(rotateBy(0.5f, -degrees), moveBy(0.5f, 0, -10)),
                   together(rotateBy(0.5f, degrees), moveBy(0.5f, 0, 10)), rotateBy(0.5f, -degrees),
                   rotateBy(0.5f, degrees), together(rotateBy(0.5f, -degrees), moveBy(0.5f, 0, -10)),
                   together(rotateBy(0.5f, degrees), moveBy(0.5f, 0, 10)));
    };
    // Each r is paired with the m of the same number for one 0.5 s step. With the fade in front, a
    // dance lasts 0.5 + 5 × 0.5 = 3 s.
    auto dance = [](float r1, float r2, float r3, float r4, float r5, Vec2 m1, Vec2 m2, Vec2 m3, Vec2 m4,
                    Vec2 m5) {
        return seq(fadeIn(0.5f), together(rotateBy(0.5f, r1), moveBy(0.5f, m1.x, m1.y)),
                   together(rotateBy(0.5f, r2), moveBy(0.5f, m2.x, m2.y)),
                   together(rotateBy(0.5f, r3), moveBy(0.5f, m3.x, m3.y)),
                   together(rotateBy(0.5f, r4), moveBy(0.5f, m4.x, m4.y)),
                   together(rotateBy(0.5f, r5), moveBy(0.5f, m5.x, m5.y)));
    };
    // The turns 3, -6 and 3 add up to 0 in one second, so three sways fill the 3 s of the scene.
    auto flowerSway = [] { return seq(rotateBy(0.3f, 3), rotateBy(0.4f, -6), rotateBy(0.3f, 3)); };
    daunPutik->runAction(seq(flowerSway(), flowerSway(), flowerSway()));
    daunDaun->runAction(seq(bob(), delay(1), bob()));
    belalangBadan->runAction(seq(call(this, &SceneRead02::sBelalang1), bob(), delay(1), bob()));
    belalangKaki->runAction(sway(5));
    belalangKepala->runAction(sway(3));
    belalangTangan->runAction(seq(together(moveBy(0.5f, 10, 0), moveBy(0.5f, 0, -10)),
                                  together(moveBy(0.5f, -10, 0), moveBy(0.5f, 0, 10)), moveBy(0.5f, 10, 0),
                                  moveBy(0.5f, -10, 0), together(moveBy(0.5f, 10, 0), moveBy(0.5f, 0, -10)),
                                  together(moveBy(0.5f, -10, 0), moveBy(0.5f, 0, 10))));
    // The finish can sit on this note because the dance takes the full 3 s, as long as the leg and
    // head sways. Its turns -10 + 10 - 10 + 5 + 5 and its moves 10 - 10 + 10 - 5 - 5 both give 0,
    // and the other two notes balance in the same way.
    nada01->runAction(seq(call(this, &SceneRead02::sLompat),
                          dance(-10, 10, -10, 5, 5, {0, 10}, {0, -10}, {0, 10}, {0, -5}, {0, -5}),
                          call(this, &SceneRead02::bBelalangFinish)));
    nada02->runAction(dance(10, -10, 10, -5, -5, {0, -10}, {0, 10}, {0, -10}, {0, 5}, {0, 5}));
    nada03->runAction(dance(-10, 10, -10, 5, 5, {10, 10}, {-10, -10}, {10, -10}, {-5, 5}, {-5, 5}));
    // The last swing is undone in two halves: -8, then 4 and 4.
    kunciG->runAction(seq(fadeIn(0.5f), rotateBy(0.5f, -5), rotateBy(0.5f, 5), rotateBy(0.5f, -8),
                          rotateBy(0.5f, 4), rotateBy(0.5f, 4)));
    // The staff ends where it began: 15 - 15 + 15 - 10 - 5 = 0.
    tanggaNada->runAction(seq(fadeIn(0.5f), moveBy(0.5f, 15, 0), moveBy(0.5f, -15, 0), moveBy(0.5f, 15, 0),
                              moveBy(0.5f, -10, 0), moveBy(0.5f, -5, 0)));
}

void SceneRead02::playAnimSemut() {
    idle[SEMUT] = false;
    // At the top a half turn points the ant downwards, and the flip keeps it facing the same side,
    // since a half turn alone would mirror it left to right as well. The second half turn
    // completes 360 degrees, and with the flip taken back the ant is ready for the next climb.
    semut->runAction(seq(call(this, &SceneRead02::sSemut), moveBy(3.8f, 0, 420), delay(0.5f), flipX(true),
                         rotateBy(0, 180), call(this, &SceneRead02::sSemut), moveBy(3.8f, 0, -420),
                         delay(0.5f), flipX(false), rotateBy(0, 180),
                         call(this, &SceneRead02::bSemutFinish)));
    // The steps last 20 × 2 × 0.2 = 8 s and so stop during the final pause of the 8.6 s path.
    semut->runAction(repeat(20, frames({"SceneRead02/Semut_01.png", "SceneRead02/Semut_02.png"}, 0.2f)));
}

void SceneRead02::playAnimKatak() {
    // The frog and its fly share one busy state.
    idle[KATAK] = idle[LALAT] = false;
    // The frog stays in place; the two waits only space its sounds and put the finish at 1 s.
    kodok->runAction(seq(call(this, &SceneRead02::sKatak), delay(0.5f), call(this, &SceneRead02::sTurun),
                         delay(0.5f), call(this, &SceneRead02::bKatakFinish)));
    // The order is 02 before 01 so that the frog ends on the picture it was built with.
    kodok->runAction(frames({"SceneRead02/Kodok_02.png", "SceneRead02/Kodok_01.png"}, 0.2f));
    // The fly changes pictures while it is faded out, and fades in again where it was.
    lalat->runAction(
        seq(fadeOut(0.3f),
            frames({"SceneRead02/LalatCalonKorbanKodok_01.png", "SceneRead02/LalatCalonKorbanKodok_02.png"},
                   0.2f),
            delay(0.3f), fadeIn(0.2f)));
}

void SceneRead02::playAnimLalat() {
    // Both slots are cleared because playAnimKatak() also runs actions on this fly: a fade from
    // there and a flight from here would work on one sprite at once.
    idle[KATAK] = idle[LALAT] = false;
    // The path goes up 15 and 5 and back down 5 and 15, with -10 and 10 sideways, so the fly
    // returns to its start.
    lalat->runAction(seq(call(this, &SceneRead02::sLalat), moveBy(0.5f, 0, 15), moveBy(0.5f, -10, 5),
                         delay(0.4f), moveBy(0.5f, 10, -5), moveBy(0.5f, 0, -15),
                         call(this, &SceneRead02::bLalatFinish)));
    // Six rounds of two 0.2 s pictures last 2.4 s, the same as four moves of 0.5 s and the 0.4 s
    // pause.
    lalat->runAction(repeat(
        6, frames({"SceneRead02/LalatCalonKorbanKodok_01.png", "SceneRead02/LalatCalonKorbanKodok_02.png"},
                  0.2f)));
}

void SceneRead02::bBelalangFinish() {
    finish(BELALANG, &SceneRead02::playAnimSemut);
}
void SceneRead02::bSemutFinish() {
    finish(SEMUT, &SceneRead02::playAnimKatak);
}
// Gives back the same pair of slots that playAnimKatak() cleared; passing KATAK alone would leave
// the fly's slot out.
void SceneRead02::bKatakFinish() {
    finish({KATAK, LALAT}, &SceneRead02::playAnimLalat);
}
void SceneRead02::bLalatFinish() {
    finish({KATAK, LALAT}, &SceneRead02::playAnimBelalang);
}

void SceneRead02::sBelalang1() {
    LumoAudio::playEffect("sfx/Shared/02Biola1", false);
}
// Started with the first note's dance, at the same moment as the violin sound on the body.
void SceneRead02::sLompat() {
    LumoAudio::playEffect("sfx/Shared/08Nada", false);
}
void SceneRead02::sSemut() {
    LumoAudio::playEffect("sfx/Shared/02Semut2", false);
}
void SceneRead02::sKatak() {
    LumoAudio::playEffect("sfx/Shared/02Katak", false);
}
void SceneRead02::sTurun() {
    LumoAudio::playEffect("sfx/Shared/02Katak2", false);
}
void SceneRead02::sLalat() {
    LumoAudio::playEffect("sfx/Shared/02Lalat", false);
}
