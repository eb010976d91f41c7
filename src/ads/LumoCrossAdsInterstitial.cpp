/*
 * Builds a full-screen card from the same ad unit as the exit card and runs it as a scene of its
 * own. The close button, the back key and the install button all end in ButtonCloseCallback, which
 * lets only the first of them through, pops the scene and hands control to the caller's callback.
 */
#include "ads/LumoCrossAdsInterstitial.h"

#include "actions/Actions.h"
#include "ads/LumoCrossAds.h"
#include "ads/LumoCrossAdsDialog.h"
#include "base/Log.h"
#include "common/GlobalVar.h"
#include "common/LumoRes.h"
#include "director/Director.h"
#include "director/EventListener.h"
#include "director/TransitionScene.h"
#include "scene/Menu.h"
#include "scene/Sprite.h"

using namespace engine;

// One slot for the whole class: a second showInterstitial replaces a callback that is still
// waiting.
LumoCrossAdsInterstitial::CloseCallback LumoCrossAdsInterstitial::_closeAdsCallback;

bool LumoCrossAdsInterstitial::isLoaded() {
    return LumoCrossAds::isLoaded(LumoCrossAdsDialog::unitName());
}

// The callback gets null when there is no card to show and the closing card otherwise, so it must
// cope with both.
void LumoCrossAdsInterstitial::showInterstitial(CloseCallback callback) {
    _closeAdsCallback = std::move(callback);
    RefPtr<Scene> card = isLoaded() ? scene() : nullptr;
    if (!card) {
        if (_closeAdsCallback) _closeAdsCallback(nullptr);
        return;
    }
    Director::getInstance()->pushScene(TransitionMoveInT::create(0.25f, card));
}

RefPtr<Scene> LumoCrossAdsInterstitial::scene() {
    RefPtr<LumoCrossAdsInterstitial> card(new LumoCrossAdsInterstitial());
    if (!card->init()) {
        log::write(LogPriority::Error, "LumoCrossAdsInterstitial", "the card could not be built");
        return nullptr;
    }
    return card;
}

LumoCrossAdsInterstitial::~LumoCrossAdsInterstitial() = default;

bool LumoCrossAdsInterstitial::init() {
    auto* director = Director::getInstance();
    const Size win = director->getWinSize();
    const std::string unit = LumoCrossAdsDialog::unitName();

    auto keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](KeyCode code, Event*) {
        if (code == KeyCode::KEY_BACK) ButtonCloseCallback(this);
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    auto install = LumoRes::createButton(
        "internal/ExitDialog/ButtonInstall.png", [this](Ref* sender) { ButtonInstallCallback(sender); }, 0,
        true);
    install->setScale(1.225f);
    install->setPosition(win.width * 0.5f, 55);
    install->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 1.38425f, 1.06575f), ScaleTo::create(0.5f, 1.225f, 1.274f))));
    installButton = install.get();

    auto close = LumoRes::createButton(
        "internal/ButtonClose.png", [this](Ref* sender) { ButtonCloseCallback(sender); }, 0, true);
    close->setPosition(win.width - 60, win.height - 40);
    close->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(1, 1), ScaleTo::create(1, 0.8f))));
    closeButton = close.get();

    auto picture = LumoCrossAds::getSprite(unit);
    picture->setPosition(win.width * 0.5f, win.height * 0.5f);
    const Size size = picture->getContentSize();
    GLView* view = director->getOpenGLView();
    bool fillWidth =
        GlobalVar::jniIsTablet() || (view && view->getResolutionPolicy() == ResolutionPolicy::EXACT_FIT);
    // One factor for both axes keeps the proportions. A 1280 x 720 picture in a 1024 x 768 window
    // gets 0.8 by width (1024 x 576) or about 1.067 by height (about 1365 x 768, its sides running
    // past the edges).
    if (size.width > 0 && size.height > 0)
        picture->setScale(fillWidth ? win.width / size.width : win.height / size.height);
    addChild(picture);

    auto menu = Menu::create(installButton, closeButton);
    menu->setPosition(0, 0);
    addChild(menu);
    return true;
}

void LumoCrossAdsInterstitial::ButtonInstallCallback(Ref*) {
    if (_closed) return;
    LumoCrossAds::open(LumoCrossAdsDialog::unitName());
    ButtonCloseCallback(this);
}

void LumoCrossAdsInterstitial::ButtonCloseCallback(Ref*) {
    if (_closed) return;
    // Raised before the pop, so that a second tap or back key cannot pop the scene beneath as
    // well.
    _closed = true;
    // Popped before the callback runs, so that a scene the callback pushes lands on the one
    // beneath and is not itself the one popped.
    Director::getInstance()->popScene();
    // Taken out first: the callback may show another card and store a new one.
    CloseCallback callback = std::move(_closeAdsCallback);
    // A moved-from std::function may still hold something, so the slot is emptied by hand.
    _closeAdsCallback = nullptr;
    if (callback) callback(this);
}
