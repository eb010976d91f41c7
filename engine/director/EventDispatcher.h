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
// tried in drawing order from the top; a listener belongs to its node and goes with it. Only listeners
// of nodes on stage take part: a node that leaves while it holds the touch gets the touch cancelled. A
// touch that begins while another is down (a second finger) cancels the earlier one first.
class EventDispatcher {
  public:
    void addEventListenerWithSceneGraphPriority(const RefPtr<EventListener>& listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node);
    void removeAllEventListeners();
    size_t listenerCount() const { return _listeners.size(); }

    // Positions are in design space. Input is dropped while no scene runs or a transition runs.
    void dispatchTouchBegan(Vec2 location);
    void dispatchTouchMoved(Vec2 location);
    void dispatchTouchEnded(Vec2 location);
    void dispatchTouchCancelled();
    void dispatchKeyPressed(KeyCode code);
    void dispatchKeyReleased(KeyCode code);
    // Offered from the top until a listener takes it.
    void dispatchMouseScroll(Vec2 location, Vec2 scroll);

    // Whether a touch is down and claimed (the harness reads it).
    bool isTouchClaimed() const { return !_claimed.empty(); }
    // The node left the stage: a touch it holds is cancelled for it at the next touch event (not here,
    // in the middle of a change to the tree).
    void nodeLeftStage(const Node* node);

  private:
    struct Claim {
        RefPtr<EventListenerTouchOneByOne> listener;
        bool nodeLeft = false;
    };
    // Listeners of running nodes of the scene, topmost first.
    std::vector<RefPtr<EventListener>> listenersInTouchOrder(Scene* scene, EventListener::Type type) const;
    Scene* acceptingScene() const;
    void dispatchTouchToClaimed(Vec2 location, bool ended, bool cancelled);
    void cancelFor(EventListenerTouchOneByOne& listener);

    std::vector<RefPtr<EventListener>> _listeners;
    std::vector<Claim> _claimed;
    RefPtr<Touch> _touch = makeRef<Touch>();
};

} // namespace engine
