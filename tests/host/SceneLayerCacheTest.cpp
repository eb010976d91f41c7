#include "RenderFixture.h"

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
