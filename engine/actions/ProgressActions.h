#pragma once

#include "actions/Action.h"

namespace engine {

// Fills a progress timer between two percentages; no effect on other nodes.
class ProgressFromTo : public ActionInterval {
  public:
    static RefPtr<ProgressFromTo> create(float duration, float fromPercentage, float toPercentage);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    ProgressFromTo(float duration, float fromPercentage, float toPercentage)
        : ActionInterval(duration), _from(fromPercentage), _to(toPercentage) {}

  protected:
    float _from, _to;
};

// Fills a progress timer to a percentage, from the one it shows when it starts.
class ProgressTo : public ProgressFromTo {
  public:
    static RefPtr<ProgressTo> create(float duration, float percentage);
    void startWithTarget(Node* target) override;

    ProgressTo(float duration, float percentage) : ProgressFromTo(duration, 0, percentage) {}
};

} // namespace engine
