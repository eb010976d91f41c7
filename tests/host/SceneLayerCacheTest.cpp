#include "RenderFixture.h"

#include "backend/sdl/SceneLayerCache.h"
#include "director/TransitionScene.h"
#include "scene/Label.h"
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

// A texture the kept layer drew from is freed and a new one takes its address, so that this frame's batch
// is the last one's to the bit: the layer draws it again.
TEST_F(SceneLayerCacheTest, ATextureThatTakesAFreedOnesAddressIsDrawnFromAgain) {
    SDL_Renderer* sdl = canvas->renderer();
    SDL_Texture* picture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 8, 8);
    ASSERT_NE(picture, nullptr);
    auto fill = [&](SDL_Color c) {
        std::vector<SDL_Color> pixels(64, c);
        SDL_UpdateTexture(picture, nullptr, pixels.data(), 8 * 4);
    };
    fill(RED);
    const SDL_Color white{255, 255, 255, 255};
    GeometryBatch::Recorded quad{picture,
                                 SDL_BLENDMODE_BLEND,
                                 {{{0, 0}, white, {0, 0}},
                                  {{100, 0}, white, {1, 0}},
                                  {{100, 100}, white, {1, 1}},
                                  {{0, 100}, white, {0, 1}}},
                                 {0, 1, 2, 0, 2, 3},
                                 42};
    const SDL_Rect port{0, 0, 1024, 768};
    SceneLayerCache layer(sdl, &renderer->painter().scratch());
    // As the renderer draws a frame: the layer's copy, then what it does not hold.
    auto frame = [&] {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        const size_t held = layer.update({quad}, port, port);
        if (layer.texture()) SDL_RenderCopy(sdl, layer.texture(), nullptr, nullptr);
        if (held == 0) SDL_RenderGeometry(sdl, picture, quad.vertices.data(), 4, quad.indices.data(), 6);
        return canvas->pixel(50, 50);
    };
    for (int i = 0; i < 3; ++i)
        frame();
    ASSERT_NE(layer.texture(), nullptr) << "kept from the second frame on";
    layer.forget(picture);
    fill(GREEN);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(near(frame(), GREEN)) << "frame " << i;
    SDL_DestroyTexture(picture);
}

// The same through the renderer, where the allocator may or may not give a label's new line the address of
// its old one: a new text of the same width shows.
TEST_F(SceneLayerCacheTest, ALabelsNewTextOfTheSameWidthShows) {
    auto score = Label::createWithTTF("1234", "fonts/Arial.ttf", 40);
    score->setPosition(700, 600);
    scene->addChild(score);
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 3; ++i)
            draw();
        score->setString(round % 2 ? "1234" : "4321");
        draw();
        EXPECT_TRUE(asFreshlyDrawn()) << "round " << round;
    }
}

// A layer kept again after a change is drawn on a cleared texture: where the scene now draws nothing,
// nothing of what it drew before shows.
TEST_F(SceneLayerCacheTest, ALayerKeptAgainShowsNothingOfWhatItHeldBefore) {
    ground->removeFromParent();
    cover->removeFromParent();
    for (int i = 0; i < 3; ++i)
        draw();
    mover->setPosition(600, 400);
    for (int i = 0; i < 3; ++i) {
        draw();
        ASSERT_TRUE(near(at(100, 100), BLACK)) << "frame " << i;
        ASSERT_TRUE(asFreshlyDrawn()) << "frame " << i;
    }
}

// The output grows taller while as wide (a window stretched downwards): the kept layer grows with it and
// still fills the whole, letterboxed, frame, as a renderer that kept nothing draws it.
TEST_F(SceneLayerCacheTest, AfterTheOutputGrowsTallerTheKeptLayerCoversTheWholeFrame) {
    // A window of SDL's own, off any display, whatever the environment names.
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string before = driver ? driver : "";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver ? before.c_str() : nullptr);
    ASSERT_EQ(started, 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("layer", 0, 0, 1024, 768, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* output = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(output, nullptr) << SDL_GetError();
    {
        SdlRenderer windowRenderer(output);
        for (int i = 0; i < 3; ++i)
            windowRenderer.drawFrame(scene.get(), *view());
        SDL_SetWindowSize(window, 1024, 1000);
        view()->setFrameSize(1024, 1000);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(output, &w, &h);
        ASSERT_EQ(h, 1000);
        SoftwareCanvas fresh(1024, 1000);
        SdlRenderer freshRenderer(fresh.renderer());
        freshRenderer.drawFrame(scene.get(), *view());
        SDL_Surface* expected = freshRenderer.readPixels();
        ASSERT_NE(expected, nullptr);
        for (int i = 0; i < 3; ++i) {
            windowRenderer.drawFrame(scene.get(), *view());
            SDL_Surface* drawn = windowRenderer.readPixels();
            ASSERT_NE(drawn, nullptr);
            const auto* a = static_cast<const uint32_t*>(drawn->pixels);
            const auto* b = static_cast<const uint32_t*>(expected->pixels);
            int differ = 0;
            // (The window's pixels blend the translucent cover a level or two apart from the canvas's.)
            auto same = [](uint32_t x, uint32_t y) {
                for (int shift = 0; shift < 24; shift += 8)
                    if (std::abs(static_cast<int>((x >> shift) & 255) -
                                 static_cast<int>((y >> shift) & 255)) > 3)
                        return false;
                return true;
            };
            while (differ < 1024 * 1000 && same(a[differ], b[differ]))
                ++differ;
            EXPECT_EQ(differ, 1024 * 1000) << "frame " << i << ", first differing pixel at x "
                                           << differ % 1024 << ", y " << differ / 1024;
            SDL_FreeSurface(drawn);
        }
        SDL_FreeSurface(expected);
    }
    SDL_DestroyRenderer(output);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
