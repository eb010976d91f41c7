#pragma once

#include "actions/Action.h"
#include "actions/TimeHandOver.h"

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
    template <class Chain> friend bool handOverTime(Chain&, double&, double, double&);
    FiniteTimeAction* currentRun() const { return _inner.get(); }
    double currentRunEnd() const { return _inner->getDuration() * (_count + 1); }
    NextRun startNextRun();
    bool isStopped() const { return !_target; }

    RefPtr<FiniteTimeAction> _inner;
    unsigned _times;
    unsigned _count = 0;
};

} // namespace engine
