/*
 * Checks the GlobalVar helpers that place nodes, put nodes into a button's images, stop scheduled
 * callbacks and draw random numbers, along with the start values of the shared statics. The tests
 * mostly build small nodes of known size, call one helper and compare the result with positions
 * worked out by hand. The fixture's harness supplies the engine and, for the scheduling test, the
 * running scene and its frames.
 */
#include "common/GlobalVar.h"
#include "common/CustomVar.h"
#include "common/LumoRes.h"
#include "scene/Label.h"
#include "scene/Layer.h"
#include "scene/MenuItem.h"
#include "scene/Sprite.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <set>

using namespace engine;

// No harness is built here, so the statics are read just as the process holds them.
TEST(SharedState, StartsWithItsLoadValues) {
    EXPECT_EQ(CustomVar::numScene, 8);
    EXPECT_TRUE(CustomVar::showNaration);
    EXPECT_FALSE(CustomVar::playVoice);
    EXPECT_FALSE(CustomVar::autoPlay);
    EXPECT_EQ(GlobalVar::language, 0);
}

class GlobalVarTest : public ::testing::Test {
  protected:
    test::Harness harness;
    // Returned in a RefPtr because no parent holds the node yet.
    RefPtr<Node> sized(float w, float h) {
        auto n = Node::create();
        n->setContentSize(Size(w, h));
        return n;
    }
};

// A new anchor alone would shift the picture, so the position has to move with it. For this 80 x
// 40 node, going from anchor (0, 0) to (1, 1) takes a move of 80 and 40 to leave the bounding box
// where it was.
TEST_F(GlobalVarTest, SetAnchorKeepsTheNodeWhereItWasOnScreen) {
    for (Vec2 anchor : {Vec2(0, 0), Vec2(1, 1), Vec2(0.5f, 0), Vec2(0.5f, 0.5f), Vec2(0.25f, 0.75f)}) {
        auto n = sized(80, 40);
        n->setPosition(300, 200);
        n->setScale(1); // setAnchor uses the unscaled size
        Rect before = n->getBoundingBox();
        GlobalVar::setAnchor(n.get(), anchor);
        EXPECT_EQ(n->getAnchorPoint(), anchor);
        EXPECT_EQ(n->getBoundingBox(), before) << anchor.x << "," << anchor.y;
    }
}

TEST_F(GlobalVarTest, AddChildFromParentCountsFromTheParentsCentre) {
    auto parent = sized(200, 100);
    auto a = Node::create();
    a->setPosition(10, 5);
    GlobalVar::addChildFromParent(a, parent.get(), 7);
    // The centre of the 200 x 100 parent is (100, 50), and the child's own (10, 5) is added to it.
    EXPECT_EQ(a->getPosition(), Vec2(110, 55));
    EXPECT_EQ(a->getLocalZOrder(), 7);
    auto b = Node::create();
    b->setPosition(10, 5);
    // Two floats select the overload that takes an extra offset, where the single int above was a
    // z-order: 100 + 10 - 3 = 107 and 50 + 5 + 4 = 59.
    GlobalVar::addChildFromParent(b, parent.get(), -3.f, 4.f);
    EXPECT_EQ(b->getPosition(), Vec2(107, 59));
    EXPECT_EQ(b->getParent(), parent.get());
}

TEST_F(GlobalVarTest, AdMarkerSitsAtTheAnchorAndSticksOutWhenAsked) {
    // The marker file is 40 x 20; the node's box 200 x 100.
    struct Case {
        Vec2 anchor, inside, outside;
    };
    // Inside, the marker sits at the anchor's fraction of the box. Outside, it moves out by half
    // its own size along one axis only: 20 sideways for a left or right anchor, corners included,
    // and 10 up or down for the middle of the top or bottom edge. The centre anchor is the
    // exception and gives (0, 0) both times.
    const Case cases[] = {
        {{0, 0}, {0, 0}, {-20, 0}},       {{0.5f, 0}, {100, 0}, {100, -10}},
        {{1, 0}, {200, 0}, {220, 0}},     {{1, 0.5f}, {200, 50}, {220, 50}},
        {{1, 1}, {200, 100}, {220, 100}}, {{0.5f, 1}, {100, 100}, {100, 110}},
        {{0, 1}, {0, 100}, {-20, 100}},   {{0, 0.5f}, {0, 50}, {-20, 50}},
        {{0.5f, 0.5f}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases)
        for (bool outside : {false, true}) {
            // A fresh node for each call, so that exactly one child can be expected.
            auto node = sized(200, 100);
            GlobalVar::addLabelAds(node.get(), c.anchor, outside);
            ASSERT_EQ(node->getChildrenCount(), 1u);
            Node* marker = node->getChildren().front().get();
            EXPECT_EQ(marker->getAnchorPoint(), c.anchor);
            EXPECT_EQ(marker->getPosition(), outside ? c.outside : c.inside)
                << c.anchor.x << "," << c.anchor.y << (outside ? " outside" : "");
        }
    GlobalVar::addLabelAds(nullptr, {0, 0}, true); // nothing happens
}

TEST_F(GlobalVarTest, NodesAddedToAButtonAppearInAllThreeImages) {
    LumoRes::loadTexturePack("TestPack");
    auto button = LumoRes::createButton("Test/Button.png", 0, false);
    button->setPosition(400, 300);
    auto icon = LumoRes::createSprite("Test/Blue.png");
    // The button is centred on (400, 300), so its lower left corner is at (350, 250). The icon at
    // (410, 320) therefore lands at (60, 70) inside the images.
    icon->setPosition(410, 320);
    GlobalVar::addChildNodeToButton(icon.get(), button.get(), true, 0, 0);
    auto label = Label::createWithTTF("Main", "fonts/Arial.ttf", 20);
    // Without keeping the position, the two numbers count from the image's centre: 50 + 5 and 50 -
    // 5.
    GlobalVar::addChildNodeToButton(label.get(), button.get(), false, 5, -5);

    // A node can have only one parent, so the three images cannot share one icon. Children are
    // looked up by index, which relies on the icon having been added before the label.
    for (Node* image : {button->getNormalImage(), button->getSelectedImage(), button->getDisabledImage()}) {
        ASSERT_EQ(image->getChildrenCount(), 2u);
        EXPECT_TRUE(image->isCascadeColorEnabled());
        EXPECT_TRUE(image->isCascadeOpacityEnabled());
        auto* sprite = dynamic_cast<Sprite*>(image->getChildren()[0].get());
        auto* text = dynamic_cast<Label*>(image->getChildren()[1].get());
        ASSERT_TRUE(sprite && text);
        EXPECT_EQ(sprite->getPictureName(), "Test/Blue.png");
        // Kept position: from the button's parent into the image's own space (button 100 x 100 at 400, 300).
        EXPECT_EQ(sprite->getPosition(), Vec2(60, 70));
        EXPECT_EQ(text->getString(), "Main");
        EXPECT_EQ(text->getPosition(), Vec2(55, 45));
    }
    EXPECT_EQ(button->getNormalImage()->getChildren()[0].get(), icon.get())
        << "the original goes to the normal image";
    // The pressed image is grey: its copy shows grey through the cascade.
    EXPECT_EQ(button->getSelectedImage()->getChildren()[0]->getDisplayedColor(), Color3B::GRAY);
}

TEST_F(GlobalVarTest, LayerCleanupStopsTheLayerAndItsChildrenButNotGrandchildren) {
    auto layer = Layer::create();
    auto child = Node::create(), grandchild = Node::create();
    layer->addChild(child);
    child->addChild(grandchild);
    // The nodes have to be in the running scene for their scheduled callbacks to run.
    harness.runningScene()->addChild(layer);
    int ticks[3] = {};
    Node* nodes[] = {layer.get(), child.get(), grandchild.get()};
    for (int i = 0; i < 3; ++i)
        nodes[i]->schedule([&ticks, i](float) { ++ticks[i]; }, 0, "t");
    harness.frames(1);
    GlobalVar::layerCleanup(layer.get());
    harness.frames(3);
    // An interval of 0 means a call each frame. All three tick once before the cleanup; the
    // grandchild goes on for the three frames after it, 1 + 3 = 4.
    EXPECT_EQ(ticks[0], 1);
    EXPECT_EQ(ticks[1], 1);
    EXPECT_EQ(ticks[2], 4);
}

TEST_F(GlobalVarTest, RandomStaysInItsClosedRange) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(GlobalVar::getRandom(1, 1), 1);
        int r = GlobalVar::getRandom(1, 2);
        ASSERT_TRUE(r == 1 || r == 2);
        seen.insert(r);
    }
    // Both ends must turn up, or the range would not be closed. With 200 draws, missing one of two
    // equally likely values is practically impossible.
    EXPECT_EQ(seen.size(), 2u);
}
