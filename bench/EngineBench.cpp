/*
 * Times one frame of the Director's main loop while a thousand sprites each repeat a sequence of
 * five eased actions. The scene is built and warmed up before the timed loop, so only frame steps
 * are measured, and the number of running actions is read while the scene still runs.
 */
#include "actions/Actions.h"
#include "base/Clock.h"
#include "director/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

#include <benchmark/benchmark.h>

using namespace engine;
using namespace engine::actions;

namespace {

constexpr int SPRITES = 1000;
constexpr double FRAME = 1.0 / 60;

// A busy screen: every sprite loops through five eased actions.
RefPtr<Scene> busyScene() {
    auto scene = Scene::create();
    for (int i = 0; i < SPRITES; ++i) {
        auto sprite = Sprite::create();
        sprite->setContentSize({32, 32});
        // Forty columns 25 apart and rows 30 apart: sprite 999 lands at (975, 720).
        sprite->setPosition(static_cast<float>(i % 40) * 25, static_cast<float>(i / 40) * 30);
        // Staggered durations so that the sprites do not all change step in the same frame.
        float d = 0.4f + static_cast<float>(i % 7) * 0.05f;
        sprite->runAction(RepeatForever::create(
            Sequence::create(easeInOut(2, MoveBy::create(d, {40, 10})), sineOut(ScaleTo::create(d, 1.5f)),
                             backOut(RotateBy::create(d, 90)), easeIn(3, FadeTo::create(d, 80)),
                             easeOut(2, MoveBy::create(d, {-40, -10})))));
        scene->addChild(sprite);
    }
    return scene;
}

void BM_MainLoopWithThousandEasedSprites(benchmark::State& state) {
    Director::destroyInstance();
    AppClock::reset();
    auto scene = busyScene();
    Director* director = Director::getInstance();
    director->runWithScene(scene);
    director->mainLoop(0);
    // Sixty frames make about one second, longer than the slowest first step of 0.7 s.
    for (int i = 0; i < 60; ++i)
        director->mainLoop(FRAME); // warm up past the first steps
    for (auto _ : state)
        director->mainLoop(FRAME);
    state.counters["actions"] =
        static_cast<double>(director->getActionManager()->getNumberOfRunningActions());
    // The local reference goes first, so that it cannot keep the scene alive past the Director.
    scene.reset();
    Director::destroyInstance();
}
BENCHMARK(BM_MainLoopWithThousandEasedSprites)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
