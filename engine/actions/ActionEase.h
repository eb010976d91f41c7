#pragma once

#include "actions/Action.h"

namespace engine {

// Drives an interval action through an easing curve over the same duration. The wrapper keeps the time
// and hands the inner action only eased progress; start and end are exactly 0 and 1.
class ActionEase : public ActionInterval {
  public:
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

  protected:
    explicit ActionEase(ActionInterval* action);
    virtual float ease(float t) const = 0;
    // A rate (power) or period must be positive: a bad one logs and falls back to a safe one.
    static float checkedParameter(const char* easing, float value, float fallback);

  private:
    RefPtr<ActionInterval> _inner;
};

} // namespace engine
