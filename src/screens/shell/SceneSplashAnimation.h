/*
 * Declares a layer that plays by itself once init() has run, each stage scheduling the next.
 */
#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"

namespace engine {
class Menu;
class ProgressTimer;
class Sprite;
} // namespace engine

// The title animation: 7.5 s that cannot be skipped, then a fade into the menu.
class SceneSplashAnimation : public engine::Layer {
  public:
    static engine::RefPtr<engine::Scene> scene();
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Empty, so key presses do nothing here.
    void onKeyPressed(engine::KeyCode, engine::Event*) override {}

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void sStar();

    // Non-owning pointers to child nodes, null until init() fills them.
    engine::Sprite* background = nullptr;
    engine::Sprite* logo = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* mascot = nullptr;
    engine::Sprite* barFrame = nullptr;
    engine::ProgressTimer* bar = nullptr;
    engine::Sprite* star = nullptr;
    engine::Menu* menu = nullptr;
    // Set by playOpening() and not cleared afterwards, which makes onTouchBegan() return false.
    bool animationStarted = false;
};
