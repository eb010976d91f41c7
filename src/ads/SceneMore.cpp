/*
 * Runs a full-screen web page that is left through its own exit link or the Back key. scene()
 * picks a default address, init builds the view and starts the load, and the page's events then
 * come back through the handlers set by WebPageFrame. pageLoaded divides the first load, which
 * stays inside, from links followed later, which go outside. Both ways out meet in buttonCloseCb.
 */
#include "ads/SceneMore.h"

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

RefPtr<Scene> SceneMore::scene() {
    auto scene = Scene::create();
    RefPtr<SceneMore> layer(new SceneMore());
    // Has to be set before init, which starts the load. init replaces it for languages 0 and 1, so
    // this address serves any other language.
    layer->pageAddress = BuildSettings::get(BuildSettings::Key::MoreAppsUrl) + "/brand/kivo";
    if (!layer->init()) {
        log::write(LogPriority::Error, "SceneMore", "the screen's set-up failed");
        return nullptr;
    }
    scene->addChild(layer);
    return scene;
}

bool SceneMore::init() {
    if (!ScreenFrame::setUpHead(this,
                                {.analyticsName = "SceneMore", .usesLatch = false, .touchListener = false}))
        return false;
    LumoAds::hideBanner();
    const Size visible = Director::getInstance()->getVisibleSize();
    addChild(LayerColor::create(Color4B(255, 255, 255, 255)));

    const std::string service = BuildSettings::get(BuildSettings::Key::MoreAppsUrl);
    const char* header = nullptr;
    if (GlobalVar::language == 0) {
        pageAddress = service + "/brand/pupi?lang=id";
        header = "internal/MoreApps/ID_HeaderMore.png";
    } else if (GlobalVar::language == 1) {
        pageAddress = service + "/brand/pupi?lang=en";
        header = "internal/MoreApps/EN_HeaderMore.png";
    }
    if (header) {
        auto picture = Sprite::create(header);
        picture->setPosition(GlobalVar::relativeSize.width + 512, 698);
        picture->setVisible(false);
        addChild(picture, 4);
    }

    loader = WebPageFrame::addLoader(this, Color3B{255, 102, 0},
                                     Vec2(visible.width * 0.5f, visible.height * 0.5f));
    // The menu is needed although it stays hidden, because buttonCloseCb uses its enabled flag to
    // run only once.
    buttonMenu = WebPageFrame::addButtons(
        this, [this](Ref* sender) { buttonCloseCb(sender); },
        [this](Ref* sender) { buttonReloadCb(sender); });
    // The page covers the whole screen and offers its own way out, the exit link.
    buttonMenu->setVisible(false);

    auto view =
        WebPageFrame::createWebView(Vec2(visible.width * 0.5f, visible.height * 0.5f), visible, pageAddress);
    WebPageFrame::setHandlers(view.get(), this);
    // A plain pointer, as the layer owns the view once it is added. dropView sets it back to null.
    webView = view.get();
    addChild(view);
    return true;
}

// Returning true lets the view go on with the load, false cancels it. The exit link is tested
// first so that it works both before and after the first page has loaded.
bool SceneMore::shouldStartLoading(WebView* sender, const std::string& url) {
    if (url.find("hostapp:exit") != std::string::npos) {
        buttonCloseCb(nullptr);
        return false;
    }
    if (pageLoaded) {
        // Past the first page every link leaves the app; the screen starts afresh behind it. The leaving
        // screen no longer hears its page: a failure of that last load is no news for the child.
        GlobalVar::jniShowUrl(url);
        pageLoaded = false;
        // The new screen starts with pageLoaded false, so its own first load is again kept inside.
        Director::getInstance()->replaceScene(SceneMore::scene());
        sender->setOnShouldStartLoading(nullptr);
        sender->setOnDidFinishLoading(nullptr);
        sender->setOnDidFailLoading(nullptr);
        return true;
    }
    // Still before the first finished load, so a redirect on the way to the first page stays in
    // the view.
    WebPageFrame::showLoading(loader, webView);
    return true;
}

void SceneMore::didFinishLoading(WebView*, const std::string&) {
    WebPageFrame::showPage(loader, webView);
    pageLoaded = true;
}

// pageLoaded is left as it was, so after a failed first load the next request still counts as the
// first page.
void SceneMore::didFailLoading(WebView*, const std::string&) {
    WebPageFrame::showFailure(loader, webView);
}

// Reached with a null sender from the exit link and from Back. Disabling the menu makes a second
// request during the fade do nothing, so the sound and the scene change happen once.
void SceneMore::buttonCloseCb(Ref*) {
    if (!buttonMenu->isEnabled()) return;
    buttonMenu->setEnabled(false);
    LumoAudio::playEffect("sfx/touch", false);
    WebPageFrame::dropView(webView);
    finish();
}

// Its button is never shown.
void SceneMore::buttonReloadCb(Ref*) {
    if (webView) webView->loadURL(pageAddress);
}

void SceneMore::finish() {
    WebPageFrame::leaveToMenu();
}

// Back closes the screen at once, without stepping through the page's history.
void SceneMore::onKeyPressed(KeyCode code, Event*) {
    if (ScreenFrame::isBackKey(code)) buttonCloseCb(nullptr);
}

void SceneMore::onKeyReleased(KeyCode, Event*) {}
