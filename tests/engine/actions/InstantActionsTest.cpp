/*
 * Runs zero-length actions and checks that they change the node in the next frame, not in the call
 * to runAction. A table supplies, for each action, how to build it, how to set up the sprite and
 * which condition proves the effect; one parameterized test drives the rows in that order. The
 * remaining tests cover the callback's node argument, a picture name that can't be found, and
 * sprite actions run on a node that isn't a sprite. Picture lookups go through the shared
 * SpriteFrameCache, which the parameterized fixture destroys after each test.
 */
#include "actions/Actions.h"
#include "engine/actions/ActionFixture.h"
#include "scene/SpriteFrameCache.h"

#include <functional>
#include <vector>

using namespace engine;
using test::LogCapture;

namespace {

// The frame has no texture, since only its name and its 40 by 20 size are compared.
RefPtr<SpriteFrame> frameNamed(const std::string& name) {
    return SpriteFrame::createWithTexture(nullptr, Rect(0, 0, 40, 20), name);
}

struct InstantCase {
    const char* name;
    // Builds the action inside the test, so every test gets a fresh one and nothing engine-related
    // is created while the table is registered.
    std::function<RefPtr<FiniteTimeAction>()> make;
    // Puts the sprite in a state where `holds` is false, for example hidden before Show. Without
    // that the check made before the frame would fail.
    std::function<void(Sprite*)> prepare;
    std::function<bool(Sprite*)> holds;
};

std::vector<InstantCase> instantCases() {
    auto none = [](Sprite*) {};
    return {
        {"Show", [] { return Show::create(); }, [](Sprite* s) { s->setVisible(false); },
         [](Sprite* s) { return s->isVisible(); }},
        {"Hide", [] { return Hide::create(); }, none, [](Sprite* s) { return !s->isVisible(); }},
        {"ToggleVisibilityHides", [] { return ToggleVisibility::create(); }, none,
         [](Sprite* s) { return !s->isVisible(); }},
        {"ToggleVisibilityShows", [] { return ToggleVisibility::create(); },
         [](Sprite* s) { s->setVisible(false); }, [](Sprite* s) { return s->isVisible(); }},
        {"Place",
         [] {
             return Place::create({12, 34});
         },
         none, [](Sprite* s) { return s->getPosition() == Vec2(12, 34); }},
        {"FlipXOn", [] { return FlipX::create(true); }, none,
         [](Sprite* s) { return s->isFlippedX() && !s->isFlippedY(); }},
        {"FlipXOff", [] { return FlipX::create(false); }, [](Sprite* s) { s->setFlippedX(true); },
         [](Sprite* s) { return !s->isFlippedX(); }},
        {"FlipYOn", [] { return FlipY::create(true); }, none,
         [](Sprite* s) { return s->isFlippedY() && !s->isFlippedX(); }},
        {"FlipYOff", [] { return FlipY::create(false); }, [](Sprite* s) { s->setFlippedY(true); },
         [](Sprite* s) { return !s->isFlippedY(); }},
        {"ShowPictureFrame", [] { return ShowPicture::create(frameNamed("Test/Given.png")); }, none,
         [](Sprite* s) {
             return s->getPictureName() == "Test/Given.png" && s->getContentSize() == Size(40, 20);
         }},
        // Looked up when it runs: the frame is added to the cache after the action is made.
        {"ShowPictureByName", [] { return ShowPicture::create("Test/Cached.png"); },
         [](Sprite*) {
             SpriteFrameCache::getInstance()->addSpriteFrame(frameNamed("Test/Cached.png"),
                                                             "Test/Cached.png");
         },
         [](Sprite* s) { return s->getPictureName() == "Test/Cached.png"; }},
    };
}

class InstantActionTest : public test::ActionFixture, public ::testing::WithParamInterface<InstantCase> {
  protected:
    // The cache is a singleton, so the frame added by ShowPictureByName would otherwise still be
    // there for later tests. It goes before the base fixture is torn down.
    void TearDown() override {
        SpriteFrameCache::destroyInstance();
        ActionFixture::TearDown();
    }
};

TEST_P(InstantActionTest, TakesEffectInTheFirstFrame) {
    const InstantCase& c = GetParam();
    auto action = c.make();
    // Preparing after making matters for ShowPictureByName: a lookup done at creation would find
    // no cached frame.
    c.prepare(sprite.get());
    sprite->runAction(action);
    EXPECT_FALSE(c.holds(sprite.get())) << "before the frame";
    frame();
    EXPECT_TRUE(c.holds(sprite.get()));
    // An instant action must also be gone from the node after that one frame, not linger until the
    // next.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Actions, InstantActionTest, ::testing::ValuesIn(instantCases()),
                         [](const auto& info) { return std::string(info.param.name); });

class InstantActions : public test::ActionFixture {};

TEST_F(InstantActions, CallFuncNGetsTheNodeItRunsOn) {
    Node* seen = nullptr;
    sprite->runAction(CallFuncN::create([&](Node* node) { seen = node; }));
    frame();
    EXPECT_EQ(seen, sprite.get());
}

TEST_F(InstantActions, UnknownPictureNameLogsOnceAndKeepsThePicture) {
    auto frame0 = frameNamed("Test/Kept.png");
    sprite->setSpriteFrame(frame0);
    // Capturing starts after the setup, so only messages from the action itself are counted.
    LogCapture logs;
    sprite->runAction(ShowPicture::create("Test/Nowhere.png"));
    // Three frames rather than one, so that an action retrying its lookup every frame would log
    // more than once.
    frames(3);
    EXPECT_EQ(sprite->getSpriteFrame(), frame0.get());
    // Asserted, not expected, because the next lines index the first log entry.
    ASSERT_EQ(logs.count("asset"), 1u);
    EXPECT_NE(logs.lines()[0].message.find("Test/Nowhere.png"), std::string::npos);
    EXPECT_NE(logs.lines()[0].message.find("frame"), std::string::npos);
}

TEST_F(InstantActions, SpriteOnlyActionsLeaveAPlainNodeAlone) {
    auto node = Node::create();
    scene->addChild(node);
    LogCapture logs;
    // Four instant steps fit in one frame. Place needs only a position, so it works on a plain
    // node, while the two flips and the picture step each add one warning: three in all.
    node->runAction(Sequence::create(FlipX::create(true), FlipY::create(true),
                                     ShowPicture::create(frameNamed("Test/X.png")), Place::create({5, 5})));
    frame();
    EXPECT_EQ(node->getPosition(), Vec2(5, 5)); // the sequence went on past them
    EXPECT_EQ(logs.count("asset"), 0u);
    EXPECT_EQ(logs.count(LogPriority::Warn), 3u);
}

} // namespace
