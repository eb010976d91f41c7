// What a hostile picture from outside costs the main thread while every frame is drawn: a local server sends
// it as a downloaded picture, a sprite of it is asked for as the menu asks (the check and a sprite, several
// times a frame) and drawn on the software renderer. Prints the longest frame from the download's start
// until a second after it ended, and the process's peak resident size. Each picture runs in a process of its
// own, so that the peak is its own.
#include "backend/EngineRun.h"
#include "backend/sdl/SdlRenderer.h"
#include "backend/sdl/SoftwareCanvas.h"
#include "base/Log.h"
#include "director/Director.h"
#include "platform/Downloader.h"
#include "platform/FileUtils.h"
#include "scene/OutsidePicture.h"
#include "scene/Scene.h"
#include "support/BadPictures.h"
#include "support/TestHttpServer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <thread>

using namespace engine;

namespace {
constexpr int ASKS_PER_FRAME = 5;    // the side panel's four icons and the exit card
constexpr int FRAMES_AFTER_END = 60; // a second of showing it

long peakResidentMib() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = 0;
    while (status >> key)
        if (key == "VmHWM:" && status >> kb) break;
    return kb / 1024;
}

// The pictures of the measurement, by name, each made only when measured.
std::map<std::string, std::function<std::string()>> pictures() {
    return {{"png4096", [] { return test::pngOfSides(4096, 4096); }},
            {"gif16000", [] { return test::gifOfSides(16000, 16000); }},
            {"jpeg12000", [] { return test::jpegOfSides(12000, 12000); }},
            {"svg4096", [] { return test::svgOfSides(4096, 4096); }}};
}

int measure(const std::string& name, const std::string& bytes, bool cachedBefore) {
    log::setStderrLevel(LogPriority::Error);
    const std::string writable = EngineRun::start({PUPILAND_BENCH_ASSETS, "", {1024, 768}});
    auto canvas = std::make_unique<SoftwareCanvas>(1024, 768);
    auto renderer = std::make_unique<SdlRenderer>(canvas->renderer());
    auto* director = Director::getInstance();
    director->setDrawHook([&](Scene* scene) {
        renderer->drawFrame(scene, *director->getOpenGLView());
        SDL_RenderFlush(canvas->renderer());
    });
    auto scene = Scene::create();
    director->runWithScene(scene);
    director->mainLoop(EngineRun::FRAME);

    test::TestHttpServer server;
    server.serve("/picture.png", bytes, "image/png");
    const std::string path = writable + "picture.png";
    if (cachedBefore) FileUtils::getInstance()->writeStringToFile(bytes, path);
    Downloader downloader;
    bool ended = cachedBefore;
    if (!cachedBefore)
        OutsidePicture::download(
            downloader, server.base() + "/picture.png", path, "picture.png",
            [&](const DownloadTask&) { ended = true; },
            [&](const DownloadTask&, const std::string&) { ended = true; });
    double longest = 0;
    int after = 0;
    for (int frame = 0; after < FRAMES_AFTER_END && frame < 60 * 120; ++frame) {
        auto begin = std::chrono::steady_clock::now();
        director->mainLoop(EngineRun::FRAME);
        for (int i = 0; ended && i < ASKS_PER_FRAME; ++i)
            if (OutsidePicture::isCached(path, "bench") && scene->getChildrenCount() < ASKS_PER_FRAME) {
                auto sprite = OutsidePicture::sprite(path);
                if (!sprite) continue;
                sprite->setScale(100.f / std::max(sprite->getContentSize().width, 1.f));
                sprite->setPosition(100.f + 150.f * static_cast<float>(scene->getChildrenCount()), 384);
                scene->addChild(sprite);
            }
        longest = std::max(
            longest,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        if (ended) ++after;
        // A frame's pace, so that the transfer and the background decode run beside the frames as in a
        // window.
        std::this_thread::sleep_until(begin + std::chrono::microseconds(16667));
    }
    std::printf("%-10s %-8s longest frame %6.1f ms, shown %zu, peak resident %4ld MiB\n", name.c_str(),
                cachedBefore ? "cached" : "arriving", longest, scene->getChildrenCount(), peakResidentMib());
    director->setDrawHook(nullptr);
    renderer.reset();
    canvas.reset();
    EngineRun::shutdown();
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    if (argc == 4) {
        std::ifstream file(argv[2], std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        return measure(argv[1], bytes, std::string(argv[3]) == "cached");
    }
    // Made here and read by each measuring process, so that making one counts in no peak.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pupiland-outside-pictures";
    std::filesystem::create_directories(folder);
    int failed = 0;
    for (const auto& [name, make] : pictures()) {
        const std::string file = (folder / name).string();
        std::ofstream(file, std::ios::binary) << make();
        for (const char* when : {"arriving", "cached"})
            failed += std::system((std::string(argv[0]) + " " + name + " " + file + " " + when).c_str()) != 0;
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return failed == 0 ? 0 : 1;
}
