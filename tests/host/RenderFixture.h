#pragma once

#include "backend/EngineRun.h"
#include "backend/sdl/SdlRenderer.h"
#include "backend/sdl/SoftwareCanvas.h"
#include "base/Clock.h"
#include "director/Director.h"
#include "platform/FileUtils.h"
#include "scene/Scene.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// A running engine with a blank scene, drawn by the SDL renderer onto a software canvas of the window's
// size, and pictures of known colours made for the test in a folder of its own.
class RenderFixture : public ::testing::Test {
  protected:
    using Paint = std::function<SDL_Color(int x, int y)>;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "pupiland-render-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        restart(1024, 768);
    }

    void TearDown() override {
        renderer.reset();
        canvas.reset();
        engine::EngineRun::shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // A window of that size: a fresh engine whose view has the design resolution with the policy.
    void restart(int width, int height,
                 engine::ResolutionPolicy policy = engine::ResolutionPolicy::SHOW_ALL) {
        renderer.reset();
        canvas.reset();
        engine::EngineRun::start({PUPILAND_TEST_ASSETS,
                                  (dir / "writable").string(),
                                  {static_cast<float>(width), static_cast<float>(height)}});
        engine::FileUtils::getInstance()->addSearchPath(dir.string());
        view()->setDesignResolutionSize(1024, 768, policy);
        canvas = std::make_unique<engine::SoftwareCanvas>(width, height);
        ASSERT_TRUE(canvas->valid());
        renderer = std::make_unique<engine::SdlRenderer>(canvas->renderer());
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(0);
    }

    engine::GLView* view() const { return engine::Director::getInstance()->getOpenGLView(); }

    void draw() { renderer->drawFrame(engine::Director::getInstance()->getRunningScene(), *view()); }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::Director::getInstance()->mainLoop(engine::EngineRun::FRAME);
    }

    // Whether the canvas holds what a fresh renderer, which has kept nothing, draws of the running scene.
    ::testing::AssertionResult asFreshlyDrawn() {
        engine::SoftwareCanvas fresh(canvas->surface()->w, canvas->surface()->h);
        engine::SdlRenderer freshRenderer(fresh.renderer());
        freshRenderer.drawFrame(engine::Director::getInstance()->getRunningScene(), *view());
        SDL_Surface* mine = renderer->readPixels();
        SDL_Surface* theirs = freshRenderer.readPixels();
        bool same =
            mine && theirs && mine->h == theirs->h && mine->pitch == theirs->pitch &&
            std::memcmp(mine->pixels, theirs->pixels, static_cast<size_t>(mine->pitch) * mine->h) == 0;
        SDL_FreeSurface(mine);
        SDL_FreeSurface(theirs);
        if (same) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the drawn frame differs from a fresh drawing";
    }

    // The drawn pixel at a design point.
    SDL_Color at(float x, float y) const {
        engine::Rect port = view()->getViewPortRect();
        float px = port.getMinX() + x * view()->getScaleX();
        float py = port.getMinY() + (view()->getDesignResolutionSize().height - y) * view()->getScaleY();
        return canvas->pixel(static_cast<int>(px), static_cast<int>(py));
    }

    // A PNG in the test's folder, found by its name through the search paths.
    std::string picture(const std::string& name, int width, int height, const Paint& paint) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                SDL_Color c = paint(x, y);
                auto* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        EXPECT_EQ(IMG_SavePNG(surface, (dir / name).c_str()), 0);
        SDL_FreeSurface(surface);
        return name;
    }

    std::string flat(const std::string& name, SDL_Color color, int width = 40, int height = 40) {
        return picture(name, width, height, [color](int, int) { return color; });
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::SoftwareCanvas> canvas;
    std::unique_ptr<engine::SdlRenderer> renderer;
    engine::RefPtr<engine::Scene> scene;
};

// Colours match when every channel is within the tolerance (blending rounds differently per renderer).
inline ::testing::AssertionResult near(SDL_Color actual, SDL_Color expected, int tolerance = 3) {
    auto off = [&](int a, int b) { return a - b > tolerance || b - a > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
        return ::testing::AssertionFailure()
               << "(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ") is not ("
               << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ")";
    return ::testing::AssertionSuccess();
}

inline constexpr SDL_Color BLACK{0, 0, 0, 255};
inline constexpr SDL_Color WHITE{255, 255, 255, 255};
inline constexpr SDL_Color RED{255, 0, 0, 255};
inline constexpr SDL_Color GREEN{0, 255, 0, 255};
inline constexpr SDL_Color BLUE{0, 0, 255, 255};
