// Frame times of the main thread with every frame drawn, as in a window: the app launched as the host does
// (Java VM, start hook, launch step) on the software renderer at 1024 x 768, through the splash to the
// menu, then an automatic reading of the book chosen from the menu. Prints the median, 99th percentile
// and longest frame after the splash, the first menu frame, and the memory: peak resident size against
// the decoded picture bytes held then (the app's and the renderer's copies) and the Java VM's own share.
#include "AppStartUp.h"

#include "backend/EngineRun.h"
#include "backend/sdl/SdlRenderer.h"
#include "backend/sdl/SoftwareCanvas.h"
#include "base/Log.h"
#include "director/Director.h"
#include "platform/UserDefault.h"
#include "scene/Scene.h"
#include "scene/TextureCache.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace engine;

namespace {
constexpr double FRAME = EngineRun::FRAME;
constexpr double BUDGET_MS = 1000.0 / 60;
// Most frames leave half the budget to the rest of a phone's work.
constexpr double PERCENTILE_AIM_MS = 8;
// After the menu's entrance: the book button, then the automatic reading in the page picker.
constexpr float STORY_X = 432, STORY_Y = 260, AUTOMATIC_X = 292, AUTOMATIC_Y = 60;
constexpr double READING_SECONDS = 200; // the whole book, the ending and back to the menu

struct Frame {
    double appTime, ms;
    std::string screen;
};

size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

double mib(size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

class Run {
  public:
    void start() {
        log::setStderrLevel(LogPriority::Error);
        EngineRun::start({PUPILAND_BENCH_ASSETS, "", {1024, 768}});
        _beforeVm = residentBytes();
        AppStartUp::runStartHook(true, PUPILAND_BENCH_JAVA_JAR);
        _vmShare = residentBytes() - _beforeVm;
        AppStartUp::askGLContextAttributes();
        // A child who has seen the menu before: no announcement over it.
        UserDefault::getInstance()->setBoolForKey("FirstLumoDialogUpdate", false);
        _canvas = std::make_unique<SoftwareCanvas>(1024, 768);
        _renderer = std::make_unique<SdlRenderer>(_canvas->renderer());
        auto* director = Director::getInstance();
        director->setDrawHook([this](Scene* scene) {
            _renderer->drawFrame(scene, *Director::getInstance()->getOpenGLView());
            SDL_RenderFlush(_canvas->renderer());
        });
        AppStartUp::launch(*director->getOpenGLView());
    }

    void step() {
        auto* director = Director::getInstance();
        auto begin = std::chrono::steady_clock::now();
        director->mainLoop(FRAME);
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        _now += FRAME;
        frames.push_back({_now, ms, Director::screenName(director->getRunningScene())});
        size_t resident = residentBytes();
        if (resident > peakResident) {
            peakResident = resident;
            peakAt = _now;
            texturesAtPeak =
                TextureCache::getInstance()->decodedBytes() + _renderer->painter().textures().bytes();
        }
    }

    void runUntil(double appTime) {
        while (_now < appTime && !Director::getInstance()->isEnded())
            step();
    }

    void tap(float x, float y) {
        auto* dispatcher = Director::getInstance()->getEventDispatcher();
        dispatcher->dispatchTouchBegan({x, y});
        dispatcher->dispatchTouchEnded({x, y});
    }

    void stop() {
        Director::getInstance()->setDrawHook(nullptr);
        _renderer.reset();
        _canvas.reset();
        EngineRun::shutdown();
    }

    double now() const { return _now; }
    size_t vmShare() const { return _vmShare; }
    size_t beforeVm() const { return _beforeVm; }

    std::vector<Frame> frames;
    size_t peakResident = 0, texturesAtPeak = 0;
    double peakAt = 0;

  private:
    double _now = 0;
    size_t _beforeVm = 0, _vmShare = 0;
    std::unique_ptr<SoftwareCanvas> _canvas;
    std::unique_ptr<SdlRenderer> _renderer;
};
} // namespace

int main() {
    Run run;
    run.start();
    // The splash and the title take about 14 s; from the first frame of the fade to the menu on, no frame may
    // wait for a picture.
    auto onSplash = [&] {
        const std::string& screen = run.frames.back().screen;
        return screen == "SceneSplash" || screen == "SceneSplashAnimation";
    };
    do
        run.step();
    while (onSplash() && run.now() < 60);
    size_t firstMenuFrame = run.frames.size() - 1;
    while (run.frames.back().screen != "SceneMenu" && run.now() < 60)
        run.step();
    if (run.frames.back().screen != "SceneMenu") {
        std::printf("the menu never came\n");
        return 1;
    }
    run.runUntil(run.now() + 4);
    run.tap(STORY_X, STORY_Y);
    run.runUntil(run.now() + 2);
    run.tap(AUTOMATIC_X, AUTOMATIC_Y);
    run.runUntil(run.now() + READING_SECONDS);
    run.stop();

    std::vector<Frame> after(run.frames.begin() + static_cast<long>(firstMenuFrame), run.frames.end());
    std::vector<double> times;
    for (const Frame& frame : after)
        times.push_back(frame.ms);
    std::sort(times.begin(), times.end());
    const Frame& longest =
        *std::max_element(after.begin(), after.end(), [](auto& a, auto& b) { return a.ms < b.ms; });
    std::vector<std::string> screens;
    for (const Frame& frame : after)
        if (std::find(screens.begin(), screens.end(), frame.screen) == screens.end())
            screens.push_back(frame.screen);
    std::string visited;
    for (const std::string& screen : screens)
        visited += " " + screen;

    std::printf("frames after the splash: %zu, screens:%s\n", after.size(), visited.c_str());
    std::vector<Frame> slowest = after;
    std::sort(slowest.begin(), slowest.end(), [](auto& a, auto& b) { return a.ms > b.ms; });
    std::printf("slowest:");
    for (size_t i = 0; i < std::min<size_t>(8, slowest.size()); ++i)
        std::printf(" %.1f ms (%.2f s, %s);", slowest[i].ms, slowest[i].appTime, slowest[i].screen.c_str());
    std::printf("\n");
    std::printf("first frame of the fade to the menu (t %.2f s): %.2f ms\n", after.front().appTime,
                after.front().ms);
    std::printf("median %.2f ms, 99th percentile %.2f ms (aim: under %.2f), longest %.2f ms at %.2f s on %s "
                "(aim: under %.2f)\n",
                times[times.size() / 2], times[times.size() * 99 / 100], PERCENTILE_AIM_MS, longest.ms,
                longest.appTime, longest.screen.c_str(), BUDGET_MS);
    double aim = 1.3 * static_cast<double>(run.texturesAtPeak + run.vmShare());
    std::printf("peak resident %.1f MiB; decoded pictures then (app and renderer copies) %.1f MiB; Java VM "
                "share %.1f MiB; "
                "ratio to pictures + VM %.2f (aim: 1.3 or less, %.1f MiB)\n",
                mib(run.peakResident), mib(run.texturesAtPeak), mib(run.vmShare()),
                static_cast<double>(run.peakResident) /
                    static_cast<double>(run.texturesAtPeak + run.vmShare()),
                mib(static_cast<size_t>(aim)));
    std::printf(
        "peak at %.2f s; resident before the Java VM (code and libraries) %.1f MiB; the rest at the peak "
        "%.1f MiB\n",
        run.peakAt, mib(run.beforeVm()),
        mib(run.peakResident) - mib(run.beforeVm()) - mib(run.vmShare()) - mib(run.texturesAtPeak));
    return 0;
}
