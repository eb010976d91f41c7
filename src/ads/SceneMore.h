#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"

#include <string>

namespace engine {
class Menu;
class Ref;
class Sprite;
class WebView;
} // namespace engine

// The maker's more-apps page in a full-screen web view, with a loader until it has loaded. Once it has,
// every link the child follows opens outside the app; the page closes the screen with "hostapp:exit",
// and so does the Back key.
class SceneMore : public engine::Layer {
  public:
    static engine::RefPtr<engine::Scene> scene();

    bool init() override;
    void onKeyPressed(engine::KeyCode code, engine::Event* event) override;
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;

    void buttonCloseCb(engine::Ref* sender);
    void buttonReloadCb(engine::Ref* sender);
    void finish();

    bool shouldStartLoading(engine::WebView* sender, const std::string& url);
    void didFinishLoading(engine::WebView* sender, const std::string& url);
    void didFailLoading(engine::WebView* sender, const std::string& url);

    std::string pageAddress;
    engine::Sprite* loader = nullptr;
    engine::WebView* webView = nullptr;
    engine::Menu* buttonMenu = nullptr;
    bool pageLoaded = false;
};
