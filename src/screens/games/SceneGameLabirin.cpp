/*
 * Runs the maze screen from its opening to the end of the round. The start sequence waits two
 * seconds, then startGame starts the clock and builds the first maze; cekWaktu counts down at each
 * tick until time is up and the screen closes.
 */
#include "screens/games/SceneGameLabirin.h"

#include "actions/Actions.h"
#include "common/ScreenFrame.h"
#include "scene/DrawNode.h"
#include "scene/Sprite.h"

using namespace engine;
using namespace engine::actions;

RefPtr<Scene> SceneGameLabirin::scene() {
    return ScreenFrame::createScene<SceneGameLabirin>();
}

SceneGameLabirin::SceneGameLabirin() : GameFrame(GameValues::LABIRIN) {}

void SceneGameLabirin::buildGameNodes() {
    backdrop = ScreenFrame::addSprite(this, "SceneGameLabirin/BackdropLabirin.jpg", {512, 384}, 0);
}

void SceneGameLabirin::buildTopNodes() {
    auto line = DrawNode::create();
    pathLine = line.get();
    addChild(line, 0);
}

void SceneGameLabirin::runStartSequence() {
    gameActive = true;
    // Touches stay without effect until the first maze calls bTouchFinish, although gameActive is
    // already true.
    pathReady = false;
    drawing = false;
    runAction(seq(delay(2), call(this, &SceneGameLabirin::startGame)));
}

void SceneGameLabirin::startGame() {
    startClock();
    resetLabirin();
}

void SceneGameLabirin::cekWaktu(float) {
    if (!countDown()) return;
    // Cleared before the closing steps, so a finger still down can neither draw nor start a walk.
    // Stopping the walker also drops its queued cekSelesai, so a walk cut short cannot score.
    gameActive = false;
    if (Node* walker = character()) walker->stopAllActions();
    sTimeRing();
    stopClock();
    closeTarget = CLOSE_TIME_OUT;
    afterClosing();
}

void SceneGameLabirin::ButtonBackCallback(Ref*) {
    if (!ScreenFrame::takeLeaveLatch()) return;
    sTouch();
    leaveHome();
}

void SceneGameLabirin::updateSkor() {
    updateScoreLabel();
}

void SceneGameLabirin::sStar() {
    LumoAudio::playEffect("sfx/star", false);
}
void SceneGameLabirin::sTouch() {
    LumoAudio::playEffect("sfx/touch", false);
}
void SceneGameLabirin::sTimeRing() {
    LumoAudio::playEffect("sfx/timering", false);
}
void SceneGameLabirin::sLastTime() {
    LumoAudio::playEffect("sfx/timetick", false);
}
