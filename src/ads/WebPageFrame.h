#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "platform/WebView.h"
#include "scene/MenuItem.h"

#include <string>

namespace engine {
class Layer;
class Menu;
class Sprite;
} // namespace engine

// What the more-apps page and the web store page share: the spinning loader, the close and reload
// buttons, the web view and the message of a failed load.
namespace WebPageFrame {

// "internal/Loader.png", tinted, at 0.75, turning by 30 degrees every 0.075 s.
engine::Sprite* addLoader(engine::Layer* layer, const engine::Color3B& tint, engine::Vec2 at);
// A menu at (0, 0) holding the close button (top left) and the reload button (top right), z-order 5.
engine::Menu* addButtons(engine::Layer* layer, engine::MenuItem::Callback close,
                         engine::MenuItem::Callback reload);
// A hidden web view of that place and size, pages scaled to fit, already loading the address.
engine::RefPtr<engine::WebView> createWebView(engine::Vec2 at, engine::Size size, const std::string& address);
// The screen's should-start-loading, did-finish-loading and did-fail-loading members handle the view.
template <class Screen> void setHandlers(engine::WebView* view, Screen* screen) {
    view->setOnShouldStartLoading([screen](engine::WebView* sender, const std::string& url) {
        return screen->shouldStartLoading(sender, url);
    });
    view->setOnDidFinishLoading(
        [screen](engine::WebView* sender, const std::string& url) { screen->didFinishLoading(sender, url); });
    view->setOnDidFailLoading(
        [screen](engine::WebView* sender, const std::string& url) { screen->didFailLoading(sender, url); });
}
void showConnectionFailed();
// Either the loader turns or the page shows, never both.
void showLoading(engine::Sprite* loader, engine::WebView* view);
void showPage(engine::Sprite* loader, engine::WebView* view);
// A failed load: the loader again, and the message.
void showFailure(engine::Sprite* loader, engine::WebView* view);
// The screen's view leaves before the screen does, ending its web process now.
void dropView(engine::WebView*& view);
// Back to the menu with the fade both pages use.
void leaveToMenu();

} // namespace WebPageFrame
