#pragma once

#include "scene/Node.h"

namespace engine {

// The root of a screen's tree; the director runs one at a time.
class Scene : public Node {
  public:
    static RefPtr<Scene> create();
    Scene();
    const char* typeName() const override { return "Scene"; }
};

} // namespace engine
