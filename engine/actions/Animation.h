#pragma once

#include "base/Ref.h"
#include "scene/SpriteFrame.h"

#include <vector>

namespace engine {

// Pictures shown one after another, each for delayPerUnit seconds, the whole run `loops` times.
class Animation : public Ref {
  public:
    // Null frames are left out (with a log line); loops 0 is taken as 1.
    static RefPtr<Animation> createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                                    float delayPerUnit, unsigned loops = 1);

    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return _frames; }
    unsigned getLoops() const { return _loops; }
    // Frames × delay × loops.
    double getDuration() const;

  private:
    std::vector<RefPtr<SpriteFrame>> _frames;
    float _delayPerUnit = 0;
    unsigned _loops = 1;
};

} // namespace engine
