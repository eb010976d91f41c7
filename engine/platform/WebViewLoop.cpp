/*
 * Starts the browser engine's module at most once and passes it the app's frame and idle time. The
 * first start() moves the state out of NotTried for good, and later calls only repeat that answer.
 * The other functions go by the same state: without a successful start, module() is null, pump()
 * does nothing, idle() sleeps and attachToFrameLoop() schedules nothing.
 */
#include "platform/WebViewLoop.h"

#include "base/Log.h"
#include "director/Director.h"
#include "platform/DisplayPresence.h"
#include "platform/WebViewModuleLoader.h"

#include <chrono>
#include <thread>

namespace engine {
namespace WebViewLoop {
namespace {
enum class State { NotTried, Started, NoModule, NoDisplay };
State state = State::NotTried;
// Also set when the module opened but its own start found no display, so a non-null pointer does
// not mean started: test the state.
const WebViewModuleTable* table = nullptr;
std::string whyNot;

// A page that keeps the loop busy must not keep a frame from ending.
constexpr int MOST_DISPATCHES_PER_PUMP = 200;
constexpr const char* PUMP_KEY = "WebViewLoop";

void writeLog(LogPriority priority, const char* text) {
    log::write(priority, "webview", text);
}
} // namespace

bool start() {
    if (state != State::NotTried) return state == State::Started;
    std::string reason;
    if (!DisplayPresence::named()) {
        state = State::NoDisplay;
        whyNot = "no display: the browser engine is not started, pages fail to load";
        return false;
    }
    table = WebViewModuleLoader::openFirst(WebViewModuleLoader::candidates(), reason);
    if (!table) {
        state = State::NoModule;
        whyNot = "the browser engine's module cannot be opened (" + reason + "): pages fail to load";
    } else if (!table->start(&writeLog)) {
        state = State::NoDisplay;
        whyNot = "no display: the browser engine cannot start, pages fail to load";
    } else {
        state = State::Started;
    }
    return state == State::Started;
}

bool isStarted() {
    return state == State::Started;
}

const std::string& whyNotStarted() {
    return whyNot;
}

const WebViewModuleTable* module() {
    return state == State::Started ? table : nullptr;
}

void pump() {
    if (state == State::Started) table->pump(MOST_DISPATCHES_PER_PUMP);
}

void idle(double seconds) {
    // Zero or a negative time returns at once, without giving the loop a turn.
    if (seconds <= 0) return;
    if (state == State::Started)
        table->idle(seconds);
    else
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void attachToFrameLoop() {
    if (state != State::Started) return;
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // The key with a null target identifies the pump, so a repeated call on the same scheduler
    // adds no second one.
    if (!scheduler->isScheduled(PUMP_KEY, nullptr))
        scheduler->schedule([](float) { pump(); }, nullptr, PUMP_KEY, 0);
}

} // namespace WebViewLoop
} // namespace engine
