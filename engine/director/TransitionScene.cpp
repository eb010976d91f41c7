/*
 * Times the change between two scenes and passes enter, exit and cleanup on to them. The incoming
 * scene comes with the constructor, the outgoing one through setOutScene(). The take methods hand
 * the scenes over and leave the members empty, so a later exit or cleanup of the transition no
 * longer reaches them. The subclasses choose the kind, and for some a colour or direction.
 */
#include "director/TransitionScene.h"

#include "actions/Action.h"

namespace engine {

TransitionScene::TransitionScene(Kind kind, double duration, Scene* scene)
    : _kind(kind), _duration(duration), _inScene(scene) {}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (_inScene) _inScene->onEnter();
}

// Left before its end (another scene change came first): both scenes leave the stage.
void TransitionScene::onExit() {
    Scene::onExit();
    // The running check keeps a scene that has already left the stage from being exited a second
    // time.
    if (_inScene && _inScene->isRunning()) _inScene->onExit();
    if (_outScene && _outScene->isRunning()) _outScene->onExit();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (_inScene) _inScene->cleanup();
    // With the flag off, the outgoing scene lives on under the new one and must keep its actions
    // and timers.
    if (_outScene && _cleanupOutScene) _outScene->cleanup();
}

bool TransitionScene::advance(double dt) {
    _elapsed += dt;
    // The tolerance keeps rounding in the summed steps from costing an extra frame. A duration of
    // 0 is done at the first call.
    return _elapsed >= _duration - Action::TIME_EPSILON;
}

RefPtr<Scene> TransitionScene::takeInScene() {
    RefPtr<Scene> scene = _inScene;
    _inScene.reset();
    return scene;
}

RefPtr<Scene> TransitionScene::takeOutScene() {
    RefPtr<Scene> scene = _outScene;
    _outScene.reset();
    return scene;
}

RefPtr<TransitionFade> TransitionFade::create(float duration, const RefPtr<Scene>& scene, const Color3B& color) {
    return makeRef<TransitionFade>(duration, scene.get(), color);
}

TransitionFade::TransitionFade(float duration, Scene* scene, const Color3B& color)
    : TransitionScene(Kind::FADE, duration, scene) {
    // Set in the body, since an initialiser list cannot name a member of the base class.
    _color = color;
}

RefPtr<TransitionPageTurn> TransitionPageTurn::create(float duration, const RefPtr<Scene>& scene, bool backwards) {
    return makeRef<TransitionPageTurn>(duration, scene.get(), backwards);
}

TransitionPageTurn::TransitionPageTurn(float duration, Scene* scene, bool backwards)
    : TransitionScene(Kind::PAGE_TURN, duration, scene) {
    _backwards = backwards;
}

RefPtr<TransitionFadeDown> TransitionFadeDown::create(float duration, const RefPtr<Scene>& scene) {
    return makeRef<TransitionFadeDown>(duration, scene.get());
}
RefPtr<TransitionFadeUp> TransitionFadeUp::create(float duration, const RefPtr<Scene>& scene) {
    return makeRef<TransitionFadeUp>(duration, scene.get());
}
RefPtr<TransitionFadeBL> TransitionFadeBL::create(float duration, const RefPtr<Scene>& scene) {
    return makeRef<TransitionFadeBL>(duration, scene.get());
}
RefPtr<TransitionMoveInT> TransitionMoveInT::create(float duration, const RefPtr<Scene>& scene) {
    return makeRef<TransitionMoveInT>(duration, scene.get());
}

} // namespace engine
