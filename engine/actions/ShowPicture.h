#pragma once

#include "actions/Action.h"
#include "scene/SpriteFrame.h"

#include <string>

namespace engine {

// The sprite's picture becomes a frame: one given, or one looked up by name when the action runs (so a
// pack loaded after the action was made still counts). No effect on a node that is not a sprite.
class ShowPicture : public ActionInstant {
  public:
    static RefPtr<ShowPicture> create(const RefPtr<SpriteFrame>& frame);
    static RefPtr<ShowPicture> create(const std::string& frameName);
    void update(float t) override;

    ShowPicture(SpriteFrame* frame, std::string frameName)
        : _frame(frame), _frameName(std::move(frameName)) {}

  private:
    RefPtr<SpriteFrame> _frame;
    std::string _frameName;
};

} // namespace engine
