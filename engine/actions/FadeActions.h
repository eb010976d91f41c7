#pragma once

#include "actions/Action.h"

#include <cstdint>

namespace engine {

// Changes the node's opacity to a value, from the opacity it has when it starts.
class FadeTo : public ActionInterval {
  public:
    static RefPtr<FadeTo> create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), _to(opacity) {}

  private:
    uint8_t _to;
    uint8_t _from = 255;
};

// To fully opaque.
class FadeIn : public FadeTo {
  public:
    static RefPtr<FadeIn> create(float duration);
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

// To fully transparent.
class FadeOut : public FadeTo {
  public:
    static RefPtr<FadeOut> create(float duration);
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

} // namespace engine
