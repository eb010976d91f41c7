#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"

// The maker's logo while the seven texture packs load behind a bar; then the title screen. No input.
namespace engine {
class ProgressTimer;
}

class SceneSplash : public engine::Layer {
  public:
    static engine::RefPtr<engine::Scene> scene();
    bool init() override;

    void loadingAsset();
    void loadingEnd();

    static constexpr int PACK_COUNT = 7;

  private:
    void loadPack(int index);
    engine::ProgressTimer* bar() const;
};
