/*
 * Handles leaving the app from the menu: Back opens or closes the exit dialog, which is either the
 * plain panel built here or a cross-promotion card. showExitDialog takes exitDialogState from
 * closed through moving to open and back again, and holds inputLocked while things move, so that a
 * second press cannot start a second slide. On the plain panel touch-down gives the feedback and
 * touch-up acts. The exit button leads to showExit, which hands over to SceneBye.
 */
#include "screens/shell/SceneMenu.h"

#include "actions/Actions.h"
#include "ads/LumoCrossAdsDialog.h"
#include "ads/LumoCrossAdsSide.h"
#include "base/Log.h"
#include "common/GlobalVar.h"
#include "common/LumoAudio.h"
#include "common/LumoRes.h"
#include "common/ScreenFrame.h"
#include "director/Director.h"
#include "director/SceneRegistry.h"
#include "scene/Menu.h"
#include "scene/Sprite.h"

using namespace engine;
using namespace engine::actions;

RefPtr<Sprite> SceneMenu::buildExitDialog() {
    auto root = LumoRes::createSprite("BackgroundNotif.jpg");
    // Waits 768 above its resting centre at y 384, the distance that openPlainExitDialog slides it
    // down.
    root->setPosition(512, 1152);
    exitRoot = root.get();
    ScreenFrame::addSprite(exitRoot, "PanelDialog.png", {512, 370});
    exitButtonPanel = ScreenFrame::addSprite(exitRoot, "PanelButtonSetting.png", {-255, 715});
    exitButtonPanel->setScale(0.85f);
    ScreenFrame::addSprite(exitRoot, "TeksReview.png", {512, 420});
    exitClose = ScreenFrame::addSprite(exitRoot, "ButtonClose.png", {970, 714});
    reviewButton = ScreenFrame::addSprite(exitRoot, "ButtonReview.png", {512, 200});
    GlobalVar::addLabelAds(reviewButton, {1, 1}, true);
    reviewButton->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(1, 0.95f, 1), ScaleTo::create(1, 1, 1))));
    exitButton = ScreenFrame::addSprite(exitRoot, "ButtonKeluar.png", {125, 715});
    exitButton->setScale(0);
    return root;
}

void SceneMenu::onKeyPressed(KeyCode code, Event*) {
    if (!ScreenFrame::isBackKey(code)) return;
    // Asked first, so that Back closes the announcement and does not open the exit dialog behind
    // it.
    if (isAnnouncementShown()) {
        announcementToggle(nullptr);
        return;
    }
    if (inputLocked) return;
    LumoAudio::stopAllEffects();
    stopTitleEndStep();
    bTitleEnd();
    // The dialog state is tested before the panel because showExitDialog leaves activePanel alone
    // when it shows the card: with the card open the panel is still MAIN_SCREEN, and Back has to
    // close the card, not open a dialog.
    if (exitDialogState == EXIT_CLOSED) {
        switch (activePanel) {
        case MAIN_SCREEN:
            showExitDialog(true);
            pickerOpened = true;
            break;
        case GAME_PICKER:
            LumoAudio::playEffect("sfx/touch", false);
            closeGamePicker();
            pickerOpened = false;
            break;
        case PAGE_PICKER:
            LumoAudio::playEffect("sfx/touch", false);
            closePagePicker(true);
            pickerOpened = false;
            break;
        case PLAIN_EXIT_DIALOG:
            ButtonCloseCb(nullptr);
            pickerOpened = false;
            break;
        default:
            break;
        }
    } else if (exitDialogState == EXIT_OPEN) {
        ButtonCloseCb(nullptr);
        pickerOpened = false;
    }
}

// A call that does not fit the state (open unless closed, close unless open) returns before any
// change or sound. The plain panel depends on this because it moves by relative steps: two
// openings in a row would carry it from y 1152 to 384 and on to -384.
void SceneMenu::showExitDialog(bool open) {
    if (open) {
        if (exitDialogState != EXIT_CLOSED) return;
        menuButtons->setEnabled(false);
        inputLocked = true;
        exitDialogState = EXIT_MOVING;
        LumoCrossAdsSide::setVisible(this, false);
        float wait = 1.5f;
        // An opening that finds the flag false sets it and gets the plain dialog. A later one may
        // then show the card if it is loaded; if not, the plain dialog serves again.
        if (!LumoCrossAdsDialog::shouldShowExitAds) {
            LumoCrossAdsDialog::shouldShowExitAds = true;
            openPlainExitDialog();
        } else if (LumoCrossAdsDialog::isExitAdsLoaded()) {
            LumoCrossAdsDialog::showExitAds(
                this, "PanelDialog.png", "ButtonClose.png", [this](Ref* sender) { ButtonCloseCb(sender); },
                99);
            wait = 0.5f;
        } else {
            openPlainExitDialog();
        }
        // In the plain dialog the exit button is the last to arrive, at 0.75 + 0.25 = 1 s, so a
        // wait of 1.5 s unlocks input only after the entrance is over.
        runAction(Sequence::create(DelayTime::create(wait), CallFunc::create([this] {
                                       inputLocked = false;
                                       exitDialogState = EXIT_OPEN;
                                   })));
    } else {
        if (exitDialogState != EXIT_OPEN) return;
        inputLocked = true;
        exitDialogState = EXIT_MOVING;
        LumoCrossAdsSide::setVisible(this, true);
        float wait = 1;
        // What is on screen decides here, not the flag used for opening: with the card, exitRoot
        // never came down, and moving it up would leave it 768 too high for the next opening.
        if (LumoCrossAdsDialog::isShowingExitAds) {
            LumoCrossAdsDialog::hideExitAds(this);
            wait = 0.5f;
        } else {
            changeBtnAktif(MAIN_SCREEN);
            exitRoot->runAction(sineIn(MoveBy::create(0.5f, {0, 768})));
        }
        runAction(Sequence::create(DelayTime::create(wait), CallFunc::create([this] {
                                       inputLocked = false;
                                       exitDialogState = EXIT_CLOSED;
                                       // The card's way out does not pass through changeBtnAktif,
                                       // so this line is what turns the menu's buttons back on
                                       // after it.
                                       menuButtons->setEnabled(true);
                                   })));
    }
    LumoAudio::playEffect("sfx/touch", false);
}

void SceneMenu::openPlainExitDialog() {
    changeBtnAktif(PLAIN_EXIT_DIALOG);
    exitRoot->runAction(sineOut(MoveBy::create(0.5f, {0, -768})));
    // Position and scale are set back first, since an earlier opening left the panel at x -5 and
    // the button at full size.
    exitButtonPanel->setPosition(-255, 715);
    exitButtonPanel->runAction(
        Sequence::create(DelayTime::create(0.5f), backOut(MoveTo::create(0.25f, {-5, 715}))));
    exitButton->setScale(0);
    exitButton->runAction(Sequence::create(DelayTime::create(0.75f), ScaleTo::create(0.25f, 1)));
}

void SceneMenu::ButtonCloseCb(Ref*) {
    if (inputLocked || exitDialogState != EXIT_OPEN) return;
    showExitDialog(false);
    pickerOpened = false;
}

void SceneMenu::showRate() {
    GlobalVar::jniShowRate();
}

void SceneMenu::showExit() {
    LumoAudio::stopBackgroundMusic();
    LumoAudio::stopAllEffects();
    // A null scene from the registry leaves the menu on screen, with its sound already stopped.
    if (RefPtr<Scene> bye = SceneRegistry::create("SceneBye")) Director::getInstance()->replaceScene(bye);
}

bool SceneMenu::touchBeganExitDialog(const Vec2& at) {
    if (hits(exitClose, at)) {
        exitClose->runAction(ScreenFrame::bounce(nullptr, false));
        buttonPressed = true;
    } else if (hits(reviewButton, at)) {
        ScreenFrame::pressFeedback(reviewButton, nullptr);
        buttonPressed = true;
    } else if (hits(exitButton, at)) {
        ScreenFrame::pressFeedback(exitButton, nullptr);
        buttonPressed = true;
    }
    return true;
}

void SceneMenu::touchEndedExitDialog(const Vec2& at) {
    // The point of release decides, so sliding off a button onto empty ground before lifting the
    // finger cancels the press.
    if (hits(exitClose, at)) {
        ButtonCloseCb(nullptr);
        pickerOpened = false;
        buttonPressed = false; // else a later touch released on a menu button would act as a press
    } else if (hits(reviewButton, at)) {
        showRate();
        buttonPressed = false;
    } else if (hits(exitButton, at)) {
        showExit();
        buttonPressed = false;
    }
}
