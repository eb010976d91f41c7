#pragma once

#include "base/Geometry.h"
#include "scene/Scene.h"
#include "screens/games/GameFrame.h"

// Game 3: tap the forty pieces off a whole corn cob; a cleared cob is worth a bonus and a new deal.
class SceneGamePecahan : public GameFrame {
  public:
    static engine::RefPtr<engine::Scene> scene();
    SceneGamePecahan() : GameFrame(GameValues::PECAHAN) {}

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // A deal: every piece flies home; the first one also starts the clock.
    void generateSoal();
    void mulai() { busy = false; }
    void sShow();
    void showHasil();
    void updateScore() { updateScoreLabel(); }

    static constexpr int PIECE_COUNT = 40;
    // Tags of a piece.
    static constexpr int KNOCKED = 0, ON_COB = 1;
    struct Home {
        int picture; // 1 to 3: "SceneGamePecahan/Pecahan%d.png"
        engine::Vec2 place;
    };
    static const Home HOMES[PIECE_COUNT];

    int pieceCount = PIECE_COUNT;
    int knockedCount = 0;
    bool clockStarted = false;

    engine::Sprite* background = nullptr;
    engine::Sprite* cob = nullptr;
    engine::Sprite* pieces[PIECE_COUNT] = {};

  protected:
    void buildGameNodes() override;
    void runStartSequence() override;
};
