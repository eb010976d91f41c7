#pragma once

#include "base/Ref.h"
#include "common/LumoAudio.h"
#include "scene/Scene.h"
#include "screens/games/GameFrame.h"
#include "screens/games/MazeLayouts.h"

#include <vector>

namespace engine {
class DrawNode;
class Sprite;
} // namespace engine

// The maze: the child puts a finger on the character and draws a path to the blinking target; when the
// finger lifts or meets a wall the character walks what was drawn. Reaching the target scores and builds
// another maze. Split over SceneGameLabirin*.cpp: the screen and its clock, the building of a maze, and
// the drawing and walking of a path.
class SceneGameLabirin : public GameFrame {
  public:
    // Tags of a maze's pieces on the layer; the walls take 0 upwards.
    static constexpr int TAG_START = 101;
    static constexpr int TAG_TARGET = 102;
    static constexpr int TAG_CHARACTER = 103;
    // Direction sprites of the character: 1 front (down), 2 back (up), 3 left, 4 right.
    enum Direction { DOWN = 1, UP = 2, LEFT = 3, RIGHT = 4 };

    static engine::RefPtr<engine::Scene> scene();
    SceneGameLabirin();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void startGame();
    void cekWaktu(float elapsed);
    virtual void ButtonBackCallback(engine::Ref* sender);

    // A maze.
    void resetLabirin();
    void animasiGambar(int direction);
    void bTouchFinish();

    // A path and its walk.
    void startJalan(const engine::Vec2& point);
    void hapus();
    void cekSelesai();
    void updateSkor();

    void sStar();
    void sTouch();
    void sTimeRing();
    void sLastTime();

    // Layout store and the layouts drawn.
    MazeLayouts::Store labirin;
    int currentLayout = 0;
    int previousLayout = -1;

    // The recorded path, in drawing order, and the moves counted towards the next point.
    std::vector<float> pathX, pathY;
    int sampleCounter = 0;

    bool touchReady = false;
    bool drawing = false;
    bool pathReady = false;
    bool gameActive = false;
    unsigned walkingSound = LumoAudio::NO_EFFECT;

    engine::Sprite* backdrop = nullptr;
    engine::DrawNode* pathLine = nullptr;
    engine::Sprite* directionSprites[4] = {};

  protected:
    void buildGameNodes() override;
    void buildTopNodes() override;
    void runStartSequence() override;
    void clockTick(float dt) override { cekWaktu(dt); }
    void homeButtonPressed(engine::Ref* sender) override { ButtonBackCallback(sender); }

  private:
    engine::Sprite* character() const;
    engine::Sprite* targetMarker() const;
    engine::RefPtr<engine::Sprite> buildCharacter();
    void fadeInPieces();
    bool touchesWall(const engine::Vec2& at) const;
};
