/*
 * Puts a cross-promotion card over a layer, animates it in and slides it out again. Showing hangs
 * a child layer under a fixed name and hiding finds it by that name, so no pointer is kept between
 * the two calls. Showing does not check that the unit's picture is cached, so callers ask
 * isExitAdsLoaded first.
 */
#include "ads/LumoCrossAdsDialog.h"

#include "actions/Actions.h"
#include "ads/LumoCrossAds.h"
#include "base/Log.h"
#include "common/GlobalVar.h"
#include "common/LumoAudio.h"
#include "common/LumoRes.h"
#include "director/Director.h"
#include "director/SceneRegistry.h"
#include "director/TransitionScene.h"
#include "scene/Layer.h"
#include "scene/Menu.h"
#include "scene/Sprite.h"

using namespace engine;
using namespace engine::actions;

bool LumoCrossAdsDialog::shouldShowExitAds = true;
bool LumoCrossAdsDialog::isShowingExitAds = false;

namespace {
// Waits 0.25 s, then grows to full size in another 0.25 s, so the node must be at scale 0
// beforehand.
RefPtr<Action> popIn() {
    return Sequence::create(DelayTime::create(0.25f), backOut(ScaleTo::create(0.25f, 1)));
}

// The effects are stopped before the touch sound starts, or that sound would be cut off too.
void leaveForFarewell(Layer* layer) {
    GlobalVar::layerCleanup(layer);
    LumoAudio::stopAllEffects();
    LumoAudio::stopBackgroundMusic();
    LumoAudio::playEffect("sfx/touch", false);
    if (RefPtr<Scene> bye = SceneRegistry::create("SceneBye"))
        Director::getInstance()->replaceScene(TransitionFade::create(0.2f, bye));
}
} // namespace

std::string LumoCrossAdsDialog::unitName() {
    return GlobalVar::language == 1 ? "exit_ads_en" : "exit_ads_id";
}

bool LumoCrossAdsDialog::isExitAdsLoaded() {
    return LumoCrossAds::isLoaded(unitName());
}

void LumoCrossAdsDialog::showExitAds(Layer* layer, const std::string& dialogFile,
                                     const std::string& closeFile, MenuItem::Callback callback, int z) {
    auto dialog = LumoRes::createSprite(dialogFile);
    auto close = LumoRes::createButton(closeFile, 0, false);
    showExitAds(layer, dialog.get(), close.get(), std::move(callback), z);
}

void LumoCrossAdsDialog::showExitAds(Layer* layer, Sprite* dialog, MenuItemSprite* close,
                                     MenuItem::Callback callback, int z) {
    if (!layer || !dialog || !close) {
        log::write(LogPriority::Error, "LumoCrossAdsDialog",
                   "exit card needs a layer, a dialog and a close button");
        return;
    }
    // Both come in as raw pointers; these references keep them alive until the card's nodes hold
    // them.
    RefPtr<Sprite> holdDialog(dialog);
    RefPtr<MenuItemSprite> holdClose(close);
    shouldShowExitAds = false;
    isShowingExitAds = true;
    const Size win = Director::getInstance()->getWinSize();
    const std::string unit = unitName();

    auto card = Layer::create();
    card->setName(LAYER_NAME);
    // Cancels the layer's sideways scroll: with the layer at x = -200 the card sits at 200 inside
    // it, so its left edge is at 0 for the layer's parent.
    card->setPosition(-layer->getPositionX(), 0);
    layer->addChild(card, z);

    auto dimmer = LayerColor::create(Color4B(0, 0, 0, 255), win.width, win.height);
    dimmer->setTag(DIMMER_TAG);
    dimmer->setOpacity(0);
    dimmer->runAction(FadeTo::create(0.35f, 125));
    card->addChild(dimmer);

    const Size size = dialog->getContentSize();
    // Each axis is stretched on its own to fill 723 x 547: a 1446 x 547 picture gets scales 0.5
    // and 1. An empty picture is left alone, which avoids a division by zero.
    if (size.width > 0 && size.height > 0) dialog->setScale(723 / size.width, 547 / size.height);
    dialog->setPosition(win.width * 0.5f, 1152);
    dialog->runAction(Sequence::create(DelayTime::create(0.15f), sineOut(MoveBy::create(0.25f, {0, -768}))));
    card->addChild(dialog);

    auto menu = Menu::create();
    menu->setName("MENU");
    menu->setPosition(0, 0);
    card->addChild(menu, 1);

    // The unit is captured by value, so a language change while the card is up still opens the one
    // pictured.
    auto openUnit = [unit](Ref*) {
        LumoAudio::playEffect("sfx/touch", false);
        LumoCrossAds::open(unit);
    };
    auto picture =
        MenuItemSprite::create(LumoCrossAds::getSprite(unit), LumoCrossAds::getSprite(unit), openUnit);
    picture->setPosition(win.width * 0.5f, 434);
    auto shadow = LumoCrossAds::getSprite(unit);
    shadow->setColor(Color3B::BLACK);
    shadow->setScale(1.025f, 1.05f);
    shadow->setOpacity(155);
    shadow->setPosition(picture->getContentSize().width * 0.5f, picture->getContentSize().height * 0.5f);
    picture->addChild(shadow, -1);
    picture->setScale(0);
    picture->runAction(popIn());
    menu->addChild(picture);

    close->setName("CLOSE");
    close->setCallback(std::move(callback));
    close->setPosition(win.width * 0.5f + 723 * 0.5f, win.height * 0.5f + 547 * 0.5f);
    close->setScale(0);
    close->runAction(popIn());
    menu->addChild(close);

    Layer* owner = layer;
    auto exit = LumoRes::createButton(
        "internal/ExitDialog/ButtonExit.png", [owner](Ref*) { leaveForFarewell(owner); }, 0, true);
    exit->setPosition(win.width * 0.5f - 120, 192);
    auto install = LumoRes::createButton("internal/ExitDialog/ButtonInstall.png", openUnit, 0, true);
    install->setPosition(win.width * 0.5f + 120, 192);
    GlobalVar::addLabelAds(install.get(), {1, 1}, true);
    for (MenuItemSprite* button : {exit.get(), install.get()}) {
        button->setScale(0);
        button->runAction(popIn());
        menu->addChild(button);
    }
}

void LumoCrossAdsDialog::hideExitAds(Layer* layer) {
    Node* card = layer ? layer->getChildByName(LAYER_NAME) : nullptr;
    if (!card) return;
    isShowingExitAds = false;
    // The close callback run below may take the card out of the layer; this reference keeps it
    // alive to the end.
    RefPtr<Node> hold(card);
    // Hiding counts as closing: the caller's callback runs here, while the card still bears its
    // name.
    if (Node* menu = card->getChildByName("MENU"))
        if (auto* close = dynamic_cast<MenuItem*>(menu->getChildByName("CLOSE"))) close->activate();
    // Renamed at once, so that a second call during the slide finds nothing and a new card can be
    // shown under the usual name.
    card->setName(USED_NAME);
    for (auto& child : card->getChildren()) {
        if (child->getTag() == DIMMER_TAG)
            child->runAction(FadeOut::create(0.35f));
        else
            child->runAction(MoveBy::create(0.35f, {0, 768}));
    }
    // Lasts as long as the children's 0.35 s moves; removing the card sooner would cut them off.
    card->runAction(Sequence::create(DelayTime::create(0.35f), RemoveSelf::create()));
}
