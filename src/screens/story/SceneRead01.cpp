/*
 * Supplies one story page: its text and timing, its touch areas, its sprites and an animation for
 * each of six objects. Each playAnim method clears its object's idle flag, starts action sequences
 * on the sprites and lets one sequence end in the matching Finish callback, which gives finish()
 * the flag's index and the next object's play method. Those links form a ring through the six
 * objects. Most movement is relative, so a sequence has to undo its own shifts or use place() to
 * leave its sprites ready for the next play.
 */
#include "screens/story/SceneRead01.h"

#include "actions/Actions.h"
#include "common/LumoAudio.h"
#include "common/ScreenFrame.h"
#include "scene/Sprite.h"

#include <iterator>

using namespace engine;
using namespace engine::actions;

namespace {
const StoryFrame::Values PAGE{
    .className = "SceneRead01",
    .number = 1,
    .lines = {"Saat musim panas tiba, keluarga semut begitu bersemangat.",
              "Mereka bergotong royong mengumpulkan makanan.",
              "Teriknya sinar matahari tidak membuat mereka patah semangat.",
              "Semuanya berkerja dengan riang gembira."},
    .delays = {1, 4, 3, 3.7f, 3},
    .music = "sfx/Shared/BS1",
};

// The rows follow the order of the Object enum, whose values index idle[]. The assert below checks
// the count but cannot catch two swapped rows.
const StoryFrame::ObjectRow OBJECTS[] = {
    StoryFrame::object({71, 202, 250, 300}, &SceneRead01::playAnimSemut1),
    StoryFrame::object({308, 195, 300, 400}, &SceneRead01::playAnimSemut2),
    StoryFrame::object({625, 196, 380, 300}, &SceneRead01::playAnimSemut3),
    StoryFrame::object({208, 595, 100, 100}, &SceneRead01::playAnimEmbun1),
    StoryFrame::object({13, 37, 200, 200}, &SceneRead01::playAnimEmbun2),
    StoryFrame::object({826, 106, 100, 100}, &SceneRead01::playAnimEmbun3),
};
static_assert(std::size(OBJECTS) == SceneRead01::OBJECT_COUNT);
} // namespace

RefPtr<Scene> SceneRead01::scene() {
    return ScreenFrame::createScene<SceneRead01>();
}

const StoryFrame::Values& SceneRead01::values() const {
    return PAGE;
}

std::span<const StoryFrame::ObjectRow> SceneRead01::objects() const {
    return OBJECTS;
}

void SceneRead01::buildPictures() {
    // The rows share depth 0, so their order decides what covers what: the ceri sprites come
    // before semut3 and lie behind the ant. FRAMES marks the three sprites whose picture frames()
    // changes.
    const SpriteRow rows[] = {
        {&background, "SceneRead01/Background.jpg", {512, 384}, 0},
        {&embunDaun, "SceneRead01/Embun04.png", {252, 644}, 0},
        {&semut1, "SceneRead01/Semut01_02.png", {195, 357}, 0, CENTRE, {}, FRAMES},
        {&semut2Keju, "SceneRead01/Semut02Keju.png", {390, 415}, 0},
        {&semut2Anggur, "SceneRead01/Semut02BuahAnggur.png", {387, 531}, 0},
        {&semut2, "SceneRead01/Semut02TanpaKeju_02.png", {456, 405}, 0, CENTRE, {}, FRAMES},
        {&ceri5, "SceneRead01/Semut03Ceri01.png", {792, 423}, 0},
        {&ceri4, "SceneRead01/Semut03Ceri01.png", {844, 423}, 0},
        {&ceri3, "SceneRead01/Semut03Ceri03.png", {811, 414}, 0},
        {&ceri1, "SceneRead01/Semut03Ceri01.png", {780, 386}, 0},
        {&ceri2, "SceneRead01/Semut03Ceri03.png", {842, 385}, 0},
        {&semut3, "SceneRead01/Semut03TanpaCeri_02.png", {807, 355}, 0, CENTRE, {}, FRAMES},
        {&foreground, "SceneRead01/Foreground.png", {512, 161}, 0},
        {&embunKanan, "SceneRead01/Embun04.png", {876, 173}, 0},
        {&embun03, "SceneRead01/Embun03.png", {140, 167}, 0},
        {&embun02, "SceneRead01/Embun02.png", {124, 114}, 0},
        {&embun01, "SceneRead01/Embun01.png", {63, 125}, 0},
    };
    buildSprites(rows);
}

void SceneRead01::playAnimSemut1() {
    idle[SEMUT1] = false;
    // On the first play the ant goes from x 195 to -125, is put at 1100 while faded out, and walks
    // 900 back to x 200. As place() is absolute, later plays end at 200 too.
    semut1->runAction(seq(call(this, &SceneRead01::sSemut1), moveBy(2.9f, -320, 0), fadeOut(0.3f),
                          delay(0.5f), place(1100, 357), fadeIn(0.1f), call(this, &SceneRead01::sTurun2),
                          moveBy(5.8f, -900, 0), call(this, &SceneRead01::bSemut1Finish)));
    // Runs beside the walk: 12 rounds of four 0.2 s pictures last 9.6 s, the same as 2.9 + 0.3 +
    // 0.5 + 0.1 + 5.8.
    semut1->runAction(repeat(12, frames({"SceneRead01/Semut01_01.png", "SceneRead01/Semut01_02.png",
                                         "SceneRead01/Semut01_03.png", "SceneRead01/Semut01_04.png"},
                                        0.2f)));
}

void SceneRead01::playAnimSemut2() {
    idle[SEMUT2] = false;
    // A function and not one stored action, so that each sprite gets an action of its own.
    auto hopLeft = [] { return together(jumpBy(0.5f, -10, 0, 10, 1), moveBy(0.5f, 0, -7)); };
    semut2Keju->runAction(seq(call(this, &SceneRead01::sSemut2), hopLeft(), delay(0.7f),
                              call(this, &SceneRead01::sLompat2),
                              together(jumpBy(0.5f, 10, 0, 10, 1), easeIn(0.3f, moveBy(0.5f, 0, 7)))));
    // The second hop rises 27 and the last step drops 20, which with the first -7 adds up to 0.
    // The fruit is back in place at 0.5 + 0.7 + 0.5 + 0.3 = 2 s.
    semut2Anggur->runAction(seq(hopLeft(), delay(0.7f),
                                together(jumpBy(0.5f, 10, 0, 10, 1), easeIn(0.6f, moveBy(0.5f, 0, 27))),
                                moveBy(0.3f, 0, -20), call(this, &SceneRead01::bSemut2Finish)));
    auto legs = [] {
        return frames({"SceneRead01/Semut02TanpaKeju_01.png", "SceneRead01/Semut02TanpaKeju_02.png"}, 0.6f);
    };
    // together() lasts as long as its longest part, here two pictures of 0.6 s. The second jump
    // therefore starts at 1.2 s, just when the food has done its 0.5 s hop and 0.7 s wait.
    semut2->runAction(
        seq(together(jumpBy(0.5f, -10, 0, 10, 1), legs()), together(jumpBy(0.5f, 10, 0, 10, 1), legs())));
}

void SceneRead01::playAnimSemut3() {
    idle[SEMUT3] = false;
    // One toss takes 2 s: up 100 and down 100, with a full turn each way.
    auto toss = [] {
        return seq(together(rotateBy(1, 360), easeIn(0.5f, moveBy(1, 0, 100))),
                   together(rotateBy(1, 360), easeOut(0.5f, moveBy(1, 0, -100))));
    };
    ceri1->runAction(seq(call(this, &SceneRead01::sLompat), toss()));
    ceri2->runAction(seq(delay(0.25f), toss(), call(this, &SceneRead01::sTurun)));
    ceri3->runAction(seq(delay(0.5f), toss(), call(this, &SceneRead01::sTurun)));
    ceri4->runAction(seq(delay(0.75f), toss(), call(this, &SceneRead01::sTurun)));
    // This toss starts last, at 1 s, and so lands last of the five, at 3 s. That is why it carries
    // the finish.
    ceri5->runAction(
        seq(delay(1), toss(), call(this, &SceneRead01::sTurun), call(this, &SceneRead01::bSemut3Finish)));
    auto juggle = [](float dx) {
        return together(
            jumpBy(0.8f, dx, 0, 7, 1),
            frames({"SceneRead01/Semut03TanpaCeri_01.png", "SceneRead01/Semut03TanpaCeri_02.png"}, 0.4f));
    };
    // The shifts -7, 7, -7, 7 cancel out, and two 0.4 s pictures fill each 0.8 s jump.
    semut3->runAction(seq(juggle(-7), juggle(7), juggle(-7), juggle(7)));
}

void SceneRead01::playAnimEmbun1() {
    idle[EMBUN1] = false;
    // The drop is put back and rescaled while faded out, so the jump is not seen. The coordinates
    // repeat those of embunDaun in buildPictures() and have to change with them.
    embunDaun->runAction(
        seq(call(this, &SceneRead01::sEmbun1), together(moveBy(3.5f, -20, -83), scaleTo(3.5f, 0.4f)),
            call(this, &SceneRead01::sEmbun2), together(moveBy(1.3f, 0, -70), fadeOut(1.3f)), delay(0.2f),
            place(252, 644), scaleTo(0, 1), fadeIn(0.5f), call(this, &SceneRead01::bEmbun1Finish)));
}

void SceneRead01::playAnimEmbun2() {
    idle[EMBUN2] = false;
    auto wobble = [] {
        return seq(together(scaleTo(0.6f, 0.8f, 1), rotateBy(0.6f, -20)),
                   together(scaleTo(0.6f, 1), rotateBy(0.6f, 20)));
    };
    // The three drops each run two wobbles of 1.2 s, so the finish on embun01 also marks the end
    // of the other two. Turns of -20 and 20 leave no tilt behind.
    embun01->runAction(seq(call(this, &SceneRead01::sEmbun3), wobble(), call(this, &SceneRead01::sEmbun3),
                           wobble(), call(this, &SceneRead01::bEmbun2Finish)));
    embun02->runAction(seq(wobble(), wobble()));
    embun03->runAction(seq(wobble(), wobble()));
}

void SceneRead01::playAnimEmbun3() {
    idle[EMBUN3] = false;
    // Takes the same course as playAnimEmbun1(), but with embunKanan's own coordinates from
    // buildPictures(). It is done after 3.5 + 1.5 + 0.2 + 0.5 = 5.7 s.
    embunKanan->runAction(
        seq(call(this, &SceneRead01::sEmbun1), together(moveBy(3.5f, -20, -90), scaleTo(3.5f, 0.4f)),
            call(this, &SceneRead01::sEmbun2), together(moveBy(1.5f, 0, -80), fadeOut(1.5f)), delay(0.2f),
            place(876, 173), scaleTo(0, 1), fadeIn(0.5f), call(this, &SceneRead01::bEmbun3Finish)));
}

// The index must be the one playAnimSemut1() cleared, since each play method and its callback work
// on the same idle slot.
void SceneRead01::bSemut1Finish() {
    finish(SEMUT1, &SceneRead01::playAnimSemut2);
}
void SceneRead01::bSemut2Finish() {
    finish(SEMUT2, &SceneRead01::playAnimSemut3);
}
void SceneRead01::bSemut3Finish() {
    finish(SEMUT3, &SceneRead01::playAnimEmbun1);
}
void SceneRead01::bEmbun1Finish() {
    finish(EMBUN1, &SceneRead01::playAnimEmbun2);
}
void SceneRead01::bEmbun2Finish() {
    finish(EMBUN2, &SceneRead01::playAnimEmbun3);
}
// Closes the ring by naming the first ant again.
void SceneRead01::bEmbun3Finish() {
    finish(EMBUN3, &SceneRead01::playAnimSemut1);
}

void SceneRead01::sSemut1() {
    LumoAudio::playEffect("sfx/Shared/02Semut", false);
}
// Sounds 3.8 s into playAnimSemut1(), as the ant starts its walk back in from the right.
void SceneRead01::sTurun2() {
    LumoAudio::playEffect("sfx/Shared/01Semut1", false);
}
void SceneRead01::sSemut2() {
    LumoAudio::playEffect("sfx/Shared/01Semut2", false);
}
void SceneRead01::sLompat2() {
    LumoAudio::playEffect("sfx/Shared/01Lompat2", false);
}
void SceneRead01::sLompat() {
    LumoAudio::playEffect("sfx/Shared/01Lompat", false);
}
void SceneRead01::sTurun() {
    LumoAudio::playEffect("sfx/Shared/01Turun", false);
}
void SceneRead01::sEmbun1() {
    LumoAudio::playEffect("sfx/Shared/01Embun1", false);
}
void SceneRead01::sEmbun2() {
    LumoAudio::playEffect("sfx/Shared/01Embun2", false);
}
void SceneRead01::sEmbun3() {
    LumoAudio::playEffect("sfx/Shared/01Embun3", false);
}
