#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"

#include <functional>

namespace engine {
class Node;
class Sprite;
} // namespace engine

// The parental gate between the menu and the parents' page: three challenge pictures, each a number from
// 1 to 5, answered by tapping the matching choices in order. Every visit draws a new challenge and nothing
// is stored, so there is no code to learn by heart.
class ScenePersetujuan : public engine::Layer {
  public:
    static engine::RefPtr<engine::Scene> scene();

    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyPressed(engine::KeyCode code, engine::Event* event) override;

    void playOpening();
    void afterOpening() { busy = false; }
    void playClosing();
    void afterClosing();
    void unfreeze() { busy = false; }
    void cek();
    void ButtonChooseACallback() { choose(1); }
    void ButtonChooseBCallback() { choose(2); }
    void ButtonChooseCCallback() { choose(3); }
    void ButtonChooseDCallback() { choose(4); }
    void ButtonChooseECallback() { choose(5); }
    void ButtonUndoCallback();
    void ButtonOpenCallback();
    void ButtonCloseCallback();

    enum class Target { Menu, Parents };

    static constexpr int EMPTY_SLOT = -1;

    // State (read by tests too).
    int challenge[3] = {};
    int answer[3] = {EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT};
    int answerCount = 0;
    Target target = Target::Menu;
    bool busy = true;
    bool isChoiceOpen = true;
    bool isChoiceIdle[5] = {true, true, true, true, true};

    // Nodes, owned by the tree.
    engine::Sprite* title = nullptr;
    engine::Sprite* answerSlots[3] = {};
    engine::Sprite* challengePictures[3] = {};
    engine::Sprite* buttonClose = nullptr;
    engine::Sprite* buttonUndo = nullptr;
    engine::Sprite* buttonOpen = nullptr;
    engine::Sprite* choices[5] = {};

  private:
    void drawChallenge();
    void buildNodes();
    void choose(int value);
    // The gate's own pulse, ending in the calls.
    void pulse(engine::Node* node, float a, float b, float c, float d, std::function<void()> then);
    void touchChoices(const engine::Vec2& at);
    void touchButtons(const engine::Vec2& at);
};
