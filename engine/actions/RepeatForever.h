#pragma once

#include "actions/Action.h"
#include "actions/TimeHandOver.h"

namespace engine {

// Runs an action again and again until stopped; a run's leftover time starts the next run. A body of no
// duration runs once per step, never round and round within one.
class RepeatForever : public Action {
  public:
    static RefPtr<RepeatForever> create(const RefPtr<FiniteTimeAction>& action);

    void startWithTarget(Node* target) override;
    double step(double dt) override;
    void stop() override;

    explicit RepeatForever(const RefPtr<FiniteTimeAction>& action);

  private:
    template <class Chain> friend bool handOverTime(Chain&, double&, double, double&);
    FiniteTimeAction* currentRun() const { return _inner.get(); }
    double currentRunEnd() const { return _inner->getDuration(); }
    NextRun startNextRun();
    bool isStopped() const { return !_target; }

    RefPtr<FiniteTimeAction> _inner;
    // Time into the current run, measured from where the run should have started.
    double _phase = 0;
};

} // namespace engine
