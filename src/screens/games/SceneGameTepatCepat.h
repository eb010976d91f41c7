#pragma once

#include "scene/Scene.h"
#include "screens/games/GameFrame.h"

// Game 2: three instruments in three baskets; tap the one the question names.
class SceneGameTepatCepat : public GameFrame {
  public:
    static engine::RefPtr<engine::Scene> scene();
    SceneGameTepatCepat() : GameFrame(GameValues::TEPAT_CEPAT) {}

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void generateSoal();
    void sObject();
    void showBenar(int j);
    void showSalah(int j);
    void unfreeze() { busy = false; }
    // The smaller of 1 and 250 over the picture's width; its height does not count.
    static float fittedScale(const engine::Size& picture);

    int kindCount = 9;
    int shownKinds[3] = {0, 1, 2};
    int askedKind = 0;

    engine::Sprite* background = nullptr;
    engine::Sprite* baskets[3] = {};
    engine::Sprite* pictures[3] = {};
    engine::Sprite* questionPanel = nullptr;
    engine::Label* questionLabel = nullptr;

  protected:
    void buildGameNodes() override;
    void buildTopNodes() override;
    void runStartSequence() override;

  private:
    void answerWith(int j);
    void animateAnswer(int j, bool right);
    float fittedScaleOf(int j) const;
};
