/*
 * Runs the counting game: nine cells show two kinds of instrument, and the player touches the
 * barrel with the number of the asked kind. generateSoal sets up a round and blocks touches
 * through busy, and playNama opens them again. A touch then goes through answerWith, which
 * compares the number's tag with answer. A right answer leads back to generateSoal, while a wrong
 * one keeps the same question.
 */
#include "screens/games/SceneGameHitungBenda.h"

#include "actions/Actions.h"
#include "common/GlobalVar.h"
#include "common/LumoAudio.h"
#include "common/LumoRes.h"
#include "common/ScreenFrame.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "screens/games/Instruments.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace engine;
using namespace engine::actions;

namespace {
const Vec2 BARREL_PLACES[3] = {{926, 551}, {926, 393}, {926, 235}};
const float CELL_X[3] = {270, 442, 614};
const float CELL_Y[3] = {555, 383, 216};
constexpr float CELL_SIDE = 140;

std::string numberPicture(int count) {
    char name[48];
    std::snprintf(name, sizeof name, "SceneGameHitungBenda/Angka%02d.png", count);
    return name;
}
} // namespace

RefPtr<Scene> SceneGameHitungBenda::scene() {
    return ScreenFrame::createScene<SceneGameHitungBenda>();
}

void SceneGameHitungBenda::buildGameNodes() {
    background = ScreenFrame::addSprite(this, "SceneGameTepatCepat/Background.jpg", {512, 384});
    questionPanel = ScreenFrame::addSprite(this, "SceneGameHitungBenda/PanelSoal.png", {442, 660});
    questionPanel->setScale(0.75f);
    gridBox = ScreenFrame::addSprite(this, "SceneGameHitungBenda/Kotak.png", {442, 383});
    gridBox->setScale(1.2f);
    for (int k = 0; k < 3; ++k) {
        char name[48];
        std::snprintf(name, sizeof name, "SceneGameHitungBenda/BarelAngka%d.png", k + 1);
        barrels[k] = ScreenFrame::addSprite(this, name, BARREL_PLACES[k]);
    }
    // Added after all barrels so that the numbers are drawn on top of them.
    for (int k = 0; k < 3; ++k)
        numbers[k] = ScreenFrame::addSprite(this, numberPicture(k + 1), BARREL_PLACES[k]);
    // Cells fill row by row from the top: i = 5 is column 2, row 1, at (614, 383). The picture is
    // only a start value, hidden by scale 0 until a round replaces it.
    for (int i = 0; i < 9; ++i) {
        cells[i] = ScreenFrame::addSprite(this, Instruments::of(0).picture, {CELL_X[i % 3], CELL_Y[i / 3]});
        cells[i]->setScale(0);
    }
}

void SceneGameHitungBenda::buildTopNodes() {
    auto label = LumoRes::createLabelTTF("Berapakah jumlah ...", "fonts/MarkerFelt.ttf", 30, Size(800, 96),
                                         TextHAlignment::CENTER, TextVAlignment::CENTER);
    label->setTextColor(Color4B(255, 255, 255, 255));
    label->setPosition(442, 660);
    questionLabel = label.get();
    addChild(label, 0);
}

void SceneGameHitungBenda::runStartSequence() {
    // The clock starts together with the first question, so the two seconds of waiting cost no
    // playing time.
    runAction(Sequence::create(DelayTime::create(2), CallFunc::create([this] {
                                   generateSoal();
                                   startClock();
                               })));
}

float SceneGameHitungBenda::cellScale(const Size& picture) {
    // Only shrinks: a 280 by 100 picture gets 0.5, and one of 140 or less keeps its size.
    float larger = std::max(picture.width, picture.height);
    return larger > CELL_SIDE ? CELL_SIDE / larger : 1.f;
}

void SceneGameHitungBenda::swap(int& a, int& b) {
    int kept = a;
    a = b;
    b = kept;
}

void SceneGameHitungBenda::randomize(int* values, int n) {
    // Each step swaps a random one of the first m values into place m - 1, which later steps leave
    // alone. With n below 2 nothing happens.
    for (int m = n; m >= 2; --m)
        swap(values[m - 1], values[std::rand() % m]);
}

void SceneGameHitungBenda::generateSoal() {
    busy = true;
    // gridSize must be at least 3 for the draw to end and at most 9, the number of cells. As the
    // counts differ, exactly one barrel is right.
    Instruments::drawThreeDifferent(1, gridSize, counts);
    answer = counts[GlobalVar::getRandom(0, 2)];
    LumoAudio::playEffect("sfx/general_berapakah_jumlah", false);
    scheduleOnce([this](float) { playNama(); }, 1.2f, "playNama");

    for (int k = 0; k < 3; ++k) {
        barrels[k]->setScale(1);
        numbers[k]->setScale(0);
        LumoRes::initSprite(numbers[k], numberPicture(counts[k]));
        // The tag carries the count that answerWith later compares.
        numbers[k]->setTag(counts[k]);
        // The barrels start to settle after 0.2, 0.4 and 0.6 s, each number along with its barrel.
        // The last one rests at 1.1 s, just before playNama allows touches at 1.2 s.
        float step = 0.2f * (k + 1);
        barrels[k]->runAction(
            Sequence::create(ScaleTo::create(step, 1.2f), backOut(ScaleTo::create(0.5f, 1))));
        numbers[k]->runAction(Sequence::create(DelayTime::create(step), backOut(ScaleTo::create(0.5f, 1))));
    }

    askedKind = GlobalVar::getRandom(0, kindCount - 1);
    int other = GlobalVar::getRandom(0, kindCount - 1);
    // Needs kindCount of at least 2, or no second kind can be found.
    while (other == askedKind)
        other = GlobalVar::getRandom(0, kindCount - 1);
    char question[96];
    std::snprintf(question, sizeof question, "Berapakah jumlah %s?", Instruments::of(askedKind).name);
    questionLabel->setString(question);

    int slots[9];
    // With answer 4, slots 0 to 3 get the asked kind and 4 to 8 the other; the shuffle then
    // spreads them without changing the count.
    for (int i = 0; i < 9; ++i)
        slots[i] = i < answer ? askedKind : other;
    randomize(slots, 9);
    for (int i = 0; i < 9; ++i) {
        Sprite* cell = cells[i];
        LumoRes::initSprite(cell, Instruments::of(slots[i]).picture);
        cell->setScale(0);
        // Must follow initSprite, because the scale depends on the size of the new picture.
        float target = cellScale(cell->getContentSize());
        cell->runAction(Sequence::create(DelayTime::create(0.05f * (i + 1)), ScaleTo::create(0.2f, target)));
    }
}

void SceneGameHitungBenda::playNama() {
    busy = false;
    LumoAudio::playEffect(Instruments::of(askedKind).voice, false);
}

bool SceneGameHitungBenda::onTouchBegan(Touch* touch, Event*) {
    return answerTouchOnTargets(touch, barrels, [this](int k) { answerWith(k); });
}

void SceneGameHitungBenda::answerWith(int k) {
    // k counts from 1, the arrays from 0.
    if (numbers[k - 1]->getTag() == answer)
        showBenar(k);
    else
        showSalah(k);
}

void SceneGameHitungBenda::showBenar(int k) {
    answeredRight([this] { generateSoal(); });
    animateAnswer(k, true);
}

void SceneGameHitungBenda::showSalah(int k) {
    answeredWrong([this] { unfreeze(); });
    animateAnswer(k, false);
}

// A barrel and its number are one target.
void SceneGameHitungBenda::animateAnswer(int k, bool right) {
    // Scale 1 is where generateSoal lets both sprites rest, so a wrong answer brings them back to
    // that size.
    for (int j = 1; j <= 3; ++j)
        for (Sprite* sprite : {barrels[j - 1], numbers[j - 1]})
            animateAnswerTarget(sprite, j == k, right, 1);
}
