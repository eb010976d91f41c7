/*
 * Drives the app in-process: input goes through play(), which logs each event to the replay file
 * before delivering it, and time advances through step(), one main-loop call per frame. run()
 * alternates a random event, a random wait and a restart if the app ended, with a probe at
 * intervals, until the event budget is spent or fail() clears _result.ok. step() and play() do
 * nothing once that flag is false, so a fault quickly unwinds whatever sequence is under way.
 * Faults seen by the log sink are only stored there; step() picks them up after the frame and
 * turns them into a failure.
 */
#include "Monkey.h"

#include "AppStartUp.h"
#include "ScriptInput.h"

#include "backend/EngineRun.h"
#include "base/Log.h"
#include "base/Random.h"
#include "director/Director.h"
#include "director/SceneRegistry.h"
#include "platform/MessageBox.h"
#include "platform/WorkerThreads.h"
#include "scene/Scene.h"

#include "base/EngineEvents.h"
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <typeinfo>

using engine::Director;

namespace {
constexpr double FRAME = engine::EngineRun::FRAME;

// Lines the log sink saw that end the run; the sink may be called on any thread.
std::mutex faultMutex;
// Guarded by faultMutex, while faultSeen can be polled each frame without taking the lock.
std::string faultLine;
std::atomic<bool> faultSeen{false};

// The first record tagged "asset" wins and later ones are dropped. The flag goes up before the
// text is written, but both happen under the lock, so step(), which locks before reading
// faultLine, gets the finished text.
void noteLogLine(const engine::LogRecord& record) {
    if (record.tag != "asset") return;
    std::lock_guard<std::mutex> lock(faultMutex);
    if (faultSeen.exchange(true)) return;
    faultLine = "missing asset: " + record.message;
}
} // namespace

std::string monkeyClassName(const engine::Node* node) {
    return node ? engine::events::className(*node) : "";
}

std::string runningScreenClass() {
    return monkeyClassName(Director::screenOf(Director::getInstance()->getRunningScene()));
}

Monkey::Monkey(Options options) : _options(std::move(options)), _random(_options.seed) {
    // The process id keeps two simultaneous runs with the same seed out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() /
                  ("pupiland-monkey-" + std::to_string(_options.seed) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    _writable = folder.string();
    // The flag is global and outlives a Monkey, so it is cleared before this one's sink can set
    // it.
    faultSeen = false;
    _logSink = engine::log::addSink(noteLogLine);
}

// The app stops while the sink is still registered and the folder still exists, so shutdown can
// use both. The error_code overload keeps a failed removal from throwing out of the destructor.
Monkey::~Monkey() {
    stopApp();
    engine::log::removeSink(_logSink);
    if (_replay) std::fclose(_replay);
    std::error_code ignored;
    std::filesystem::remove_all(_writable, ignored);
}

Monkey::Result Monkey::run() {
    startApp();
    long long nextProbe = _options.probeEvery;
    while (_result.ok && _result.events < _options.events) {
        randomEvent();
        wait(randomInterval());
        restartIfEnded();
        if (_result.ok && _result.events >= nextProbe) {
            // Counted from before the probe, whose own presses and taps also add to events. With
            // probeEvery 300, a drag ending at event 305 triggers a probe and the next is due at
            // 605.
            nextProbe = _result.events + _options.probeEvery;
            ++_result.probes;
            if (!probe()) break;
        }
    }
    if (_result.ok) probe();
    return _result;
}

// The host's start-up: engine, seed, start hook (through the Java VM when there is one), GL-context
// attributes and the launch step. Settings stay in the writable folder from one run to the next, as on a
// phone.
void Monkey::startApp() {
    engine::EngineRun::start({_options.assetDir, _writable, {1024, 768}});
    // Headless, the services' tickers count app time, as in the host.
    engine::WorkerThreads::instance().setTickersFollowAppTime(true);
    _input = std::make_unique<HostInput>(*Director::getInstance()->getEventDispatcher(), _dialog);
    engine::MessageBox::setPresenter(
        [this](const std::string& message, const std::string& title) { _input->showBox(message, title); });
    // Drawn from the monkey's own generator, so each app start gets a different seed that still
    // follows from _options.seed.
    const auto engineSeed = static_cast<uint32_t>(_random());
    engine::random::seed(engineSeed);
    ++_result.starts;
    _frame = 0;
    // A scene of the new run may reuse an old address; null makes noteScreen() count it anyway.
    _lastScene = nullptr;
    // Must precede the start hook and the launch step, so that the snapshot lacks anything they
    // write.
    openReplay();
    std::fprintf(_replay,
                 "# monkey seed %llu, app start %lld after %lld events; replay on a copy of %s.writable:\n"
                 "#   pupiland --headless --seed %u --writable <copy> --script %s\n",
                 static_cast<unsigned long long>(_options.seed), _result.starts, _result.events,
                 _options.replayScript.c_str(), engineSeed, _options.replayScript.c_str());
    std::fflush(_replay);
    AppStartUp::runStartHook(_options.startJavaVm, PUPILAND_JAVA_CLASS_PATH);
    AppStartUp::askGLContextAttributes();
    AppStartUp::launch(*Director::getInstance()->getOpenGLView());
    if (Director::getInstance()->sceneStackSize() == 0) fail("the launch step shows no screen");
}

void Monkey::stopApp() {
    engine::WorkerThreads::instance().shutdown();
    // The presenter's lambda uses _input, so it is taken out before _input is destroyed.
    engine::MessageBox::setPresenter(nullptr);
    _input.reset();
    _dialog.clear();
    engine::EngineRun::shutdown();
    engine::WorkerThreads::instance().setTickersFollowAppTime(false);
}

bool Monkey::ended() const {
    return Director::getInstance()->isEnded();
}

// After a failure the app is not started again, because openReplay() would overwrite the script
// that leads to the fault.
void Monkey::restartIfEnded() {
    if (!_result.ok || !ended()) return;
    stopApp();
    startApp();
}

// A fresh replay for each app run, with the writable folder as that run found it.
void Monkey::openReplay() {
    if (_replay) std::fclose(_replay);
    _replay = std::fopen(_options.replayScript.c_str(), "w");
    // The fallback keeps _replay usable when the script's path cannot be opened, so the writes to
    // it need no null check.
    if (!_replay) _replay = std::fopen("/dev/null", "w");
    std::error_code ignored;
    const std::string snapshot = _options.replayScript + ".writable";
    // Files left from the previous snapshot would otherwise mix with this run's copy.
    std::filesystem::remove_all(snapshot, ignored);
    std::filesystem::copy(_writable, snapshot, std::filesystem::copy_options::recursive, ignored);
}

// Host frames, as the host counts them: the app's own loop may stand still (background) meanwhile.
void Monkey::step(int frames) {
    auto* director = Director::getInstance();
    for (int i = 0; i < frames && _result.ok; ++i) {
        if (director->isEnded()) return;
        director->mainLoop(FRAME);
        ++_frame;
        _result.appSeconds += FRAME;
        noteScreen();
        if (faultSeen) {
            std::lock_guard<std::mutex> lock(faultMutex);
            fail(faultLine);
        }
    }
}

// Rounds to the nearest frame: if FRAME is 1/60 s, 2.5 s gives 150 frames and 0.005 s gives none,
// so two events can share one replay time.
void Monkey::wait(double seconds) {
    step(static_cast<int>(std::lround(seconds / FRAME)));
}

void Monkey::play(ScriptEvent event) {
    if (!_result.ok || ended()) return;
    // Replaces any time the caller set with app time since this start, which is what the replay
    // counts from.
    event.time = static_cast<double>(_frame) * FRAME;
    std::fprintf(_replay, "%s\n", scriptLine(event).c_str());
    std::fflush(_replay); // a crash leaves the script whole up to the event that caused it
    playScriptInput(event, *_input);
    ++_result.events;
}

void Monkey::tapAt(float x, float y) {
    ScriptEvent tap;
    tap.kind = ScriptEvent::Kind::Tap;
    tap.x = x;
    tap.y = y;
    play(tap);
}

void Monkey::noteScreen() {
    auto* director = Director::getInstance();
    const void* scene = director->getRunningScene();
    // _lastScene stays unchanged during a transition, so the incoming scene is counted once, when
    // the transition is over.
    if (scene == _lastScene || director->isInTransition()) return;
    _lastScene = scene;
    std::string name = runningScreenClass();
    if (!name.empty()) ++_result.screensVisited[name];
}

void Monkey::fail(const std::string& what) {
    // Only the first failure is kept; later ones are usually its consequences.
    if (!_result.ok) return;
    _result.ok = false;
    _result.failure = what + " (on " + runningScreenClass() + ", after " + std::to_string(_result.events) +
                      " events, app start " + std::to_string(_result.starts) + ")";
    if (_replay) std::fflush(_replay);
}

std::string describeScreens(const Monkey::Result& result) {
    std::string text = "monkey: screens visited:";
    for (const auto& [name, count] : result.screensVisited)
        text += " " + name + " " + std::to_string(count) + ",";
    // Turns the comma after the last entry into the line end.
    text.back() = '\n';
    std::string missing;
    for (const std::string& name : engine::SceneRegistry::names())
        if (!result.screensVisited.count(name)) missing += " " + name;
    if (!missing.empty()) text += "monkey: registered screens not visited:" + missing + "\n";
    return text;
}
