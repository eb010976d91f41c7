/*
 * Exercises the press, latch and leave helpers of ScreenFrame through a small probe screen that is
 * registered under a scene name and opened by the harness. A tap on its button or the back key
 * goes through leave(), which takes the latch, plays the press feedback and then replaces the
 * scene with a fresh probe. A tap elsewhere only counts a toggle. The two counters are static
 * because they must outlive the probe that raised them, so SetUp clears them before each test
 * opens its screen.
 */
#include "common/ScreenFrame.h"
#include "actions/Actions.h"
#include "common/CustomVar.h"
#include "director/Director.h"
#include "director/SceneRegistry.h"
#include "scene/Sprite.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// A screen with one leaving button and one toggle, built on the frame like every real screen.
class SceneFrameProbe : public Layer {
  public:
    static RefPtr<Scene> scene() { return ScreenFrame::createScene<SceneFrameProbe>(); }
    static int leaves;
    static int toggles;

    bool init() override {
        if (!ScreenFrame::setUpHead(this, {"SceneFrameProbe", true})) return false;
        auto sprite = Sprite::create();
        sprite->setContentSize(Size(100, 100));
        sprite->setPosition(200, 200);
        addChild(sprite);
        button = sprite.get();
        return true;
    }
    bool onTouchBegan(Touch* touch, Event*) override {
        if (button->getBoundingBox().containsPoint(touch->getLocation()))
            leave();
        else
            toggle();
        return true;
    }
    void onKeyPressed(KeyCode code, Event*) override {
        if (ScreenFrame::isBackKey(code)) leave();
    }
    void leave() {
        // The latch is taken before the feedback starts, not when it ends. A second tap or a back
        // key in between fails here and can neither start another feedback nor count another
        // leave.
        if (!ScreenFrame::takeLeaveLatch()) return;
        ScreenFrame::pressFeedback(button, [] {
            ++leaves;
            Director::getInstance()->replaceScene(SceneRegistry::create("SceneFrameProbe"));
        });
    }
    void toggle() { ++toggles; }
    Sprite* button = nullptr;
};
int SceneFrameProbe::leaves = 0;
int SceneFrameProbe::toggles = 0;
const bool registered = SceneRegistry::add("SceneFrameProbe", &SceneFrameProbe::scene);

class ScreenFrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneFrameProbe::leaves = SceneFrameProbe::toggles = 0;
        CustomVar::isReplacable = false; // set-up must raise it
        harness.open("SceneFrameProbe");
    }
    SceneFrameProbe* probe() { return dynamic_cast<SceneFrameProbe*>(harness.screen()); }
    test::Harness harness;
};
} // namespace

TEST_F(ScreenFrameTest, FactoryTagsTheLayerAndTheHeadReportsAndRaisesTheLatch) {
    ASSERT_NE(probe(), nullptr);
    EXPECT_EQ(probe()->getTag(), 1);
    EXPECT_TRUE(CustomVar::isReplacable);
    EXPECT_TRUE(harness.logged("screen SceneFrameProbe"));
}

TEST_F(ScreenFrameTest, TwoQuickTapsLeaveOnce) {
    SceneFrameProbe* first = probe();
    harness.tap({200, 200});
    harness.advance(0.1);
    harness.tap({200, 200});
    EXPECT_FALSE(CustomVar::isReplacable);
    // Together with the 0.1 s above this passes the 0.5 s feedback, so both the count and the new
    // screen's set-up have happened.
    harness.advance(1);
    EXPECT_EQ(SceneFrameProbe::leaves, 1);
    EXPECT_NE(probe(), first) << "a new screen";
    EXPECT_TRUE(CustomVar::isReplacable) << "its set-up raised the latch again";
    EXPECT_EQ(harness.sounds().size(), 1u) << "one touch sound";
}

TEST_F(ScreenFrameTest, PressFeedbackBouncesForHalfASecondThenActs) {
    harness.tap({200, 200});
    Node* button = probe()->button;
    harness.advance(0.15);
    EXPECT_NEAR(button->getScaleX(), 1.3f, 1e-4);
    // 0.25 s in: the button has gone from its peak of 1.3 down to its smallest size.
    harness.advance(0.1);
    EXPECT_NEAR(button->getScaleX(), 0.5f, 1e-4);
    harness.advance(0.2); // a third into the last step, from 0.7 back to 1
    EXPECT_NEAR(button->getScaleX(), 0.8f, 1e-4);
    EXPECT_EQ(SceneFrameProbe::leaves, 0);
    // 0.15 + 0.1 + 0.2 + 0.05 makes the full 0.5 s, when the callback runs.
    harness.advance(0.05);
    EXPECT_EQ(SceneFrameProbe::leaves, 1);
}

TEST_F(ScreenFrameTest, BackKeyDuringAPressFeedbackStartsNoSecondLeave) {
    harness.tap({200, 200});
    // Still inside the 0.5 s feedback, so the latch is taken when the back key comes.
    harness.advance(0.2);
    harness.pressBack();
    harness.advance(1.5);
    EXPECT_EQ(SceneFrameProbe::leaves, 1);
}

TEST_F(ScreenFrameTest, OtherKeysChangeNothingAndTogglesLeaveTheLatchAlone) {
    harness.pressKey(KeyCode::KEY_MENU);
    harness.pressKey(static_cast<KeyCode>(7));
    // Outside the button, so onTouchBegan takes the toggle branch, which leaves the latch alone.
    harness.tap({600, 600});
    harness.advance(1);
    EXPECT_EQ(SceneFrameProbe::leaves, 0);
    EXPECT_EQ(SceneFrameProbe::toggles, 1);
    EXPECT_TRUE(CustomVar::isReplacable);
}
