#pragma once

#include "scene/MenuItem.h"
#include "scene/Scene.h"

#include <functional>

// The full-screen cross-promotion card, a scene pushed over the running one; closing it pops it and runs
// the stored callback once.
class LumoCrossAdsInterstitial : public engine::Scene {
  public:
    using CloseCallback = std::function<void(engine::Ref*)>;

    static bool isLoaded();
    // Pushes the card, or runs the callback at once when its picture is not cached.
    static void showInterstitial(CloseCallback callback);
    static engine::RefPtr<engine::Scene> scene();

    ~LumoCrossAdsInterstitial() override;
    bool init();

    void ButtonInstallCallback(engine::Ref* sender);
    void ButtonCloseCallback(engine::Ref* sender);

    engine::MenuItemSprite* installButton = nullptr;
    engine::MenuItemSprite* closeButton = nullptr;

    static CloseCallback _closeAdsCallback;

  private:
    bool _closed = false;
};
