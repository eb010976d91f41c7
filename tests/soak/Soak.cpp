// The soak: rounds of menu, a story page, menu, then each game to its results and back to the menu, as a
// child plays them. After the first ten rounds resident memory may grow by at most 2 MB over the rest, and
// at the end of every later round the texture cache, the sprite frame cache and the audio engine hold what
// they held at the end of the tenth. Exit code 1 on a fault, with the round it came in.
#include "AppStartUp.h"
#include "Monkey.h"

#include "backend/EngineRun.h"
#include "base/Log.h"
#include "base/Random.h"
#include "director/Director.h"
#include "platform/AudioEngine.h"
#include "platform/TransferThread.h"
#include "platform/WorkerThreads.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrameCache.h"
#include "scene/TextureCache.h"
#include "screens/shell/SceneMenu.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>

using engine::Director;

namespace {
constexpr double FRAME = engine::EngineRun::FRAME;
constexpr int WARM_UP_ROUNDS = 10;
constexpr double MAX_GROWTH_MB = 2;
// The longest game clock with its leave, and then some.
constexpr double LONGEST_GAME = 400;
const char* const PAGE_SCREENS[8] = {"SceneRead01", "SceneRead02", "SceneRead03", "SceneRead04",
                                     "SceneRead05", "SceneRead06", "SceneRead07", "SceneRead08"};

double residentMegabytes() {
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct CacheEntries {
    size_t textures = 0, frames = 0;
    std::set<std::string> effects;
    std::string music;

    static CacheEntries now() {
        auto* audio = engine::AudioEngine::getInstance();
        return {engine::TextureCache::getInstance()->textureCount(),
                engine::SpriteFrameCache::getInstance()->frameCount(), audio->loadedEffects(),
                audio->currentMusic()};
    }
    bool operator==(const CacheEntries&) const = default;
    std::string describe() const {
        return std::to_string(textures) + " textures, " + std::to_string(frames) + " sprite frames, " +
               std::to_string(effects.size()) + " loaded effects, music \"" + music + "\"";
    }
};

SceneMenu* menuAtRest() {
    auto* director = Director::getInstance();
    if (director->isInTransition()) return nullptr;
    auto* menu = dynamic_cast<SceneMenu*>(Director::screenOf(director->getRunningScene()));
    if (!menu || menu->activePanel != SceneMenu::MAIN_SCREEN ||
        menu->exitDialogState != SceneMenu::EXIT_CLOSED || menu->isAnnouncementShown() || menu->inputLocked)
        return nullptr;
    return menu;
}

// Frames race ahead of the clock, so a Java fetch or a transfer spans however many frames the machine's
// load makes it. In the first rounds each is waited for before the next frame, so that the one-off start
// of what they use (the Java HTTP client's classes and threads above all) lands in those rounds however
// busy the machine is; afterwards they run beside the frames, as in the host.
bool warmingUp = true;

void awaitBackgroundWork() {
    auto& jobs = engine::WorkerThreads::instance();
    auto& transfers = engine::TransferThread::instance();
    while (jobs.runningJobs() > 0 || transfers.pending() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

bool waitFor(const std::function<bool()>& done, double seconds) {
    auto* director = Director::getInstance();
    for (long frame = 0; frame < static_cast<long>(seconds / FRAME); ++frame) {
        if (done()) return true;
        if (director->isEnded()) return false;
        director->mainLoop(FRAME);
        if (warmingUp) awaitBackgroundWork();
    }
    return done();
}

void pass(double seconds) {
    waitFor([] { return false; }, seconds);
}

bool showing(const char* screen) {
    return !Director::getInstance()->isInTransition() && runningScreenClass() == screen;
}

void tap(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    engine::Vec2 at = node->convertToWorldSpace({size.width / 2, size.height / 2});
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchTouchBegan(at);
    dispatcher->dispatchTouchEnded(at);
}

void pressBack() {
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchKeyPressed(engine::KeyCode::KEY_BACK);
    dispatcher->dispatchKeyReleased(engine::KeyCode::KEY_BACK);
}

// The menu of a first start shows its announcement; Back closes it.
bool backToMenu() {
    return waitFor(
        [] {
            auto* menu =
                dynamic_cast<SceneMenu*>(Director::screenOf(Director::getInstance()->getRunningScene()));
            if (menu && menu->isAnnouncementShown() && !Director::getInstance()->isInTransition())
                pressBack();
            return menuAtRest() != nullptr;
        },
        30);
}

// One page, chosen in the menu's page picker and read alone for a few seconds.
std::string readPage(int page) {
    SceneMenu* menu = menuAtRest();
    tap(menu->buttonStory);
    pass(2);
    tap(menu->thumbnails[page]);
    pass(0.5);
    tap(menu->buttonBacaSendiri);
    if (!waitFor([page] { return showing(PAGE_SCREENS[page]); }, 5))
        return "the page picker did not open the page";
    pass(3);
    pressBack();
    return backToMenu() ? "" : "Back on the page did not come to the menu";
}

// A game from the menu's game picker, played out to its results, then Back to the menu.
std::string playGame(int game) {
    SceneMenu* menu = menuAtRest();
    tap(menu->buttonGames);
    pass(2);
    tap(menu->gameButtons[game]);
    if (!waitFor([] { return showing("SceneResult"); }, LONGEST_GAME))
        return "game " + std::to_string(game + 1) + " did not end in its results";
    pass(3);
    pressBack();
    return backToMenu() ? "" : "Back on the results did not come to the menu";
}

// Failures the log shows: a missing asset.
std::string missingAsset;
void noteLogLine(const engine::LogRecord& record) {
    if (record.tag == "asset" && missingAsset.empty()) missingAsset = record.message;
}
} // namespace

int main(int argc, char** argv) {
    int rounds = 300;
    bool javaVm = true;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--no-java-vm"))
            javaVm = false;
        else {
            std::fputs("usage: pupiland_soak [--rounds N] [--no-java-vm]\n", stderr);
            return 2;
        }
    }
    engine::log::setStderrLevel(engine::LogPriority::Error);
    int sink = engine::log::addSink(noteLogLine);
    auto writable = std::filesystem::temp_directory_path() / ("pupiland-soak-" + std::to_string(::getpid()));
    std::filesystem::create_directories(writable);
    engine::EngineRun::start({PUPILAND_SOAK_ASSETS, writable.string(), {1024, 768}});
    // The services' tickers count app time, as in the host's headless run: on the clock, the native ads'
    // first fetch would come in whichever round the machine's speed puts seven seconds at.
    engine::WorkerThreads::instance().setTickersFollowAppTime(true);
    engine::random::seed(20261230);
    AppStartUp::runStartHook(javaVm, PUPILAND_JAVA_CLASS_PATH);
    AppStartUp::askGLContextAttributes();
    AppStartUp::launch(*Director::getInstance()->getOpenGLView());

    std::string fault = backToMenu() ? "" : "the app did not come to the menu after its start";
    CacheEntries first;
    double baseline = 0, highest = 0;
    int round = 1;
    for (; round <= rounds && fault.empty(); ++round) {
        fault = readPage(round % 8);
        for (int game = 0; game < 4 && fault.empty(); ++game)
            fault = playGame(game);
        if (!fault.empty()) break;
        pass(3); // the menu's entrance sounds end
        CacheEntries entries = CacheEntries::now();
        // The first rounds read every page once and so load every sound the rounds play.
        if (round == WARM_UP_ROUNDS) first = entries;
        if (round > WARM_UP_ROUNDS && !(entries == first))
            fault = "the caches changed: " + entries.describe() + " against " + first.describe();
        const double resident = residentMegabytes();
        if (round == WARM_UP_ROUNDS) {
            baseline = highest = resident;
            warmingUp = false;
        }
        if (round > WARM_UP_ROUNDS && resident > highest) highest = resident;
        if (!missingAsset.empty()) fault = "missing asset: " + missingAsset;
    }
    const int done = round - 1;
    std::printf("soak: %d rounds (%s); caches at the end of round 10 and after: %s\n", done,
                javaVm ? "with the Java VM" : "without a Java VM", first.describe().c_str());
    if (done >= WARM_UP_ROUNDS)
        std::printf("soak: resident memory %.2f MB after round %d, at most %.2f MB after it (+%.2f MB)\n",
                    baseline, WARM_UP_ROUNDS, highest, highest - baseline);
#if !defined(__SANITIZE_ADDRESS__)
    // The sanitizer's quarantine holds freed memory back; there only the leak check counts.
    if (fault.empty() && highest - baseline > MAX_GROWTH_MB)
        fault = "resident memory grew by more than 2 MB after the first ten rounds";
#endif
    const std::string screen = runningScreenClass();
    engine::EngineRun::shutdown();
    engine::log::removeSink(sink);
    std::error_code ignored;
    std::filesystem::remove_all(writable, ignored);
    if (!fault.empty()) {
        std::printf("soak: FAILED in round %d: %s (on %s)\n", round, fault.c_str(), screen.c_str());
        return 1;
    }
    return 0;
}
