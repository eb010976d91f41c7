/*
 * Plays a timed title sequence and then hands over to the menu scene. init() builds the sprites
 * and starts playOpening() at once; from there delayed callbacks on the layer lead through
 * afterOpening() and playClosing() to afterClosing(), with no outside call needed. The stages
 * share the raw sprite pointers that init() fills, so those sprites must stay children of the
 * layer until the last callback has run.
 */
#include "screens/shell/SceneSplashAnimation.h"

#include "actions/Actions.h"
#include "common/GlobalVar.h"
#include "common/LumoAudio.h"
#include "common/LumoRes.h"
#include "common/ScreenFrame.h"
#include "director/Director.h"
#include "director/TransitionScene.h"
#include "scene/Menu.h"
#include "scene/ParticleSystem.h"
#include "scene/ProgressTimer.h"
#include "scene/Sprite.h"
#include "screens/shell/SceneMenu.h"

using namespace engine;
using namespace engine::actions;

namespace {} // namespace

RefPtr<Scene> SceneSplashAnimation::scene() {
    return ScreenFrame::createScene<SceneSplashAnimation>();
}

bool SceneSplashAnimation::init() {
    if (!ScreenFrame::setUpHead(this, {.analyticsName = nullptr, .usesLatch = false})) return false;
    animationStarted = false;
    background = ScreenFrame::addSprite(this, "SplashBackground.jpg", {512, 384});
    logo = ScreenFrame::addSprite(this, "LogoLumo.png", {968, 722});
    title = ScreenFrame::addSprite(this, "SplashTitle.png", {624, 471});
    mascot = ScreenFrame::addSprite(this, "SplashPupi.png", {334, 477});
    // Scaling works about the anchor, so with the anchor near the feet the squash in playOpening()
    // presses the mascot down instead of shrinking it about its middle.
    GlobalVar::setAnchor(mascot, {0.5f, 0.1f});
    barFrame = ScreenFrame::addSprite(this, "SplashBar.png", {512, 159});
    auto progress = ProgressTimer::create(LumoRes::createSprite("SplashBarFull.png"));
    progress->setType(ProgressTimer::Type::BAR);
    // A midpoint at x 0 and a change rate in x alone make the bar grow from left to right at full
    // height.
    progress->setMidpoint({0, 0});
    progress->setBarChangeRate({1, 0});
    progress->setPercentage(0);
    progress->setPosition(512, 224);
    bar = progress.get();
    addChild(progress);
    star = ScreenFrame::addSprite(this, "SplashStar.png", {721, 230});
    auto emptyMenu = Menu::create();
    emptyMenu->setPosition(0, 0);
    menu = emptyMenu.get();
    addChild(emptyMenu, 1);
    // Comes last because it runs actions on the members set above.
    playOpening();
    return true;
}

// Once the animation runs the title screen claims no touch; nothing on it can be tapped.
bool SceneSplashAnimation::onTouchBegan(Touch*, Event*) {
    return !animationStarted;
}

void SceneSplashAnimation::playOpening() {
    animationStarted = true;
    LumoAudio::playEffect("sfx/splash_pupi", false);
    star->setScale(0);
    title->setScale(0);
    title->runAction(backOut(ScaleTo::create(1, 1)));
    // Lifted by 1024 and then moved by -1024, the mascot lands exactly where init() put it, at 1 +
    // 0.75 = 1.75 s, when the landing sound plays.
    mascot->setPositionY(mascot->getPositionY() + 1024);
    mascot->runAction(
        Sequence::create(DelayTime::create(1), sineIn(MoveBy::create(0.75f, {0, -1024})),
                         CallFunc::create([] { LumoAudio::playEffect("sfx/splash_tuit", false); }),
                         ScaleTo::create(0.1f, 1.05f, 0.9f), backOut(ScaleTo::create(0.25f, 1))));
    bar->runAction(Sequence::create(DelayTime::create(2), CallFunc::create([this] { sStar(); }),
                                    ProgressTo::create(1.2f, 100)));
    // This timer runs beside the bar. The fill lasts from 2 to 3.2 s, so afterOpening() starts at
    // 3 s with the bar at about 83 percent.
    runAction(Sequence::create(DelayTime::create(3), CallFunc::create([this] { afterOpening(); })));
}

void SceneSplashAnimation::sStar() {
    LumoAudio::playEffect("sfx/splash_star", false);
}

void SceneSplashAnimation::afterOpening() {
    star->runAction(backOut(ScaleTo::create(0.25f, 1)));
    auto flower = ParticleFlower::create();
    flower->setDuration(1);
    flower->setSpeed(170.5f);
    flower->setLife(1);
    LumoRes::setParticleTexture(flower.get(), "SplashStar.png");
    flower->setPosition(star->getPosition());
    // The burst removes itself when it has finished, so no member has to keep it.
    flower->setAutoRemoveOnFinish(true);
    addChild(flower);
    runAction(Sequence::create(DelayTime::create(1.5f), CallFunc::create([this] { playClosing(); })));
}

void SceneSplashAnimation::playClosing() {
    runAction(Sequence::create(DelayTime::create(3), CallFunc::create([this] { afterClosing(); })));
}

void SceneSplashAnimation::afterClosing() {
    // The three effects this scene plays are released here, at 3 + 1.5 + 3 = 7.5 s, before the
    // change of scene.
    LumoAudio::unloadEffect("sfx/splash_pupi");
    LumoAudio::unloadEffect("sfx/splash_star");
    LumoAudio::unloadEffect("sfx/splash_tuit");
    // A null menu scene skips the change, and this layer stays on screen.
    if (RefPtr<Scene> menuScene = SceneMenu::scene())
        Director::getInstance()->replaceScene(TransitionFade::create(0.5f, menuScene));
}
