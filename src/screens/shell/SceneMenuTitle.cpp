/*
 * Runs the title's bounce with its star burst, and the moves of the two characters. Each of the
 * three entry methods returns while its idle flag is false and clears the flag before starting, so
 * a tap or loop tick during a run changes nothing. A callback closes each run; for the title it is
 * bTitleEnd, which can be cancelled separately from the bounce.
 */
#include "screens/shell/SceneMenu.h"

#include "actions/Actions.h"
#include "base/Log.h"
#include "common/LumoAudio.h"
#include "common/LumoRes.h"
#include "scene/ParticleSystem.h"
#include "scene/Sprite.h"

using namespace engine;
using namespace engine::actions;

void SceneMenu::aniTitle() {
    if (!titleIdle) return;
    titleIdle = false;
    LumoAudio::playEffect("sfx/title", false);
    // Growing takes 1 s and bouncing back 0.75 s, so the end step at 2.25 s comes half a second
    // after the title has settled.
    title->runAction(Sequence::create(ScaleTo::create(1, 1.2f), bounceOut(ScaleTo::create(0.75f, 1))));
    stopTitleEndStep();
    titleEndStep = Sequence::create(DelayTime::create(2.25f), CallFunc::create([this] { bTitleEnd(); }));
    title->runAction(titleEndStep);
    starBurst();
}

void SceneMenu::starBurst() {
    auto burst = ParticleExplosion::create();
    LumoRes::setParticleTexture(burst.get(), "SplashStar.png");
    // The first burst sits on the title, and later ones start where the finger last went down.
    if (burstPlace == 1) {
        burst->setPosition(title->getPosition());
        burstPlace = 2;
    } else {
        burst->setPosition(lastTouch);
    }
    burst->setTotalParticles(100);
    burst->setDuration(0.5f);
    burst->setBlendAdditive(true);
    burst->setStartSpin(360);
    burst->setTangentialAccel(100);
    burst->setPosVar({30, 10});
    burst->setSpeed(100);
    burst->setSpeedVar(150);
    burst->setLife(0.7f);
    burst->setLifeVar(0.8f);
    burst->setAutoRemoveOnFinish(true);
    burst->setName("StarBurst");
    addChild(burst);
}

void SceneMenu::bTitleEnd() {
    titleIdle = true;
    LumoAudio::playMainTheme();
}

void SceneMenu::stopTitleEndStep() {
    if (!titleEndStep) return;
    title->stopAction(titleEndStep.get());
    titleEndStep = nullptr;
}

void SceneMenu::startCharactersLoop() {
    // One round lasts 7 s: charaA is started at 3 s, charaB at 5 s, and charaA again at 10 s.
    background->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(3), CallFunc::create([this] { playAnimCharaA(); }), DelayTime::create(2),
        CallFunc::create([this] { playAnimCharaB(); }), DelayTime::create(2))));
}

void SceneMenu::playAnimCharaA() {
    if (!charaAIdle) return;
    charaAIdle = false;
    LumoAudio::playEffect("sfx/Shared/03Semut2", false);
    charaA->runAction(Sequence::create(MoveBy::create(0.3f, {0, -50}), MoveBy::create(0.3f, {0, 50}),
                                       CallFunc::create([this] { bCharaAFinish(); })));
}

void SceneMenu::playAnimCharaB() {
    if (!charaBIdle) return;
    charaBIdle = false;
    LumoAudio::playEffect("sfx/Shared/02Biola2", false);
    // The moves must add up to zero, or charaB would drift with every run. The first eight cancel
    // out, the next three leave (5, -10), then (-50, 30) gives (-45, 20) and (45, -20) returns it
    // to (0, 0).
    std::vector<RefPtr<FiniteTimeAction>> steps{MoveBy::create(0.4f, {0, -20}),
                                                MoveBy::create(0.1f, {0, 20})};
    for (int i = 0; i < 6; ++i)
        steps.push_back(MoveBy::create(0.1f, {0, i % 2 == 0 ? -10.f : 10.f}));
    steps.push_back(MoveBy::create(0.1f, {5, -10}));
    steps.push_back(MoveBy::create(0.1f, {-5, 10}));
    steps.push_back(MoveBy::create(0.1f, {5, -10}));
    steps.push_back(MoveBy::create(0.4f, {-50, 30}));
    steps.push_back(MoveBy::create(0.2f, {45, -20}));
    steps.push_back(CallFunc::create([this] { bCharaBFinish(); }));
    charaB->runAction(Sequence::createWithArray(steps));
}
