// The renderer's cost for a frame of 300 sprites at 1024 x 768 on SDL's software renderer, against raw
// SDL_RenderCopy calls of the same textures and rectangles, in alternating rounds of one run. Prints both
// and the median of the rounds' ratios.
#include "backend/EngineRun.h"
#include "backend/sdl/SdlRenderer.h"
#include "backend/sdl/SoftwareCanvas.h"
#include "base/Log.h"
#include "director/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrameCache.h"

#include <algorithm>
#include <chrono>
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
        EngineRun::start({PUPILAND_BENCH_ASSETS, "", {WIDTH, HEIGHT}});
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
        EngineRun::shutdown();
    }
    RefPtr<Scene> scene;
};

// Both draw into the same canvas: the renderer through its batches, the raw way with one SDL_RenderCopyF per
// sprite of the same texture and rectangles.
class RawCopies {
  public:
    RawCopies(const Stage& stage, SDL_Renderer* sdl) : _sdl(sdl) {
        for (const auto& child : stage.scene->getChildren()) {
            auto* sprite = static_cast<Sprite*>(child.get());
            SDL_Texture*& texture = _uploaded[sprite->getTexture()];
            if (!texture) {
                texture = SDL_CreateTextureFromSurface(sdl, sprite->getTexture()->getSurface());
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            }
            Rect r = sprite->getTextureRect();
            Rect box = sprite->getBoundingBox();
            _copies.push_back({texture,
                               {static_cast<int>(r.getMinX()), static_cast<int>(r.getMinY()),
                                static_cast<int>(r.size.width), static_cast<int>(r.size.height)},
                               {box.getMinX(), HEIGHT - box.getMaxY(), box.size.width, box.size.height}});
        }
    }
    ~RawCopies() {
        for (auto& [picture, texture] : _uploaded)
            SDL_DestroyTexture(texture);
    }
    void draw() {
        SDL_SetRenderDrawColor(_sdl, 0, 0, 0, 255);
        SDL_RenderClear(_sdl);
        for (const Copy& copy : _copies)
            SDL_RenderCopyF(_sdl, copy.texture, &copy.source, &copy.dest);
        SDL_RenderFlush(_sdl);
    }

  private:
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect source;
        SDL_FRect dest;
    };
    SDL_Renderer* _sdl;
    std::map<Texture2D*, SDL_Texture*> _uploaded;
    std::vector<Copy> _copies;
};

template <class Draw> double microsecondsPerFrame(int frames, Draw&& draw) {
    auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        draw();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count() /
           frames;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace

int main() {
    constexpr int ROUNDS = 41, FRAMES_PER_ROUND = 20;
    Stage stage;
    SoftwareCanvas canvas(WIDTH, HEIGHT);
    SdlRenderer renderer(canvas.renderer());
    GLView& view = *Director::getInstance()->getOpenGLView();
    RawCopies raw(stage, canvas.renderer());
    auto ours = [&] {
        renderer.drawFrame(stage.scene.get(), view);
        SDL_RenderFlush(canvas.renderer());
    };
    // One warm-up round each: uploads and first-touch costs stay out of the figures.
    ours();
    raw.draw();
    std::vector<double> oursTimes, rawTimes, ratios;
    for (int round = 0; round < ROUNDS; ++round) {
        // Alternating which goes first keeps a trend over the run from favouring one side.
        bool oursFirst = round % 2 == 0;
        double a = 0, b = 0;
        if (oursFirst) a = microsecondsPerFrame(FRAMES_PER_ROUND, ours);
        b = microsecondsPerFrame(FRAMES_PER_ROUND, [&] { raw.draw(); });
        if (!oursFirst) a = microsecondsPerFrame(FRAMES_PER_ROUND, ours);
        oursTimes.push_back(a);
        rawTimes.push_back(b);
        ratios.push_back(a / b);
    }
    std::printf(
        "frame of %d sprites over %d alternating rounds of %d frames: renderer %.1f us, raw "
        "SDL_RenderCopy %.1f us (medians), median ratio %.2f (aim: 1.5 or less), draw calls per frame "
        "%zu\n",
        SPRITES, ROUNDS, FRAMES_PER_ROUND, median(oursTimes), median(rawTimes), median(ratios),
        static_cast<size_t>(renderer.painter().drawCalls()) / (ROUNDS * FRAMES_PER_ROUND + 1));
    return 0;
}
