/*
 * Puts an announcement for a sibling app over the menu and toggles it. The panel's tag holds the
 * state: announcementToggle flips it and isAnnouncementShown reads it for the Back key and the
 * download button. The update button, the close button and Back all go through the same toggle,
 * which also switches the side advert, the music switch and the panel's own buttons to match.
 */
#include "screens/shell/SceneMenu.h"

#include "actions/Actions.h"
#include "ads/LumoCrossAdsSide.h"
#include "base/Log.h"
#include "common/BuildSettings.h"
#include "common/GlobalVar.h"
#include "common/LumoAudio.h"
#include "common/LumoRes.h"
#include "platform/UserDefault.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "scene/Sprite.h"

using namespace engine;
using namespace engine::actions;

namespace {
constexpr int PANEL_HIDDEN = 99;
constexpr int PANEL_SHOWN = 1;
// True, or no entry at all, means not seen yet; announcementToggle writes false.
const char* const SEEN_KEY = "FirstLumoDialogUpdate";
// The sibling app's page; only the store's address is a setting.
const char* const SIBLING_STORE_PAGE = "/store/apps/details?id=com.lumostudio.kivoworld";
} // namespace

bool SceneMenu::isAnnouncementShown() const {
    return announcementPanel && announcementPanel->getTag() == PANEL_SHOWN;
}

void SceneMenu::buildAnnouncement() {
    auto shade = LayerColor::create(Color4B(0, 0, 0, 255));
    shade->setOpacity(0);
    announcementShade = shade.get();
    addChild(shade, 100);

    auto panel = Sprite::create("internal/DialogUpdate/PanelPengumuman.png");
    panel->setPosition(GlobalVar::winSize.width / 2, GlobalVar::winSize.height / 2);
    // Passes the panel's opacity on to its children, which would otherwise stay visible while the
    // panel is at 0.
    panel->setCascadeOpacityEnabled(true);
    panel->setOpacity(0);
    panel->setScale(1.3f);
    panel->setTag(PANEL_HIDDEN);
    announcementPanel = panel.get();
    shade->addChild(panel);

    auto close = LumoRes::createButton(
        "internal/DialogUpdate/ButtonClose.png", [this](Ref* sender) { announcementToggle(sender); }, 0,
        true);
    close->setPosition(330, 180);
    auto download = LumoRes::createButton(
        "internal/DialogUpdate/ButtonDownloadSekarang.png",
        [this](Ref* sender) { downloadButtonCallback(sender); }, 0, true);
    download->setPosition(90, -320);
    // Hidden, the panel is only faded and grown: its buttons would still swallow taps meant for the
    // reading modes and the store button below, so they take touches only while it is shown.
    auto panelMenu = Menu::create(close, download);
    panelMenu->setEnabled(false);
    announcementMenu = panelMenu.get();
    panel->addChild(panelMenu);

    auto button = LumoRes::createButton(
        "internal/DialogUpdate/ButtonUpdate.png", [this](Ref* sender) { announcementToggle(sender); }, 0,
        true);
    Size box = button->getBoundingBox().size;
    // Puts the left edge at 160 and the top edge 20 below the top of the window: a button 100 wide
    // gets x = 50 + 160 = 210.
    button->setPosition(box.width / 2 + 160, GlobalVar::winSize.height - box.height / 2 - 20);
    button->runAction(RepeatForever::create(
        Sequence::create(sineInOut(ScaleTo::create(1, 1.05f)), sineInOut(ScaleTo::create(1, 1)))));
    announcementButton = button.get();
    menuButtons->addChild(button);

    if (UserDefault::getInstance()->getBoolForKey(SEEN_KEY, true)) {
        // The toggle shows nothing while input is locked, and the opening would lift the lock only
        // half a second later. So the lock goes first, and then the button is pressed by code.
        inputLocked = false;
        announcementButton->activate();
    }
}

void SceneMenu::announcementToggle(Ref*) {
    UserDefault::getInstance()->setBoolForKey(SEEN_KEY, false);
    announcementShade->stopAllActions();
    announcementPanel->stopAllActions();
    // Back sets pickerOpened for the exit dialog too, so the announcement cannot open on top of
    // that dialog either.
    if (inputLocked || pickerOpened) return;
    if (announcementPanel->getTag() == PANEL_HIDDEN) {
        log::write(LogPriority::Debug, "SceneMenu", "LUMOLOG | SHOW DIALOG 5");
        LumoCrossAdsSide::setVisible(this, false);
        musicToggle->setEnabled(false);
        // The tag changes at once, before the fades finish, so a Back key pressed during them
        // already sees the new state.
        announcementPanel->setTag(PANEL_SHOWN);
        announcementMenu->setEnabled(true);
        announcementPanel->runAction(Spawn::create(FadeIn::create(0.15f), backOut(ScaleTo::create(0.2f, 1))));
        // An opacity of 100 out of 255 keeps the menu dimly visible behind the panel.
        announcementShade->runAction(FadeTo::create(0.15f, 100));
    } else {
        log::write(LogPriority::Debug, "SceneMenu", "LUMOLOG | SHOW DIALOG 6");
        LumoCrossAdsSide::setVisible(this, true);
        musicToggle->setEnabled(true);
        announcementPanel->setTag(PANEL_HIDDEN);
        announcementMenu->setEnabled(false);
        announcementPanel->runAction(
            Spawn::create(FadeOut::create(0.15f), backIn(ScaleTo::create(0.2f, 1.3f))));
        announcementShade->runAction(FadeTo::create(0.15f, 0));
    }
    LumoAudio::playEffect("sfx/touch", false);
}

void SceneMenu::downloadButtonCallback(Ref*) {
    // The panel's menu is already off while the panel is hidden; this test also keeps the store
    // page shut if the callback is reached in some other way.
    if (!isAnnouncementShown()) return;
    GlobalVar::jniShowUrl(BuildSettings::get(BuildSettings::Key::AppStoreUrl) + SIBLING_STORE_PAGE);
    LumoAudio::playEffect("sfx/touch", false);
}
