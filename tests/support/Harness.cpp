/*
 * Runs the engine for one test at a time and turns its global state into something a test can
 * drive and read. The constructor resets the shared values, starts the engine on a blank scene and
 * sets app time to 0; the other methods feed in scenes, touches, keys and frames, then query the
 * running scene, the log and the recorded sounds. The destructor shuts the engine down, resets the
 * shared values again and reports missing assets. Much of the state is process-wide, so two
 * harnesses must not be alive together.
 */
#include "support/Harness.h"

#include "backend/EngineRun.h"
#include "base/Clock.h"
#include "base/EngineEvents.h"
#include "base/Random.h"
#include "common/BuildSettings.h"
#include "common/CustomVar.h"
#include "common/GlobalVar.h"
#include "common/LumoRes.h"
#include "director/Director.h"
#include "director/SceneRegistry.h"
#include "platform/AppRegistration.h"
#include "platform/Application.h"
#include "platform/HttpClient.h"
#include "platform/JniHelper.h"
#include "platform/WorkerThreads.h"
#include "scene/Sprite.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace test {
using namespace engine;

std::string className(const Node* node) {
    return node ? events::className(*node) : "";
}

namespace {
// The shared modules' values as the program loaded them, taken before any test runs. (The audio switches
// live in the settings file of each harness's own writable folder, so they start from theirs anyway.)
struct LoadValues {
    int numScene = CustomVar::numScene;
    bool isReplacable = CustomVar::isReplacable;
    bool showNaration = CustomVar::showNaration;
    bool playVoice = CustomVar::playVoice;
    bool autoPlay = CustomVar::autoPlay;
    int resultsGame = GlobalVar::resultsGame;
    int resultsType = GlobalVar::resultsType;
    int resultsScore = GlobalVar::resultsScore;
    int resultsStar = GlobalVar::resultsStar;
    int language = GlobalVar::language;
    Size winSize = GlobalVar::winSize;
    Size relativeSize = GlobalVar::relativeSize;

    void restore() const {
        CustomVar::numScene = numScene;
        CustomVar::isReplacable = isReplacable;
        CustomVar::showNaration = showNaration;
        CustomVar::playVoice = playVoice;
        CustomVar::autoPlay = autoPlay;
        GlobalVar::resultsGame = resultsGame;
        GlobalVar::resultsType = resultsType;
        GlobalVar::resultsScore = resultsScore;
        GlobalVar::resultsStar = resultsStar;
        GlobalVar::language = language;
        GlobalVar::winSize = winSize;
        GlobalVar::relativeSize = relativeSize;
        BuildSettings::reset();
        // The default limits go in before applyTransferLimits(); the other way round they would
        // overwrite what it had just set.
        HttpClient::setLimits(TransferLimits{});
        BuildSettings::applyTransferLimits();
    }
};
const LoadValues loadValues;
} // namespace

Harness::Harness(Size window) {
    // Repeated here although the destructor does it too, so values changed by code that ran
    // without a harness do not leak into this test.
    loadValues.restore();
    _writable = EngineRun::start({PUPILAND_TEST_ASSETS, "", window});
    // The services' one-second tickers count app time here, so every run of a test is the same.
    WorkerThreads::instance().setTickersFollowAppTime(true);
    // A fixed seed gives each test the same random sequence, whichever tests ran before it.
    random::seed(20261226);
    Application::clearOpenedUrls();
    AudioEngine::getInstance()->clearEvents();
    // The capture is a member and has been listening since before the engine started; this drops
    // the start-up lines.
    _log.clear();
    // A blank stage that tests can put nodes on; one frame puts it on, then app time starts at 0.
    Director::getInstance()->runWithScene(Scene::create());
    EngineRun::step();
    AppClock::reset();
}

// Shutdown comes first, so nodes and screens that write shared values while going away do so
// before restore(). Lines logged during shutdown still count in the missing-asset check, which can
// fail a test whose own checks all passed.
Harness::~Harness() {
    EngineRun::shutdown();
    WorkerThreads::instance().setTickersFollowAppTime(false);
    loadValues.restore();
    if (!_allowMissing)
        for (auto& line : _log.lines("asset"))
            ADD_FAILURE() << "asset the code names is missing: " << line.message;
    // With an error code, a folder that cannot be removed neither throws out of the destructor nor
    // fails the test.
    std::error_code ignored;
    std::filesystem::remove_all(_writable, ignored);
}

void Harness::run(const RefPtr<Scene>& scene) {
    Director::getInstance()->replaceScene(scene);
    // Without this step the screen queries could still see the scene that was running before.
    EngineRun::step();
}

void Harness::open(const std::string& screenClass) {
    RefPtr<Scene> scene = SceneRegistry::create(screenClass);
    if (!scene) {
        // The failure does not stop the test, and the previous scene stays on stage, so screen()
        // then still returns the old screen.
        ADD_FAILURE() << "no screen registered as " << screenClass;
        return;
    }
    run(scene);
}

bool Harness::launch() {
    AppRegistration::StartHook startHook = AppRegistration::startHook();
    if (!startHook) {
        ADD_FAILURE() << "the library registered no start hook";
        return false;
    }
    startHook(JniHelper::getEnv());
    Application* app = Application::getInstance();
    if (!app) {
        ADD_FAILURE() << "the start hook made no application object";
        return false;
    }
    app->initGLContextAttrs();
    app->applicationDidFinishLaunching();
    EngineRun::step();
    return true;
}

void Harness::loadAppPacks() {
    // Loads Pupiland-0 to Pupiland-6.
    for (int i = 0; i < 7; ++i)
        LumoRes::loadTexturePack("Pupiland-" + std::to_string(i));
}

void Harness::advance(double seconds) {
    EngineRun::runFor(seconds);
}

void Harness::frames(int count) {
    for (int i = 0; i < count; ++i)
        EngineRun::step();
}

double Harness::now() const {
    return AppClock::now();
}

// Both halves happen with no frame between them, so no app time passes during the press. For a
// hold, call touchDown(), advance() and touchUp().
void Harness::tap(Vec2 point) {
    touchDown(point);
    touchUp(point);
}

void Harness::touchDown(Vec2 point) {
    Director::getInstance()->getEventDispatcher()->dispatchTouchBegan(point);
}
void Harness::touchMove(Vec2 point) {
    Director::getInstance()->getEventDispatcher()->dispatchTouchMoved(point);
}
void Harness::touchUp(Vec2 point) {
    Director::getInstance()->getEventDispatcher()->dispatchTouchEnded(point);
}
void Harness::touchCancel() {
    Director::getInstance()->getEventDispatcher()->dispatchTouchCancelled();
}

void Harness::pressBack() {
    pressKey(KeyCode::KEY_BACK);
}

void Harness::pressKey(KeyCode code) {
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchKeyPressed(code);
    dispatcher->dispatchKeyReleased(code);
}

Scene* Harness::runningScene() const {
    return Director::getInstance()->getRunningScene();
}

Node* Harness::screen() const {
    return Director::screenOf(runningScene());
}

std::string Harness::screenClass() const {
    return className(screen());
}

// Returns a snapshot of plain pointers that keep nothing alive: fetch the list again after running
// frames, which may remove nodes. It is empty when no scene is running.
std::vector<Node*> Harness::nodes() const {
    std::vector<Node*> out;
    if (Scene* scene = runningScene()) scene->visitInDrawOrder([&](Node* n) { out.push_back(n); });
    return out;
}

Node* Harness::findByName(const std::string& name) const {
    // Names need not be unique; the first match in drawing order wins.
    for (Node* n : nodes())
        if (n->getName() == name) return n;
    return nullptr;
}

std::vector<Node*> Harness::findByPicture(const std::string& pictureName) const {
    std::vector<Node*> out;
    for (Node* n : nodes())
        if (auto* sprite = dynamic_cast<Sprite*>(n); sprite && sprite->getPictureName() == pictureName)
            out.push_back(n);
    return out;
}

bool Harness::logged(const std::string& fragment) const {
    // The empty tag searches the lines of all tags.
    return _log.contains("", fragment);
}

std::vector<AudioEngine::Event> Harness::sounds(const std::string& op) const {
    std::vector<AudioEngine::Event> out;
    for (auto& e : AudioEngine::getInstance()->events())
        if (e.op == op) out.push_back(e);
    return out;
}

// Refers to the application's own list, which the next harness clears; copy it to keep it longer.
const std::vector<std::string>& Harness::openedUrls() const {
    return Application::openedUrls();
}

} // namespace test
