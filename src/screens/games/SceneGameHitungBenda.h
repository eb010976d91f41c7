#pragma once

#include "scene/Scene.h"
#include "screens/games/GameFrame.h"

// Game 1: count the pictures of one kind in a 3 x 3 grid and tap the barrel with that number.
class SceneGameHitungBenda : public GameFrame {
  public:
    static engine::RefPtr<engine::Scene> scene();
    SceneGameHitungBenda() : GameFrame(GameValues::HITUNG_BENDA) {}

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void generateSoal();
    void playNama();
    void showBenar(int k);
    void showSalah(int k);
    void unfreeze() { busy = false; }
    // Shuffles n ints in place with the platform's rand(), which nothing seeds.
    static void randomize(int* values, int n);
    static void swap(int& a, int& b);
    // The scale that fits a picture of that size into a cell.
    static float cellScale(const engine::Size& picture);

    int kindCount = 9;
    int gridSize = 9; // also the largest count
    int counts[3] = {1, 2, 3};
    int answer = 0;
    int askedKind = 0;

    engine::Sprite* background = nullptr;
    engine::Sprite* questionPanel = nullptr;
    engine::Sprite* gridBox = nullptr;
    engine::Sprite* barrels[3] = {};
    engine::Sprite* numbers[3] = {};
    engine::Sprite* cells[9] = {};
    engine::Label* questionLabel = nullptr;

  protected:
    void buildGameNodes() override;
    void buildTopNodes() override;
    void runStartSequence() override;

  private:
    void answerWith(int k);
    void animateAnswer(int k, bool right);
};
