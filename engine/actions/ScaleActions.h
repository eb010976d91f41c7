#pragma once

#include "actions/Action.h"

namespace engine {

// Scales to a factor on each axis, from the scale the target has when it starts.
class ScaleTo : public ActionInterval {
  public:
    static RefPtr<ScaleTo> create(float duration, float scale);
    static RefPtr<ScaleTo> create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    ScaleTo(float duration, float scaleX, float scaleY)
        : ActionInterval(duration), _endX(scaleX), _endY(scaleY) {}

  protected:
    float _endX, _endY;
    float _startX = 1, _startY = 1;
};

// Multiplies the scale the target has when it starts.
class ScaleBy : public ScaleTo {
  public:
    static RefPtr<ScaleBy> create(float duration, float factor);
    static RefPtr<ScaleBy> create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;

    ScaleBy(float duration, float factorX, float factorY)
        : ScaleTo(duration, 1, 1), _factorX(factorX), _factorY(factorY) {}

  private:
    float _factorX, _factorY;
};

} // namespace engine
