#pragma once

#include "actions/Action.h"

namespace engine {

// Drives an interval action through an easing curve over the same duration. The wrapper keeps the time
// and hands the inner action only eased progress; start and end are exactly 0 and 1. The named easings
// (ease in, back out, bounce out, ...) differ only in their curve: actions/ActionBuilders.h makes them.
class ActionEase : public ActionInterval {
  public:
    // Eased progress from progress t and the easing's parameter (a rate, a period, or unused).
    using Curve = float (*)(float t, float parameter);

    static RefPtr<ActionEase> create(const RefPtr<ActionInterval>& action, Curve curve, float parameter = 0);
    // A rate (power) or period must be positive: a bad one logs and falls back to a safe one.
    static float checkedParameter(const char* easing, float value, float fallback);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    ActionEase(const RefPtr<ActionInterval>& action, Curve curve, float parameter);

  private:
    RefPtr<ActionInterval> _inner;
    Curve _curve;
    float _parameter;
};

} // namespace engine
