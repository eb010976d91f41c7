/*
 * Builds the parents' page, animates it in, and turns its buttons into calls to the platform or a
 * return to the menu. The nodes are built before playOpening, which runs actions on the stored
 * pointers. The busy flag guards the button callbacks: it is set during the opening, cleared after
 * 1 s, and set again for good by playClosing. Links run from the end of the press feedback, while
 * closing waits on a timer of the page itself.
 */
#include "screens/shell/SceneSetting.h"

#include "actions/Actions.h"
#include "bridge/LumoAnalytics.h"
#include "common/BuildSettings.h"
#include "common/GlobalVar.h"
#include "common/LumoAudio.h"
#include "common/LumoRes.h"
#include "common/ScreenFrame.h"
#include "director/Director.h"
#include "director/TransitionScene.h"
#include "scene/Label.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "scene/Sprite.h"
#include "screens/shell/SceneMenu.h"

#include <string>

using namespace engine;
using namespace engine::actions;

namespace {
// The page's own feedback shows the tap, so the pressed image is the normal picture.
RefPtr<MenuItemSprite> plainButton(const char* picture, bool withDisabled, MenuItem::Callback callback) {
    // Every state gets a sprite of its own, even though the picture is the same. Without a
    // disabled state, nullptr is passed.
    auto normal = LumoRes::createSprite(picture);
    auto pressed = LumoRes::createSprite(picture);
    RefPtr<Sprite> disabled = withDisabled ? LumoRes::createSprite(picture) : nullptr;
    return MenuItemSprite::create(normal, pressed, disabled, std::move(callback));
}

RefPtr<Label> outlinedLabel(const std::string& text, const char* font, float size, int outline) {
    auto label =
        LumoRes::createLabelTTF(text, font, size, Size(0, 0), TextHAlignment::CENTER, TextVAlignment::CENTER);
    label->enableOutline(Color4B::BLACK, outline);
    return label;
}
} // namespace

RefPtr<Scene> SceneSetting::scene() {
    return ScreenFrame::createScene<SceneSetting>();
}

bool SceneSetting::init() {
    if (!ScreenFrame::setUpHead(this, {.analyticsName = "SceneSetting", .usesLatch = false})) return false;
    busy = false;
    buildPictures();
    buildButtons();
    buildVersionLabel();
    playOpening();
    return true;
}

void SceneSetting::buildPictures() {
    ScreenFrame::addSprite(this, "BackgroundNotif.jpg", {512, 384});
    ScreenFrame::addSprite(this, "PanelDialog.png", {512, 380});
    stickerPanel = ScreenFrame::addSprite(this, "SettingDapatkanSticker.png", {302, 375});
    // Starts out of view on the left; playOpening moves it by 512 to x = 270.
    linkPanel = ScreenFrame::addSprite(this, "PanelButtonSetting.png", {-242, 710});

    auto below = Sprite::create("internal/PanelGameAd.png");
    // The content size ignores scaling, so it is multiplied by the scale to get the height on
    // screen. With a drawn height of 400 and an ad 100 high, the ad's centre is 375 - 200 - 50 - 5
    // = 120, which leaves a gap of 5.
    float panelHalf = stickerPanel->getContentSize().height * stickerPanel->getScaleY() / 2;
    below->setPosition(stickerPanel->getPositionX(),
                       stickerPanel->getPositionY() - panelHalf - below->getContentSize().height / 2 - 5);
    stickerAd = below.get();
    addChild(below, 0);
}

void SceneSetting::buildButtons() {
    auto close = plainButton("ButtonClose.png", false, [this](Ref* sender) { ButtonCloseCallback(sender); });
    close->setPosition(960, 710);
    buttonClose = close.get();

    struct Link {
        const char* picture;
        bool withDisabled;
        float x;
        const char* caption;
        MenuItem::Callback callback;
        // Address of the field that receives the finished button, so one loop can fill all four.
        // playOpening and the callbacks use these fields.
        MenuItemSprite** member;
    };
    const Link links[] = {
        {"ButtonRate.png", true, 100, "Rate", [this](Ref* s) { ButtonRateCallback(s); }, &buttonRate},
        {"ButtonMore.png", true, 230, "More Apps", [this](Ref* s) { ButtonMoreCallback(s); }, &buttonMore},
        {"ButtonMail.png", true, 360, "Contact Us", [this](Ref* s) { ButtonMailCallback(s); }, &buttonMail},
        {"ButtonFacebook.png", true, 490, "Facebook", [this](Ref* s) { ButtonFacebookCallback(s); },
         &buttonFacebook},
    };
    std::vector<RefPtr<MenuItem>> items{close};
    for (const Link& link : links) {
        auto button = plainButton(link.picture, link.withDisabled, link.callback);
        // The links wait at y = 810; playOpening lowers them by 100 to 710, level with linkPanel
        // and the close button.
        button->setPosition(link.x, 810);
        GlobalVar::addChildNodeToButton(outlinedLabel(link.caption, "fonts/MarkerFelt.ttf", 16, 3).get(),
                                        button.get(), false, 0, -30);
        GlobalVar::addLabelAds(button.get(), {0.5f, 1}, true);
        *link.member = button.get();
        items.push_back(button);
    }

    auto sticker = plainButton("SettingButtonUnduhSticker.png", false,
                               [this](Ref* sender) { ButtonGetStickerCallback(sender); });
    sticker->setPosition(302, 80);
    auto marker = Sprite::create("internal/AddColor.png");
    marker->setScale(0.5f);
    Size size = sticker->getContentSize();
    GlobalVar::addChildFromParent(marker.get(), sticker.get(), size.width / 2 - 10, size.height / 2 - 10);
    buttonSticker = sticker.get();
    items.push_back(sticker);

    auto buttons = Menu::createWithArray(items);
    // With the menu at the origin, the item positions above are page coordinates.
    buttons->setPosition(0, 0);
    menu = buttons.get();
    addChild(buttons, 1);
}

void SceneSetting::buildVersionLabel() {
    auto label = outlinedLabel("v" + GlobalVar::jniGetVersion(), "fonts/ARLRDBD.ttf", 20, 2);
    Size size = label->getContentSize();
    // Bottom on the window's bottom edge, right edge half its height in from the window's, however wide.
    float right = 1024 + 2 * GlobalVar::relativeSize.width;
    // With relativeSize.width 100 and a label of 60 by 20, right is 1224 and the centre x is 1224
    // - 40 = 1184. The label then ends at 1214, 10 short of the edge.
    label->setPosition(right - (size.width / 2 + size.height / 2), size.height / 2);
    versionLabel = label.get();
    addChild(label, 0);
}

void SceneSetting::playOpening() {
    busy = true;
    buttonClose->setScale(0);
    buttonClose->runAction(Sequence::create(DelayTime::create(0.5f), backOut(ScaleTo::create(0.5f, 1))));
    linkPanel->runAction(sineOut(MoveBy::create(1, {512, 0})));
    // Each link needs 0.55 s after its delay, so the four finish at 0.85, 1, 1.15 and 1.3 s. The
    // last two are still settling when input opens at 1 s.
    const float delays[4] = {0.3f, 0.45f, 0.6f, 0.75f};
    MenuItemSprite* links[4] = {buttonRate, buttonMore, buttonMail, buttonFacebook};
    for (int i = 0; i < 4; ++i)
        links[i]->runAction(Sequence::create(DelayTime::create(delays[i]), MoveBy::create(0.3f, {0, -100}),
                                             JumpBy::create(0.25f, {0, 0}, 10, 1)));
    // Hidden by opacity and by scale, as the fade starts at once but the growth only at 0.5 s. The
    // full turn ends at the starting angle, just as input opens.
    buttonSticker->setOpacity(0);
    buttonSticker->setScale(0);
    buttonSticker->runAction(Spawn::create(
        RotateBy::create(1, 360), Sequence::create(DelayTime::create(0.5f), ScaleTo::create(0.5f, 1)),
        FadeIn::create(0.8f)));
    runAction(Sequence::create(DelayTime::create(1), CallFunc::create([this] { afterOpening(); })));
}

// Claimed only while open, so nothing below the page takes it; the buttons answer through the menu.
bool SceneSetting::onTouchBegan(Touch*, Event*) {
    return !busy;
}

void SceneSetting::onKeyPressed(KeyCode code, Event*) {
    // Goes through the button's callback, so the key obeys busy and gives the same sound and
    // bounce as a tap.
    if (ScreenFrame::isBackKey(code)) ButtonCloseCallback(buttonClose);
}

// busy is read but not set here, so the page keeps taking input during the bounce. The member
// pointer lets the four links share this path.
void SceneSetting::followLink(MenuItemSprite* button, const char* action, void (SceneSetting::*link)()) {
    if (busy) return;
    LumoAudio::playEffect("sfx/touch", false);
    LumoAnalytics::logAction("Button", action);
    button->runAction(ScreenFrame::bounce([this, link] { (this->*link)(); }, false));
}

// The link callbacks ignore the sender and name their button themselves, so the bounce does not
// depend on who calls.
void SceneSetting::ButtonRateCallback(Ref*) {
    followLink(buttonRate, "Rate", &SceneSetting::rate);
}
void SceneSetting::ButtonMoreCallback(Ref*) {
    followLink(buttonMore, "More", &SceneSetting::more);
}
void SceneSetting::ButtonMailCallback(Ref*) {
    followLink(buttonMail, "Mail", &SceneSetting::mail);
}
void SceneSetting::ButtonFacebookCallback(Ref*) {
    followLink(buttonFacebook, "Facebook", &SceneSetting::fb);
}

// Does not go through followLink, so it makes its own busy check and its own analytics call.
void SceneSetting::ButtonGetStickerCallback(Ref*) {
    if (busy) return;
    LumoAnalytics::logAction("Button", "Sticker");
    ScreenFrame::pressFeedback(buttonSticker, [this] { getsticker(); });
}

// The methods from here to getsticker run after the feedback has ended, not on the tap itself.
void SceneSetting::rate() {
    GlobalVar::jniShowRate();
}
void SceneSetting::more() {
    GlobalVar::jniShowMore();
}
void SceneSetting::mail() {
    GlobalVar::jniShowMail();
}
void SceneSetting::fb() {
    GlobalVar::jniShowFB();
}
void SceneSetting::getsticker() {
    // The address is read from the build settings at each tap; the page keeps no copy.
    GlobalVar::jniShowUrl(BuildSettings::get(BuildSettings::Key::StickerShopUrl));
}

void SceneSetting::ButtonCloseCallback(Ref*) {
    if (busy) return;
    LumoAudio::playEffect("sfx/touch", false);
    // Sets busy at once, so a second tap or back key cannot start another closing.
    playClosing();
    // The bounce gets no callback, since the timer in playClosing is what leaves the page.
    buttonClose->runAction(ScreenFrame::bounce(nullptr, false));
}

void SceneSetting::playClosing() {
    busy = true;
    // The 0.4 s leave time for the bounce to be seen before the fade. The opening timer has
    // already run by then, as closing is refused until it has, so it cannot clear busy again.
    runAction(Sequence::create(DelayTime::create(0.4f), CallFunc::create([this] { afterClosing(); })));
}

void SceneSetting::afterClosing() {
    stopAllActions();
    LumoAudio::stopAllEffects(); // the theme the gate or the menu started goes on
    ScreenFrame::replaceWithFade(SceneMenu::scene(), 0.5f);
}
