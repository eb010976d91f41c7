/*
 * Builds the page and game pickers, slides them in and out, and leaves for the chosen page or
 * game. Both roots wait above the screen and move by a relative 768, so an opening has to be
 * matched by one closing. A game is chosen on touch-down, a reading mode on release; both wait
 * half a second for the press feedback and meet in afterClosing, where leaveTarget picks playGames
 * or playStory. The choices are held from 0, while the games and the book's pages are asked for
 * from 1.
 */
#include "screens/shell/SceneMenu.h"

#include "actions/Actions.h"
#include "ads/LumoAds.h"
#include "base/Log.h"
#include "common/CustomVar.h"
#include "common/GlobalVar.h"
#include "common/LumoAudio.h"
#include "common/LumoRes.h"
#include "common/ScreenFrame.h"
#include "director/Director.h"
#include "director/TransitionScene.h"
#include "scene/Sprite.h"
#include "screens/games/GameValues.h"
#include "screens/shell/ScenePersetujuan.h"
#include "screens/story/StoryBook.h"

#include <cstdio>
#include <string>

using namespace engine;
using namespace engine::actions;

namespace {
RefPtr<Sprite> pickerRoot() {
    auto root = LumoRes::createSprite("BackgroundNotif.jpg");
    // One and a half heights puts the centre a full screen above the middle: for a height of 768,
    // y is 1152, and the slide of 768 brings it to 384.
    root->setPosition(512, 1.5f * Director::getInstance()->getVisibleSize().height);
    return root;
}

const Vec2 THUMBNAIL_PLACES[8] = {{232, 545}, {512, 545}, {792, 545}, {232, 385},
                                  {512, 385}, {792, 385}, {332, 225}, {692, 225}};
} // namespace

RefPtr<Sprite> SceneMenu::buildPagePicker() {
    auto root = pickerRoot();
    pageRoot = root.get();
    ScreenFrame::addSprite(pageRoot, "PanelPilihHalaman.png", {512, 384});
    pageHeading = ScreenFrame::addSprite(pageRoot, "TitlePilihHalaman.png", {512, 705});
    pageHeading->setScaleX(0);
    pageClose = ScreenFrame::addSprite(pageRoot, "ButtonClose.png", {970, 714});
    glow1 = ScreenFrame::addSprite(pageRoot, "GlowPreviewScene.png", {0, 0});
    glow2 = ScreenFrame::addSprite(pageRoot, "GlowPreviewScene.png", {0, 0});
    buttonOtomatis = ScreenFrame::addSprite(pageRoot, "ButtonOtomatis.png", {292, 60});
    buttonOtomatis->setOpacity(0);
    buttonBacaSendiri = ScreenFrame::addSprite(pageRoot, "ButtonBacaSendiri.png", {732, 60});
    buttonBacaSendiri->setOpacity(0);
    // Keeps the count within the eight places: 12 becomes 8 and -3 becomes 0. Slots past the count
    // stay null, which hits and changeStory both check for.
    int count = CustomVar::numScene < 0 ? 0 : (CustomVar::numScene > 8 ? 8 : CustomVar::numScene);
    if (count != CustomVar::numScene)
        log::write(LogPriority::Warn, "SceneMenu",
                   "page count out of range, showing " + std::to_string(count));
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "PreviewScene%d.png", i + 1);
        thumbnails[i] = ScreenFrame::addSprite(pageRoot, name, THUMBNAIL_PLACES[i]);
        thumbnails[i]->setScale(0.9f);
    }
    return root;
}

RefPtr<Sprite> SceneMenu::buildGamePicker() {
    auto root = pickerRoot();
    gameRoot = root.get();
    ScreenFrame::addSprite(gameRoot, "PanelPilihHalaman.png", {512, 384});
    gameHeading = ScreenFrame::addSprite(gameRoot, "TitlePilihPermainan.png", {512, 705});
    // The heading later swings in about this point near its lower left corner, not about its
    // middle.
    GlobalVar::setAnchor(gameHeading, {0.1f, 0.1f});
    gameHeading->setOpacity(0);
    gameHeading->setRotation(-50);
    for (int i = 0; i < 4; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "ButtonPermainan%d.png", i + 1);
        // Four columns of 256 give x = 128, 384, 640 and 896.
        gameButtons[i] = ScreenFrame::addSprite(gameRoot, name, {128.f + 256.f * i, 384}, 6);
    }
    gameClose = ScreenFrame::addSprite(gameRoot, "ButtonClose.png", {970, 714});
    return root;
}

void SceneMenu::changeStory(int index) {
    // An index outside the array, or one without a thumbnail, leaves the former choice as it was.
    if (index < 0 || index >= 8 || !thumbnails[index]) {
        log::write(LogPriority::Warn, "SceneMenu", "no page thumbnail " + std::to_string(index));
        return;
    }
    chosenPage = index;
    for (Sprite* thumbnail : thumbnails) {
        if (!thumbnail) continue;
        // The old pulse can be cut off at a size between 0.75 and 0.9, so the scale is set back as
        // well; without the stop, the former choice would go on pulsing beside the new one.
        thumbnail->stopAllActions();
        thumbnail->setScale(0.9f);
    }
    thumbnails[index]->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 0.75f), ScaleTo::create(0.5f, 0.9f))));
    glow1->setPosition(thumbnails[index]->getPosition());
    glow2->setPosition(thumbnails[index]->getPosition());
}

void SceneMenu::openGamePicker() {
    changeBtnAktif(GAME_PICKER);
    gameRoot->runAction(bounceOut(MoveBy::create(1, {0, -768})));
    gameHeading->setOpacity(0);
    gameHeading->setRotation(-50);
    gameHeading->runAction(Sequence::create(
        DelayTime::create(0.6f), Spawn::create(FadeIn::create(0.5f), bounceOut(RotateTo::create(0.6f, 0)))));
    LumoAudio::playEffect("sfx/title_pilih_bermain", false);
}

void SceneMenu::openPagePicker() {
    changeBtnAktif(PAGE_PICKER);
    pageRoot->runAction(bounceOut(MoveBy::create(1, {0, -768})));
    // Set to 0 on every opening, because closing with the Back key leaves these buttons opaque.
    for (Sprite* button : {buttonOtomatis, buttonBacaSendiri}) {
        button->setOpacity(0);
        button->runAction(Sequence::create(DelayTime::create(0.7f), FadeIn::create(0.3f)));
    }
    pageHeading->setScaleX(0);
    pageHeading->runAction(Sequence::create(DelayTime::create(0.8f), backOut(ScaleTo::create(0.5f, 1))));
}

void SceneMenu::closeGamePicker() {
    changeBtnAktif(MAIN_SCREEN);
    gameRoot->runAction(easeOut(0.5f, MoveBy::create(0.8f, {0, 768})));
}

void SceneMenu::closePagePicker(bool byBackKey) {
    changeBtnAktif(MAIN_SCREEN);
    pageRoot->runAction(easeOut(0.5f, MoveBy::create(0.8f, {0, 768})));
    // Back only slides the picker away. Otherwise the fades end at 0.5 + 0.3 = 0.8 s, together
    // with the slide.
    if (byBackKey) return;
    for (Sprite* button : {buttonOtomatis, buttonBacaSendiri})
        button->runAction(Sequence::create(DelayTime::create(0.5f), FadeOut::create(0.3f)));
}

bool SceneMenu::touchBeganGamePicker(const Vec2& at) {
    auto hit = [&at](Node* node) { return hits(node, at); };
    if (hit(gameClose)) {
        bTitleEnd();
        LumoAudio::stopAllEffects();
        LumoAudio::playEffect("sfx/touch", false);
        gameClose->runAction(ScreenFrame::bounce(nullptr, false));
        buttonPressed = true;
        return true;
    }
    for (int n = 0; n < 4; ++n) {
        if (!hit(gameButtons[n])) continue;
        // The latch is taken on touch-down, so a second tap during the half-second wait cannot
        // choose another game; when it is already taken the touch is refused.
        if (!ScreenFrame::takeLeaveLatch()) return false;
        chosenGame = n;
        ScreenFrame::pressFeedbackLarge(gameButtons[n], nullptr);
        leaveTarget = 0;
        // Run on a button and not on the layer, since afterClosing stops the layer's own actions
        // and would otherwise stop the very sequence that is calling it.
        buttonGames->runAction(
            Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { afterClosing(); })));
        return true;
    }
    return true;
}

bool SceneMenu::touchBeganPagePicker(const Vec2& at) {
    auto hit = [&at](Node* node) { return hits(node, at); };
    if (hit(pageClose)) {
        bTitleEnd();
        LumoAudio::stopAllEffects();
        LumoAudio::playEffect("sfx/touch", false);
        pageClose->runAction(ScreenFrame::bounce(nullptr, false));
        buttonPressed = true;
        return true;
    }
    for (Sprite* button : {buttonOtomatis, buttonBacaSendiri}) {
        if (!hit(button)) continue;
        ScreenFrame::pressFeedback(button, nullptr);
        buttonPressed = true;
        return true;
    }
    for (int n = 0; n < 8; ++n) {
        if (!hit(thumbnails[n])) continue;
        changeStory(n);
        LumoAudio::playEffect("sfx/touch", false);
        buttonPressed = true;
        return true;
    }
    return true;
}

void SceneMenu::touchEndedPagePicker(const Vec2& at) {
    auto hit = [&at](Node* node) { return hits(node, at); };
    if (hit(pageClose)) {
        closePagePicker(false);
        buttonPressed = false;
        pickerOpened = false;
    }
    if (hit(buttonOtomatis)) {
        // Once a mode is chosen this flag is false, so another release during the half-second wait
        // is dropped.
        if (!CustomVar::isReplacable) return;
        chooseReadingMode(true);
    }
    if (hit(buttonBacaSendiri) && CustomVar::isReplacable) chooseReadingMode(false);
}

// Sets what the story starts with before the wait begins: autoPlay and showNaration are opposites,
// and playVoice is on in both modes.
void SceneMenu::chooseReadingMode(bool automatic) {
    leaveTarget = 1;
    buttonPressed = false;
    CustomVar::playVoice = true;
    CustomVar::autoPlay = automatic;
    CustomVar::showNaration = !automatic;
    CustomVar::isReplacable = false;
    buttonStory->runAction(
        Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { afterClosing(); })));
}

void SceneMenu::afterClosing() {
    stopAllActions();
    LumoAudio::stopBackgroundMusic();
    LumoAudio::stopAllEffects();
    LumoAds::showBanner();
    // The game buttons set 0 and the reading modes set 1, each before scheduling this call.
    if (leaveTarget == 0)
        playGames();
    else
        playStory();
}

void SceneMenu::playGames() {
    stopAllActions();
    LumoAudio::stopAllEffects();
    // A bad index is logged and no scene is changed. The check stands before the results values
    // are written, so these keep their former contents.
    if (chosenGame < 0 || chosenGame >= GameValues::GAME_COUNT) {
        log::write(LogPriority::Warn, "SceneMenu", "no game " + std::to_string(chosenGame));
        return;
    }
    // Index 3, the last of the four buttons, gets results type 1 and the others 0. resultsGame
    // counts from 1, so index 3 is stored as 4.
    GlobalVar::resultsType = chosenGame == 3 ? 1 : 0;
    GlobalVar::resultsGame = chosenGame + 1;
    ScreenFrame::replaceWithFade(GameValues::of(chosenGame + 1).scene(), 1);
}

void SceneMenu::playStory() {
    // Index 2 asks for page 3. An empty factory means there is no such page, and it must not be
    // called.
    StoryBook::Factory page = StoryBook::page(chosenPage + 1);
    if (!page) {
        log::write(LogPriority::Warn, "SceneMenu", "no page " + std::to_string(chosenPage));
        return;
    }
    ScreenFrame::replaceWithFade(page(), 1);
}

void SceneMenu::showForParents() {
    // With a picker or the plain exit dialog in front, the request is ignored.
    if (activePanel != MAIN_SCREEN) return;
    ScreenFrame::replaceWithFade(ScenePersetujuan::scene(), 0.5f);
}
