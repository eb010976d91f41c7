#pragma once

#include "base/Color.h"
#include "scene/Scene.h"

namespace engine {

// A scene that shows the change from the outgoing scene to the incoming one over a duration. Both scenes
// run (and tick) while it lasts; at its end the incoming scene takes its place and the outgoing one is
// released. The renderer draws the look from kind() and progress().
class TransitionScene : public Scene {
  public:
    enum class Kind { FADE, PAGE_TURN, FADE_DOWN, FADE_UP, FADE_BOTTOM_LEFT, MOVE_IN_TOP };

    const char* typeName() const override { return "TransitionScene"; }
    Kind kind() const { return _kind; }
    double duration() const { return _duration; }
    double progress() const { return _duration > 0 ? std::min(1.0, _elapsed / _duration) : 1.0; }
    Scene* getInScene() const { return _inScene.get(); }
    Scene* getOutScene() const { return _outScene.get(); }
    // Page turn backwards, fade colour.
    bool isBackwards() const { return _backwards; }
    const Color3B& getColor() const { return _color; }

    // Director use.
    void setOutScene(const RefPtr<Scene>& scene) { _outScene = scene; }
    // Replacing releases the outgoing scene at the end; pushing keeps it, paused, under the new one.
    void setCleanupOutScene(bool cleanup) { _cleanupOutScene = cleanup; }
    bool cleanupOutScene() const { return _cleanupOutScene; }
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    // Advances the look; returns true once done.
    bool advance(double dt);
    RefPtr<Scene> takeInScene();
    RefPtr<Scene> takeOutScene();

  protected:
    TransitionScene(Kind kind, double duration, Scene* scene);
    Kind _kind;
    double _duration;
    double _elapsed = 0;
    RefPtr<Scene> _inScene, _outScene;
    bool _backwards = false;
    bool _cleanupOutScene = true;
    Color3B _color = Color3B::BLACK;
};

class TransitionFade : public TransitionScene {
  public:
    static RefPtr<TransitionFade> create(float duration, const RefPtr<Scene>& scene,
                                         const Color3B& color = Color3B::BLACK);
    const char* typeName() const override { return "TransitionFade"; }
    TransitionFade(float duration, Scene* scene, const Color3B& color);
};

class TransitionPageTurn : public TransitionScene {
  public:
    static RefPtr<TransitionPageTurn> create(float duration, const RefPtr<Scene>& scene, bool backwards);
    const char* typeName() const override { return "TransitionPageTurn"; }
    TransitionPageTurn(float duration, Scene* scene, bool backwards);
};

// Tiled fade-outs of the outgoing scene: the tiles vanish moving down, up, or towards the bottom left.
class TransitionFadeDown : public TransitionScene {
  public:
    static RefPtr<TransitionFadeDown> create(float duration, const RefPtr<Scene>& scene);
    const char* typeName() const override { return "TransitionFadeDown"; }
    TransitionFadeDown(float duration, Scene* scene) : TransitionScene(Kind::FADE_DOWN, duration, scene) {}
};

class TransitionFadeUp : public TransitionScene {
  public:
    static RefPtr<TransitionFadeUp> create(float duration, const RefPtr<Scene>& scene);
    const char* typeName() const override { return "TransitionFadeUp"; }
    TransitionFadeUp(float duration, Scene* scene) : TransitionScene(Kind::FADE_UP, duration, scene) {}
};

class TransitionFadeBL : public TransitionScene {
  public:
    static RefPtr<TransitionFadeBL> create(float duration, const RefPtr<Scene>& scene);
    const char* typeName() const override { return "TransitionFadeBL"; }
    TransitionFadeBL(float duration, Scene* scene)
        : TransitionScene(Kind::FADE_BOTTOM_LEFT, duration, scene) {}
};

// The incoming scene slides in from the top over the outgoing one.
class TransitionMoveInT : public TransitionScene {
  public:
    static RefPtr<TransitionMoveInT> create(float duration, const RefPtr<Scene>& scene);
    const char* typeName() const override { return "TransitionMoveInT"; }
    TransitionMoveInT(float duration, Scene* scene) : TransitionScene(Kind::MOVE_IN_TOP, duration, scene) {}
};

} // namespace engine
