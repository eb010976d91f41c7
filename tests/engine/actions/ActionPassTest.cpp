#include "actions/Actions.h"
#include "engine/actions/ActionFixture.h"

#include <functional>
#include <vector>

using namespace engine;

namespace {

// Nodes and actions that change while the action manager steps the actions of every node.
class ActionPassTest : public test::ActionFixture {
  protected:
    void SetUp() override {
        ActionFixture::SetUp();
        // Gives the sprite the first entry of the pass, ahead of every node made in a test.
        sprite->runAction(RepeatForever::create(DelayTime::create(1)));
    }
    // A node on stage with an endless move, owned only by the scene.
    WeakPtr<Node> animatedNode() {
        auto node = Sprite::create();
        node->runAction(RepeatForever::create(MoveBy::create(1, {1, 0})));
        scene->addChild(node);
        return node.get();
    }
};

// The node removed comes later in the pass than the call that removes it, so the pass reaches its
// entry after the node is gone.
TEST_F(ActionPassTest, ACallThatFreesALaterAnimatedNodeLeavesThePassSound) {
    struct Case {
        const char* what;
        bool cleanup;
    } cases[] = {{"with cleanup", true}, {"without cleanup", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<WeakPtr<Node>> doomed = {animatedNode(), animatedNode(), animatedNode()};
        int callsAfter = 0;
        sprite->runAction(Sequence::create(CallFunc::create([&] {
                                               for (auto& node : doomed)
                                                   node->removeFromParentAndCleanup(c.cleanup);
                                           }),
                                           DelayTime::create(0.1f), CallFunc::create([&] { ++callsAfter; })));
        frame();
        for (auto& node : doomed)
            EXPECT_FALSE(node);
        frames(10);
        EXPECT_EQ(callsAfter, 1);
        EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 1u) << "the sprite's own";
    }
}

TEST_F(ActionPassTest, ANodeMadeWhereAFreedOneWasGetsItsOwnActions) {
    // Freed and allocated in the same call: the new node often takes the old one's memory.
    std::vector<RefPtr<Sprite>> made;
    std::vector<WeakPtr<Node>> doomed;
    for (int i = 0; i < 8; ++i)
        doomed.push_back(animatedNode());
    sprite->runAction(CallFunc::create([&] {
        for (auto& node : doomed)
            node->removeFromParent();
        for (int i = 0; i < 8; ++i) {
            auto node = Sprite::create();
            scene->addChild(node);
            node->runAction(MoveBy::create(0.5f, {30, 0}));
            made.push_back(node);
        }
    }));
    frame();
    for (auto& node : made)
        EXPECT_FLOAT_EQ(node->getPositionX(), 0) << "added during the pass: starts in the next frame";
    frames(15);
    for (auto& node : made)
        EXPECT_NEAR(node->getPositionX(), 15, 1e-3);
    frames(15);
    for (auto& node : made) {
        EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionPassTest, AnActionAddedDuringThePassStartsInTheNextFrameWhereverItsNodeStands) {
    auto later = Sprite::create();
    later->runAction(RepeatForever::create(DelayTime::create(1)));
    scene->addChild(later);
    struct Case {
        const char* what;
        Node* caller; // runs the call that adds the action
        std::function<Node*()> target;
    } cases[] = {
        {"node whose entry comes later", sprite.get(), [&] { return later.get(); }},
        {"node whose entry came earlier", later.get(), [&] { return sprite.get(); }},
        {"the calling node itself", sprite.get(), [&] { return sprite.get(); }},
        {"node without actions", sprite.get(),
         [&] {
             auto fresh = Sprite::create();
             scene->addChild(fresh);
             return fresh.get();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Node* target = nullptr;
        unsigned long long addedIn = 0, ranIn = 0;
        float startX = 0;
        c.caller->runAction(CallFunc::create([&] {
            addedIn = frameNumber();
            target = c.target();
            startX = target->getPositionX();
            target->runAction(Spawn::create(CallFunc::create([&] { ranIn = frameNumber(); }),
                                            MoveBy::create(0.5f, {30, 0})));
        }));
        frame();
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(ranIn, 0u) << "nothing of it runs in the frame that added it";
        EXPECT_FLOAT_EQ(target->getPositionX(), startX);
        frames(15);
        EXPECT_EQ(ranIn, addedIn + 1);
        EXPECT_NEAR(target->getPositionX() - startX, 15, 1e-3) << "its first step is a whole frame";
        frames(15);
    }
}

} // namespace
