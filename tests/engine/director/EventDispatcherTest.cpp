#include "director/TransitionScene.h"
#include "engine/EngineFixture.h"
#include "scene/Layer.h"

using namespace engine;
using test::EngineFixture;

namespace {
// A node with a touch listener that records what reaches it.
struct Probe {
    RefPtr<Node> node = Node::create();
    RefPtr<EventListenerTouchOneByOne> listener = EventListenerTouchOneByOne::create();
    std::vector<std::string> seen;
    bool claim = true;

    Probe(const std::string& name, bool swallow) {
        node->setName(name);
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this](Touch*, Event*) {
            seen.push_back("began");
            return claim;
        };
        listener->onTouchMoved = [this](Touch*, Event*) { seen.push_back("moved"); };
        listener->onTouchEnded = [this](Touch*, Event*) { seen.push_back("ended"); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }
};
} // namespace

class EventDispatcherTest : public EngineFixture {
  protected:
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }
    void tap() {
        dispatcher()->dispatchTouchBegan({10, 10});
        dispatcher()->dispatchTouchMoved({12, 10});
        dispatcher()->dispatchTouchEnded({12, 10});
    }
    using Seen = std::vector<std::string>;
};

TEST_F(EventDispatcherTest, TopmostListenerIsTriedFirstAndSwallowingStopsTheRest) {
    Probe below("below", true), above("above", true);
    scene->addChild(below.node, 0);
    scene->addChild(above.node, 1);
    tap();
    EXPECT_EQ(above.seen, (Seen{"began", "moved", "ended"}));
    EXPECT_TRUE(below.seen.empty());
}

TEST_F(EventDispatcherTest, WithoutSwallowingEveryClaimerFollowsTheTouch) {
    Probe below("below", false), above("above", false);
    scene->addChild(below.node, 0);
    scene->addChild(above.node, 1);
    tap();
    EXPECT_EQ(above.seen, (Seen{"began", "moved", "ended"}));
    EXPECT_EQ(below.seen, (Seen{"began", "moved", "ended"}));
}

TEST_F(EventDispatcherTest, AListenerThatDoesNotClaimPassesTheTouchOn) {
    Probe below("below", true), above("above", true);
    above.claim = false;
    scene->addChild(below.node, 0);
    scene->addChild(above.node, 1);
    tap();
    EXPECT_EQ(above.seen, (Seen{"began"}));
    EXPECT_EQ(below.seen, (Seen{"began", "moved", "ended"}));
}

TEST_F(EventDispatcherTest, DrawingOrderDecidesWithinNestedNodes) {
    // A child with negative z is drawn under its parent.
    Probe parent("parent", true), under("under", true);
    scene->addChild(parent.node);
    parent.node->addChild(under.node, -1);
    tap();
    EXPECT_FALSE(parent.seen.empty());
    EXPECT_TRUE(under.seen.empty());
}

TEST_F(EventDispatcherTest, ListenersGoWithTheirNodeAndNodesOffStageHearNothing) {
    size_t before = dispatcher()->listenerCount();
    {
        Probe gone("gone", true);
        scene->addChild(gone.node);
        gone.node->removeFromParent();
        tap();
        EXPECT_TRUE(gone.seen.empty()) << "off stage";
    }
    EXPECT_EQ(dispatcher()->listenerCount(), before) << "destroyed with its node";
}

TEST_F(EventDispatcherTest, ANodeRemovedMidTouchGetsNoEnd) {
    Probe probe("p", true);
    scene->addChild(probe.node);
    dispatcher()->dispatchTouchBegan({1, 1});
    dispatcher()->removeEventListenersForTarget(probe.node);
    dispatcher()->dispatchTouchEnded({1, 1});
    EXPECT_EQ(probe.seen, (Seen{"began"}));
}

TEST_F(EventDispatcherTest, NoInputReachesAnySceneDuringATransition) {
    auto next = Scene::create();
    Probe probe("p", true);
    next->addChild(probe.node);
    auto keys = EventListenerKeyboard::create();
    int keyPresses = 0;
    keys->onKeyPressed = [&](KeyCode code, Event*) { keyPresses += code == KeyCode::KEY_BACK; };
    dispatcher()->addEventListenerWithSceneGraphPriority(keys, probe.node);
    director()->replaceScene(TransitionFade::create(0.5f, next));
    frame();
    tap();
    dispatcher()->dispatchKeyPressed(KeyCode::KEY_BACK);
    EXPECT_TRUE(probe.seen.empty());
    EXPECT_EQ(keyPresses, 0);
    frames(30);
    tap();
    dispatcher()->dispatchKeyPressed(KeyCode::KEY_BACK);
    EXPECT_EQ(probe.seen, (Seen{"began", "moved", "ended"}));
    EXPECT_EQ(keyPresses, 1);
}
