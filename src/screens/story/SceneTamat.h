#pragma once

#include "base/Ref.h"
#include "scene/Layer.h"
#include "scene/Scene.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// The ending: the moral of the fable, the mascot and the grandmother, a closing tune and a close button.
// Read automatically it closes by itself 11 s after it opened; read alone it waits for the child.
class SceneTamat : public engine::Layer {
  public:
    static engine::RefPtr<engine::Scene> scene();
    static constexpr float OPENING_SECONDS = 11;

    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyPressed(engine::KeyCode code, engine::Event* event) override;

    void playOpening();
    void afterOpening();
    void closeScene();
    // A character speaks if it is idle, then stays quiet for 1.2 s.
    void playAnimCeri();
    void playAnimNenek();
    void bCeriFinish();
    void bNenekFinish();

    // Members in the order they are declared; the sprites point into the page's own tree.
    engine::Sprite* background = nullptr;
    engine::Sprite* panel = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* closeButton = nullptr;
    engine::Sprite* mascot = nullptr;
    engine::Sprite* grandmother = nullptr;
    bool mascotIdle = true;
    bool grandmotherIdle = true;
    bool openingTune = false; // "sfx/tamat" plays and the page has not yet settled
    engine::Label* heading = nullptr;
    engine::Label* moral = nullptr;
    // The automatic close comes without the leave latch, so a close pressed just before it could leave a
    // second time while the fade runs: the first close leaves, later ones do nothing.
    bool closed = false;

  private:
    void buildCharacters();
    void buildTexts();
    // The close button's press feedback, then the close after that much more time.
    void pressClose(float delay);
};
