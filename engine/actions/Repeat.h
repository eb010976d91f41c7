#pragma once

#include "actions/Action.h"

namespace engine {

// Runs an action a number of times back to back; a run's leftover time starts the next run.
class Repeat : public ActionInterval {
  public:
    static RefPtr<Repeat> create(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    double step(double dt) override;
    // Seeks forward to t × duration (easing wrappers); earlier times are ignored.
    void update(float t) override;
    void stop() override;

    Repeat(FiniteTimeAction* action, unsigned times);

  private:
    RefPtr<FiniteTimeAction> _inner;
    unsigned _times;
    unsigned _count = 0;
    // Time into the current run, measured from where the run should have started.
    double _phase = 0;
};

} // namespace engine
