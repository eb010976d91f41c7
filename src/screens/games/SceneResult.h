#pragma once

#include "base/Ref.h"
#include "scene/Layer.h"
#include "scene/Scene.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// The results of the game just played: its picture, the score, up to five gold stars one by one, the
// result voice, then replay or menu. Before it leaves it decides on a full-screen advert.
class SceneResult : public engine::Layer {
  public:
    static engine::RefPtr<engine::Scene> scene();

    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyPressed(engine::KeyCode code, engine::Event* event) override;

    void playOpening();
    void afterOpening() {}
    void showFinal();
    // The advert decision, then afterClosing (at once, or when the cross-promotion card closes).
    void playClosing();
    void afterClosing();
    void sStar();
    void sStarAll();

    bool busy = false;
    int leaveTarget = 0; // 0 the menu, 1 to 4 that game

    engine::Sprite* background = nullptr;
    engine::Sprite* dialogBox = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* gamePictures[4] = {};
    engine::Sprite* scorePanel = nullptr;
    engine::Sprite* starPanel = nullptr;
    engine::Sprite* greyStars[5] = {};
    engine::Sprite* goldStars[5] = {};
    engine::Sprite* replayButton = nullptr;
    engine::Sprite* menuButton = nullptr;
    engine::Sprite* verdicts[5] = {};
    engine::Label* scoreLabel = nullptr;

  private:
    void buildNodes();
    enum class Press { MISSED, LEAVING, LATCH_TAKEN };
    // A tap on a full-size button takes the latch and leaves for the target after the press feedback.
    Press pressButton(engine::Sprite* button, int target, const engine::Vec2& at);
};
