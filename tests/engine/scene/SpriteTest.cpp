/*
 * Checks that a sprite takes its size, texture rectangle and picture name from a whole file or
 * from a frame of a packed atlas, and that a change of picture leaves the node's other state
 * alone. The fixture points the file search at the test assets and loads one atlas into the shared
 * frame and texture caches, then destroys both caches, so no test sees another's textures.
 * Failures are judged from two sides: what the sprite reports, and the messages logged under the
 * "asset" tag.
 */
#include "scene/Sprite.h"
#include "base/Log.h"
#include "engine/EngineFixture.h"
#include "platform/FileUtils.h"
#include "scene/SpriteFrameCache.h"
#include "scene/TextureCache.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace engine;

namespace {
class SpriteTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        _oldSearchPaths = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->setSearchPaths({PUPILAND_TEST_ASSETS});
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("tpack/TestPack.plist",
                                                                 "tpack/TestPack.png");
        // Drops whatever set-up itself logged, because the tests compare asset lines exactly.
        logs.clear();
    }
    void TearDown() override {
        SpriteFrameCache::destroyInstance();
        TextureCache::destroyInstance();
        // FileUtils is shared by the whole process, so paths left changed here would reach later
        // tests.
        FileUtils::getInstance()->setSearchPaths(_oldSearchPaths);
        EngineFixture::TearDown();
    }
    // Messages under other tags are left out, so unrelated logging cannot upset the exact
    // comparisons. The order is that of the log.
    std::vector<std::string> assetLines() const {
        std::vector<std::string> out;
        for (auto& r : logs.lines())
            if (r.tag == "asset") out.push_back(r.message);
        return out;
    }

    test::LogCapture logs;

  private:
    std::vector<std::string> _oldSearchPaths;
};

// The state that a new sprite and a sprite made from a missing file must share.
void expectEmpty(const Sprite& sprite) {
    EXPECT_EQ(sprite.getContentSize(), Size::ZERO);
    EXPECT_EQ(sprite.getSpriteFrame(), nullptr);
    EXPECT_EQ(sprite.getTexture(), nullptr);
    EXPECT_EQ(sprite.getPictureName(), "");
}

TEST_F(SpriteTest, EmptySpriteHasNoPictureAndNoSize) {
    auto sprite = Sprite::create();
    expectEmpty(*sprite);
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
}

TEST_F(SpriteTest, FileSpriteShowsTheWholePicture) {
    auto sprite = Sprite::create("Test/Picture.png");
    EXPECT_EQ(sprite->getContentSize(), Size(64, 32));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 64, 32));
    EXPECT_EQ(sprite->getPictureName(), "Test/Picture.png");
    // Comparing pointers shows that the sprite uses the cached texture, stored under the name as
    // given, and not a copy of its own.
    EXPECT_EQ(sprite->getTexture(), TextureCache::getInstance()->getTextureForKey("Test/Picture.png"));
    EXPECT_TRUE(assetLines().empty());
}

TEST_F(SpriteTest, FrameSpriteTakesTheFramesOriginalSize) {
    auto sprite = Sprite::createWithSpriteFrameName("Test/Red.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), Size(100, 50));
    EXPECT_EQ(sprite->getTextureRect(), Rect(2, 104, 100, 50));
    EXPECT_EQ(sprite->getPictureName(), "Test/Red.png");

    // A trimmed frame still occupies its untrimmed size.
    Texture2D* atlas = TextureCache::getInstance()->getTextureForKey("tpack/TestPack.png");
    // The frame covers 10 by 8 pixels of the atlas but was 14 by 12 before trimming, so the check
    // can tell which of the two sizes the sprite takes.
    auto trimmed = SpriteFrame::create(atlas, {0, 0, 10, 8}, false, {1, 0}, {14, 12}, "Trimmed.png");
    EXPECT_EQ(Sprite::createWithSpriteFrame(trimmed.get())->getContentSize(), Size(14, 12));
}

TEST_F(SpriteTest, MissingPictureGivesOneAssetLine) {
    auto fromFile = Sprite::create("Test/Missing.png");
    ASSERT_TRUE(fromFile) << "an empty sprite stands in for a missing file";
    expectEmpty(*fromFile);
    EXPECT_EQ(assetLines(), std::vector<std::string>{"missing picture: Test/Missing.png"});

    logs.clear();
    // Unlike the file variant above, a missing frame name gives no sprite at all, and its message
    // has its own wording.
    EXPECT_FALSE(Sprite::createWithSpriteFrameName("Test/Missing.png"));
    EXPECT_EQ(assetLines(), std::vector<std::string>{"missing frame: Test/Missing.png"});
}

// One way to change the picture of an existing sprite, with the size and name expected afterwards.
struct ReinitCase {
    const char* what;
    std::function<void(Sprite&)> change;
    Size size;
    const char* pictureName;
};

TEST_F(SpriteTest, NewPictureKeepsTheNodeState) {
    const ReinitCase cases[] = {
        {"setSpriteFrame(frame)",
         [](Sprite& s) {
             s.setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName("Test/Blue.png"));
         },
         {40, 40},
         "Test/Blue.png"},
        {"setSpriteFrame(name)",
         [](Sprite& s) { s.setSpriteFrame("Test/Button.png"); },
         {100, 100},
         "Test/Button.png"},
        {"initWithFile",
         [](Sprite& s) { EXPECT_TRUE(s.initWithFile("Test/Picture.png")); },
         {64, 32},
         "Test/Picture.png"},
        {"initWithSpriteFrameName",
         [](Sprite& s) { EXPECT_TRUE(s.initWithSpriteFrameName("Test/Blue.png")); },
         {40, 40},
         "Test/Blue.png"},
    };
    for (const ReinitCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto sprite = Sprite::createWithSpriteFrameName("Test/Red.png");
        // The sprite joins the fixture's scene so that the checks can also show it was neither
        // detached nor stopped by the change.
        scene->addChild(sprite, 3);
        sprite->setPosition(120, 80);
        sprite->setScale(2, 0.5f);
        sprite->setRotation(30);
        sprite->setAnchorPoint({0, 1});
        sprite->setColor(Color3B::ORANGE);
        sprite->setOpacity(90);
        sprite->setFlippedX(true);
        sprite->setTag(7);

        // Two of the cases call an init method on a sprite already in use, so initialising again
        // must not reset what was set above.
        c.change(*sprite);
        EXPECT_EQ(sprite->getContentSize(), c.size);
        EXPECT_EQ(sprite->getPictureName(), c.pictureName);
        EXPECT_EQ(sprite->getPosition(), Vec2(120, 80));
        EXPECT_EQ(sprite->getScaleX(), 2);
        EXPECT_EQ(sprite->getScaleY(), 0.5f);
        EXPECT_EQ(sprite->getRotation(), 30);
        EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0, 1));
        EXPECT_EQ(sprite->getColor(), Color3B::ORANGE);
        EXPECT_EQ(sprite->getOpacity(), 90);
        EXPECT_TRUE(sprite->isFlippedX());
        EXPECT_EQ(sprite->getTag(), 7);
        EXPECT_EQ(sprite->getParent(), scene.get());
        EXPECT_TRUE(sprite->isRunning());
        // The box follows the new size about the kept anchor (unrotated to keep the numbers plain).
        sprite->setRotation(0);
        // Anchor (0, 1) is the top-left corner, so the box starts at x = 120 and its top stays at
        // y = 80. For the 40 by 40 picture, scales 2 and 0.5 give 80 by 20, hence Rect(120, 60,
        // 80, 20).
        EXPECT_EQ(sprite->getBoundingBox(),
                  Rect(120, 80 - c.size.height * 0.5f, c.size.width * 2, c.size.height * 0.5f));
        sprite->removeFromParent();
    }
    EXPECT_TRUE(assetLines().empty());
}

TEST_F(SpriteTest, FailedNewPictureKeepsTheOldOne) {
    auto sprite = Sprite::createWithSpriteFrameName("Test/Red.png");
    EXPECT_FALSE(sprite->initWithFile("Test/Missing.png"));
    sprite->setSpriteFrame("Test/Missing.png");
    // The typed empty pointer selects the overload that takes a frame. Of the three failed
    // changes, two name a missing picture and this one has no name to report, which fits the two
    // lines expected below.
    sprite->setSpriteFrame(RefPtr<SpriteFrame>());
    EXPECT_EQ(sprite->getPictureName(), "Test/Red.png");
    EXPECT_EQ(sprite->getContentSize(), Size(100, 50));
    EXPECT_EQ(assetLines().size(), 2u);
}

TEST_F(SpriteTest, SpriteKeepsItsFrameAfterThePackIsUnloaded) {
    auto sprite = Sprite::createWithSpriteFrameName("Test/Blue.png");
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("tpack/TestPack.plist");
    // With the frames and textures gone from both caches, the sprite's own references must keep
    // the atlas alive. The width checked below, 128, is that of the whole atlas, not of the
    // 40-wide frame.
    TextureCache::getInstance()->removeAllTextures();
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 128);
    EXPECT_EQ(sprite->getContentSize(), Size(40, 40));
}
} // namespace
