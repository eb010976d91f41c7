#pragma once

#include "actions/Action.h"

namespace engine {

// An interval action made of inner actions (a sequence, a spawn, a repeat). Its state is theirs, so a
// progress t from an easing wrapper seeks by stepping them forward to t × duration; earlier times are
// ignored.
class CompositeAction : public ActionInterval {
  public:
    void update(float t) override;

  protected:
    explicit CompositeAction(double duration) : ActionInterval(duration) {}
};

} // namespace engine
