#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"

// The farewell: the mascot grows in, a goodbye sound, and 2 s after creation the app ends. Nothing on it
// reacts to touches or keys.
namespace engine {
class Sprite;
}

class SceneBye : public engine::Layer {
  public:
    static engine::RefPtr<engine::Scene> scene();

    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void playOpening();
    void afterOpening() {}
    void playClosing() {}
    void afterClosing() {}
    void exitApp();

    engine::Sprite* mascot = nullptr;
};
