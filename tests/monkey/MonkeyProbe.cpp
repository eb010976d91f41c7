// The health probe: Back with pauses brings the app to the menu within a bounded number of presses, and
// from the menu the page picker's road to page one opens SceneRead01. Either failing is a stuck state.
#include "Monkey.h"

#include "common/CustomVar.h"
#include "director/Director.h"
#include "scene/Sprite.h"
#include "screens/shell/SceneMenu.h"

namespace {
// Enough for the deepest road back (a dialog over a game over its results) with room to spare.
constexpr int MAX_BACK_PRESSES = 12;
// The pause after each press: the slowest transition and entrance take less.
constexpr double PAUSE = 2.5;

SceneMenu* runningMenu() {
    engine::Director* director = engine::Director::getInstance();
    if (director->isInTransition()) return nullptr;
    return dynamic_cast<SceneMenu*>(engine::Director::screenOf(director->getRunningScene()));
}

// The menu's main panel with nothing over it, its input open and no road out under way (the leave latch
// free): where the book button works.
bool menuAtRest(const SceneMenu* menu) {
    return menu && menu->activePanel == SceneMenu::MAIN_SCREEN &&
           menu->exitDialogState == SceneMenu::EXIT_CLOSED && !menu->isAnnouncementShown() &&
           !menu->inputLocked && CustomVar::isReplacable;
}

std::string menuState(const SceneMenu* menu) {
    if (!menu) return "";
    return " (menu panel " + std::to_string(menu->activePanel) + ", exit dialog " +
           std::to_string(menu->exitDialogState) + (menu->isAnnouncementShown() ? ", announcement" : "") +
           (menu->inputLocked ? ", input locked" : "") +
           (CustomVar::isReplacable ? "" : ", leave latch taken") + ")";
}
} // namespace

void Monkey::tapNode(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    engine::Vec2 centre = node->convertToWorldSpace({size.width / 2, size.height / 2});
    tapAt(centre.x, centre.y);
}

bool Monkey::probe() {
    // The app may end on the way (Back on the menu's exit card): then it starts again and the probe with it.
    for (int attempt = 0; attempt < 3 && _result.ok; ++attempt) {
        if (!backToMenu()) {
            if (ended()) {
                restartIfEnded();
                continue;
            }
            if (_result.ok)
                fail("stuck: " + std::to_string(MAX_BACK_PRESSES) +
                     " presses of Back did not reach the menu" + menuState(runningMenu()));
            return false;
        }
        if (menuOpensPageOne()) return true;
        if (ended()) {
            restartIfEnded();
            continue;
        }
        if (_result.ok)
            fail("stuck: the menu's page picker does not open SceneRead01" + menuState(runningMenu()));
        return false;
    }
    return _result.ok;
}

bool Monkey::backToMenu() {
    ScriptEvent back;
    back.kind = ScriptEvent::Kind::Back;
    // A road out that the last event started (a tap on a button that leaves at once) shows only from the
    // next frame, as a transition.
    step(1);
    // A message box left over the menu (a page that failed as it was left) takes the taps: Back closes it.
    for (int press = 0; press < MAX_BACK_PRESSES && _result.ok && !ended(); ++press) {
        if (!_dialog.isShowing() && menuAtRest(runningMenu())) return true;
        play(back);
        wait(PAUSE);
    }
    return _result.ok && !ended() && !_dialog.isShowing() && menuAtRest(runningMenu());
}

bool Monkey::menuOpensPageOne() {
    SceneMenu* menu = runningMenu();
    tapNode(menu->buttonStory);
    wait(PAUSE);
    menu = runningMenu();
    if (!menu || menu->activePanel != SceneMenu::PAGE_PICKER || !menu->thumbnails[0]) return false;
    tapNode(menu->thumbnails[0]);
    wait(0.5);
    tapNode(menu->buttonBacaSendiri);
    // The menu waits half a second, then fades for one.
    for (int i = 0; i < 4 && _result.ok && !ended(); ++i) {
        wait(1);
        if (runningScreenClass() == "SceneRead01" && !engine::Director::getInstance()->isInTransition())
            return true;
    }
    return false;
}
