#pragma once

#include "actions/CompositeAction.h"
#include "actions/TimeHandOver.h"

namespace engine {

// Runs an action a number of times back to back; a run's leftover time starts the next run.
class Repeat : public CompositeAction {
  public:
    static RefPtr<Repeat> create(const RefPtr<FiniteTimeAction>& action, unsigned times);

    void startWithTarget(Node* target) override;
    double step(double dt) override;
    void stop() override;

    Repeat(const RefPtr<FiniteTimeAction>& action, unsigned times);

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
