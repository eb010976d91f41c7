#include "HostSession.h"

#include "AppStartUp.h"
#include "SceneDump.h"
#include "Screenshot.h"
#include "ScriptInput.h"
#include "WindowWritableFolder.h"

#include "app/Screens.h"
#include "backend/EngineRun.h"
#include "backend/sdl/SdlInput.h"
#include "backend/sdl/SdlMixer.h"
#include "backend/sdl/SdlRenderer.h"
#include "backend/sdl/SdlWindow.h"
#include "backend/sdl/SoftwareCanvas.h"
#include "base/EngineEvents.h"
#include "base/Log.h"
#include "base/Random.h"
#include "bridge/CreativeWrapperCallbacks.h"
#include "common/BuildSettings.h"
#include "common/CustomVar.h"
#include "common/GlobalVar.h"
#include "common/LumoRes.h"
#include "director/Director.h"
#include "director/SceneRegistry.h"
#include "platform/Application.h"
#include "platform/ApplicationOpener.h"
#include "platform/AudioEngine.h"
#include "platform/JniHelper.h"
#include "platform/MessageBox.h"
#include "platform/TransferThread.h"
#include "platform/WebViewLoop.h"
#include "platform/WorkerThreads.h"
#include "scene/Scene.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

using engine::Director;

namespace {
constexpr double FRAME = engine::EngineRun::FRAME;
// Half a frame: an event is due in the first frame whose start reaches its time.
constexpr double DUE_SLACK = FRAME / 2;
// How often a headless frame that waits for background work looks whether it has ended.
constexpr double WORK_POLL_SECONDS = 0.0005;
// A headless run without --seconds or a script stops after this much app time.
constexpr double DEFAULT_HEADLESS_SECONDS = 10;

void hostLog(engine::LogPriority priority, const std::string& text) {
    engine::log::write(priority, "host", text);
}

// The packs the splash loads, so that a screen opened directly finds its pictures.
void loadSplashPacks() {
    LumoRes::loadTexturePack("SceneSplash");
    for (int i = 0; i < 7; ++i)
        LumoRes::loadTexturePack("Pupiland-" + std::to_string(i));
}
} // namespace

HostSession::HostSession(HostOptions options) : _options(std::move(options)) {}

HostSession::~HostSession() {
    if (_started) finish(_endReason);
    if (_logOut && _logOut != stdout) std::fclose(_logOut);
}

int runHost(const HostOptions& options) {
    HostSession session(options);
    return session.run();
}

int HostSession::run() {
    if (!prepare()) return 2;
    if (!start()) {
        finish("error");
        return 1;
    }
    loop();
    finish(_endReason);
    return 0;
}

// Everything that can be wrong with the input is found before anything runs.
bool HostSession::prepare() {
    if (!_options.scriptFile.empty()) {
        // A path from the command line counts from the working folder, not through the asset search paths.
        std::ifstream file(_options.scriptFile, std::ios::binary);
        std::stringstream text;
        if (!file) {
            std::fprintf(stderr, "pupiland: cannot read the script %s\n", _options.scriptFile.c_str());
            return false;
        }
        text << file.rdbuf(); // an empty script is a script without events
        _script = parseScript(text.str(), _options.scriptFile);
        if (!_script.error.empty()) {
            std::fprintf(stderr, "pupiland: %s\n", _script.error.c_str());
            return false;
        }
    }
    for (const auto& [key, value] : _options.settings) {
        if (!BuildSettings::setByName(key, value)) {
            std::fprintf(stderr, "pupiland: no build-time setting named %s\n", key.c_str());
            return false;
        }
    }
    // The start hook registers them too, but the name is checked before anything runs.
    registerScreens();
    if (!_options.openScreen.empty() && !engine::SceneRegistry::has(_options.openScreen)) {
        std::string known;
        for (const std::string& name : engine::SceneRegistry::names())
            known += " " + name;
        std::fprintf(stderr, "pupiland: no screen named %s (screens:%s)\n", _options.openScreen.c_str(),
                     known.empty() ? " none yet" : known.c_str());
        return false;
    }
    if (!_options.logFile.empty()) {
        _logOut = _options.logFile == "-" ? stdout : std::fopen(_options.logFile.c_str(), "w");
        if (!_logOut) {
            std::fprintf(stderr, "pupiland: cannot write the log %s\n", _options.logFile.c_str());
            return false;
        }
    }
    return true;
}

bool HostSession::start() {
    std::string writable = _options.writableDir;
    if (writable.empty() && !_options.headless) {
        std::string error;
        writable = windowWritableFolder(error);
        if (writable.empty()) {
            std::fprintf(stderr,
                         "pupiland: no writable folder of this user's own (%s); --writable names one\n",
                         error.c_str());
            return false;
        }
    }
    std::string inUse = engine::EngineRun::start(
        {.assetDir = _options.assetDir,
         .writableDir = writable,
         .windowSize = {static_cast<float>(_options.windowWidth), static_cast<float>(_options.windowHeight)},
         .viewTitle = "Pupiland",
         .temporaryFolderName = "pupiland"});
    // Only a folder the engine made for this run is removed; its fallback is the temporary folder itself.
    std::error_code ignored;
    if (writable.empty() &&
        !std::filesystem::equivalent(inUse, std::filesystem::temp_directory_path(), ignored))
        _temporaryFolder = inUse;
    _started = true;
    _hostInput = std::make_unique<HostInput>(*Director::getInstance()->getEventDispatcher(), _dialog);
    engine::MessageBox::setPresenter([this](const std::string& message, const std::string& title) {
        _hostInput->showBox(message, title);
    });
    if (_logOut) {
        _log = std::make_unique<EventLog>(_logOut);
        _log->attach();
    }
    engine::random::seed(_options.seed ? *_options.seed : std::random_device()());
    if (_options.services == HostOptions::Services::StandIn) startStandIns();
    auto* director = Director::getInstance();
    director->setEndHook([this] {
        engine::events::emit("exit", {{"reason", _endReason}});
        _exitWritten = true;
    });

    // Headless, app time runs as fast as the CPU allows: the services' tickers follow it, so that the run
    // replays their timelines as a phone would; in a window they follow the clock, as on a phone.
    engine::WorkerThreads::instance().setTickersFollowAppTime(_options.headless);
    AppStartUp::runStartHook(_options.startJavaVm, PUPILAND_JAVA_CLASS_PATH);
    AppStartUp::askGLContextAttributes();
    if (!_options.headless) {
        std::string error;
        _window = engine::SdlWindow::open("Pupiland", _options.windowWidth, _options.windowHeight, error);
        if (!_window) {
            std::fprintf(stderr, "pupiland: cannot open a window (%s); --headless runs without one\n",
                         error.c_str());
            return false;
        }
        hostLog(engine::LogPriority::Info, "window " + std::to_string(_options.windowWidth) + " x " +
                                               std::to_string(_options.windowHeight) + ", renderer " +
                                               _window->rendererName());
        _renderer = std::make_unique<engine::SdlRenderer>(_window->renderer());
        engine::AudioEngine::getInstance()->setBackend(std::make_unique<engine::SdlMixer>());
        director->setDrawHook([this](engine::Scene*) {
            drawFrame(*_renderer);
            _window->present();
        });
        _input = std::make_unique<engine::SdlInput>(
            *director->getEventDispatcher(),
            engine::SdlInput::Handlers{AppStartUp::enterBackground, AppStartUp::enterForeground, [this] {
                                           _endReason = "window";
                                           GlobalVar::jniExitApp();
                                       }});
        engine::Application::setDesktopOpener("xdg-open");
    }
    AppStartUp::launch(*director->getOpenGLView());
    if (_options.reading != HostOptions::Reading::Unset) {
        bool automatic = _options.reading == HostOptions::Reading::Auto;
        CustomVar::autoPlay = automatic;
        CustomVar::playVoice = true;
        CustomVar::showNaration = !automatic;
    }
    openScreen();
    return true;
}

// Before the app starts, so that its clients read the stand-ins' addresses; a --set setting stays as given.
void HostSession::startStandIns() {
    std::set<std::string> kept;
    for (const auto& setting : _options.settings)
        kept.insert(setting.first);
    _standIns = std::make_unique<StandInServices>();
    if (!_standIns->start(kept)) {
        hostLog(engine::LogPriority::Warn,
                "the stand-in services did not start; the settings stay as they were");
        _standIns.reset();
    }
}

void HostSession::openScreen() {
    auto* director = Director::getInstance();
    if (!_options.openScreen.empty()) {
        loadSplashPacks();
        director->replaceScene(engine::SceneRegistry::create(_options.openScreen));
        return;
    }
    if (director->sceneStackSize() == 0) {
        hostLog(engine::LogPriority::Warn,
                "nothing to show: the library launched no screen and --open names none");
        director->runWithScene(engine::Scene::create());
    }
}

double HostSession::timeLimit() const {
    if (_options.seconds) return *_options.seconds;
    if (!_options.headless) return INFINITY;
    double last = _script.events.empty() ? 0 : _script.events.back().time;
    return std::max(DEFAULT_HEADLESS_SECONDS, last);
}

void HostSession::loop() {
    auto* director = Director::getInstance();
    const double limit = timeLimit();
    const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    Uint64 clockStart = SDL_GetPerformanceCounter();
    long long paced = 0;
    // Host time counts frames whether or not the app's loop runs, so a script goes on while the app is away.
    for (long long frame = 0;; ++frame) {
        const double now = static_cast<double>(frame) * FRAME;
        if (_window) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                const engine::GLView& view = *director->getOpenGLView();
                bool taken = _hostInput->takeWindowEvent(event, view);
                // A finger that was down on the app when a box came lifts off here too, so that the window's
                // input knows it is up (the app's touch was cancelled then).
                if (!taken || (event.type == SDL_MOUSEBUTTONUP && _input->isFingerDown()))
                    _input->handle(event, view);
            }
        }
        playDue(now);
        if (director->isEnded()) return;
        if (now >= limit - DUE_SLACK) {
            _endReason = "time";
            return;
        }
        director->mainLoop(FRAME);
        // Headless frames race ahead, except while a transfer or a blocking Java fetch runs: then they too
        // follow the clock, so that its end lands at the app time it would on a phone.
        if (!_window && !backgroundWorkRuns()) {
            paced = 0;
            continue;
        }
        if (paced == 0) clockStart = SDL_GetPerformanceCounter();
        ++paced;
        // Fixed steps at the wall clock's pace; after a long stall the clock starts afresh instead of racing.
        double ahead = static_cast<double>(paced) * FRAME -
                       static_cast<double>(SDL_GetPerformanceCounter() - clockStart) /
                           static_cast<double>(ticksPerSecond);
        // Idle time goes to the web view's browser engine, which would otherwise move one step a frame.
        if (ahead > 0 && _window)
            engine::WebViewLoop::idle(ahead);
        else if (ahead > 0)
            idleWhileBackgroundWorkRuns(ahead);
        else if (ahead < -0.25) {
            clockStart = SDL_GetPerformanceCounter();
            paced = 0;
        }
    }
}

bool HostSession::backgroundWorkRuns() {
    return engine::TransferThread::instance().pending() > 0 ||
           engine::WorkerThreads::instance().runningJobs() > 0;
}

void HostSession::idleWhileBackgroundWorkRuns(double seconds) {
    // A transfer that ends early in the frame lands in the next frame all the same, as on a phone; the rest
    // of this frame's wait would only cost wall time.
    const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    for (;;) {
        double left = seconds - static_cast<double>(SDL_GetPerformanceCounter() - start) /
                                    static_cast<double>(ticksPerSecond);
        if (left <= 0 || !backgroundWorkRuns()) return;
        engine::WebViewLoop::idle(std::min(left, WORK_POLL_SECONDS));
    }
}

void HostSession::playDue(double now) {
    while (_nextEvent < _script.events.size() && _script.events[_nextEvent].time <= now + DUE_SLACK)
        play(_script.events[_nextEvent++]);
}

void HostSession::play(const ScriptEvent& event) {
    if (playScriptInput(event, *_hostInput)) return;
    if (event.kind == ScriptEvent::Kind::Screenshot)
        screenshot(event.path);
    else if (event.kind == ScriptEvent::Kind::Dump)
        writeTextFile(dumpNodeTree(Director::getInstance()->getRunningScene()), event.path);
}

engine::SdlRenderer* HostSession::frameRenderer() {
    if (_renderer) return _renderer.get();
    _canvas = std::make_unique<engine::SoftwareCanvas>(_options.windowWidth, _options.windowHeight);
    if (!_canvas->valid()) return nullptr;
    _renderer = std::make_unique<engine::SdlRenderer>(_canvas->renderer());
    return _renderer.get();
}

bool HostSession::screenshot(const std::string& path) {
    engine::SdlRenderer* renderer = frameRenderer();
    if (!renderer) return false;
    // Drawn afresh from the scene as the last frame left it: the same pixels that frame showed.
    drawFrame(*renderer);
    SDL_Surface* pixels = renderer->readPixels();
    bool written = writePng(pixels, path);
    if (pixels) SDL_FreeSurface(pixels);
    return written;
}

void HostSession::drawFrame(engine::SdlRenderer& renderer) {
    auto* director = Director::getInstance();
    renderer.drawFrame(director->getRunningScene(), *director->getOpenGLView());
    _dialog.draw(renderer, *director->getOpenGLView());
}

void HostSession::finish(const char* reason) {
    if (!_started) return;
    _started = false;
    // Background work ends before the log does: a Java call that came back on a worker thread is written
    // with the app time it was asked at, whether or not before the last frame; one still blocked is let go
    // unwritten, so that the end does not wait for it.
    engine::WorkerThreads::instance().shutdown();
    if (!_options.screenshotFile.empty() && screenshot(_options.screenshotFile))
        std::fprintf(stderr, "pupiland: screenshot of the last frame written to %s\n",
                     _options.screenshotFile.c_str());
    if (!_exitWritten) engine::events::emit("exit", {{"reason", reason}});
    _exitWritten = true;
    auto* director = Director::getInstance();
    director->setDrawHook(nullptr);
    director->setEndHook(nullptr);
    engine::MessageBox::setPresenter(nullptr);
    engine::Application::setDesktopOpener("");
    engine::ApplicationOpener::instance().shutdown();
    _hostInput.reset();
    _dialog.clear();
    _input.reset();
    _renderer.reset();
    _canvas.reset();
    _window.reset();
    _log.reset();
    engine::EngineRun::shutdown();
    engine::WorkerThreads::instance().setTickersFollowAppTime(false);
    // Last: the app's transfers and pages have ended with the engine.
    _standIns.reset();
    if (!_temporaryFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(_temporaryFolder, ignored);
    }
}
