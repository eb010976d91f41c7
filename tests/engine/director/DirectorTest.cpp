/*
 * Steps the director one frame at a time and checks what becomes of its scenes when they are
 * replaced, pushed, popped or faded into one another. A change is asked for first and takes hold
 * only when a frame runs, so the tests ask, run frames, then compare tick counts. Weak pointers
 * and the event log show when a scene is released. Stopping and ending the loop, the main thread
 * queue and the mapping from window to design coordinates are checked too.
 */
#include "actions/Actions.h"
#include "base/EngineEvents.h"
#include "director/TransitionScene.h"
#include "engine/EngineFixture.h"
#include "platform/MainThreadQueue.h"
#include "scene/Layer.h"

#include <cctype>
#include <functional>
#include <thread>

using namespace engine;
using test::EngineFixture;

class DirectorTest : public EngineFixture {
  protected:
    // A scene whose layer counts frames while its timers run.
    struct Counted {
        RefPtr<Scene> scene = Scene::create();
        int ticks = 0;
        Counted() {
            auto layer = Layer::create();
            scene->addChild(layer);
            // Interval 0 fires once a frame, so ticks can be held against the number of frames
            // run. The count lives here and not in the scene, so it can still be read after the
            // scene pointer is reset.
            layer->schedule([this](float) { ++ticks; }, 0, "tick");
        }
    };
};

TEST_F(DirectorTest, ReplaceTakesEffectAtTheEndOfTheFrameAndReleasesTheOldScene) {
    // The fixture's own reference is dropped next; while it was held, the scene would outlive its
    // replacement and the last check would fail.
    WeakPtr<Scene> old = scene.get();
    scene.reset();
    Counted next;
    director()->replaceScene(next.scene);
    EXPECT_NE(director()->getRunningScene(), next.scene.get());
    frame();
    EXPECT_EQ(director()->getRunningScene(), next.scene.get());
    EXPECT_FALSE(old) << "the outgoing scene is released";
}

TEST_F(DirectorTest, BothScenesTickDuringATransitionAndTheOutgoingOneGoesAtItsEnd) {
    Counted first;
    director()->replaceScene(first.scene);
    scene.reset();
    frame();
    WeakPtr<Scene> outgoing = first.scene.get();
    Scene* outgoingRaw = first.scene.get();
    // From here on only the engine keeps the outgoing scene alive, so the weak pointer tells when
    // it lets go.
    first.scene.reset();

    Counted second;
    auto transition = TransitionFade::create(0.5f, second.scene);
    director()->replaceScene(transition);
    frame(); // asked for between frames: on stage from the start of this one
    // Read after the fade's first frame, so the outgoing scene counts 28 below while the incoming
    // one, which ticked in that frame too, counts 1 + 28 = 29.
    int before = first.ticks;
    ASSERT_TRUE(director()->isInTransition());
    EXPECT_EQ(second.ticks, 1) << "incoming ticks from the start";
    // The half-second fade lasts 30 frames: the first, these 28, and the single one below that
    // ends it.
    frames(28);
    EXPECT_TRUE(director()->isInTransition());
    EXPECT_EQ(first.ticks - before, 28) << "outgoing keeps ticking";
    EXPECT_EQ(second.ticks, 29);
    EXPECT_TRUE(outgoing);
    frame();
    EXPECT_FALSE(director()->isInTransition());
    EXPECT_EQ(director()->getRunningScene(), second.scene.get());
    EXPECT_FALSE(outgoing) << "released at the end";
    (void)outgoingRaw;
}

TEST_F(DirectorTest, PushPausesTheSceneBelowAndPopResumesIt) {
    Counted base;
    director()->replaceScene(base.scene);
    frame();
    frames(10);
    int ticks = base.ticks;
    Counted card;
    director()->pushScene(TransitionMoveInT::create(0.25f, card.scene));
    frames(16); // the slide ends
    // The card itself is running by now, not the transition that carried it in.
    EXPECT_EQ(director()->getRunningScene(), card.scene.get());
    frames(30);
    // 46 frames have run since the push, but the base may tick only during the first 16.
    EXPECT_LE(base.ticks - ticks, 16) << "paused once the slide is over";
    int paused = base.ticks;
    director()->popScene();
    frame();
    EXPECT_EQ(director()->getRunningScene(), base.scene.get());
    EXPECT_EQ(base.ticks - paused, 1) << "back on stage from the frame after the pop";
    frames(5);
    EXPECT_EQ(base.ticks - paused, 6);
}

TEST_F(DirectorTest, StoppedLoopRunsNoFramesAndTheClockStandsStill) {
    int runs = 0;
    scene->schedule([&](float) { ++runs; }, 0, "tick");
    double t = AppClock::now();
    director()->stopAnimation();
    frames(10);
    EXPECT_EQ(runs, 0);
    // Compared exactly: a stopped clock returns the very same value, not a near one.
    EXPECT_EQ(AppClock::now(), t);
    director()->startAnimation();
    frame();
    EXPECT_EQ(runs, 1);
}

TEST_F(DirectorTest, MainThreadQueueRunsInOrderAtTheNextFrameOnlyWhileTheLoopRuns) {
    std::vector<int> order;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            MainThreadQueue::instance().post([&order, i] { order.push_back(i); });
    });
    // All three jobs are queued before any frame runs. They run on this thread, so order needs no
    // lock.
    worker.join();
    director()->stopAnimation();
    // A frame asked for while the loop is stopped leaves the jobs queued rather than dropping
    // them; the frame after the restart runs them.
    frame();
    EXPECT_TRUE(order.empty());
    director()->startAnimation();
    frame();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(DirectorTest, EndStopsTheLoopAndCallsTheEndHookOnce) {
    int ended = 0;
    director()->setEndHook([&] { ++ended; });
    director()->end();
    director()->end();
    // No frame has run since, so the hook is called within end() itself, and the second call
    // leaves it alone.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(director()->isEnded());
}

struct PolicyCase {
    const char* what;
    Size frame;
    ResolutionPolicy policy;
    Size design;
    // Where the middle of the window should fall, in design coordinates.
    Vec2 designOfWindowCentre;
};

class DesignResolution : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(DesignResolution, FollowsThePolicy) {
    const PolicyCase& c = GetParam();
    auto view = GLView::createWithRect("t", Rect(0, 0, c.frame.width, c.frame.height));
    view->setDesignResolutionSize(1024, 768, c.policy);
    EXPECT_EQ(view->getDesignResolutionSize(), c.design) << c.what;
    Vec2 centre = view->windowToDesign(c.frame.width / 2, c.frame.height / 2);
    // Half a unit of slack, because the design width is rounded up: 1920 / 1080 * 768 = 1365.33
    // becomes 1366, whose half is 683, while half the unrounded width is 682.67.
    EXPECT_NEAR(centre.x, c.designOfWindowCentre.x, 0.5) << c.what;
    EXPECT_NEAR(centre.y, c.designOfWindowCentre.y, 0.5) << c.what;
}

// Fixed height keeps 768 and lets the width follow the window: 1200 / 1000 * 768 = 921.6, so 922
// is expected, with its centre at 460.8. The other two policies keep 1024 by 768 whatever the
// window's shape.
INSTANTIATE_TEST_SUITE_P(
    Policies, DesignResolution,
    ::testing::Values(
        PolicyCase{"fixed height, wide window",
                   {1920, 1080},
                   ResolutionPolicy::FIXED_HEIGHT,
                   {1366, 768},
                   {683, 384}},
        PolicyCase{"fixed height, 4:3", {1024, 768}, ResolutionPolicy::FIXED_HEIGHT, {1024, 768}, {512, 384}},
        PolicyCase{
            "fixed height, narrow", {1200, 1000}, ResolutionPolicy::FIXED_HEIGHT, {922, 768}, {460.8f, 384}},
        PolicyCase{
            "show all, wide window", {1920, 1080}, ResolutionPolicy::SHOW_ALL, {1024, 768}, {512, 384}},
        PolicyCase{"exact fit", {800, 800}, ResolutionPolicy::EXACT_FIT, {1024, 768}, {512, 384}}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in these names, so "fixed height,
        // 4:3" becomes "fixed_height__4_3". Two cases must not end up with the same name.
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// Each change of a frame decides on its own whether the scene it leaves behind is kept or released.
TEST_F(DirectorTest, TwoSceneChangesInOneFrameLeaveTheSceneBelowAlive) {
    struct Case {
        const char* what;
        std::function<void()> changes;
        std::function<void()> backToBase; // what brings the base scene back afterwards
    } cases[] = {
        {"push then pop",
         [] {
             Director::getInstance()->pushScene(Scene::create());
             Director::getInstance()->popScene();
         },
         [] {}},
        {"push then replace",
         [] {
             // The replacement takes the place of the pushed scene, not of the base, so a single
             // pop afterwards returns to the base.
             Director::getInstance()->pushScene(Scene::create());
             Director::getInstance()->replaceScene(Scene::create());
         },
         [] { Director::getInstance()->popScene(); }},
        {"push with a slide-in then replace",
         [] {
             Director::getInstance()->pushScene(TransitionMoveInT::create(0.25f, Scene::create()));
             Director::getInstance()->replaceScene(Scene::create());
         },
         [] { Director::getInstance()->popScene(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Counted base;
        int acted = 0;
        // Actions are counted apart from the timer, as a scene wrongly cleaned up could lose
        // either. The zero delay makes the sequence call once a frame.
        base.scene->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(0), CallFunc::create([&] { ++acted; }))));
        director()->replaceScene(base.scene);
        frame();
        c.changes();
        // Long enough for the quarter-second slide to have ended, had it gone on.
        frames(30);
        c.backToBase();
        frame();
        ASSERT_EQ(director()->getRunningScene(), base.scene.get());
        int ticks = base.ticks, acts = acted;
        frames(5);
        EXPECT_EQ(base.ticks - ticks, 5) << "its schedules still run";
        EXPECT_EQ(acted - acts, 5) << "its actions still run";
        // Neither of the scenes made by the changes is left on the stack.
        EXPECT_EQ(director()->sceneStackSize(), 1u);
    }
}

namespace {
// Empty types of their own, since the event log names a scene after its layer's type.
struct FirstScreen : Layer {};
struct StoreScreen : Layer {};
struct ChosenScreen : Layer {};

RefPtr<Scene> sceneWith(RefPtr<Layer> screen) {
    auto scene = Scene::create();
    scene->addChild(screen);
    return scene;
}
} // namespace

// A transition replaced by another before its end: the scene it was leaving leaves for good with it, and
// the event log says so for each of them.
TEST_F(DirectorTest, ATransitionReplacedMidwayReleasesTheSceneItWasLeaving) {
    std::vector<std::pair<std::string, std::string>> scenes; // name, phase
    // Subscribed before the first scene is made, so that its "created" is caught. The listener
    // writes to a local vector and is removed before the checks.
    const int subscription = events::subscribe([&](const events::Record& record) {
        if (record.name != "scene") return;
        scenes.emplace_back(record.find("name")->text(), record.find("phase")->text());
    });
    director()->replaceScene(sceneWith(RefPtr<Layer>(new FirstScreen)));
    frame();
    director()->replaceScene(TransitionFade::create(0.25f, sceneWith(RefPtr<Layer>(new StoreScreen))));
    // Five frames are only part of the quarter-second fade, so the next change cuts it short; the
    // 40 after that outlast the half-second one.
    frames(5);
    director()->replaceScene(TransitionFade::create(0.5f, sceneWith(RefPtr<Layer>(new ChosenScreen))));
    frames(40);
    events::unsubscribe(subscription);
    ASSERT_FALSE(director()->isInTransition());
    auto phasesOf = [&](const std::string& name) {
        std::vector<std::string> phases;
        for (const auto& [screen, phase] : scenes)
            if (screen == name) phases.push_back(phase);
        return phases;
    };
    using Phases = std::vector<std::string>;
    EXPECT_EQ(phasesOf("FirstScreen"), (Phases{"created", "running", "released"}));
    // Its fade was cut short, so it goes from created to released without ever running.
    EXPECT_EQ(phasesOf("StoreScreen"), (Phases{"created", "released"}));
    // Still on stage, hence no "released".
    EXPECT_EQ(phasesOf("ChosenScreen"), (Phases{"created", "running"}));
}
