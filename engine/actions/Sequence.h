#pragma once

#include "actions/CompositeAction.h"
#include "actions/TimeHandOver.h"

#include <vector>

namespace engine {

// Runs its steps one after another. The time a finished step did not use goes to the next one within the
// same frame, so the whole ends when the sum of the durations says and instant steps at a boundary run
// in that frame.
class Sequence : public CompositeAction {
  public:
    // Takes RefPtrs or plain pointers to finite actions; nulls are skipped.
    template <class... Actions> static RefPtr<Sequence> create(Actions&&... actions) {
        std::vector<RefPtr<FiniteTimeAction>> list;
        (list.push_back(RefPtr<FiniteTimeAction>(std::forward<Actions>(actions))), ...);
        return createWithArray(list);
    }
    static RefPtr<Sequence> createWithArray(const std::vector<RefPtr<FiniteTimeAction>>& actions);

    void startWithTarget(Node* target) override;
    double step(double dt) override;
    void stop() override;

    explicit Sequence(std::vector<RefPtr<FiniteTimeAction>> actions);

  private:
    template <class Chain> friend bool handOverTime(Chain&, double&, double, double&);
    FiniteTimeAction* currentRun() const { return _actions[_current].get(); }
    double currentRunEnd() const { return _ends[_current]; }
    NextRun startNextRun();
    bool isStopped() const { return !_target; }

    std::vector<RefPtr<FiniteTimeAction>> _actions;
    // Time from the start at which each step ends: the hand-over is measured from here, so a step that
    // ends a hair early does not shift the ones after it.
    std::vector<double> _ends;
    size_t _current = 0;
};

} // namespace engine
