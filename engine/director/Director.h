#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "director/ActionManager.h"
#include "director/EventDispatcher.h"
#include "director/GLView.h"
#include "director/Scheduler.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;
class TransitionScene;

// Runs the frame loop: the host calls mainLoop(dt) once a frame. Order within a frame: main-thread queue,
// schedules, actions, transitions, a pending scene change, then drawing. Queued work that stops the loop
// (a pause report) ends the frame after the queue.
class Director {
  public:
    static Director* getInstance();
    // A scene's screen: the layer its screen's scene() put in it (tagged Scene::SCREEN_TAG, or its only
    // child); null if none.
    static Node* screenOf(Scene* scene);
    // What the event log calls a scene: its screen's class, else the scene's own (a transition's).
    static std::string screenName(Scene* scene);
    static bool hasInstance();
    // Drops every scene, timer, action and listener and starts afresh (tests, and the end of a host run).
    static void destroyInstance();

    void setOpenGLView(const RefPtr<GLView>& view);
    GLView* getOpenGLView() const { return _view.get(); }
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    void setAnimationInterval(double interval) { _animationInterval = interval; }
    double getAnimationInterval() const { return _animationInterval; }
    void setDisplayStats(bool show) { _displayStats = show; }
    bool isDisplayStats() const { return _displayStats; }
    void setDepthTest(bool on) { _depthTest = on; }
    bool isDepthTest() const { return _depthTest; }

    // Scene changes take effect at the end of the current frame (or at the next frame when called between
    // frames). A transition passed in takes the running scene as its outgoing scene.
    void runWithScene(const RefPtr<Scene>& scene);
    void replaceScene(const RefPtr<Scene>& scene);
    void pushScene(const RefPtr<Scene>& scene);
    void popScene();
    Scene* getRunningScene() const { return _runningScene.get(); }
    size_t sceneStackSize() const { return _sceneStack.size(); }
    bool isInTransition() const;

    // Background and foreground: a stopped loop runs no frames and the app clock stands still.
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }
    // Ends the engine: the host leaves its loop.
    void end();
    bool isEnded() const { return _ended; }

    void mainLoop(double dt);
    unsigned long long getTotalFrames() const { return _totalFrames; }

    // The renderer (a window host) draws the running scene through this hook.
    using DrawHook = std::function<void(Scene* running)>;
    void setDrawHook(DrawHook hook) { _drawHook = std::move(hook); }
    // Called once when end() runs (the host closes its window and audio).
    void setEndHook(std::function<void()> hook) { _endHook = std::move(hook); }

    Scheduler* getScheduler() { return &_scheduler; }
    ActionManager* getActionManager() { return &_actionManager; }
    EventDispatcher* getEventDispatcher() { return &_eventDispatcher; }

    Director();
    ~Director();

  private:
    void applyPendingScene();
    void setNextScene();
    void finishTransition(TransitionScene* transition);
    void releaseScene(Scene* scene, bool cleanup);
    void setPendingScene(const RefPtr<Scene>& scene);
    static void markLeaving(Scene* scene);
    bool isOnStack(const Scene* scene) const;

    RefPtr<GLView> _view;
    double _animationInterval = 1.0 / 60;
    bool _displayStats = false;
    bool _depthTest = false;
    bool _animating = true;
    bool _ended = false;
    unsigned long long _totalFrames = 0;

    Scheduler _scheduler;
    ActionManager _actionManager;
    EventDispatcher _eventDispatcher;

    RefPtr<Scene> _runningScene;
    RefPtr<Scene> _nextScene;
    std::vector<RefPtr<Scene>> _sceneStack;
    DrawHook _drawHook;
    std::function<void()> _endHook;
};

} // namespace engine
