/*
 * Checks what happens when actions are stopped: from outside, from one of their own steps, or by
 * the node leaving the scene. One table puts a stopping step inside different composites and
 * demands that no later step runs; another tries the node's stop methods on a half-finished move.
 * The other tests cover tags, a call that stops its neighbours, and removal with and without
 * cleanup. Removal with cleanup ends the actions, while a node that is merely off stage keeps them
 * and their progress.
 */
#include "actions/Actions.h"
#include "engine/actions/ActionFixture.h"

#include <functional>
#include <vector>

using namespace engine;
using namespace engine::actions;

namespace {

class StoppingActions : public test::ActionFixture {};

// `after` is a factory because a row may need several later steps, and each call gives it a
// separate action.
struct StopInsideCase {
    const char* name;
    // Builds an action whose `stop` step stops every action of the node, with `after` steps that would
    // move the node if anything ran after it.
    std::function<RefPtr<Action>(FiniteTimeAction* stop, std::function<RefPtr<FiniteTimeAction>()> after)>
        make;
};

std::vector<StopInsideCase> stopInsideCases() {
    using After = std::function<RefPtr<FiniteTimeAction>()>;
    return {
        {"Sequence",
         [](FiniteTimeAction* stop, After after) { return Sequence::create(stop, after(), after()); }},
        {"Spawn", [](FiniteTimeAction* stop, After after) { return Spawn::create(stop, after(), after()); }},
        {"Repeat", [](FiniteTimeAction* stop,
                      After after) { return Repeat::create(Sequence::create(stop, after()), 3); }},
        {"RepeatForever", [](FiniteTimeAction* stop,
                             After after) { return RepeatForever::create(Sequence::create(stop, after())); }},
        {"EasedSequence",
         [](FiniteTimeAction* stop, After after) {
             // The stop and the step after it both lie at 0.2 s, the very end, so the same seek
             // reaches them together and has to break off between the two.
             return sineOut(Sequence::create(DelayTime::create(0.2f), stop, after()));
         }},
        {"Nested",
         [](FiniteTimeAction* stop, After after) {
             // Places a later step at three levels: behind the stop, beside it in the spawn, and
             // behind the spawn. The stop has to be noticed on the way out of each.
             return Sequence::create(Spawn::create(Sequence::create(stop, after()), after()), after());
         }},
    };
}

class StopInsideTest : public StoppingActions, public ::testing::WithParamInterface<StopInsideCase> {};

// The step that stops the node's actions clears the composite's target: nothing after it may run.
TEST_P(StopInsideTest, CompositeStopsAtOnceWhenAStepStopsTheNode) {
    int afterRuns = 0;
    auto after = [&afterRuns]() -> RefPtr<FiniteTimeAction> {
        // Leaves two traces, a count and a move to (99, 99), so a step that ran only in part is
        // caught too.
        return Sequence::create(CallFunc::create([&afterRuns] { ++afterRuns; }), Place::create({99, 99}));
    };
    // Held here for the whole test, since the builder is handed only a raw pointer.
    auto stop = CallFuncN::create([](Node* node) { node->stopAllActions(); });
    sprite->runAction(GetParam().make(stop.get(), after));
    // A full second leaves time for the later rounds of the repeats and for the eased delay, had
    // any of them survived.
    frames(60);
    EXPECT_EQ(afterRuns, 0);
    EXPECT_EQ(sprite->getPosition(), Vec2::ZERO);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Actions, StopInsideTest, ::testing::ValuesIn(stopInsideCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// One way of stopping. Both the node and the action are passed in, and each row uses what its
// method needs; the tag rows rely on the tag 7 set by the test.
struct StopCase {
    const char* name;
    std::function<void(Node*, Action*)> stop;
};

class StopMethodTest : public StoppingActions, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopMethodTest, StoppedActionChangesNothingMore) {
    auto move = MoveBy::create(1, {60, 0});
    move->setTag(7);
    sprite->runAction(move);
    auto tagged = sprite->getActionByTag(7);
    EXPECT_EQ(tagged, move.get());
    frames(30);
    GetParam().stop(sprite.get(), move.get());
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    // The test's own reference keeps the action alive after the stop, so its cleared target can be
    // read.
    EXPECT_EQ(move->getTarget(), nullptr);
    // Longer than the half second the move had left, so a move that was still running would have
    // reached 60 instead of staying at 30.
    frames(60);
    EXPECT_NEAR(sprite->getPositionX(), 30, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Actions, StopMethodTest,
                         ::testing::Values(StopCase{"ByTag", [](Node* n, Action*) { n->stopActionByTag(7); }},
                                           StopCase{"AllByTag",
                                                    [](Node* n, Action*) { n->stopAllActionsByTag(7); }},
                                           StopCase{"ByAction", [](Node* n, Action* a) { n->stopAction(a); }},
                                           StopCase{"All", [](Node* n, Action*) { n->stopAllActions(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoppingActions, TagsOfCompositeAndEasedActionsFindThem) {
    auto sequence = Sequence::create(DelayTime::create(1), Hide::create());
    sequence->setTag(1);
    auto eased = easeIn(2, MoveBy::create(1, {10, 0}));
    eased->setTag(2);
    auto forever = RepeatForever::create(RotateBy::create(1, 360));
    forever->setTag(3);
    // The casts give the list one element type, as the three pointers have different classes.
    for (Action* a : {static_cast<Action*>(sequence.get()), static_cast<Action*>(eased.get()),
                      static_cast<Action*>(forever.get())})
        sprite->runAction(a);
    frames(10);
    EXPECT_EQ(sprite->getActionByTag(2), eased.get());
    // Stopped after 10 of 60 frames, long before Hide is due at one second. That is why the sprite
    // must still be visible at the end.
    sprite->stopActionByTag(1);
    sprite->stopActionByTag(3);
    float rotation = sprite->getRotation();
    frames(60);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_FLOAT_EQ(sprite->getRotation(), rotation);
    // The eased move, tag 2, wasn't stopped and must finish its 10 units while its neighbours are
    // gone.
    EXPECT_NEAR(sprite->getPositionX(), 10, 1e-3);
}

TEST_F(StoppingActions, CallThatStopsAllActionsStopsTheOthersToo) {
    sprite->runAction(MoveBy::create(1, {60, 0}));
    sprite->runAction(
        Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { sprite->stopAllActions(); })));
    frames(60);
    // The move was started first and has its share of frame 30 before the call stops it: 30 frames
    // at 1 unit each.
    EXPECT_NEAR(sprite->getPositionX(), 30, 1e-3);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(StoppingActions, RemoveSelfWithCleanupEndsTheSequenceAndFreesTheNode) {
    bool calledAfter = false;
    // Observes the sprite without owning it, which is how the test can tell when the node is
    // freed.
    WeakPtr<Sprite> weak = sprite.get();
    sprite->runAction(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create(),
                                       CallFunc::create([&] { calledAfter = true; })));
    sprite.reset(); // the scene holds the only reference
    // One frame short of the 0.5 s delay, to show that the node lives right up to the removal.
    frames(29);
    ASSERT_TRUE(weak);
    frame();
    // The node is freed in the frame that removes it, while its own sequence is running. From here
    // on the test may use only the weak pointer and the scene.
    EXPECT_FALSE(weak);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    frames(10);
    EXPECT_FALSE(calledAfter);
}

// Without cleanup the node keeps its actions: the rest of this step runs, timed steps wait for the stage.
TEST_F(StoppingActions, RemoveSelfWithoutCleanupPausesUntilTheNodeIsBack) {
    bool calledAfter = false;
    sprite->runAction(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create(false),
                                       CallFunc::create([&] { calledAfter = true; }),
                                       MoveBy::create(1, {10, 0})));
    // The fixture's reference keeps the sprite alive once the scene has let go of it. The call has
    // no length, so it still runs in the frame of the removal.
    frames(30);
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_TRUE(calledAfter);
    frames(60);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 0);
    // The move starts from its beginning: the 60 frames off stage didn't count, so 30 frames give
    // 5 of 10 units and 30 more are left.
    scene->addChild(sprite);
    frames(30);
    EXPECT_NEAR(sprite->getPositionX(), 5, 1e-3);
    EXPECT_EQ(framesUntilIdle(sprite.get()), 30);
}

TEST_F(StoppingActions, ActionsOfANodeOffStageWaitUntilItRuns) {
    auto offStage = Sprite::create();
    offStage->runAction(MoveBy::create(1, {60, 0}));
    // Longer than the whole move, so if time were merely saved up, the node would jump to 60 as
    // soon as it was added.
    frames(90);
    EXPECT_FLOAT_EQ(offStage->getPositionX(), 0);
    scene->addChild(offStage);
    frames(30);
    EXPECT_NEAR(offStage->getPositionX(), 30, 1e-3);
    EXPECT_EQ(framesUntilIdle(offStage.get()), 30);
}

} // namespace
