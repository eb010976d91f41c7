#pragma once

#include "actions/Action.h"
#include "actions/Animation.h"

namespace engine {

// Plays an animation on a sprite: frame i shows during [i·delay, (i+1)·delay) of each loop, and the sprite
// keeps the last frame at the end. No effect on a node that is not a sprite.
class Animate : public ActionInterval {
  public:
    static RefPtr<Animate> create(const RefPtr<Animation>& animation);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    explicit Animate(const RefPtr<Animation>& animation);

  private:
    RefPtr<Animation> _animation;
    long _shown = -1;
};

} // namespace engine
