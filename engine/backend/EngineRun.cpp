/*
 * Brings the engine up, advances it by fixed time steps and takes it down again. start wires the
 * asset folder, a writable folder, a SilentMixer and a view into the engine's singletons; step and
 * runFor then drive the director's main loop. start calls shutdown itself before it sets anything
 * up, so a new run does not build on the singletons of the last one.
 */
#include "backend/EngineRun.h"

#include "backend/headless/SilentMixer.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "director/Director.h"
#include "director/GLView.h"
#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"
#include "platform/MainThreadQueue.h"
#include "platform/UserDefault.h"
#include "platform/WorkerThreads.h"
#include "scene/FontCache.h"
#include "scene/PictureDecoder.h"
#include "scene/SpriteFrameCache.h"
#include "scene/TextureCache.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace engine {
namespace {
std::string makeTemporaryFolder(const std::string& name) {
    std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
    // mkdtemp fills in the trailing X's in place, which is why pattern is a modifiable string.
    if (!mkdtemp(pattern.data())) {
        logWarn("could not make a temporary writable folder; using the temp folder itself");
        return std::filesystem::temp_directory_path().string();
    }
    return pattern;
}
} // namespace

std::string EngineRun::start(const Options& options) {
    shutdown();
    AppClock::reset();
    std::string writable =
        options.writableDir.empty() ? makeTemporaryFolder(options.temporaryFolderName) : options.writableDir;
    auto* files = FileUtils::getInstance();
    files->setSearchPaths({options.assetDir});
    files->setWritablePath(writable);
    AudioEngine::getInstance()->setBackend(std::make_unique<SilentMixer>());
    auto view = GLView::createWithRect(options.viewTitle,
                                       Rect(0, 0, options.windowSize.width, options.windowSize.height));
    Director::getInstance()->setOpenGLView(view);
    return files->getWritablePath();
}

void EngineRun::step() {
    Director::getInstance()->mainLoop(FRAME);
}

void EngineRun::runFor(double seconds) {
    // Rounded to the nearest frame, so a tiny division error does not lose one; less than half a
    // frame runs none.
    auto frames = static_cast<long>(std::llround(seconds / FRAME));
    auto* director = Director::getInstance();
    for (long i = 0; i < frames && !director->isEnded(); ++i)
        step();
}

void EngineRun::shutdown() {
    // Order matters: the worker threads and the decoder are shut down before the main-thread queue
    // is cleared, so anything they queued up to then is dropped with it.
    WorkerThreads::instance().shutdown();
    PictureDecoder::instance().shutdown();
    Director::destroyInstance();
    MainThreadQueue::instance().clear();
    AudioEngine::getInstance()->end();
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    FontCache::destroyInstance();
    UserDefault::destroyInstance();
}

} // namespace engine
