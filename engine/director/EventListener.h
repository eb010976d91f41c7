#pragma once

#include "base/Ref.h"
#include "director/Touch.h"

#include <functional>

namespace engine {

class Node;

class EventListener : public Ref {
  public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, MOUSE };
    Type getType() const { return _type; }
    Node* getNode() const { return _node; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    bool isRegistered() const { return _registered; }

  protected:
    explicit EventListener(Type type) : _type(type) {}

  private:
    friend class EventDispatcher;
    Type _type;
    Node* _node = nullptr;
    bool _enabled = true;
    bool _registered = false;
};

// Single touch: the listener whose began returns true gets the moves and the end of that touch.
class EventListenerTouchOneByOne : public EventListener {
  public:
    static RefPtr<EventListenerTouchOneByOne> create() { return makeRef<EventListenerTouchOneByOne>(); }
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

    // With swallowing, a claimed touch is not offered to the listeners below.
    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

  private:
    bool _swallow = false;
};

class EventListenerKeyboard : public EventListener {
  public:
    static RefPtr<EventListenerKeyboard> create() { return makeRef<EventListenerKeyboard>(); }
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

// A desktop's mouse wheel, which a phone does not have: only the web view listens.
class EventListenerMouse : public EventListener {
  public:
    static RefPtr<EventListenerMouse> create() { return makeRef<EventListenerMouse>(); }
    EventListenerMouse() : EventListener(Type::MOUSE) {}

    // The pointer's place in design space and the wheel's turn (wheel units, y up); true takes it.
    std::function<bool(Vec2 location, Vec2 scroll)> onMouseScroll;
};

} // namespace engine
