/*
 * Builds the menu and brings it to life. init lays the main screen at depth 0 and the pickers and
 * exit dialog above it at depth 2, then adds the store and announcement buttons to the menu made
 * in buildMainScreen. Input starts locked, and afterOpening unlocks it after half a second unless
 * an announcement has done so already. changeBtnAktif records the panel in front and switches the
 * menu's buttons and the side advert to match.
 */
#include "screens/shell/SceneMenu.h"

#include "actions/Actions.h"
#include "ads/LumoAds.h"
#include "ads/LumoCrossAdsSide.h"
#include "base/Log.h"
#include "common/CustomVar.h"
#include "common/GlobalVar.h"
#include "common/LumoAudio.h"
#include "common/LumoRes.h"
#include "common/ScreenFrame.h"
#include "director/Director.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "scene/Sprite.h"

using namespace engine;
using namespace engine::actions;

// The point is taken into the parent's space because getBoundingBox is given in that space, so a
// panel that has slid in needs no extra sums. A null node, such as a thumbnail that was not built,
// counts as a miss.
bool SceneMenu::hits(Node* node, const Vec2& at) {
    if (!node || !node->getParent()) return false;
    return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(at));
}

RefPtr<Scene> SceneMenu::scene() {
    return ScreenFrame::createScene<SceneMenu>();
}

bool SceneMenu::init() {
    if (!ScreenFrame::setUpHead(this, {.analyticsName = "SceneMenu", .usesLatch = true})) return false;
    LumoAds::hideBanner();
    LumoAds::showInterstitial(false);

    buildMainScreen();
    auto pages = buildPagePicker();
    auto games = buildGamePicker();
    auto exit = buildExitDialog();
    addChild(games, 2);
    addChild(pages, 2);
    addChild(exit, 2);

    // Both calls use nodes made above: menuButtons for the first, the thumbnails and glows for the
    // second.
    changeBtnAktif(MAIN_SCREEN);
    changeStory(0);
    background->setTag(1);
    title->setTag(3);
    startCharactersLoop();

    // Comes before buildAnnouncement, since an announcement that opens at once hides this side
    // advert.
    LumoCrossAdsSide::add(this, LumoCrossAdsSide::Position::Left, 0);
    buildStoreButton();
    buildAnnouncement();
    playOpening();
    return true;
}

void SceneMenu::buildMainScreen() {
    auto add = [this](RefPtr<Sprite> sprite, Vec2 at) {
        sprite->setPosition(at);
        addChild(sprite, 0);
        return sprite.get();
    };
    background = add(LumoRes::createSprite("BackgroundMenu.jpg"), {512, 384});
    charaA = add(LumoRes::createSprite("CharaA.png"), {200, 218});
    charaB = add(LumoRes::createSprite("CharaB.png"), {962, 209});
    title = add(LumoRes::createSprite("Title.png"), {517, 600});
    buttonGames = add(LumoRes::createSprite("ButtonBermain.png"), {692, 260});
    buttonStory = add(LumoRes::createSprite("ButtonCerita.png"), {432, 260});

    auto state = [](const char* picture) {
        return MenuItemSprite::create(LumoRes::createSprite(picture), LumoRes::createSprite(picture));
    };
    auto on = state("ButtonMusicOn.png");
    auto off = state("ButtonMusicOff.png");
    // The list order gives the indexes used below: 0 is the music-on picture, 1 the music-off one.
    auto toggle = MenuItemToggle::createWithCallback([this](Ref* sender) { ButtonMusikCallback(sender); },
                                                     {on.get(), off.get()});
    toggle->setSelectedIndex(LumoAudio::isMusicEnabled() ? 0 : 1);
    toggle->setPosition(1075, 495);
    musicToggle = toggle.get();
    auto menu = Menu::create(toggle);
    menu->setPosition(0, 0);
    menuButtons = menu.get();
    addChild(menu, 0);

    buttonParents = add(Sprite::create("internal/ButtonKhususOrangTua.png"), {1075, 575});
    buttonParents->runAction(
        Sequence::create(DelayTime::create(0.5f), backOut(MoveBy::create(0.5f, {-100, 0}))));
    musicToggle->runAction(
        Sequence::create(DelayTime::create(0.65f), backOut(MoveBy::create(0.5f, {-100, 0}))));
}

void SceneMenu::buildStoreButton() {
    auto button = LumoRes::createButton(
        "internal/StoreButton/ButtonKivoStore.png", [this](Ref* sender) { storeButtonCallback(sender); }, 0,
        true);
    Size win = Director::getInstance()->getWinSize();
    Size size = button->getContentSize();
    // Leaves a gap of 15 to the right and top edges: with a window 1024 wide and a button 100
    // wide, x is 1024 - 50 - 15 = 959. The unscaled size is right here because the button shrinks
    // from 1.3 to rest at scale 1.
    button->setPosition(win.width - size.width / 2 - 15, win.height - size.height / 2 - 15);
    GlobalVar::addLabelAds(button.get(), {1, 0}, false);
    button->setScale(1.3f);
    button->setOpacity(0);
    storeButton = button.get();
    menuButtons->addChild(button);
    button->runAction(Sequence::create(
        DelayTime::create(0.45f), Spawn::create(FadeIn::create(0.25f), backOut(ScaleTo::create(0.25f, 1)))));
}

void SceneMenu::playOpening() {
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { afterOpening(); }),
                               CallFunc::create([this] { aniTitle(); })));
    // With a page count of zero there is no thumbnail, and the glows wait at the origin.
    Vec2 at = thumbnails[chosenPage] ? thumbnails[chosenPage]->getPosition() : Vec2();
    glow1->setPosition(at);
    glow2->setPosition(at);
    glow1->runAction(RepeatForever::create(RotateBy::create(10, 360)));
    glow2->runAction(RepeatForever::create(RotateBy::create(5, -360)));
}

void SceneMenu::afterOpening() {
    inputLocked = false;
    // The three moves add up to zero (35 - 70 + 35 across, -35 + 0 + 35 up), so the title is back
    // at its start after each 10 s round and does not wander off.
    title->runAction(
        RepeatForever::create(Sequence::create(MoveBy::create(2.5f, {35, -35}), MoveBy::create(5, {-70, 0}),
                                               MoveBy::create(2.5f, {35, 35}))
                                  .get()));
}

void SceneMenu::changeBtnAktif(Panel panel) {
    switch (panel) {
    case MAIN_SCREEN:
        activePanel = panel;
        menuButtons->setEnabled(true);
        LumoCrossAdsSide::setVisible(this, true);
        break;
    case GAME_PICKER:
    case PAGE_PICKER:
    case PLAIN_EXIT_DIALOG:
        activePanel = panel;
        // The menu takes touches by itself, so if left enabled its buttons would answer taps meant
        // for the panel in front.
        menuButtons->setEnabled(false);
        LumoCrossAdsSide::setVisible(this, false);
        break;
    }
}
