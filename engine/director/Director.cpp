#include "director/Director.h"

#include "base/Clock.h"
#include "base/EngineEvents.h"
#include "base/Log.h"
#include "director/TransitionScene.h"
#include "platform/MainThreadQueue.h"
#include "scene/Scene.h"

namespace engine {
namespace {
Director* instance = nullptr;
bool destroying = false;

void emitScene(Scene* scene, const char* phase) {
    auto* transition = dynamic_cast<TransitionScene*>(scene);
    Scene* shown = transition && transition->getInScene() ? transition->getInScene() : scene;
    if (!shown) return;
    events::emit("scene", {{"name", Director::screenName(shown)},
                           {"phase", phase},
                           {"transition", transition ? transition->typeName() : "none"},
                           {"duration", transition ? transition->duration() : 0.0}});
}
} // namespace

Node* Director::screenOf(Scene* scene) {
    if (!scene) return nullptr;
    Node* screen = scene->getChildByTag(Scene::SCREEN_TAG);
    if (!screen && scene->getChildrenCount() == 1) screen = scene->getChildren().front().get();
    return screen;
}

std::string Director::screenName(Scene* scene) {
    if (!scene) return "";
    Node* screen = screenOf(scene);
    return events::className(screen ? *screen : *scene);
}

Director* Director::getInstance() {
    if (!instance) instance = new Director();
    return instance;
}

bool Director::hasInstance() {
    return instance != nullptr && !destroying;
}

void Director::destroyInstance() {
    if (!instance) return;
    Director* director = instance;
    // Scenes go first, while the managers still exist, so that nodes can unregister.
    for (auto& scene : director->_sceneStack) {
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
    }
    if (director->_nextScene) director->_nextScene->cleanup();
    director->_runningScene.reset();
    director->_nextScene.reset();
    director->_sceneStack.clear();
    director->_actionManager.removeAllActions();
    director->_scheduler.unscheduleAll();
    director->_eventDispatcher.removeAllEventListeners();
    destroying = true;
    delete director;
    destroying = false;
    instance = nullptr;
}

Director::Director() = default;
Director::~Director() = default;

void Director::setOpenGLView(const RefPtr<GLView>& view) {
    _view = view;
}

Size Director::getWinSize() const {
    return _view ? _view->getDesignResolutionSize() : Size(1024, 768);
}
Size Director::getVisibleSize() const {
    return _view ? _view->getVisibleSize() : getWinSize();
}
Vec2 Director::getVisibleOrigin() const {
    return _view ? _view->getVisibleOrigin() : Vec2::ZERO;
}

bool Director::isInTransition() const {
    return dynamic_cast<TransitionScene*>(_runningScene.get()) != nullptr;
}

void Director::runWithScene(const RefPtr<Scene>& next) {
    Scene* scene = next.get();
    if (!scene) return;
    if (_runningScene || !_sceneStack.empty()) {
        logWarn("runWithScene while a scene runs: replacing it");
        replaceScene(scene);
        return;
    }
    _sceneStack.emplace_back(scene);
    _nextScene = scene;
    emitScene(scene, "created");
}

void Director::replaceScene(const RefPtr<Scene>& next) {
    Scene* scene = next.get();
    if (!scene) return;
    if (_sceneStack.empty()) return runWithScene(scene);
    emitScene(scene, "created");
    _sceneStack.back() = scene;
    setPendingScene(scene);
}

void Director::pushScene(const RefPtr<Scene>& next) {
    Scene* scene = next.get();
    if (!scene) return;
    _sceneStack.emplace_back(scene);
    setPendingScene(scene);
    emitScene(scene, "created");
}

void Director::popScene() {
    if (_sceneStack.size() <= 1) {
        logWarn("popScene with one scene: ending");
        end();
        return;
    }
    _sceneStack.pop_back();
    setPendingScene(_sceneStack.back());
}

// A second change in the same frame wins. The scene the first one asked for is released if it never
// ran and the stack no longer holds it; one still on the stack waits there to be popped back to.
void Director::setPendingScene(const RefPtr<Scene>& scene) {
    RefPtr<Scene> superseded = std::move(_nextScene);
    _nextScene = scene;
    if (!superseded || superseded == scene || superseded->isRunning() || isOnStack(superseded.get())) return;
    superseded->cleanup();
    emitScene(superseded.get(), "released");
}

// From the frame after the change was asked for: the step that leaves may still sound itself. A scene
// replaced during its own transition in is the transition's incoming one.
void Director::markLeaving(Scene* scene) {
    if (auto* transition = dynamic_cast<TransitionScene*>(scene)) scene = transition->getInScene();
    if (scene) scene->markLeaving();
}

bool Director::isOnStack(const Scene* scene) const {
    for (auto& s : _sceneStack)
        if (s.get() == scene) return true;
    return false;
}

void Director::end() {
    if (_ended) return;
    _ended = true;
    if (_endHook) _endHook();
}

void Director::releaseScene(Scene* scene, bool cleanup) {
    if (!scene) return;
    if (scene->isRunning()) scene->onExit();
    if (!cleanup) return;
    scene->cleanup();
    // A transition replaced before its end takes the scene it was leaving with it.
    auto* transition = dynamic_cast<TransitionScene*>(scene);
    if (transition && transition->getOutScene() && transition->cleanupOutScene())
        emitScene(transition->getOutScene(), "released");
    emitScene(scene, "released");
}

void Director::setNextScene() {
    RefPtr<Scene> next = std::move(_nextScene);
    RefPtr<Scene> previous = _runningScene;
    // Pushed and popped again in the same frame: the running scene simply goes on.
    if (next == previous) return;
    // Replaced or popped, it is released; pushed over, it waits on the stack, paused.
    bool cleanup = previous && !isOnStack(previous.get());
    if (cleanup) markLeaving(previous.get());
    auto* transition = dynamic_cast<TransitionScene*>(next.get());
    if (transition && previous) {
        // The outgoing scene goes on running under the transition until it ends.
        transition->setOutScene(previous);
        transition->setCleanupOutScene(cleanup);
    } else if (previous) {
        releaseScene(previous.get(), cleanup);
    }
    _runningScene = next;
    if (!next->isRunning()) next->onEnter();
    if (!transition) emitScene(next.get(), "running");
}

void Director::finishTransition(TransitionScene* transition) {
    RefPtr<TransitionScene> hold(transition);
    RefPtr<Scene> out = transition->takeOutScene();
    bool cleanupOut = transition->cleanupOutScene();
    RefPtr<Scene> in = transition->takeInScene();
    // The incoming scene keeps running; only the transition's own node leaves the stage.
    transition->Node::onExit();
    releaseScene(out.get(), cleanupOut);
    for (auto& scene : _sceneStack)
        if (scene.get() == transition) scene = in;
    _runningScene = in;
    if (in)
        events::emit("scene", {{"name", Director::screenName(in.get())},
                               {"phase", "running"},
                               {"transition", transition->typeName()},
                               {"duration", transition->duration()}});
}

void Director::applyPendingScene() {
    if (_nextScene) setNextScene();
}

void Director::mainLoop(double dt) {
    if (_ended) return;
    // A stopped loop waits for waking work (a resume report), which restarts it.
    if (!_animating) MainThreadQueue::instance().runPendingIfWaking();
    if (!_animating) return;
    // A scene asked for between frames is on stage before this frame's work.
    applyPendingScene();
    AppClock::advance(dt);
    double now = AppClock::now();
    ++_totalFrames;
    MainThreadQueue::instance().runPending();
    // A pause report among the queued work: nothing due in this frame may start behind the paused sound;
    // it comes in the first frame after the resume.
    if (!_animating) return;
    _scheduler.update(now);
    _actionManager.update(now);
    if (auto* transition = dynamic_cast<TransitionScene*>(_runningScene.get()))
        if (transition->advance(dt)) finishTransition(transition);
    applyPendingScene();
    if (_drawHook && _runningScene) _drawHook(_runningScene.get());
}

} // namespace engine
