#pragma once

#include "actions/Action.h"
#include "base/Geometry.h"

namespace engine {

// Moves by a fixed offset. Stackable: a change of position made by anyone else meanwhile is carried along,
// so two moves at once add up and a move back and forth ends where it began.
class MoveBy : public ActionInterval {
  public:
    static RefPtr<MoveBy> create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    explicit MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), _delta(delta) {}

  protected:
    Vec2 _delta;
    Vec2 _start;
    Vec2 _previous;
};

// Moves to a position: the offset is taken when it starts.
class MoveTo : public MoveBy {
  public:
    static RefPtr<MoveTo> create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;

    explicit MoveTo(float duration, const Vec2& position) : MoveBy(duration, Vec2::ZERO), _end(position) {}

  private:
    Vec2 _end;
};

} // namespace engine
