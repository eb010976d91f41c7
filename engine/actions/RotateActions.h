#pragma once

#include "actions/Action.h"

namespace engine {

// Turns by an angle in degrees (positive clockwise).
class RotateBy : public ActionInterval {
  public:
    static RefPtr<RotateBy> create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    RotateBy(float duration, float degrees) : ActionInterval(duration), _degrees(degrees) {}

  private:
    float _degrees;
    float _start = 0;
};

// Turns to an angle the shorter way round, and ends on exactly the angle asked for.
class RotateTo : public ActionInterval {
  public:
    static RefPtr<RotateTo> create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    RotateTo(float duration, float degrees) : ActionInterval(duration), _end(degrees) {}

  private:
    float _end;
    float _start = 0;
    float _difference = 0;
};

} // namespace engine
