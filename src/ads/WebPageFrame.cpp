/*
 * Builds the shared parts of the web page screens and switches between loader and page. It keeps
 * no state: the screens hold the returned pointers and pass them back in, while the layer owns the
 * objects.
 */
#include "ads/WebPageFrame.h"

#include "actions/Actions.h"
#include "common/GlobalVar.h"
#include "common/LumoRes.h"
#include "common/ScreenFrame.h"
#include "platform/MessageBox.h"
#include "platform/WebView.h"
#include "scene/Layer.h"
#include "scene/Menu.h"
#include "scene/Sprite.h"
#include "screens/shell/SceneMenu.h"

using namespace engine;

namespace WebPageFrame {

Sprite* addLoader(Layer* layer, const Color3B& tint, Vec2 at) {
    auto loader = Sprite::create("internal/Loader.png");
    loader->setColor(tint);
    loader->setScale(0.75f);
    loader->setPosition(at);
    Sprite* turning = loader.get();
    // Twelve steps of 30 degrees make a full turn in 0.9 s. The action belongs to the sprite it
    // turns, so the plain pointer stays valid while it runs.
    loader->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.075f),
                         CallFunc::create([turning] { turning->setRotation(turning->getRotation() + 30); }))
            .get()));
    layer->addChild(loader, 10);
    return turning;
}

Menu* addButtons(Layer* layer, MenuItem::Callback close, MenuItem::Callback reload) {
    auto closeButton = LumoRes::createButton("internal/ButtonClose.png", std::move(close), 0, true);
    closeButton->setPosition(44, 726);
    auto reloadButton = LumoRes::createButton("internal/ButtonReload.png", std::move(reload), 0, true);
    // Mirrors the close button about the centre at width + 512: for a width of 100 they stand at
    // 44 and 1180, each 568 from 612.
    reloadButton->setPosition(2 * GlobalVar::relativeSize.width + 980, 726);
    auto menu = Menu::create(closeButton, reloadButton);
    menu->setPosition(0, 0);
    layer->addChild(menu, 5);
    return menu.get();
}

RefPtr<WebView> createWebView(Vec2 at, Size size, const std::string& address) {
    auto view = WebView::create();
    view->setPosition(at);
    view->setContentSize(size);
    view->setScalesPageToFit(true);
    view->setVisible(false);
    view->loadURL(address);
    return view;
}

void showConnectionFailed() {
    MessageBox::show("Connection Failed", "Could not connect to server.\nCheck your internet connection");
}

// The view may be null, as it is after dropView, but the loader must exist.
void showLoading(Sprite* loader, WebView* view) {
    if (view) view->setVisible(false);
    loader->setVisible(true);
}

void showPage(Sprite* loader, WebView* view) {
    loader->setVisible(false);
    if (view) view->setVisible(true);
}

void showFailure(Sprite* loader, WebView* view) {
    showLoading(loader, view);
    showConnectionFailed();
}

// Takes the pointer by reference so that the screen's own member becomes null, which makes a
// second call do nothing.
void dropView(WebView*& view) {
    if (view) view->removeFromParent();
    view = nullptr;
}

void leaveToMenu() {
    ScreenFrame::replaceWithFade(SceneMenu::scene(), 0.25f);
}

} // namespace WebPageFrame
