#pragma once

#include "base/Log.h"
#include "base/Ref.h"
#include "director/ActingNode.h"
#include "director/Touch.h"
#include "scene/Layer.h"
#include "scene/Scene.h"

#include <functional>

#include <string>

namespace engine {
class Action;
class Node;
class Sprite;
} // namespace engine

// What every screen is built on: the factory, the common head of the set-up, the leave latch and the
// press feedback of buttons.
namespace ScreenFrame {

// New scene holding a new layer of the screen class, or null (with a log line) when its set-up fails.
template <class Screen> engine::RefPtr<engine::Scene> createScene(bool tagged = true) {
    auto scene = engine::Scene::create();
    // The set-up acts for the new scene: its opening sounds are its own, even when a screen on its way
    // out builds it from one of its actions.
    engine::ActingNodeScope acting(scene.get());
    engine::RefPtr<Screen> layer(new Screen());
    if (!layer->init()) {
        engine::log::write(engine::LogPriority::Error, "ScreenFrame", "a screen's set-up failed");
        return nullptr;
    }
    if (tagged) layer->setTag(engine::Scene::SCREEN_TAG);
    scene->addChild(layer);
    return scene;
}

struct Head {
    const char* analyticsName = nullptr; // null: the screen reports no name
    bool usesLatch = false;              // sets CustomVar::isReplacable
    bool touchListener = true;
};

// The engine's layer set-up, the screen's name to analytics, the latch, then the touch listener (with
// swallowing; a cancelled touch reaches the layer's touch ended) and the key listener bound to the
// layer's own virtual handlers.
bool setUpHead(engine::Layer* layer, const Head& head);

// The first leaving action takes the latch; later ones find it cleared and do nothing.
bool takeLeaveLatch();

// Replaces the running scene by that one with a fade; a null scene (its set-up failed and said so)
// changes nothing.
void replaceWithFade(engine::RefPtr<engine::Scene> next, float seconds);

// "sfx/touch", then the bounce, then the action: 0.5 s in all.
void pressFeedback(engine::Node* button, std::function<void()> action);
// The larger bounce of the menu's game buttons.
void pressFeedbackLarge(engine::Node* button, std::function<void()> action);
// The bounce alone, ending in the action, for callers that play the sound themselves.
engine::RefPtr<engine::Action> bounce(std::function<void()> action, bool large);

inline bool isBackKey(engine::KeyCode code) {
    return code == engine::KeyCode::KEY_BACK;
}

// A sprite of the picture at a position, added to the parent; the pointer stays valid while it is there.
engine::Sprite* addSprite(engine::Node* parent, const std::string& picture, engine::Vec2 at, int z = 0);

} // namespace ScreenFrame
