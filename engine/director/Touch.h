#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"

namespace engine {

// One finger (the mouse on the desktop), in design coordinates.
class Touch : public Ref {
  public:
    int getID() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previous; }

    void setTouchInfo(int id, Vec2 location, bool starting) {
        _id = id;
        _previous = starting ? location : _location;
        _location = location;
    }

  private:
    int _id = 0;
    Vec2 _location, _previous;
};

// What a listener callback gets besides the touch or key; stopPropagation ends the dispatch.
class Event {
  public:
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }

  private:
    bool _stopped = false;
};

// Key codes as the platform reports them; 6 is the Android back key.
enum class KeyCode : int {
    KEY_NONE = 0,
    KEY_BACK = 6,
    KEY_ESCAPE = KEY_BACK,
    KEY_MENU = 15,
    KEY_SPACE = 59,
    KEY_ENTER = 164,
};

} // namespace engine
