#pragma once

#include "actions/Action.h"
#include "base/Geometry.h"

namespace engine {

class Show : public ActionInstant {
  public:
    static RefPtr<Show> create();
    void update(float t) override;
};

class Hide : public ActionInstant {
  public:
    static RefPtr<Hide> create();
    void update(float t) override;
};

class ToggleVisibility : public ActionInstant {
  public:
    static RefPtr<ToggleVisibility> create();
    void update(float t) override;
};

class Place : public ActionInstant {
  public:
    static RefPtr<Place> create(const Vec2& position);
    void update(float t) override;

    explicit Place(const Vec2& position) : _position(position) {}

  private:
    Vec2 _position;
};

// Mirrors a sprite left to right (or back); no effect on other nodes.
class FlipX : public ActionInstant {
  public:
    static RefPtr<FlipX> create(bool flipped);
    void update(float t) override;

    explicit FlipX(bool flipped) : _flipped(flipped) {}

  private:
    bool _flipped;
};

// Mirrors a sprite top to bottom (or back); no effect on other nodes.
class FlipY : public ActionInstant {
  public:
    static RefPtr<FlipY> create(bool flipped);
    void update(float t) override;

    explicit FlipY(bool flipped) : _flipped(flipped) {}

  private:
    bool _flipped;
};

// The node leaves its parent. With cleanup its actions stop, so nothing after this in a sequence runs;
// without, the sequence goes on and its timed steps wait until the node is on stage again.
class RemoveSelf : public ActionInstant {
  public:
    static RefPtr<RemoveSelf> create(bool cleanup = true);
    void update(float t) override;

    explicit RemoveSelf(bool cleanup) : _cleanup(cleanup) {}

  private:
    bool _cleanup;
};

} // namespace engine
