#pragma once

#include "actions/Action.h"
#include "base/Geometry.h"

namespace engine {

// Hops along a straight offset: `jumps` parabolic hops of `height`. Stackable like MoveBy.
class JumpBy : public ActionInterval {
  public:
    static RefPtr<JumpBy> create(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    JumpBy(float duration, const Vec2& delta, float height, int jumps);

  protected:
    Vec2 _delta;
    float _height;
    int _jumps;
    Vec2 _start;
    Vec2 _previous;
};

// Hops to a position: the offset is taken when it starts.
class JumpTo : public JumpBy {
  public:
    static RefPtr<JumpTo> create(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;

    JumpTo(float duration, const Vec2& position, float height, int jumps)
        : JumpBy(duration, Vec2::ZERO, height, jumps), _end(position) {}

  private:
    Vec2 _end;
};

} // namespace engine
