// The renderer's cost for a frame of 300 sprites at 1024 x 768 on SDL's software renderer, against raw
// SDL_RenderCopy calls of the same textures and rectangles in the same run. Prints both and their ratio.
#include "backend/headless/HeadlessBackend.h"
#include "backend/sdl/SdlRenderer.h"
#include "backend/sdl/SoftwareCanvas.h"
#include "base/Log.h"
#include "director/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrameCache.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

using namespace engine;

namespace {
constexpr int SPRITES = 300;
constexpr int WIDTH = 1024, HEIGHT = 768;

// The same 300 pictures from the test atlas, spread over the window, for both runs.
struct Stage {
    Stage() {
        log::setStderrLevel(LogPriority::Error);
        HeadlessBackend::start({PUPILAND_BENCH_ASSETS, "", {WIDTH, HEIGHT}});
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("tpack/TestPack.plist",
                                                                 "tpack/TestPack.png");
        scene = Scene::create();
        const char* names[] = {"Test/Red.png", "Test/Blue.png", "Test/Button.png"};
        for (int i = 0; i < SPRITES; ++i) {
            auto sprite = Sprite::createWithSpriteFrameName(names[i % 3]);
            sprite->setPosition(static_cast<float>(60 + (i * 37) % 900),
                                static_cast<float>(60 + (i * 53) % 650));
            scene->addChild(sprite);
        }
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->mainLoop(0);
    }
    ~Stage() {
        scene.reset();
        HeadlessBackend::shutdown();
    }
    RefPtr<Scene> scene;
};

void RenderSprites(benchmark::State& state) {
    Stage stage;
    SoftwareCanvas canvas(WIDTH, HEIGHT);
    SdlRenderer renderer(canvas.renderer());
    GLView& view = *Director::getInstance()->getOpenGLView();
    for (auto _ : state) {
        renderer.drawFrame(stage.scene, view);
        SDL_RenderFlush(canvas.renderer());
    }
    state.counters["draw_calls_per_frame"] =
        static_cast<double>(renderer.painter().drawCalls()) / static_cast<double>(state.iterations());
}

void RawRenderCopy(benchmark::State& state) {
    Stage stage;
    SoftwareCanvas canvas(WIDTH, HEIGHT);
    SDL_Renderer* sdl = canvas.renderer();
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect source;
        SDL_FRect dest;
    };
    std::map<Texture2D*, SDL_Texture*> uploaded;
    std::vector<Copy> copies;
    for (const auto& child : stage.scene->getChildren()) {
        auto* sprite = static_cast<Sprite*>(child.get());
        SDL_Texture*& texture = uploaded[sprite->getTexture()];
        if (!texture) {
            texture = SDL_CreateTextureFromSurface(sdl, sprite->getTexture()->getSurface());
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
        Rect r = sprite->getTextureRect();
        Rect box = sprite->getBoundingBox();
        copies.push_back({texture,
                          {static_cast<int>(r.getMinX()), static_cast<int>(r.getMinY()),
                           static_cast<int>(r.size.width), static_cast<int>(r.size.height)},
                          {box.getMinX(), HEIGHT - box.getMaxY(), box.size.width, box.size.height}});
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const Copy& copy : copies)
            SDL_RenderCopyF(sdl, copy.texture, &copy.source, &copy.dest);
        SDL_RenderFlush(sdl);
    }
    for (auto& [picture, texture] : uploaded)
        SDL_DestroyTexture(texture);
}

// Keeps each benchmark's time per frame to print the ratio after the table.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};
} // namespace

BENCHMARK(RenderSprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawRenderCopy)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double ours = reporter.times["RenderSprites"], raw = reporter.times["RawRenderCopy"];
    if (ours > 0 && raw > 0)
        std::printf("frame of %d sprites: renderer %.1f us, raw SDL_RenderCopy %.1f us, ratio %.2f (aim: 1.5 "
                    "or less)\n",
                    SPRITES, ours, raw, ours / raw);
    benchmark::Shutdown();
    return 0;
}
