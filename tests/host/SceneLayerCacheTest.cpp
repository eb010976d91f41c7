#include "RenderFixture.h"

#include "director/TransitionScene.h"
#include "scene/Layer.h"
#include "scene/Sprite.h"

using namespace engine;

// A scene drawn frame after frame looks as it would drawn once by a renderer that has kept nothing.
class SceneLayerCacheTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        ground = LayerColor::create(Color4B(0, 0, 255, 255));
        scene->addChild(ground);
        mover = Sprite::create(flat("green.png", GREEN));
        mover->setPosition(100, 100);
        scene->addChild(mover);
        cover = Sprite::create(flat("white.png", {255, 255, 255, 128}, 200, 200));
        cover->setPosition(512, 384);
        scene->addChild(cover);
    }

    RefPtr<LayerColor> ground;
    RefPtr<Sprite> mover, cover;
};

TEST_F(SceneLayerCacheTest, WhatChangesShowsWhereverItIsInTheDrawingOrder) {
    auto screen = Sprite::create(flat("screen.png", {200, 120, 40, 255}, 1024, 768));
    screen->setPosition(512, 384);
    struct Case {
        const char* change;
        std::function<void(int frame)> apply;
    };
    const Case cases[] = {
        {"nothing", [](int) {}},
        {"the bottom layer's colour",
         [this](int i) { ground->setColor(Color3B(static_cast<uint8_t>(i * 20), 0, 255)); }},
        {"a sprite in the middle moves", [this](int i) { mover->setPosition(100 + 30.f * i, 100); }},
        {"the top sprite fades", [this](int i) { cover->setOpacity(static_cast<uint8_t>(255 - i * 25)); }},
        {"the bottom layer changes once, late",
         [this](int i) {
             if (i == 6) ground->setColor(Color3B::RED);
         }},
        {"an opaque picture over the whole screen comes between what moves and what fades, then goes",
         [&](int i) {
             mover->setPosition(100 + 30.f * i, 100);
             cover->setOpacity(static_cast<uint8_t>(255 - i * 25));
             if (i == 2) {
                 scene->addChild(screen);
                 cover->removeFromParent();
                 scene->addChild(cover);
             }
             if (i == 6) screen->removeFromParent();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        for (int i = 0; i < 8; ++i) {
            c.apply(i);
            draw();
            ASSERT_TRUE(asFreshlyDrawn()) << "frame " << i;
        }
    }
}

TEST_F(SceneLayerCacheTest, ANewSceneIsDrawnWhole) {
    for (int i = 0; i < 3; ++i)
        draw();
    auto other = Scene::create();
    other->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
    Director::getInstance()->replaceScene(other);
    frames(1);
    draw();
    EXPECT_TRUE(near(at(100, 100), RED));
    EXPECT_TRUE(asFreshlyDrawn());
}

// The page below a turning one is drawn where the page has lifted, which the half of it that an opaque
// picture covers holds at first and then no longer.
TEST_F(SceneLayerCacheTest, ThePageBelowATurningOneShowsWhateverPartAPictureCovers) {
    auto half = Sprite::create(flat("half.png", {200, 120, 40, 255}, 512, 768));
    half->setPosition(768, 384);
    auto below = Scene::create();
    below->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    auto moving = Sprite::create(flat("moving.png", GREEN));
    below->addChild(moving);
    below->addChild(half);
    auto top = Sprite::create(flat("top.png", RED));
    top->setPosition(900, 100);
    below->addChild(top);
    Director::getInstance()->replaceScene(TransitionPageTurn::create(1, below, false));
    for (int i = 0; i < 60; i += 3) {
        moving->setPosition(300 + 20.f * i, 120);
        top->setOpacity(static_cast<uint8_t>(255 - i * 3));
        frames(3);
        draw();
        ASSERT_TRUE(asFreshlyDrawn()) << "frame " << i;
    }
}
