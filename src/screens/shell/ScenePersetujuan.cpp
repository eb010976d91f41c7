/*
 * Draws a challenge of three numbers, collects three answers and lets the player on when they
 * agree in order. A tap starts a pulse, and the work is done in the callback at its end. choose
 * and ButtonUndoCallback change the answer and then call cek, which brings the buttons and choices
 * into line with it. Close and open share one way out through playClosing and afterClosing, and
 * differ in the target they set first.
 */
#include "screens/shell/ScenePersetujuan.h"

#include "actions/Actions.h"
#include "common/CustomVar.h"
#include "common/GlobalVar.h"
#include "common/LumoAudio.h"
#include "common/LumoRes.h"
#include "common/ScreenFrame.h"
#include "director/Director.h"
#include "director/TransitionScene.h"
#include "scene/Sprite.h"
#include "screens/shell/SceneMenu.h"
#include "screens/shell/SceneSetting.h"

#include <cstdio>
#include <string>

using namespace engine;
using namespace engine::actions;

namespace {
// The challenge pictures reuse these x values at CHALLENGE_Y, so picture i stands right above slot
// i.
const Vec2 SLOT_PLACES[3] = {{287, 405}, {512, 405}, {737, 405}};
const float CHALLENGE_Y = 550;
const Vec2 CHOICE_PLACES[5] = {{232, 235}, {372, 235}, {512, 235}, {652, 235}, {792, 235}};

std::string numbered(const char* pattern, int n) {
    // The longest name used here, PersetujuanPilihan5.png, takes 24 bytes with its terminator. A
    // longer one would be cut short, not written past the buffer.
    char name[48];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

// A hidden button is kept at scale 0: its empty box holds no point, not even its own centre.
bool hits(Node* node, const Vec2& at) {
    return node->getBoundingBox().containsPoint(at);
}

// Grows from whatever scale the node has, so callers set it to 0 beforehand.
RefPtr<Action> growIn(float delay) {
    return Sequence::create(DelayTime::create(delay), backOut(ScaleTo::create(0.5f, 1)));
}
} // namespace

RefPtr<Scene> ScenePersetujuan::scene() {
    return ScreenFrame::createScene<ScenePersetujuan>();
}

bool ScenePersetujuan::init() {
    if (!ScreenFrame::setUpHead(this, {.analyticsName = "ScenePersetujuan", .usesLatch = true})) return false;
    busy = true;
    isChoiceOpen = true;
    for (bool& idle : isChoiceIdle)
        idle = true;
    target = Target::Menu;
    answerCount = 0;
    drawChallenge();
    buildNodes();
    playOpening();
    return true;
}

void ScenePersetujuan::drawChallenge() {
    for (int i = 0; i < 3; ++i) {
        // EMPTY_SLOT lies outside 1 to 5, so an unfilled slot cannot match the challenge.
        answer[i] = EMPTY_SLOT;
        challenge[i] = GlobalVar::getRandom(1, 5);
    }
    // Only the first two must differ; the third may repeat either.
    while (challenge[0] == challenge[1])
        challenge[0] = GlobalVar::getRandom(1, 5);
}

void ScenePersetujuan::buildNodes() {
    ScreenFrame::addSprite(this, "BackgroundNotif.jpg", {512, 384});
    ScreenFrame::addSprite(this, "PanelDialog.png", {512, 384});
    ScreenFrame::addSprite(this, "PersetujuanPanelGambar.png", {512, 405});
    title = ScreenFrame::addSprite(this, "PersetujuanTitle.png", {512, 795});
    for (int i = 0; i < 3; ++i) {
        // The slots start without a picture; choose gives them one when they are filled.
        auto slot = Sprite::create();
        slot->setPosition(SLOT_PLACES[i]);
        addChild(slot, 0);
        answerSlots[i] = slot.get();
        challengePictures[i] = ScreenFrame::addSprite(this, numbered("PersetujuanTeks%d.png", challenge[i]),
                                                      {SLOT_PLACES[i].x, CHALLENGE_Y});
        challengePictures[i]->setScale(0);
    }
    buttonClose = ScreenFrame::addSprite(this, "ButtonClose.png", {970, 714});
    buttonUndo = ScreenFrame::addSprite(this, "PersetujuanButtonUndo.png", {870, 405});
    buttonUndo->setVisible(false);
    // Hiding alone would not keep taps away, since hits looks at the box and not at visibility;
    // the scale of 0 does that.
    buttonUndo->setScale(0);
    buttonOpen = ScreenFrame::addSprite(this, "PersetujuanButtonBuka.png", {512, 225});
    buttonOpen->setScale(0);
    buttonOpen->setVisible(false);
    // Picture names count from 1 and the array from 0, so choices[k] stands for the value k + 1.
    for (int k = 0; k < 5; ++k)
        choices[k] =
            ScreenFrame::addSprite(this, numbered("PersetujuanPilihan%d.png", k + 1), CHOICE_PLACES[k]);
}

void ScenePersetujuan::playOpening() {
    LumoAudio::playMainTheme();
    busy = true;
    for (int k = 0; k < 5; ++k) {
        choices[k]->setScale(0);
        choices[k]->runAction(growIn(0.5f + 0.1f * k));
    }
    buttonClose->setScale(0);
    buttonClose->runAction(growIn(1));
    // The pictures start at 1.2, 1.4 and 1.6 s, and the last is full size at 2.1 s.
    for (int i = 0; i < 3; ++i)
        challengePictures[i]->runAction(growIn(1.2f + 0.2f * i));
    title->runAction(Sequence::create(DelayTime::create(0.5f), bounceOut(MoveBy::create(1, {0, -140}))));
    // Input opens while the later pictures are still growing.
    runAction(Sequence::create(DelayTime::create(0.7f), CallFunc::create([this] { afterOpening(); })));
}

// The last factor, d, is the size the node rests at: 0.8 for undo, 1 for the others. The callback
// runs after 0.4 s, once d is reached, so a scale set there is not overwritten by the pulse.
void ScenePersetujuan::pulse(Node* node, float a, float b, float c, float d, std::function<void()> then) {
    node->runAction(Sequence::create(ScaleTo::create(0.1f, a), ScaleTo::create(0.1f, b),
                                     ScaleTo::create(0.1f, c), ScaleTo::create(0.1f, d),
                                     CallFunc::create(std::move(then))));
}

bool ScenePersetujuan::onTouchBegan(Touch* touch, Event*) {
    if (busy) return false;
    Vec2 at = touch->getLocation();
    if (isChoiceOpen) touchChoices(at);
    touchButtons(at);
    return true;
}

void ScenePersetujuan::touchChoices(const Vec2& at) {
    for (int k = 0; k < 5; ++k) {
        if (!isChoiceIdle[k] || !hits(choices[k], at)) continue;
        // No other choice is taken until this one has filled its slot.
        isChoiceIdle[k] = false;
        isChoiceOpen = false;
        pulse(choices[k], 1.1f, 0.9f, 1.1f, 1, [this, k] { choose(k + 1); });
    }
}

void ScenePersetujuan::touchButtons(const Vec2& at) {
    if (hits(buttonClose, at)) {
        if (!ScreenFrame::takeLeaveLatch()) return;
        busy = true;
        pulse(buttonClose, 1.1f, 0.9f, 1.1f, 1, [this] { ButtonCloseCallback(); });
    } else if (hits(buttonUndo, at)) {
        // busy holds off a second undo until this one has been counted.
        busy = true;
        pulse(buttonUndo, 0.9f, 0.7f, 0.9f, 0.8f, [this] {
            ButtonUndoCallback();
            unfreeze();
        });
    } else if (hits(buttonOpen, at)) {
        if (!ScreenFrame::takeLeaveLatch()) return;
        busy = true;
        pulse(buttonOpen, 1.1f, 0.9f, 1.1f, 1, [this] {
            ButtonOpenCallback();
            unfreeze();
        });
    }
}

void ScenePersetujuan::choose(int value) {
    LumoAudio::playEffect("sfx/touch", false);
    // Reopened first, because cek closes the choices again when this answer was the third.
    isChoiceOpen = true;
    answer[answerCount] = value;
    answerSlots[answerCount]->setVisible(true);
    LumoRes::initSprite(answerSlots[answerCount], numbered("PersetujuanObject%d.png", value));
    // Counted before cek runs, which decides from the new count whether undo is shown and choices
    // stay open.
    ++answerCount;
    cek();
    isChoiceIdle[value - 1] = true;
}

void ScenePersetujuan::ButtonUndoCallback() {
    LumoAudio::playEffect("sfx/touch", false);
    // Needs at least one answer. That holds for taps because undo has scale 0 whenever answerCount
    // is 0.
    --answerCount;
    answerSlots[answerCount]->setVisible(false);
    answer[answerCount] = EMPTY_SLOT;
    if (answerCount == 0) {
        buttonUndo->setVisible(false);
        buttonUndo->setScale(0);
    }
    cek();
}

void ScenePersetujuan::cek() {
    if (answerCount == 0) {
        buttonUndo->setVisible(false);
    } else {
        buttonUndo->setVisible(true);
        buttonUndo->setScale(0.8f);
        // Three answers close the choices. If they are wrong, the choices stay in view but do not
        // react until undo brings the count back to 2.
        isChoiceOpen = answerCount < 3;
    }
    // With challenge 2, 5, 2 and answer 2, 5, -1 the third slot fails; tapping 2 makes all three
    // equal.
    bool matched = true;
    for (int i = 0; i < 3; ++i)
        matched = matched && answer[i] == challenge[i];
    buttonOpen->setVisible(matched);
    buttonOpen->setScale(matched ? 1 : 0);
    // The open button lies over the row of choices, so they shrink to 0 on a match and cannot take
    // its tap. Undo breaks the match and brings them back.
    for (Sprite* choice : choices)
        choice->setScale(matched ? 0 : 1);
}

void ScenePersetujuan::ButtonCloseCallback() {
    // Must be set before playClosing, which reaches afterClosing in the same call, where target
    // picks the next screen.
    target = Target::Menu;
    playClosing();
    // Played last, because afterClosing stops all effects and would silence it.
    LumoAudio::playEffect("sfx/touch", false);
}

void ScenePersetujuan::ButtonOpenCallback() {
    target = Target::Parents;
    playClosing();
    LumoAudio::playEffect("sfx/touch", false);
}

void ScenePersetujuan::playClosing() {
    busy = true;
    afterClosing();
}

void ScenePersetujuan::afterClosing() {
    stopAllActions();
    LumoAudio::stopAllEffects(); // the music goes on into the next screen
    ScreenFrame::replaceWithFade(target == Target::Parents ? SceneSetting::scene() : SceneMenu::scene(),
                                 0.5f);
}

void ScenePersetujuan::onKeyPressed(KeyCode code, Event*) {
    // Unlike a tap on close, the key leaves the screen unlocked for the pulse.
    if (!ScreenFrame::isBackKey(code) || busy || !ScreenFrame::takeLeaveLatch()) return;
    pulse(buttonClose, 1.1f, 0.9f, 1.1f, 1, [this] { ButtonCloseCallback(); });
}
