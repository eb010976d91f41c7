/*
 * Sends menu touches to the handler of the active panel and answers the music and store buttons.
 * On the main screen a press gives feedback and sets buttonPressed, and the release then opens a
 * picker. The parents' button differs: it sets inputLocked on the press and goes on from the end
 * of its feedback. The store button sets the same lock before it replaces the scene.
 */
#include "screens/shell/SceneMenu.h"

#include "actions/Actions.h"
#include "ads/SceneTokoLumo.h"
#include "base/Log.h"
#include "common/CustomVar.h"
#include "common/LumoAudio.h"
#include "common/ScreenFrame.h"
#include "director/Director.h"
#include "director/SceneRegistry.h"
#include "director/TransitionScene.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "scene/Sprite.h"

using namespace engine;

bool SceneMenu::onTouchBegan(Touch* touch, Event*) {
    Vec2 at = touch->getLocation();
    // Stored before anything can start a burst, because starBurst reads lastTouch while this same
    // touch is being handled.
    lastTouch = at;
    if (inputLocked) return false;
    // While the exit dialog is not closed, touches go on only if the plain exit dialog is the
    // active panel, which handles them itself.
    if (exitDialogState != EXIT_CLOSED && activePanel != PLAIN_EXIT_DIALOG) return false;
    if (isAnnouncementShown()) return false;
    switch (activePanel) {
    case MAIN_SCREEN:
        return touchBeganMain(at);
    case GAME_PICKER:
        return touchBeganGamePicker(at);
    case PAGE_PICKER:
        return touchBeganPagePicker(at);
    case PLAIN_EXIT_DIALOG:
        return touchBeganExitDialog(at);
    }
    return true;
}

void SceneMenu::onTouchMoved(Touch*, Event*) {}

void SceneMenu::onTouchEnded(Touch* touch, Event*) {
    // Locked, the menu is on its way out (the parents' road): a touch ending now opens nothing over it.
    if (!buttonPressed || inputLocked) return;
    Vec2 at = touch->getLocation();
    LumoAudio::playMainTheme();
    switch (activePanel) {
    case MAIN_SCREEN:
        touchEndedMain(at);
        break;
    case GAME_PICKER:
        if (hits(gameClose, at)) {
            closeGamePicker();
            buttonPressed = false;
            pickerOpened = false;
        }
        break;
    case PAGE_PICKER:
        touchEndedPagePicker(at);
        break;
    case PLAIN_EXIT_DIALOG:
        touchEndedExitDialog(at);
        break;
    }
}

// The tests run in order, so the earlier node wins where two boxes overlap. A touch on none of
// them is still claimed.
bool SceneMenu::touchBeganMain(const Vec2& at) {
    if (hits(buttonGames, at)) {
        LumoAudio::stopAllEffects();
        stopTitleEndStep();
        ScreenFrame::pressFeedback(buttonGames, nullptr);
        buttonPressed = true;
    } else if (hits(buttonStory, at)) {
        changeStory(0);
        stopTitleEndStep();
        LumoAudio::stopAllEffects();
        ScreenFrame::pressFeedback(buttonStory, nullptr);
        buttonPressed = true;
    } else if (hits(buttonParents, at)) {
        // If the latch is refused, the touch is left unclaimed and the menu stays unlocked.
        if (!ScreenFrame::takeLeaveLatch()) return false;
        // Locked before the feedback starts, so no second touch gets through before showForParents
        // runs.
        inputLocked = true;
        stopTitleEndStep();
        LumoAudio::stopAllEffects();
        ScreenFrame::pressFeedback(buttonParents, [this] { showForParents(); });
    } else if (hits(title, at)) {
        if (titleIdle) {
            aniTitle();
            buttonPressed = true;
        }
    } else if (hits(charaA, at)) {
        playAnimCharaA();
    } else if (hits(charaB, at)) {
        playAnimCharaB();
    }
    return true;
}

// The place of the release decides which picker opens; which button was pressed is not remembered.
void SceneMenu::touchEndedMain(const Vec2& at) {
    if (hits(buttonGames, at))
        openGamePicker();
    else if (hits(buttonStory, at))
        openPagePicker();
    else
        return;
    buttonPressed = false;
    pickerOpened = true;
}

void SceneMenu::ButtonMusikCallback(Ref*) {
    if (activePanel != MAIN_SCREEN) return;
    LumoAudio::playEffect("sfx/touch", false);
    if (musicToggle->getSelectedIndex() == 1) {
        LumoAudio::setMusicEnabled(false);
        // Both branches look at the playing state first, so music that is already running is not
        // started over.
        if (LumoAudio::isBackgroundMusicPlaying()) LumoAudio::stopBackgroundMusic();
    } else {
        LumoAudio::setMusicEnabled(true);
        if (!LumoAudio::isBackgroundMusicPlaying()) LumoAudio::playBackgroundMusic("sfx/theme", true);
    }
}

void SceneMenu::storeButtonCallback(Ref*) {
    // This callback does not pass through onTouchBegan, so it repeats the lock, panel and
    // announcement checks.
    if (inputLocked || activePanel != MAIN_SCREEN || isAnnouncementShown()) return;
    inputLocked = true;
    stopAllActions();
    LumoAudio::stopAllEffects();
    Director::getInstance()->replaceScene(TransitionFade::create(0.25f, SceneTokoLumo::scene()));
    // Played after stopAllEffects, which would otherwise cut the touch sound off.
    LumoAudio::playEffect("sfx/touch", false);
}
