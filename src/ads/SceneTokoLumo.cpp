/*
 * Shows the store page in a web view under a header strip and decides for each requested address
 * whether it stays inside. init lays out the loader, the buttons and the view, and the view's
 * events return through the handlers to switch between loader and page. Closing drops the view
 * first and then fades to the menu, while reloading swaps in a new scene.
 */
#include "ads/SceneTokoLumo.h"

#include "actions/Actions.h"
#include "ads/LumoAds.h"
#include "ads/WebPageFrame.h"
#include "common/BuildSettings.h"
#include "common/GlobalVar.h"
#include "common/LumoAudio.h"
#include "common/ScreenFrame.h"
#include "director/Director.h"
#include "director/TransitionScene.h"
#include "platform/WebView.h"
#include "scene/Menu.h"
#include "scene/Sprite.h"
#include "screens/shell/SceneMenu.h"

using namespace engine;

RefPtr<Scene> SceneTokoLumo::scene() {
    return ScreenFrame::createScene<SceneTokoLumo>(false);
}

bool SceneTokoLumo::init() {
    if (!ScreenFrame::setUpHead(
            this, {.analyticsName = "SceneTokoLumo", .usesLatch = false, .touchListener = false}))
        return false;
    LumoAds::hideBanner();
    const float dx = GlobalVar::relativeSize.width;
    const Size visible = Director::getInstance()->getVisibleSize();
    addChild(LayerColor::create(Color4B(255, 255, 255, 255)));

    // For a package named com.example.game the address ends in /com.example.game/android.
    pageAddress = BuildSettings::get(BuildSettings::Key::WebStoreUrl) + "/" + GlobalVar::jniGetPackageName() +
                  "/android";
    // Languages other than 0 and 1 get no header picture; the rest of the layout stays the same.
    const char* header = GlobalVar::language == 0   ? "internal/LumoStore/ID_HeaderStore.png"
                         : GlobalVar::language == 1 ? "internal/LumoStore/EN_HeaderStore.png"
                                                    : nullptr;
    if (header) {
        auto picture = Sprite::create(header);
        picture->setPosition(dx + 512, 698);
        addChild(picture, 4);
    }

    loader = WebPageFrame::addLoader(this, Color3B{121, 38, 0}, Vec2(dx + 512, 324));
    buttonMenu = WebPageFrame::addButtons(
        this, [this](Ref* sender) { buttonCloseCb(sender); },
        [this](Ref* sender) { buttonReloadCb(sender); });
    // Each button needs an action of its own, hence the creation inside the loop. One pulse
    // between full size and 0.8 takes two seconds.
    for (auto& button : buttonMenu->getChildren())
        button->runAction(
            RepeatForever::create(Sequence::create(ScaleTo::create(1, 1), ScaleTo::create(1, 0.8f))));

    // Centred at 321.5 with a height of 643, the view spans y 0 to 643 and leaves the strip above
    // it to the header and the buttons.
    auto view = WebPageFrame::createWebView(Vec2(dx + 512, 321.5f), Size(visible.width, 643), pageAddress);
    WebPageFrame::setHandlers(view.get(), this);
    webView = view.get();
    addChild(view);
    return true;
}

// The first load passes through here too, so the WebStoreUrl setting has to contain
// WebStoreDomain; otherwise the store page itself would open outside and the loader would keep
// turning.
bool SceneTokoLumo::shouldStartLoading(WebView*, const std::string& url) {
    if (url.find(BuildSettings::get(BuildSettings::Key::WebStoreDomain)) != std::string::npos) {
        WebPageFrame::showLoading(loader, webView);
        return true;
    }
    // Off the store's site: opened outside, and the page shown stays.
    GlobalVar::jniShowUrl(url);
    return false;
}

void SceneTokoLumo::didFinishLoading(WebView*, const std::string&) {
    WebPageFrame::showPage(loader, webView);
}

void SceneTokoLumo::didFailLoading(WebView*, const std::string&) {
    WebPageFrame::showFailure(loader, webView);
}

// Builds the whole screen anew, so the child returns to this app's store page and not to the page
// last shown.
void SceneTokoLumo::buttonReloadCb(Ref*) {
    LumoAudio::playEffect("sfx/touch", false);
    WebPageFrame::dropView(webView);
    Director::getInstance()->replaceScene(SceneTokoLumo::scene());
}

void SceneTokoLumo::buttonCloseCb(Ref*) {
    // The menu's enabled flag lets the close run only once, however often the button or Back is
    // pressed during the fade.
    if (!buttonMenu->isEnabled()) return;
    buttonMenu->setEnabled(false);
    LumoAudio::playEffect("sfx/touch", false);
    WebPageFrame::dropView(webView);
    finish();
}

void SceneTokoLumo::finish() {
    WebPageFrame::leaveToMenu();
}

void SceneTokoLumo::onKeyPressed(KeyCode code, Event*) {
    if (!ScreenFrame::isBackKey(code)) return;
    // The view is null once it has been dropped; Back then falls through to buttonCloseCb.
    if (webView && webView->canGoBack())
        webView->goBack();
    else
        buttonCloseCb(nullptr);
}

void SceneTokoLumo::onKeyReleased(KeyCode, Event*) {}
