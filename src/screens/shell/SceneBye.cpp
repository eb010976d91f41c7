/*
 * Ends the app with a short farewell: init puts up the picture and a mascot at scale zero, then
 * playOpening swaps the music for a goodbye sound, grows the mascot and starts the timer that
 * leads to exitApp.
 */
#include "screens/shell/SceneBye.h"

#include "actions/Actions.h"
#include "base/Log.h"
#include "common/GlobalVar.h"
#include "common/LumoAudio.h"
#include "common/LumoRes.h"
#include "common/ScreenFrame.h"
#include "scene/Sprite.h"

using namespace engine;
using namespace engine::actions;

RefPtr<Scene> SceneBye::scene() {
    return ScreenFrame::createScene<SceneBye>();
}

bool SceneBye::init() {
    if (!ScreenFrame::setUpHead(this, {.analyticsName = nullptr, .usesLatch = false})) return false;
    auto background = LumoRes::createSprite("BackgroundNotif.jpg");
    background->setPosition(512, 384);
    addChild(background, 0);
    auto pupi = LumoRes::createSprite("SplashPupi.png");
    pupi->setPosition(512, 384);
    pupi->setScale(0);
    mascot = pupi.get();
    addChild(pupi, 0);
    playOpening();
    return true;
}

// Claimed so nothing below reacts; the farewell cannot be cut short.
bool SceneBye::onTouchBegan(Touch*, Event*) {
    return true;
}

void SceneBye::playOpening() {
    LumoAudio::stopBackgroundMusic();
    LumoAudio::playEffect("sfx/tamat_bye", false);
    mascot->runAction(backOut(ScaleTo::create(1, 1)));
    // The timer runs on the layer, beside the mascot's own action: the growth ends at 1 s, so the
    // mascot stands at full size for about another second before the exit.
    runAction(Sequence::create(DelayTime::create(2), CallFunc::create([this] { exitApp(); })));
}

void SceneBye::exitApp() {
    GlobalVar::jniExitApp();
}
