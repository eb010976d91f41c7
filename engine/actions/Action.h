#pragma once

#include "base/Ref.h"
#include "base/Tag.h"

namespace engine {

class Node;

// Time-keeping contract: step(dt) advances an action by dt seconds and, once the action is done, returns
// the part of dt it did not need, so that a sequence hands the overshoot to its next step and a chain
// of many steps ends exactly when the sum of their durations says.
class Action : public Ref {
  public:
    // Tolerance for "has this action reached its end": well below one frame, and above the rounding of
    // durations given as float (0.15f is 0.15 + 6e-9), so that a chain of float steps ends on its frame.
    static constexpr double TIME_EPSILON = 1e-5;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    bool isDone() const { return _done; }

    // Advances by dt; returns the unused time once done (0 while still running).
    virtual double step(double dt) = 0;
    // Applies the state at progress t (0 to 1); easing wrappers drive their inner action through it.
    virtual void update(float t);

    Node* getTarget() const { return _target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

  protected:
    Node* _target = nullptr;
    bool _done = false;
    int _tag = INVALID_TAG;
};

class FiniteTimeAction : public Action {
  public:
    double getDuration() const { return _duration; }

  protected:
    explicit FiniteTimeAction(double duration) : _duration(duration) {}
    double _duration;
};

// Runs over a duration; subclasses implement update(t).
class ActionInterval : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    double step(double dt) override;

  protected:
    explicit ActionInterval(double duration) : FiniteTimeAction(duration) {}
    double _elapsed = 0;
};

// Happens at once: update(1) on its first step, then done, handing back the whole step.
class ActionInstant : public FiniteTimeAction {
  public:
    double step(double dt) override;

  protected:
    ActionInstant() : FiniteTimeAction(0) {}
};

} // namespace engine
