#pragma once

#include "actions/ActionEase.h"

namespace engine {

// t^rate: slow start.
class EaseIn : public ActionEase {
  public:
    static RefPtr<EaseIn> create(ActionInterval* action, float rate);
    EaseIn(ActionInterval* action, float rate)
        : ActionEase(action), _rate(checkedParameter("EaseIn", rate, 1)) {}

  protected:
    float ease(float t) const override;

  private:
    float _rate;
};

// t^(1/rate): slow end.
class EaseOut : public ActionEase {
  public:
    static RefPtr<EaseOut> create(ActionInterval* action, float rate);
    EaseOut(ActionInterval* action, float rate)
        : ActionEase(action), _rate(checkedParameter("EaseOut", rate, 1)) {}

  protected:
    float ease(float t) const override;

  private:
    float _rate;
};

// Slow start and end, rate as the power of each half.
class EaseInOut : public ActionEase {
  public:
    static RefPtr<EaseInOut> create(ActionInterval* action, float rate);
    EaseInOut(ActionInterval* action, float rate)
        : ActionEase(action), _rate(checkedParameter("EaseInOut", rate, 1)) {}

  protected:
    float ease(float t) const override;

  private:
    float _rate;
};

// Springs past the end and rings down; period in units of the duration.
class EaseElasticOut : public ActionEase {
  public:
    static RefPtr<EaseElasticOut> create(ActionInterval* action, float period = 0.3f);
    EaseElasticOut(ActionInterval* action, float period)
        : ActionEase(action), _period(checkedParameter("EaseElasticOut", period, 0.3f)) {}

  protected:
    float ease(float t) const override;

  private:
    float _period;
};

// Pulls back a little before going.
class EaseBackIn : public ActionEase {
  public:
    static RefPtr<EaseBackIn> create(ActionInterval* action);
    explicit EaseBackIn(ActionInterval* action) : ActionEase(action) {}

  protected:
    float ease(float t) const override;
};

// Overshoots a little and settles.
class EaseBackOut : public ActionEase {
  public:
    static RefPtr<EaseBackOut> create(ActionInterval* action);
    explicit EaseBackOut(ActionInterval* action) : ActionEase(action) {}

  protected:
    float ease(float t) const override;
};

// Bounces to rest at the end.
class EaseBounceOut : public ActionEase {
  public:
    static RefPtr<EaseBounceOut> create(ActionInterval* action);
    explicit EaseBounceOut(ActionInterval* action) : ActionEase(action) {}

  protected:
    float ease(float t) const override;
};

// Quarter sine: slow start.
class EaseSineIn : public ActionEase {
  public:
    static RefPtr<EaseSineIn> create(ActionInterval* action);
    explicit EaseSineIn(ActionInterval* action) : ActionEase(action) {}

  protected:
    float ease(float t) const override;
};

// Quarter sine: slow end.
class EaseSineOut : public ActionEase {
  public:
    static RefPtr<EaseSineOut> create(ActionInterval* action);
    explicit EaseSineOut(ActionInterval* action) : ActionEase(action) {}

  protected:
    float ease(float t) const override;
};

// Half sine: slow start and end.
class EaseSineInOut : public ActionEase {
  public:
    static RefPtr<EaseSineInOut> create(ActionInterval* action);
    explicit EaseSineInOut(ActionInterval* action) : ActionEase(action) {}

  protected:
    float ease(float t) const override;
};

} // namespace engine
