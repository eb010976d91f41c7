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

// The maker's web store page for this app below a header, with close and reload buttons. Pages of the
// store's own site stay inside; any other link opens outside the app. Back steps back through the pages,
// then closes.
class SceneTokoLumo : public engine::Layer {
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
};
