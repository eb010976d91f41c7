/*
 * Shows the maker's logo, then loads the texture packs behind a progress bar and hands over to the
 * next splash scene. Control moves along by timers: init ends by scheduling loadingAsset, which
 * schedules one loadPack call per pack, and the last of these schedules loadingEnd. The pack with
 * the splash pictures is loaded before the first sprite is made and released just before the scene
 * is replaced.
 */
#include "screens/shell/SceneSplash.h"

#include "actions/Actions.h"
#include "ads/LumoAds.h"
#include "base/Log.h"
#include "base/Random.h"
#include "bridge/LumoAnalytics.h"
#include "common/GlobalVar.h"
#include "common/LumoAudio.h"
#include "common/LumoRes.h"
#include "common/ScreenFrame.h"
#include "director/Director.h"
#include "scene/ProgressTimer.h"
#include "scene/Sprite.h"
#include "screens/shell/SceneSplashAnimation.h"

#include <cstdio>

using namespace engine;

namespace {
const char* const BAR_NAME = "SplashLoadingBar";

// Moves out by dy and back within 0.6 s while fading in, so the node ends where it was placed. The
// two logo parts get 50 and -50 and so part and meet again.
RefPtr<Action> bob(float dy) {
    return Spawn::create(Sequence::create(MoveBy::create(0.3f, {0, dy}), MoveBy::create(0.3f, {0, -dy})),
                         FadeIn::create(0.6f));
}
} // namespace

RefPtr<Scene> SceneSplash::scene() {
    return ScreenFrame::createScene<SceneSplash>();
}

bool SceneSplash::init() {
    if (!Layer::init()) return false;
    LumoAnalytics::logScreen("SceneSplash");
    LumoAds::hideBanner();
    LumoRes::loadTexturePack("SceneSplash");
    LumoAudio::preloadEffect("sfx/lumostudio");

    // Offsets that shift the layout's fixed coordinates to the actual window.
    const float rx = GlobalVar::relativeSize.width, ry = GlobalVar::relativeSize.height;
    ScreenFrame::addSprite(this, "SceneSplash/Splash.jpg", {rx + 512, ry + 384});

    // Seven lines fly across, each a little later than the one before.
    float t = 1.5f;
    for (int i = 0; i < 7; ++i) {
        // Gives a height from 100 to 650 above ry, which the line keeps for its whole flight.
        float height = ry + 100 + 550 * random::zeroToOne();
        Sprite* line = ScreenFrame::addSprite(this, "SceneSplash/Line.png", {-160, height});
        line->runAction(Sequence::create(DelayTime::create(t), MoveTo::create(0.5f, {1500, height})));
        t += 0.2f + 0.2f * random::zeroToOne();
    }

    Sprite* stroke = ScreenFrame::addSprite(this, "SceneSplash/Stroke.png", {rx + 512, ry + 386});
    stroke->setOpacity(0);
    Sprite* maker = ScreenFrame::addSprite(this, "SceneSplash/TextLumoStudio.png", {rx + 517, ry + 318});
    maker->setScale(0.9f);
    maker->setOpacity(0);
    Sprite* link = ScreenFrame::addSprite(this, "SceneSplash/TextLink.png", {rx + 512, ry + 310});
    // Made visible at 0.9 s by Show, then slides down by 50 from behind its starting place.
    link->setVisible(false);
    Sprite* lower = ScreenFrame::addSprite(this, "SceneSplash/LogoS.png", {rx + 512, ry + 394});
    lower->setOpacity(0);
    Sprite* upper = ScreenFrame::addSprite(this, "SceneSplash/LogoL.png", {rx + 512, ry + 428});
    upper->setOpacity(0);

    upper->runAction(bob(50));
    lower->runAction(bob(-50));
    stroke->runAction(Sequence::create(
        DelayTime::create(0.5f), CallFunc::create([] { LumoAudio::playEffect("sfx/lumostudio", false); }),
        FadeIn::create(0.4f)));
    link->runAction(
        Sequence::create(DelayTime::create(0.9f), Show::create(), MoveBy::create(0.6f, {0, -50})));
    maker->runAction(Sequence::create(DelayTime::create(0.9f), FadeIn::create(0.6f)));
    // The seven steps add 1.4 to 2.8 s to t, so loading begins between 4.4 and 5.8 s, after the
    // last line has crossed.
    runAction(Sequence::create(DelayTime::create(t + 1.5f), CallFunc::create([this] { loadingAsset(); })));
    return true;
}

void SceneSplash::loadingAsset() {
    const float rx = GlobalVar::relativeSize.width, ry = GlobalVar::relativeSize.height;
    ScreenFrame::addSprite(this, "SceneSplash/LoadingBarPanel.png", {rx + 512, ry + 180});
    auto bar = ProgressTimer::create(LumoRes::createSprite("SceneSplash/LoadingBar.png"));
    bar->setType(ProgressTimer::Type::BAR);
    // Midpoint at the left and change along x alone make the bar fill from left to right.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(0);
    bar->setPosition(rx + 512, ry + 180);
    bar->setName(BAR_NAME);
    addChild(bar);
    // The packs load in separate timer calls 0.1 s apart, so the bar can be redrawn in between;
    // one plain loop would hold the screen still until the end.
    for (int i = 0; i < PACK_COUNT; ++i)
        runAction(Sequence::create(DelayTime::create(0.1f * i + 0.1f),
                                   CallFunc::create([this, i] { loadPack(i); })));
}

// Gives null until loadingAsset has added the bar, which is why loadPack checks it.
ProgressTimer* SceneSplash::bar() const {
    return dynamic_cast<ProgressTimer*>(getChildByName(BAR_NAME));
}

void SceneSplash::loadPack(int index) {
    char name[32];
    std::snprintf(name, sizeof name, "Pupiland-%d", index);
    LumoRes::loadTexturePack(name);
    // With four packs, index 0 would give 25 and index 3 would give 100.
    if (ProgressTimer* progress = bar()) progress->setPercentage(100.f / PACK_COUNT * (index + 1));
    // The highest index ends the loading, which relies on the timers firing in order.
    if (index + 1 != PACK_COUNT) return;
    LumoAudio::preloadEffect("sfx/splash_pupi");
    LumoAudio::preloadEffect("sfx/splash_star");
    LumoAudio::preloadEffect("sfx/splash_tuit");
    runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([this] { loadingEnd(); })));
}

void SceneSplash::loadingEnd() {
    LumoAudio::unloadEffect("sfx/lumostudio");
    LumoRes::unloadTexturePack("SceneSplash");
    // If no scene comes back, nothing is replaced and the splash stays up.
    if (RefPtr<Scene> next = SceneSplashAnimation::scene()) Director::getInstance()->replaceScene(next);
}
