/*
 * Shows the grasshopper freezing in endless snowfall and lets its objects be played in a ring. The
 * snow is started once by addedOpeningSteps() and runs on its own, outside the object table and
 * the idle flags. For the objects, a playAnim method clears the flags of what it uses and starts
 * sequences, one of which ends in a b...Finish method that gives finish() those flags and the next
 * animation. Three of the objects have empty rectangles and get their turn as successors in that
 * ring.
 */
#include "screens/story/SceneRead08.h"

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
    .className = "SceneRead08",
    .number = 8,
    .lines = {"Bagaimanakah dengan nasib belalang?", "Belalang terpaksa harus bertahan di musim dingin ini.",
              "Ia kedinginan, tidak mempunyai makanan dan tidak mempunyai rumah.",
              "Ia harus berjuang untuk mencari makanan ditengah udara yang begitu dingin."},
    .delays = {1, 2.5f, 3.8f, 5, 5.5f},
    .music = "sfx/Shared/BS08",
};

// The flake starts at (x, SNOW_TOP), drops by fall within fallTime seconds and repeats this
// without end; delay is waited for at the start of each round.
struct Snowflake {
    const char* picture;
    float x, delay, fall, fallTime;
};
// The array takes its size from SNOWFLAKES. With fewer rows than that the code still compiles, but
// the remaining entries have a null picture, so change the constant and the rows together.
const Snowflake SNOW[SceneRead08::SNOWFLAKES] = {
    {"SceneRead08/SaljuTurun1.png", 550, 0, 500, 3},
    {"SceneRead08/SaljuTurun5.png", 470, 0.4f, 450, 3.2f},
    {"SceneRead08/SaljuTurun3.png", 310, 0.8f, 510, 3.3f},
    {"SceneRead08/SaljuTurun4.png", 230, 0.9f, 530, 3},
    {"SceneRead08/SaljuTurun5.png", 100, 1.1f, 500, 2.8f},
    {"SceneRead08/SaljuTurun6.png", 390, 1.3f, 510, 3.4f},
    {"SceneRead08/SaljuTurun3.png", 630, 1.5f, 500, 2.8f},
    {"SceneRead08/SaljuTurun4.png", 710, 1.6f, 510, 3.4f},
    {"SceneRead08/SaljuTurun5.png", 800, 1.8f, 500, 2.8f},
    {"SceneRead08/SaljuTurun6.png", 920, 2.2f, 510, 3.4f},
};
constexpr float SNOW_TOP = 800; // above the top edge of the design area

// The grasshopper and his instruments shake twice along (-4, -3).
IntervalRef shiver() {
    return repeat(2, shake(0.5f, -4, -3, 2));
}
// Grows to 1.1 while moving by (dx, dy), then returns to size 1 and takes the move back, three
// times in 3 s. Since scaleTo is absolute, this suits sprites whose resting size is 1.
IntervalRef pulse(float dx, float dy) {
    return repeat(3, seq(together(scaleTo(0.5f, 1.1f), moveBy(0.5f, dx, dy)),
                         together(scaleTo(0.5f, 1), moveBy(0.5f, -dx, -dy))));
}

const StoryFrame::ObjectRow OBJECTS[] = {
    StoryFrame::object({503, 275, 250, 300}, &SceneRead08::playAnimBelalang),
    StoryFrame::object({741, 303, 150, 100}, &SceneRead08::playAnimBiola),
    StoryFrame::object({813, 213, 150, 100}, &SceneRead08::playAnimTerompet),
    StoryFrame::object({80, 398, 500, 150}, &SceneRead08::playAnimNada1),
    StoryFrame::object({}, &SceneRead08::playAnimNada2), // no place of its own
    StoryFrame::object({}, &SceneRead08::playAnimNada3), // no place of its own
    StoryFrame::object({}, &SceneRead08::playAnimNada4), // no place of its own
    StoryFrame::object({837, 412, 200, 150}, &SceneRead08::playAnimSiput),
};
// Checks the number of rows but not their order, which has to follow the Object enum because its
// values index the idle flags.
static_assert(std::size(OBJECTS) == SceneRead08::OBJECT_COUNT);
} // namespace

RefPtr<Scene> SceneRead08::scene() {
    return ScreenFrame::createScene<SceneRead08>();
}

const StoryFrame::Values& SceneRead08::values() const {
    return PAGE;
}

std::span<const StoryFrame::ObjectRow> SceneRead08::objects() const {
    return OBJECTS;
}

void SceneRead08::buildPictures() {
    const SpriteRow rows[] = {
        {&background, "SceneRead08/Background.jpg", {512, 384}, 0},
        {&siput, "SceneRead08/Siput.png", {935, 390}, 0},
        {&jamur, "SceneRead08/JamurAkarPenutupSiput.png", {822, 288}, 0},
        {&belalangDaun, "SceneRead08/BelalangDaun.png", {765, 338}, 0, KEEP, {0.5f, 0}},
        {&belalangBadan, "SceneRead08/BelalangBadan.png", {697, 373}, 0},
        {&belalangBahu, "SceneRead08/BelalangBahu.png", {730, 421}, 0},
        {&belalangJariTangan, "SceneRead08/BelalangjariTangan.png", {650, 387}, 0},
        {&belalangKepala, "SceneRead08/BelalangKepala.png", {625, 488}, 0, KEEP, {0.8f, 0.3f}},
        {&belalangTangan, "SceneRead08/BelalangTangan.png", {735, 397}, 0, MOVE, {1, 1}},
        {&alatGesekBiola, "SceneRead08/BelalangAlatGesekBiola.png", {840, 299}, 0},
        {&terumpet, "SceneRead08/BelalangTerumpet.png", {884, 296}, 0},
        {&biola, "SceneRead08/BelalangBiola.png", {789, 315}, 0},
        {&tanggaNada, "SceneRead08/NadaTanggaNada.png", {281, 429}, 0},
        {&nada1, "SceneRead08/Nada1.png", {117, 447}, 0},
        {&nada2, "SceneRead08/Nada2.png", {275, 520}, 0},
        {&nada3, "SceneRead08/Nada3.png", {375, 449}, 0},
        {&kunciG, "SceneRead08/NadaKunciG.png", {208, 442}, 0},
    };
    buildSprites(rows);
    // The flakes are built by a second call, after the scenery. Their rows stop at the position,
    // so the other fields keep the defaults of SpriteRow.
    std::vector<SpriteRow> snow;
    for (int i = 0; i < SNOWFLAKES; ++i)
        snow.push_back({&salju[i], SNOW[i].picture, {SNOW[i].x, SNOW_TOP}});
    buildSprites(snow);
}

void SceneRead08::addedOpeningSteps() {
    for (int i = 0; i < SNOWFLAKES; ++i) {
        const Snowflake& flake = SNOW[i];
        // After its main fall the flake sinks another 200 while fading: the first one goes from
        // 800 to 300, then to 100. It is moved back to the top while invisible and fades in there,
        // and the absolute place() keeps rounds from adding up.
        IntervalRef fall =
            seq(moveBy(flake.fallTime, 0, -flake.fall), together(fadeOut(1.5f), moveBy(1.5f, 0, -200)),
                place(flake.x, SNOW_TOP), fadeIn(0.8f));
        // A flake without a delay repeats the bare fall, 3 + 1.5 + 0.8 = 5.3 s for the first one.
        // Elsewhere the delay is part of the loop, so the second flake's round takes 0.4 + 3.2 +
        // 1.5 + 0.8 = 5.9 s, and the flakes drift out of step.
        salju[i]->runAction(forever(flake.delay > 0 ? seq(delay(flake.delay), fall) : fall));
    }
}

void SceneRead08::playAnimBelalang() {
    // The grasshopper, his violin and his trumpet share one busy state.
    idle[BELALANG] = idle[BIOLA] = idle[TEROMPET] = false;
    // The leaf waits 2 s, then makes four turns of 0.5 s that cancel, so the finishing call comes
    // at 4.0 s. The instruments move in this animation too, which is why it holds their flags:
    // their own relative moves would otherwise mix with the shivering.
    belalangDaun->runAction(seq(delay(2), call(this, &SceneRead08::sLompat2), rotateBy(0.5f, -2),
                                rotateBy(0.5f, 2), call(this, &SceneRead08::sLompat2), rotateBy(0.5f, -2),
                                rotateBy(0.5f, 2), call(this, &SceneRead08::bBelalangFinish)));
    for (Sprite* part : {belalangBadan, biola, terumpet, alatGesekBiola})
        part->runAction(seq(delay(2), shiver()));
    // Shoulder, head and hand rock during the 2 s for which the leaf, the body and the instruments
    // wait, and shiver afterwards.
    auto rock = [](float degrees) { return repeat(2, swing(0.5f, degrees, 2)); };
    belalangBahu->runAction(seq(rock(-2), shiver()));
    belalangJariTangan->runAction(
        seq(call(this, &SceneRead08::sBelalang), repeat(2, shake(0.5f, -2, -2, 2)), shiver()));
    belalangKepala->runAction(seq(rock(-5), shiver()));
    belalangTangan->runAction(seq(rock(10), shiver()));
}

void SceneRead08::playAnimBiola() {
    idle[BELALANG] = idle[BIOLA] = idle[TEROMPET] = false;
    // The turns 20 - 40 + 20 + 20 - 20 add up to zero, so the violin ends at its starting angle.
    biola->runAction(seq(call(this, &SceneRead08::sBiola), rotateBy(0.5f, 20), rotateBy(0.8f, -40),
                         rotateBy(0.5f, 20), rotateBy(0.5f, 20), rotateBy(0.5f, -20),
                         call(this, &SceneRead08::bBiolaFinish)));
}

void SceneRead08::playAnimTerompet() {
    idle[BELALANG] = idle[BIOLA] = idle[TEROMPET] = false;
    // The trumpet swings around its resting place: 8 - 16 + 16 - 16 + 8 = 0 across and 5 - 10 + 10
    // - 10 + 5 = 0 up. The half steps at both ends keep it centred.
    terumpet->runAction(seq(call(this, &SceneRead08::sTerompet), moveBy(0.5f, 8, 5), moveBy(0.4f, -16, -10),
                            moveBy(0.5f, 16, 10), moveBy(0.4f, -16, -10), moveBy(0.5f, 8, 5),
                            call(this, &SceneRead08::bTerompetFinish)));
}

void SceneRead08::playAnimNada1() {
    idle[NADA1] = false;
    nada1->runAction(seq(call(this, &SceneRead08::sNada), pulse(5, 5)));
    nada2->runAction(pulse(5, 5));
    nada3->runAction(pulse(5, 5));
    // The four pulses run side by side and last equally long, so any of them could report the end;
    // this one does.
    kunciG->runAction(seq(pulse(0, 5), call(this, &SceneRead08::bNada1Finish)));
}

// Starts two actions on the same sprite that run in parallel, a full turn and a wait of the same
// length followed by the finishing call. The two times of 1 s must be changed together.
void SceneRead08::spin(Sprite* note, void (SceneRead08::*finished)()) {
    note->runAction(rotateBy(1, 360));
    note->runAction(seq(delay(1), call(this, finished)));
}

void SceneRead08::playAnimNada2() {
    idle[NADA2] = false;
    spin(nada2, &SceneRead08::bNada2Finish);
}
void SceneRead08::playAnimNada3() {
    idle[NADA3] = false;
    spin(nada3, &SceneRead08::bNada3Finish);
}
void SceneRead08::playAnimNada4() {
    idle[NADA4] = false;
    // There is no fourth note sprite: this object turns kunciG, which playAnimNada1() also pulses.
    spin(kunciG, &SceneRead08::bNada4Finish);
}

void SceneRead08::playAnimSiput() {
    idle[SIPUT] = false;
    // The snail rises by 90 in 0.6 s, waits, and goes back by the exact opposite move more slowly,
    // in 1 s.
    siput->runAction(seq(call(this, &SceneRead08::sSiput), moveBy(0.6f, -15, 90), delay(0.6f),
                         moveBy(1, 15, -90), call(this, &SceneRead08::bSiputFinish)));
}

// Passes on the same three flags that the grasshopper and both instruments clear at their start.
// The ring then goes through the violin and the trumpet to the notes.
void SceneRead08::bBelalangFinish() {
    finish({BELALANG, BIOLA, TEROMPET}, &SceneRead08::playAnimBiola);
}
void SceneRead08::bBiolaFinish() {
    finish({BELALANG, BIOLA, TEROMPET}, &SceneRead08::playAnimTerompet);
}
void SceneRead08::bTerompetFinish() {
    finish({BELALANG, BIOLA, TEROMPET}, &SceneRead08::playAnimNada1);
}
void SceneRead08::bNada1Finish() {
    finish({NADA1}, &SceneRead08::playAnimNada2);
}
void SceneRead08::bNada2Finish() {
    finish({NADA2}, &SceneRead08::playAnimNada3);
}
void SceneRead08::bNada3Finish() {
    finish({NADA3}, &SceneRead08::playAnimNada4);
}
void SceneRead08::bNada4Finish() {
    finish({NADA4}, &SceneRead08::playAnimSiput);
}
// The snail is the last object and leads back to the grasshopper, which closes the ring.
void SceneRead08::bSiputFinish() {
    finish({SIPUT}, &SceneRead08::playAnimBelalang);
}

void SceneRead08::sBelalang() {
    LumoAudio::playEffect("sfx/Shared/08Dingin1", false);
}
// Plays the effect that page seven uses for its milk carton; here it accompanies the two swings of
// the leaf.
void SceneRead08::sLompat2() {
    LumoAudio::playEffect("sfx/Shared/07Susu", false);
}
void SceneRead08::sBiola() {
    LumoAudio::playEffect("sfx/Shared/02Biola2", false);
}
void SceneRead08::sTerompet() {
    LumoAudio::playEffect("sfx/Shared/04Terompet2", false);
}
void SceneRead08::sNada() {
    LumoAudio::playEffect("sfx/Shared/08Nada", false);
}
void SceneRead08::sSiput() {
    LumoAudio::playEffect("sfx/Shared/08Siput", false);
}
