/*
 * Keeps the registered listeners in the order they were added and offers touches, keys and the
 * wheel to them, topmost node first. Listeners that accept the start of a touch become its claims,
 * and its moves, end or cancel go to those claims without another walk of the scene. Callbacks may
 * remove listeners in mid-pass, so a pass runs over its own list of references and checks the
 * registered flag again before a call.
 */
#include "director/EventDispatcher.h"

#include "base/Log.h"
#include "director/Director.h"
#include "director/TransitionScene.h"
#include "scene/Node.h"
#include "scene/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {
// Registered, and its node on stage (an earlier listener of the same event may have changed either).
bool takesPart(const EventListener& listener) {
    // The flag is tested first: unregistering does not clear the node pointer, which is raw and
    // may by then point to a freed node.
    return listener.isRegistered() && listener.getNode()->isRunning();
}
} // namespace

void EventDispatcher::addEventListenerWithSceneGraphPriority(const RefPtr<EventListener>& listener,
                                                             Node* node) {
    if (!listener || !node) return;
    if (listener->_registered) {
        logWarn("event listener registered twice; ignored");
        return;
    }
    listener->_node = node;
    listener->_registered = true;
    _listeners.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    // Cleared before the erases, since they may drop the last reference to the listener. A pass
    // already under way sees the flag and skips it. A claim dropped here gets no cancel callback.
    listener->_registered = false;
    std::erase_if(_claimed, [&](const Claim& c) { return c.listener.get() == listener; });
    std::erase_if(_listeners, [&](auto& l) { return l.get() == listener; });
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    auto owned = [&](auto& l) { return l->_node == node; };
    for (auto& l : _listeners)
        if (owned(l)) l->_registered = false;
    std::erase_if(_claimed, [&](const Claim& c) { return owned(c.listener); });
    std::erase_if(_listeners, owned);
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& l : _listeners)
        l->_registered = false;
    _claimed.clear();
    _listeners.clear();
}

void EventDispatcher::nodeLeftStage(const Node* node) {
    // The mark stays even if the node is back on stage before the next touch event, so the touch
    // is still cancelled for it.
    for (Claim& claim : _claimed)
        if (claim.listener->_node == node) claim.nodeLeft = true;
}

Scene* EventDispatcher::acceptingScene() const {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene || dynamic_cast<TransitionScene*>(scene)) return nullptr;
    return scene;
}

std::vector<RefPtr<EventListener>> EventDispatcher::listenersInTouchOrder(Scene* scene,
                                                                          EventListener::Type type) const {
    std::unordered_multimap<const Node*, EventListener*> byNode;
    // The enabled state is read when the list is built: disabling a listener in mid-pass, or while
    // it holds a claim, does not keep the event from it.
    for (auto& l : _listeners)
        if (l->_type == type && l->_enabled) byNode.emplace(l->_node, l.get());
    std::vector<RefPtr<EventListener>> ordered;
    if (byNode.empty()) return ordered;
    scene->visitInDrawOrder([&](Node* node) {
        if (!node->isRunning()) return;
        auto [first, last] = byNode.equal_range(node);
        std::vector<EventListener*> mine;
        for (auto it = first; it != last; ++it)
            mine.push_back(it->second);
        // Of one node's listeners, the one added first is tried first.
        std::sort(mine.begin(), mine.end(), [&](EventListener* a, EventListener* b) {
            auto pos = [&](EventListener* x) {
                return std::find_if(_listeners.begin(), _listeners.end(),
                                    [&](auto& l) { return l.get() == x; });
            };
            // Later additions sort first because the whole list is reversed below. With a1 and a2
            // on a lower node and b1 on an upper one, the walk gives a2, a1, b1 and the reversal
            // b1, a1, a2.
            return pos(a) > pos(b);
        });
        for (auto* l : mine)
            ordered.emplace_back(l);
    });
    std::reverse(ordered.begin(), ordered.end());
    return ordered;
}

void EventDispatcher::dispatchTouchBegan(Vec2 location) {
    // One finger at a time: a touch that begins while another is down (a second finger, or a down
    // without its up) ends the earlier one for its claimants, or they would wait for it for ever.
    if (!_claimed.empty()) dispatchTouchCancelled();
    Scene* scene = acceptingScene();
    if (!scene) return;
    _touch->setTouchInfo(0, location, true);
    RefPtr<Scene> hold(scene);
    for (auto& listener : listenersInTouchOrder(scene, EventListener::Type::TOUCH_ONE_BY_ONE)) {
        auto* touch = static_cast<EventListenerTouchOneByOne*>(listener.get());
        // A listener above may have taken this one's node off the stage.
        if (!takesPart(*touch) || !touch->onTouchBegan) continue;
        Event event;
        // A refusal moves on before the stop check, so a listener that returns false cannot end
        // the pass even if it stopped the event.
        if (!touch->onTouchBegan(_touch.get(), &event)) continue;
        // The callback may have removed its own listener or taken its node off stage. No claim is
        // made then, but a swallowed touch still goes no further down.
        if (takesPart(*touch)) _claimed.push_back(Claim{touch});
        if (touch->isSwallowTouches() || event.isStopped()) break;
    }
}

void EventDispatcher::cancelFor(EventListenerTouchOneByOne& listener) {
    // The node is not required to be running, as nodes that have left the stage are among those to
    // be told.
    if (!listener._registered || !listener.onTouchCancelled) return;
    Event event;
    listener.onTouchCancelled(_touch.get(), &event);
}

void EventDispatcher::dispatchTouchToClaimed(Vec2 location, bool ended, bool cancelled) {
    if (_claimed.empty()) return;
    _touch->setTouchInfo(0, location, false);
    // A transition started while the finger was down: that touch is over for everyone. A node that left
    // the stage: over for its listener.
    bool sceneTakesInput = acceptingScene() != nullptr;
    std::vector<RefPtr<EventListenerTouchOneByOne>> over, following;
    for (const Claim& claim : _claimed)
        (cancelled || claim.nodeLeft || !sceneTakesInput ? over : following).push_back(claim.listener);
    // Claims are dropped before the callbacks run, which may change the list themselves. On a move
    // with one claimant's node gone and another's still there, the first is cancelled, while the
    // second gets the move and stays claimed.
    std::erase_if(_claimed,
                  [&](const Claim& c) { return ended || cancelled || c.nodeLeft || !sceneTakesInput; });
    for (auto& listener : over)
        cancelFor(*listener);
    for (auto& listener : following) {
        if (!listener->_registered) continue;
        Event event;
        auto& callback = ended ? listener->onTouchEnded : listener->onTouchMoved;
        if (callback) callback(_touch.get(), &event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::dispatchTouchMoved(Vec2 location) {
    dispatchTouchToClaimed(location, false, false);
}
void EventDispatcher::dispatchTouchEnded(Vec2 location) {
    dispatchTouchToClaimed(location, true, false);
}
void EventDispatcher::dispatchTouchCancelled() {
    dispatchTouchToClaimed(_touch->getLocation(), true, true);
}

void EventDispatcher::dispatchKeyPressed(KeyCode code) {
    Scene* scene = acceptingScene();
    if (!scene) return;
    RefPtr<Scene> hold(scene);
    for (auto& listener : listenersInTouchOrder(scene, EventListener::Type::KEYBOARD)) {
        auto* keys = static_cast<EventListenerKeyboard*>(listener.get());
        if (!takesPart(*keys) || !keys->onKeyPressed) continue;
        Event event;
        keys->onKeyPressed(code, &event);
        if (event.isStopped()) break;
    }
}

// Nothing ties a release to its press: it goes to the listeners on stage now, which may not be
// those that saw the key go down.
void EventDispatcher::dispatchKeyReleased(KeyCode code) {
    Scene* scene = acceptingScene();
    if (!scene) return;
    RefPtr<Scene> hold(scene);
    for (auto& listener : listenersInTouchOrder(scene, EventListener::Type::KEYBOARD)) {
        auto* keys = static_cast<EventListenerKeyboard*>(listener.get());
        if (!takesPart(*keys) || !keys->onKeyReleased) continue;
        Event event;
        keys->onKeyReleased(code, &event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::dispatchMouseScroll(Vec2 location, Vec2 scroll) {
    Scene* scene = acceptingScene();
    if (!scene) return;
    RefPtr<Scene> hold(scene);
    for (auto& listener : listenersInTouchOrder(scene, EventListener::Type::MOUSE)) {
        auto* mouse = static_cast<EventListenerMouse*>(listener.get());
        // The position is not compared with the node here; the callback decides, and returning
        // false passes the wheel on to the next listener.
        if (takesPart(*mouse) && mouse->onMouseScroll && mouse->onMouseScroll(location, scroll)) break;
    }
}

} // namespace engine
