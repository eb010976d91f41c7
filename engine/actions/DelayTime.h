#pragma once

#include "actions/Action.h"

namespace engine {

// Does nothing for its duration: a pause inside a sequence.
class DelayTime : public ActionInterval {
  public:
    static RefPtr<DelayTime> create(float duration);
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

} // namespace engine
