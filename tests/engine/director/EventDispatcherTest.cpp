/*
 * Sends touches, keys and wheel steps straight to the director's event dispatcher and checks which
 * listeners hear them, in what order, and when a held touch is cancelled. A probe ties a recording
 * touch listener to a node; a test puts such nodes into the fixture's scene, sends input and
 * compares the recorded words. Probes register before their nodes are on stage, so the expected
 * order has to come from the scene graph as it stands when the input arrives. Tests that swap
 * scenes also run frames between the swap and the next input.
 */
#include "director/TransitionScene.h"
#include "engine/EngineFixture.h"
#include "scene/Layer.h"

using namespace engine;
using test::EngineFixture;

namespace {
// A node with a touch listener that records what reaches it.
struct Probe {
    // The probe holds its own reference, so a node taken off the stage lives on until the probe
    // goes.
    RefPtr<Node> node = Node::create();
    RefPtr<EventListenerTouchOneByOne> listener = EventListenerTouchOneByOne::create();
    std::vector<std::string> seen;
    bool claim = true;

    // The handlers capture this, so a probe must stay where it was built, neither copied nor
    // moved, while its listener can still be called.
    Probe(const std::string& name, bool swallow) {
        node->setName(name);
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this](Touch*, Event*) {
            seen.push_back("began");
            // Read at each touch, so a test can change the answer between two touches.
            return claim;
        };
        listener->onTouchMoved = [this](Touch*, Event*) { seen.push_back("moved"); };
        listener->onTouchEnded = [this](Touch*, Event*) { seen.push_back("ended"); };
        listener->onTouchCancelled = [this](Touch*, Event*) { seen.push_back("cancelled"); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                              node.get());
    }
};
} // namespace

class EventDispatcherTest : public EngineFixture {
  protected:
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }
    // One whole touch with a small move in it. The probes' handlers ignore the coordinates.
    void tap() {
        dispatcher()->dispatchTouchBegan({10, 10});
        dispatcher()->dispatchTouchMoved({12, 10});
        dispatcher()->dispatchTouchEnded({12, 10});
    }
    using Seen = std::vector<std::string>;
};

// The higher z is tried first although below was registered first. Since above both claims and
// swallows, below does not even get a began.
TEST_F(EventDispatcherTest, TopmostListenerIsTriedFirstAndSwallowingStopsTheRest) {
    Probe below("below", true), above("above", true);
    scene->addChild(below.node, 0);
    scene->addChild(above.node, 1);
    tap();
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(above.seen, (Seen{"began", "moved", "ended"}));
    EXPECT_TRUE(below.seen.empty());
}

// Claiming alone does not end the search: without swallowing, below is offered the touch too, and
// both then get its move and its end.
TEST_F(EventDispatcherTest, WithoutSwallowingEveryClaimerFollowsTheTouch) {
    Probe below("below", false), above("above", false);
    scene->addChild(below.node, 0);
    scene->addChild(above.node, 1);
    tap();
    EXPECT_EQ(above.seen, (Seen{"began", "moved", "ended"}));
    EXPECT_EQ(below.seen, (Seen{"began", "moved", "ended"}));
}

// Swallowing counts only together with a claim. Here above swallows but answers false, so it hears
// the began and nothing more, while below gets the whole touch.
TEST_F(EventDispatcherTest, AListenerThatDoesNotClaimPassesTheTouchOn) {
    Probe below("below", true), above("above", true);
    above.claim = false;
    scene->addChild(below.node, 0);
    scene->addChild(above.node, 1);
    tap();
    EXPECT_EQ(above.seen, (Seen{"began"}));
    EXPECT_EQ(below.seen, (Seen{"began", "moved", "ended"}));
}

// Depth in the tree does not decide: under is the deeper node, but z -1 puts it behind its parent,
// which swallows the touch.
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
    // Compared with the count at the end, so listeners that were there before the probe do not
    // matter.
    size_t before = dispatcher()->listenerCount();
    {
        // The block ends the probe and with it the test's references to node and listener; the
        // final count shows that the dispatcher keeps neither entry alive.
        Probe gone("gone", true);
        scene->addChild(gone.node);
        gone.node->removeFromParent();
        tap();
        EXPECT_TRUE(gone.seen.empty()) << "off stage";
    }
    EXPECT_EQ(dispatcher()->listenerCount(), before) << "destroyed with its node";
}

// Dropping the listeners by hand is silent: the holder gets neither an end nor a cancel. A node
// that leaves the stage during a touch does get a cancel, as a later test shows.
TEST_F(EventDispatcherTest, ANodeRemovedMidTouchGetsNoEnd) {
    Probe probe("p", true);
    scene->addChild(probe.node);
    dispatcher()->dispatchTouchBegan({1, 1});
    dispatcher()->removeEventListenersForTarget(probe.node.get());
    dispatcher()->dispatchTouchEnded({1, 1});
    EXPECT_EQ(probe.seen, (Seen{"began"}));
}

// The earlier touch is over before the new one is offered, also where the new one lands elsewhere.
TEST_F(EventDispatcherTest, ATouchBegunWhileAnotherIsDownCancelsTheEarlierForItsClaimants) {
    // Neither swallows, so both claim the first touch and both are owed its cancel.
    Probe below("below", false), above("above", false);
    scene->addChild(below.node, 0);
    scene->addChild(above.node, 1);
    dispatcher()->dispatchTouchBegan({10, 10});
    // From here above declines: it is cancelled for the first touch and offered the second, but
    // does not hear that one end.
    above.claim = false;
    dispatcher()->dispatchTouchBegan({20, 20});
    dispatcher()->dispatchTouchEnded({20, 20});
    EXPECT_EQ(above.seen, (Seen{"began", "cancelled", "began"}));
    EXPECT_EQ(below.seen, (Seen{"began", "cancelled", "began", "ended"}));
    EXPECT_FALSE(dispatcher()->isTouchClaimed());
}

// The same tap and key press are sent twice, during the fade and after it, so the silence of the
// first round cannot come from a listener that was set up wrongly.
TEST_F(EventDispatcherTest, NoInputReachesAnySceneDuringATransition) {
    auto next = Scene::create();
    Probe probe("p", true);
    next->addChild(probe.node);
    auto keys = EventListenerKeyboard::create();
    int keyPresses = 0;
    // The comparison adds 1 for the back key and 0 for another key.
    keys->onKeyPressed = [&](KeyCode code, Event*) { keyPresses += code == KeyCode::KEY_BACK; };
    dispatcher()->addEventListenerWithSceneGraphPriority(keys, probe.node.get());
    director()->replaceScene(TransitionFade::create(0.5f, next));
    frame();
    tap();
    dispatcher()->dispatchKeyPressed(KeyCode::KEY_BACK);
    EXPECT_TRUE(probe.seen.empty());
    EXPECT_EQ(keyPresses, 0);
    // With the frame above this makes 31 frames of 1/60 s, just past the 0.5 s fade, so next now
    // gets its input.
    frames(30);
    tap();
    dispatcher()->dispatchKeyPressed(KeyCode::KEY_BACK);
    EXPECT_EQ(probe.seen, (Seen{"began", "moved", "ended"}));
    EXPECT_EQ(keyPresses, 1);
}

// However the node leaves, the holder must see exactly one cancel and then nothing: no move, no
// end, no second cancel when the finger lifts.
TEST_F(EventDispatcherTest, ATouchHeldByANodeThatLeavesTheStageIsCancelledForIt) {
    struct Case {
        const char* what;
        std::function<void(Node* probe, Node* holder)> leave;
        bool moveAfter; // a move comes before the finger lifts
    } cases[] = {
        {"node removed", [](Node* probe, Node*) { probe->removeFromParent(); }, true},
        {"node removed, lifted at once", [](Node* probe, Node*) { probe->removeFromParent(); }, false},
        {"parent removed", [](Node*, Node* holder) { holder->removeFromParent(); }, true},
        {"scene pushed over",
         [](Node*, Node*) {
             Director::getInstance()->pushScene(Scene::create());
             frame();
         },
         false},
        // The results screen's full-screen card: the finger held still through the slide, then lifted.
        {"scene slid in over it",
         [](Node*, Node*) {
             // The slide takes 0.25 s, or 15 frames, so 20 frames carry it past its end before the
             // finger lifts.
             Director::getInstance()->pushScene(TransitionMoveInT::create(0.25f, Scene::create()));
             frames(20);
         },
         false},
        {"scene slid in, finger moved during the slide",
         [](Node*, Node*) {
             Director::getInstance()->pushScene(TransitionMoveInT::create(0.25f, Scene::create()));
             frame();
             // Sent one frame into the slide. The probe must not record it as a move.
             Director::getInstance()->getEventDispatcher()->dispatchTouchMoved({20, 10});
             frames(20);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own base scene, with a holder between scene and probe so that a case
        // can take away the parent alone.
        auto base = Scene::create();
        director()->replaceScene(base);
        frame();
        auto holder = Node::create();
        base->addChild(holder);
        Probe probe("p", true);
        holder->addChild(probe.node);
        dispatcher()->dispatchTouchBegan({10, 10});
        c.leave(probe.node.get(), holder.get());
        if (c.moveAfter) dispatcher()->dispatchTouchMoved({14, 10});
        dispatcher()->dispatchTouchEnded({14, 10});
        EXPECT_EQ(probe.seen, (Seen{"began", "cancelled"}));
        EXPECT_FALSE(dispatcher()->isTouchClaimed());
        // Some cases leave a pushed scene on the stack. Popping down to one lets the next
        // replaceScene work on the bottom scene again.
        while (director()->sceneStackSize() > 1) {
            director()->popScene();
            frame();
        }
    }
}

// The topmost handler takes away a node that is next in line while the touch is still being
// offered. That node must be skipped, and the search must still go on to the lowest one.
TEST_F(EventDispatcherTest, ANodeTakenOffTheStageDuringTouchBeganIsNotOfferedThatTouch) {
    struct Case {
        const char* what;
        bool removeParent;
    } cases[] = {{"node removed", false}, {"its parent removed", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Probe lowest("lowest", true), middle("middle", true), top("top", true);
        auto holder = Node::create();
        scene->addChild(lowest.node, 0);
        scene->addChild(holder, 1);
        holder->addChild(middle.node);
        scene->addChild(top.node, 2);
        top.claim = false;
        // Takes the place of the probe's recording handler, so nothing is written to top.seen.
        top.listener->onTouchBegan = [&](Touch*, Event*) {
            (c.removeParent ? holder.get() : middle.node.get())->removeFromParent();
            return false;
        };
        tap();
        EXPECT_TRUE(middle.seen.empty());
        EXPECT_EQ(lowest.seen, (Seen{"began", "moved", "ended"}));
        // Both cases share the fixture's scene, so the nodes are taken out before the next one
        // builds its own.
        holder->removeFromParent();
        lowest.node->removeFromParent();
        top.node->removeFromParent();
    }
}

// A key goes to one listener after another, and z 1 puts first ahead of second. Its handler
// removes second's node in the middle of that round, so the stage must be looked at again before
// each call.
TEST_F(EventDispatcherTest, AKeyListenerWhoseNodeAnEarlierOneRemovedHearsNothing) {
    auto first = Node::create(), second = Node::create();
    scene->addChild(first, 1);
    scene->addChild(second, 0);
    int secondHeard = 0;
    auto firstKeys = EventListenerKeyboard::create(), secondKeys = EventListenerKeyboard::create();
    firstKeys->onKeyPressed = [&](KeyCode, Event*) { second->removeFromParent(); };
    secondKeys->onKeyPressed = [&](KeyCode, Event*) { ++secondHeard; };
    dispatcher()->addEventListenerWithSceneGraphPriority(firstKeys, first.get());
    dispatcher()->addEventListenerWithSceneGraphPriority(secondKeys, second.get());
    dispatcher()->dispatchKeyPressed(KeyCode::KEY_BACK);
    EXPECT_EQ(secondHeard, 0);
}

// Listeners on one node have no z to tell them apart, so the order in which they were added
// decides, for touches and keys alike.
TEST_F(EventDispatcherTest, OfOneNodesListenersTheFirstAddedIsTriedFirst) {
    auto node = Node::create();
    scene->addChild(node);
    std::vector<std::string> tried;
    std::vector<RefPtr<EventListenerTouchOneByOne>> touches;
    std::vector<RefPtr<EventListenerKeyboard>> keys;
    for (const char* name : {"first", "second", "third"}) {
        auto touch = EventListenerTouchOneByOne::create();
        touch->setSwallowTouches(true);
        touch->onTouchBegan = [&tried, name](Touch*, Event*) {
            tried.push_back(name);
            // Declines, so that all three are tried even though each one swallows.
            return false;
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(touch, node.get());
        touches.push_back(touch);
        auto key = EventListenerKeyboard::create();
        key->onKeyPressed = [&tried, name](KeyCode, Event*) { tried.push_back(name); };
        dispatcher()->addEventListenerWithSceneGraphPriority(key, node.get());
        keys.push_back(key);
    }
    dispatcher()->dispatchTouchBegan({10, 10});
    EXPECT_EQ(tried, (Seen{"first", "second", "third"})) << "touch";
    tried.clear();
    dispatcher()->dispatchKeyPressed(KeyCode::KEY_BACK);
    EXPECT_EQ(tried, (Seen{"first", "second", "third"})) << "key";
    tried.clear();
    // Swaps the handler of a listener that is already registered; the next touch uses it without a
    // new registration.
    touches[0]->onTouchBegan = [&](Touch*, Event*) {
        tried.push_back("first");
        return true;
    };
    dispatcher()->dispatchTouchBegan({10, 10});
    EXPECT_EQ(tried, (Seen{"first"})) << "the first claims and swallows it";
}

// A scroll handler's result decides whether the step goes further down, much like a claimed and
// swallowed touch.
TEST_F(EventDispatcherTest, TheWheelGoesDownFromTheTopUntilAListenerTakesIt) {
    Seen seen;
    // Returns the listener so that the test can switch it off later. The log entry joins name and
    // rounded y step, as in "top 3".
    auto wheelOn = [&](const char* name, int z, bool takes) {
        auto node = Node::create();
        scene->addChild(node, z);
        auto wheel = EventListenerMouse::create();
        wheel->onMouseScroll = [&seen, name, takes](Vec2, Vec2 scroll) {
            seen.push_back(std::string(name) + " " + std::to_string(std::lround(scroll.y)));
            return takes;
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(wheel, node.get());
        return wheel;
    };
    auto bottom = wheelOn("bottom", 0, true);
    auto middle = wheelOn("middle", 1, true);
    auto top = wheelOn("top", 2, false);
    dispatcher()->dispatchMouseScroll({10, 10}, {0, 3});
    // A disabled listener is passed over. The first step stops at middle, the second goes from
    // top, which declines, to bottom.
    middle->setEnabled(false);
    dispatcher()->dispatchMouseScroll({10, 10}, {0, -1});
    EXPECT_EQ(seen, (Seen{"top 3", "middle 3", "top -1", "bottom -1"}));
}
