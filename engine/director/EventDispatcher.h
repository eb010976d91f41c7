#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "director/EventListener.h"
#include "director/Touch.h"

#include <vector>

namespace engine {

class Node;
class Scene;

// Delivers the single touch and key presses to the listeners of the running scene. Touch listeners are
// tried in drawing order from the top; a listener belongs to its node and goes with it.
class EventDispatcher {
  public:
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node);
    void removeAllEventListeners();
    size_t listenerCount() const { return _listeners.size(); }
    bool hasListenersFor(const Node* node) const;

    // Positions are in design space. Input is dropped while no scene runs or a transition runs.
    void dispatchTouchBegan(Vec2 location);
    void dispatchTouchMoved(Vec2 location);
    void dispatchTouchEnded(Vec2 location);
    void dispatchTouchCancelled();
    void dispatchKeyPressed(KeyCode code);
    void dispatchKeyReleased(KeyCode code);

    // Whether a touch is down and claimed (the harness reads it).
    bool isTouchClaimed() const { return !_claimed.empty(); }

  private:
    // Listeners of running nodes of the scene, topmost first.
    std::vector<RefPtr<EventListener>> listenersInTouchOrder(Scene* scene, EventListener::Type type) const;
    Scene* acceptingScene() const;
    void dispatchTouchToClaimed(Vec2 location, bool ended, bool cancelled);

    std::vector<RefPtr<EventListener>> _listeners;
    std::vector<RefPtr<EventListenerTouchOneByOne>> _claimed;
    RefPtr<Touch> _touch = makeRef<Touch>();
};

} // namespace engine
