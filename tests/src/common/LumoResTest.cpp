/*
 * Checks how LumoRes turns picture names into sprites, buttons and particle textures. SetUp loads
 * TestPack, after which its frames are found by name in SpriteFrameCache while the pack's picture
 * sits in TextureCache. Button calls that end in false take such a frame; the one that ends in
 * true loads a packaged file directly.
 */
#include "common/LumoRes.h"
#include "scene/ParticleSystem.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrameCache.h"
#include "scene/TextureCache.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

class LumoResTest : public ::testing::Test {
  protected:
    // The harness member is constructed before SetUp runs, so the engine is there when the pack
    // loads.
    void SetUp() override { LumoRes::loadTexturePack("TestPack"); }
    test::Harness harness;
};

TEST_F(LumoResTest, SpritesComeFromTheLoadedPacksByFrameName) {
    auto sprite = LumoRes::createSprite("Test/Red.png");
    EXPECT_EQ(sprite->getContentSize(), Size(100, 50));
    EXPECT_EQ(sprite->getPictureName(), "Test/Red.png");
}

TEST_F(LumoResTest, AMissingPictureGivesAnEmptySpriteAndOneLogLine) {
    harness.allowMissingAssets();
    auto sprite = LumoRes::createSprite("Nowhere/Nothing.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
    sprite->setPosition(10, 10); // callers go on using it
    int lines = 0;
    for (auto& line : harness.logs())
        lines += line.tag == "asset";
    EXPECT_EQ(lines, 1);
}

TEST_F(LumoResTest, PressedImageShrinksTowardsTheKindsCorner) {
    struct Case {
        int kind;
        Vec2 offset; // for the 100 x 100 picture
    };
    // At scale 0.9 the 100 x 100 picture is 90 wide and high, which leaves 10 to share out on each
    // axis. With the anchor at (0, 0) the offset is the gap at the left and bottom: kind 0 halves
    // it to (5, 5), kind 2 puts all of it there, kind 6 none. The unknown kind 42 is placed like
    // kind 8.
    for (Case c : {Case{0, {5, 5}}, Case{1, {5, 10}}, Case{2, {10, 10}}, Case{4, {10, 0}}, Case{5, {5, 0}},
                   Case{6, {0, 0}}, Case{7, {0, 5}}, Case{8, {0, 10}}, Case{42, {0, 10}}}) {
        auto button = LumoRes::createButton("Test/Button.png", nullptr, c.kind, false);
        Node* pressed = button->getSelectedImage();
        EXPECT_FLOAT_EQ(pressed->getScaleX(), 0.9f);
        EXPECT_EQ(pressed->getAnchorPoint(), Vec2(0, 0));
        EXPECT_NEAR(pressed->getPositionX(), c.offset.x, 1e-3) << "kind " << c.kind;
        EXPECT_NEAR(pressed->getPositionY(), c.offset.y, 1e-3) << "kind " << c.kind;
        EXPECT_EQ(pressed->getColor(), Color3B::GRAY);
        EXPECT_EQ(button->getDisabledImage()->getColor(), Color3B::GRAY);
        EXPECT_EQ(button->getNormalImage()->getColor(), Color3B::WHITE);
    }
}

TEST_F(LumoResTest, ButtonsFromOnePictureAreIndependentAndReinitKeepsDisabledColours) {
    int pressedA = 0, pressedB = 0;
    auto a = LumoRes::createButton(
        "Test/Button.png", [&](Ref*) { ++pressedA; }, 0, false);
    auto b = LumoRes::createButton(
        "Test/Button.png", [&](Ref*) { ++pressedB; }, 0, false);
    // Selecting and activating one button must not touch the other, although both use the same
    // frame.
    a->selected();
    a->activate();
    EXPECT_TRUE(a->isSelected());
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(pressedA, 1);
    EXPECT_EQ(pressedB, 0);

    int swapped = 0;
    // Gives the existing button a new picture and a new callback; the old callback is dropped, so
    // pressedB stays 0 below.
    EXPECT_TRUE(LumoRes::initButton(
        b.get(), "Test/Red.png", [&](Ref*) { ++swapped; }, 0, false));
    EXPECT_EQ(b->getContentSize(), Size(100, 50));
    // createButton greys the disabled image, but initButton leaves the new one white.
    EXPECT_EQ(b->getDisabledImage()->getColor(), Color3B::WHITE);
    b->activate();
    EXPECT_EQ(swapped, 1);
    EXPECT_EQ(pressedB, 0);
}

TEST_F(LumoResTest, DirectButtonsLoadPackagedFiles) {
    auto button = LumoRes::createButton("Test/Picture.png", nullptr, 0, true);
    EXPECT_EQ(button->getContentSize(), Size(64, 32));
}

TEST_F(LumoResTest, UnloadingOnePackLeavesTheOthers) {
    LumoRes::loadTexturePack("SceneSplash");
    auto* cache = SpriteFrameCache::getInstance();
    // Taken while both packs are loaded, as the mark the count has to fall below after unloading.
    size_t withBoth = cache->frameCount();
    auto* pictures = TextureCache::getInstance();
    ASSERT_NE(pictures->getTextureForKey("tpack/SceneSplash.png"), nullptr);
    LumoRes::unloadTexturePack("SceneSplash");
    EXPECT_LT(cache->frameCount(), withBoth);
    EXPECT_NE(cache->getSpriteFrameByName("Test/Red.png"), nullptr);
    // Unloading has to drop the picture as well as the frames, or its texture would stay in the
    // cache.
    EXPECT_EQ(pictures->getTextureForKey("tpack/SceneSplash.png"), nullptr);
    EXPECT_NE(pictures->getTextureForKey("tpack/TestPack.png"), nullptr);
}

TEST_F(LumoResTest, InitSpriteChangesThePictureInPlace) {
    auto sprite = LumoRes::createSprite("Test/Red.png");
    sprite->setPosition(50, 60);
    sprite->setScale(2);
    // The same node gets the new frame: its size follows the picture, 100 x 50 to 40 x 40, while
    // position and scale stay as the caller set them.
    LumoRes::initSprite(sprite.get(), "Test/Blue.png");
    EXPECT_EQ(sprite->getPictureName(), "Test/Blue.png");
    EXPECT_EQ(sprite->getContentSize(), Size(40, 40));
    EXPECT_EQ(sprite->getPosition(), Vec2(50, 60));
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 2);
}

TEST_F(LumoResTest, ParticlesShowOnlyTheNamedFrame) {
    auto particles = ParticleFlower::create();
    LumoRes::setParticleTexture(particles.get(), "Test/Blue.png");
    auto frame = SpriteFrameCache::getInstance()->getSpriteFrameByName("Test/Blue.png");
    EXPECT_EQ(particles->getTexture(), frame->getTexture());
    // The texture is the whole pack picture, so the rectangle matters as much: without it the
    // particles would show more than the named frame.
    EXPECT_EQ(particles->getTextureRect(), frame->getRect());
}
