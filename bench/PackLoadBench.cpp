// Loading the seven texture packs as the app does behind the splash (plist, texture, background decode,
// until every picture has its pixels), against decoding the same PNG files with SDL_image alone on as many
// threads. Rounds alternate between the two so that a noisy moment hits both; prints the medians and their
// ratio, for the placeholder packs of the build and for packs of 2048 x 2048 generated for the run.
#include "backend/EngineRun.h"
#include "base/Log.h"
#include "common/LumoRes.h"
#include "scene/PictureDecoder.h"
#include "scene/TextureCache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {
constexpr int PACKS = 7;
constexpr int ROUNDS = 9;
using Clock = std::chrono::steady_clock;

std::string packName(int i) {
    return "Pupiland-" + std::to_string(i);
}

double appLoad(const std::string& assets) {
    EngineRun::start({assets, "", {1024, 768}});
    Texture2D::addDrawingRenderer();
    auto begin = Clock::now();
    for (int i = 0; i < PACKS; ++i)
        LumoRes::loadTexturePack(packName(i));
    for (int i = 0; i < PACKS; ++i)
        if (Texture2D* texture =
                TextureCache::getInstance()->getTextureForKey("tpack/" + packName(i) + ".png"))
            texture->getSurface();
    double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    Texture2D::removeDrawingRenderer();
    EngineRun::shutdown();
    return seconds;
}

double bareDecode(const std::string& assets, unsigned threads) {
    std::atomic<int> next{0};
    auto begin = Clock::now();
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (int i; (i = next++) < PACKS;) {
                SDL_Surface* surface = IMG_Load((assets + "/tpack/" + packName(i) + ".png").c_str());
                if (surface) SDL_FreeSurface(surface);
            }
        });
    for (std::thread& worker : workers)
        worker.join();
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void measure(const char* label, const std::string& assets) {
    unsigned threads = PictureDecoder::instance().threadCount();
    std::vector<double> app, bare;
    for (int round = 0; round < ROUNDS; ++round) {
        app.push_back(appLoad(assets));
        bare.push_back(bareDecode(assets, threads));
    }
    double a = median(app), b = median(bare);
    std::printf("%s: app loading %.1f ms, SDL_image alone on %u threads %.1f ms, ratio %.2f (aim: 1.3 or "
                "less)\n",
                label, a * 1000, threads, b * 1000, a / b);
}

// Seven packs that fill a 2048 x 2048 page each, made by the build's asset generator.
std::string generateLargePacks() {
    fs::path dir = fs::temp_directory_path() / "pupiland-large-packs";
    std::string manifest;
    for (int i = 0; i < PACKS; ++i) {
        manifest += "pack " + packName(i) + "\n";
        for (int f = 0; f < 4; ++f)
            manifest += "frame Large" + std::to_string(i) + "/" + std::to_string(f) + ".png 1020 1020\n";
    }
    fs::create_directories(dir);
    std::ofstream(dir / "manifest.txt") << manifest;
    std::string command = std::string(PUPILAND_BENCH_ASSETGEN) + " " + (dir / "manifest.txt").string() + " " +
                          (dir / "assets").string() + " > /dev/null";
    if (std::system(command.c_str()) != 0) return {};
    return (dir / "assets").string();
}
} // namespace

int main() {
    log::setStderrLevel(LogPriority::Error);
    IMG_Init(IMG_INIT_PNG);
    measure("placeholder packs", PUPILAND_BENCH_ASSETS);
    std::string large = generateLargePacks();
    if (large.empty()) {
        std::printf("could not generate the 2048 x 2048 packs\n");
        return 1;
    }
    measure("2048 x 2048 packs", large);
    fs::remove_all(fs::path(large).parent_path());
    return 0;
}
