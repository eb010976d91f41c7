#pragma once

#include "actions/Action.h"

namespace engine {

// Toggles visibility `times` times over the duration; the visibility from before comes back when it ends
// or is stopped.
class Blink : public ActionInterval {
  public:
    static RefPtr<Blink> create(float duration, int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    Blink(float duration, int times);

  private:
    int _times;
    bool _originalVisible = true;
};

} // namespace engine
