/*
 * Asks for one of three pictured instruments by name. generateSoal draws three kinds, picks the
 * asked one and changes the pictures; sObject later speaks the name and opens touches. A tap
 * reaches answerWith, which compares the picture's tag with askedKind and goes on to showBenar or
 * showSalah. The position j passed between these methods runs from 1 to 3, while the arrays start
 * at 0.
 */
#include "screens/games/SceneGameTepatCepat.h"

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
#include <string>

using namespace engine;
using namespace engine::actions;

namespace {
const Vec2 BASKET_PLACES[3] = {{184, 459}, {512, 459}, {840, 459}};
constexpr float PICTURE_WIDTH = 250;
} // namespace

RefPtr<Scene> SceneGameTepatCepat::scene() {
    return ScreenFrame::createScene<SceneGameTepatCepat>();
}

void SceneGameTepatCepat::buildGameNodes() {
    background = ScreenFrame::addSprite(this, "SceneGameTepatCepat/Background.jpg", {512, 384});
    for (int j = 0; j < 3; ++j)
        baskets[j] = ScreenFrame::addSprite(this, "SceneGameTepatCepat/Keranjang.png", BASKET_PLACES[j]);
    for (int j = 0; j < 3; ++j) {
        pictures[j] = ScreenFrame::addSprite(this, Instruments::of(j).picture, BASKET_PLACES[j]);
        // Stays invisible until generateSoal puts in the drawn kinds and grows the pictures.
        pictures[j]->setScale(0);
    }
    questionPanel = ScreenFrame::addSprite(this, "SceneGameTepatCepat/PanelSoal.png", {512, 200});
}

void SceneGameTepatCepat::buildTopNodes() {
    auto label = LumoRes::createLabelTTF("Yang Manakah Gambar .....", "fonts/MarkerFelt.ttf", 30,
                                         Size(800, 96), TextHAlignment::CENTER, TextVAlignment::CENTER);
    label->setTextColor(Color4B(0, 0, 0, 255));
    label->setPosition(512, 200);
    questionLabel = label.get();
    addChild(label, 0);
}

void SceneGameTepatCepat::runStartSequence() {
    // The clock starts 1.8 seconds after the first question, the same wait that sObject has, so
    // listening to that question costs no playing time.
    runAction(Sequence::create(DelayTime::create(2), CallFunc::create([this] { generateSoal(); }),
                               DelayTime::create(1.8f), CallFunc::create([this] { startClock(); })));
}

float SceneGameTepatCepat::fittedScale(const Size& picture) {
    // Keeps a picture without width from causing a division by zero.
    if (picture.width <= 0) return 1;
    // A picture 500 wide gets 0.5; one 200 wide would get 1.25 and is held at 1, so small pictures
    // are not enlarged.
    return std::min(1.f, PICTURE_WIDTH / picture.width);
}

float SceneGameTepatCepat::fittedScaleOf(int j) const {
    return fittedScale(pictures[j - 1]->getContentSize());
}

void SceneGameTepatCepat::generateSoal() {
    // The kinds must differ, or two pictures would carry the asked tag and both count as right.
    Instruments::drawThreeDifferent(0, kindCount - 1, shownKinds);
    askedKind = shownKinds[GlobalVar::getRandom(0, 2)];
    LumoAudio::playEffect("sfx/general_yang_manakah_gambar", false);
    scheduleOnce([this](float) { sObject(); }, 1.8f, "sObject");
    for (int j = 1; j <= 3; ++j) {
        Sprite* picture = pictures[j - 1];
        picture->setScale(0);
        LumoRes::initSprite(picture, Instruments::of(shownKinds[j - 1]).picture);
        // answerWith judges by this tag alone, so it has to change together with the picture.
        picture->setTag(shownKinds[j - 1]);
        // The scale is read from the new picture's size, so initSprite must come first. The
        // pictures start after 0.2, 0.4 and 0.6 seconds; the last is full size at 1.1, before
        // touches open.
        picture->runAction(
            Sequence::create(DelayTime::create(0.2f * j), backOut(ScaleTo::create(0.5f, fittedScaleOf(j)))));
    }
    char question[96];
    // A name too long for the buffer is cut off, not written past its end.
    std::snprintf(question, sizeof question, "Yang Manakah Gambar %s", Instruments::of(askedKind).name);
    questionLabel->setString(question);
}

void SceneGameTepatCepat::sObject() {
    busy = false;
    LumoAudio::playEffect(Instruments::of(askedKind).voice, false);
}

bool SceneGameTepatCepat::onTouchBegan(Touch* touch, Event*) {
    return answerTouchOnTargets(touch, pictures, [this](int j) { answerWith(j); });
}

void SceneGameTepatCepat::answerWith(int j) {
    if (pictures[j - 1]->getTag() == askedKind)
        showBenar(j);
    else
        showSalah(j);
}

void SceneGameTepatCepat::showBenar(int j) {
    answeredRight([this] { generateSoal(); });
    animateAnswer(j, true);
}

void SceneGameTepatCepat::showSalah(int j) {
    // A wrong answer only lifts the freeze, so the same question stays open; a right one deals a
    // new question.
    answeredWrong([this] { unfreeze(); });
    animateAnswer(j, false);
}

void SceneGameTepatCepat::animateAnswer(int j, bool right) {
    // Each picture gets its own fitted scale, since widths differ from kind to kind.
    for (int i = 1; i <= 3; ++i)
        animateAnswerTarget(pictures[i - 1], i == j, right, fittedScaleOf(i));
}
