#pragma once

#include "scene/Node.h"

namespace engine {

// The root of a screen's tree; the director runs one at a time.
class Scene : public Node {
  public:
    static RefPtr<Scene> create();
    Scene();
    const char* typeName() const override { return "Scene"; }

    // The tag of the layer a screen's scene() puts in its scene: how the director finds a scene's screen.
    static constexpr int SCREEN_TAG = 1;

    // Set when the scene is replaced or popped: it may go on moving under a transition, but it is on
    // its way out.
    void markLeaving() { _leaving = true; }
    bool isLeaving() const { return _leaving; }

  private:
    bool _leaving = false;
};

} // namespace engine
