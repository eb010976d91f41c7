// How fast a headless run goes: app seconds per wall second, with a screen of the size the app's pages
// have (a background, some sixty pictures moving, labels), stepping 1/60 s frames.
#include "actions/Actions.h"
#include "backend/EngineRun.h"
#include "base/Log.h"
#include "director/Director.h"
#include "scene/Label.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrameCache.h"

#include <benchmark/benchmark.h>

using namespace engine;
using namespace engine::actions;

namespace {
RefPtr<Scene> pageLikeScene() {
    // The frames must be in the cache before the sprites below ask for them by name.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("tpack/TestPack.plist", "tpack/TestPack.png");
    auto scene = Scene::create();
    auto layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < 60; ++i) {
        auto sprite = Sprite::createWithSpriteFrameName(i % 2 ? "Test/Red.png" : "Test/Blue.png");
        // The multipliers scatter the sprites repeatably inside x 100 to 899 and y 100 to 599:
        // sprite 22 gets x = 100 + 814 % 800 = 114.
        sprite->setPosition(static_cast<float>(100 + (i * 37) % 800),
                            static_cast<float>(100 + (i * 53) % 500));
        layer->addChild(sprite);
        // The two moves cancel out and the scale returns to 1, so each 3.1 s loop ends where it
        // began and the sprites do not drift, however many iterations run.
        sprite->runAction(RepeatForever::create(
            Sequence::create(sineInOut(MoveBy::create(1.f, Vec2(40, 0))), DelayTime::create(0.5f),
                             sineInOut(MoveBy::create(1.f, Vec2(-40, 0))), ScaleTo::create(0.3f, 1.2f),
                             ScaleTo::create(0.3f, 1.f))));
    }
    for (int i = 0; i < 4; ++i) {
        auto label = Label::createWithTTF("Semut bekerja keras setiap hari.", "fonts/Arial.ttf", 28);
        label->setPosition(512, static_cast<float>(700 - 40 * i));
        layer->addChild(label);
    }
    return scene;
}

// The library may call this several times while it settles on an iteration count, so each call
// starts and shuts down its own engine. Iterations within a call continue the same scene.
void HeadlessRate(benchmark::State& state) {
    log::setStderrLevel(LogPriority::Error);
    EngineRun::start({PUPILAND_BENCH_ASSETS, "", {1024, 768}});
    Director::getInstance()->runWithScene(pageLikeScene());
    const double appSeconds = 10;
    for (auto _ : state)
        EngineRun::runFor(appSeconds);
    // The rate divides all app seconds by the measured time: 3 iterations in 0.5 s give 30 / 0.5 =
    // 60.
    state.counters["app_s_per_wall_s"] =
        benchmark::Counter(appSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    EngineRun::shutdown();
}
} // namespace

BENCHMARK(HeadlessRate)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
