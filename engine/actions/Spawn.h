#pragma once

#include "actions/CompositeAction.h"

#include <vector>

namespace engine {

// Runs its actions together; ends when the longest has ended.
class Spawn : public CompositeAction {
  public:
    // Takes RefPtrs or plain pointers to finite actions; nulls are skipped.
    template <class... Actions> static RefPtr<Spawn> create(Actions&&... actions) {
        std::vector<RefPtr<FiniteTimeAction>> list;
        (list.push_back(RefPtr<FiniteTimeAction>(std::forward<Actions>(actions))), ...);
        return createWithArray(list);
    }
    static RefPtr<Spawn> createWithArray(const std::vector<RefPtr<FiniteTimeAction>>& actions);

    void startWithTarget(Node* target) override;
    double step(double dt) override;
    void stop() override;

    explicit Spawn(std::vector<RefPtr<FiniteTimeAction>> actions);

  private:
    std::vector<RefPtr<FiniteTimeAction>> _actions;
};

} // namespace engine
