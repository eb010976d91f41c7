#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "scene/MenuItem.h"

namespace engine {
class Layer;
class Menu;
class Sprite;
class WebView;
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
void showConnectionFailed();

} // namespace WebPageFrame
