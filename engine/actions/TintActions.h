#pragma once

#include "actions/Action.h"
#include "base/Color.h"

#include <cstdint>

namespace engine {

// Changes the node's colour to a value, from the colour it has when it starts.
class TintTo : public ActionInterval {
  public:
    static RefPtr<TintTo> create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    TintTo(float duration, Color3B to) : ActionInterval(duration), _to{to.r, to.g, to.b} {}

  protected:
    // Ints: TintBy's end may lie outside 0..255 and is clamped only when applied.
    int _to[3];
    Color3B _from;
};

// Adds to each channel of the colour the node has when it starts.
class TintBy : public TintTo {
  public:
    static RefPtr<TintBy> create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    void startWithTarget(Node* target) override;

    TintBy(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue)
        : TintTo(duration, Color3B::WHITE), _delta{deltaRed, deltaGreen, deltaBlue} {}

  private:
    int _delta[3];
};

} // namespace engine
