/*
 * Builds, animates and dismisses the ad on screen, as a ribbon or as an icon panel, and routes
 * taps on it. While mayShowAd refuses, the create methods ask for a load and run themselves again
 * a second later through an action on the layer. Once it agrees, createTextAds hangs the texts and
 * the icon on one button, wraps that in a named menu and slides it in. ribbonPointer and the
 * button's tag carry what removeAds needs to slide it out again.
 */
#include "ads/NativeAds.h"

#include "ads/AdText.h"

#include "actions/Actions.h"
#include "base/Log.h"
#include "common/GlobalVar.h"
#include "director/Director.h"
#include "platform/Application.h"
#include "scene/Label.h"
#include "scene/Layer.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "scene/Sprite.h"

#include <algorithm>

using namespace engine;
using namespace engine::actions;

namespace {
constexpr const char* RIBBON_MENU = "nativeadsribbon";
constexpr const char* ICON_MENU = "nativeadsicon";
// How far from its resting place the ribbon starts, and so how far it travels on entry.
constexpr float ENTRY_OFFSET = 120;
constexpr int TAG_FROM_ABOVE = 1;
constexpr int TAG_FROM_BELOW = 2;

// The sum is made as an int and clamped before narrowing, so 250 + 40 gives 255 instead of
// wrapping to 34.
uint8_t shifted(uint8_t channel, int by) {
    return static_cast<uint8_t>(std::clamp(channel + by, 0, 255));
}

Color3B shifted(const Color3B& c, int by) {
    return {shifted(c.r, by), shifted(c.g, by), shifted(c.b, by)};
}

// A text from the ad network in its 800 x 300 box: shown without control characters, and laid out only as
// far as the box shows it, however long it came.
RefPtr<Label> adLabel(const std::string& text, const std::string& font, float size,
                      TextVAlignment vAlignment) {
    // The label starts empty and gets its text only after CLAMP is set, so a long text is never
    // laid out unclamped.
    auto label = Label::createWithTTF("", font, size, Size(800, 300), TextHAlignment::LEFT, vAlignment);
    label->setOverflow(Label::Overflow::CLAMP);
    label->setString(AdText::shown(text));
    return label;
}

void settle(Label* title, Sprite* icon) {
    title->runAction(FadeIn::create(0.5f));
    title->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(0.65f, 1.04f), ScaleTo::create(0.65f, 1))));
    float scale = NativeAds::isOfflineMode() ? 0.75f : 0.275f;
    icon->runAction(Sequence::create(DelayTime::create(0.5f), backOut(ScaleTo::create(0.25f, scale))));
}
} // namespace

// The dark test goes first, so one channel under 40 lightens the whole colour even beside a bright
// one: (30, 230, 100) becomes (70, 255, 140). Darkening is reached only when all channels are at
// least 40, so it never clips at 0: (100, 230, 100) becomes (60, 190, 60).
Color3B NativeAds::pressedColour(const Color3B& colour) {
    auto any = [&](auto test) { return test(colour.r) || test(colour.g) || test(colour.b); };
    if (any([](uint8_t c) { return c < 40; })) return shifted(colour, 40);
    if (any([](uint8_t c) { return c > 215; })) return shifted(colour, -40);
    return shifted(colour, 40);
}

RefPtr<MenuItemSprite> NativeAds::createButton(const Color3B& colour, const RefPtr<Sprite>& normal,
                                               const RefPtr<Sprite>& selected) {
    if (normal) normal->setColor(colour);
    if (selected) selected->setColor(pressedColour(colour));
    return MenuItemSprite::create(normal, selected, &NativeAds::TextAdsClickCallback);
}

void NativeAds::createTextAds(Layer* layer, const Vec2& position, const char* fontFile, float fontSize,
                              const Color3B& textColour, const Color3B& ribbonColour, int z) {
    // The menu's name marks a layer that already has its ribbon. It also ends surplus retries: if
    // two calls were waiting on one layer, the second finds the menu of the first and stops.
    if (!layer || layer->getChildByName(RIBBON_MENU)) return;
    // Copied because the retry runs a second later, when the caller's pointer may no longer be
    // valid. A null font becomes an empty name.
    std::string font = fontFile ? fontFile : "";
    if (!mayShowAd()) {
        downloadAds();
        // Runs on the layer, so the retry ends with the screen.
        WeakPtr<Layer> target = layer;
        layer->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([=] {
                                              if (Layer* l = target.get())
                                                  createTextAds(l, position, font.c_str(), fontSize,
                                                                textColour, ribbonColour, z);
                                          })));
        return;
    }
    // The same picture is loaded twice because createButton gives the normal and the pressed
    // sprite different colours.
    auto button = createButton(ribbonColour, Sprite::create("native_data/Ribbon0.png"),
                               Sprite::create("native_data/Ribbon0.png"));
    // A ribbon resting at y 600 starts at 720 and comes down; one resting at y 50 starts at -70
    // and comes up.
    bool fromAbove = position.y >= 100;
    float offset = fromAbove ? ENTRY_OFFSET : -ENTRY_OFFSET;
    button->setPosition(position.x, position.y + offset);
    // Works out to 0.85 on a window 1366 wide, and in proportion otherwise: 0.425 at 683.
    button->setScale(Director::getInstance()->getWinSize().width / 1366 * 100 * 0.0085f);
    button->setName("ribbon");
    button->setTag(fromAbove ? TAG_FROM_ABOVE : TAG_FROM_BELOW);
    // A ribbon still sliding in stops where it is and never reaches settle. From here on removeAds
    // reaches only the new one.
    if (MenuItemSprite* previous = ribbonPointer.get()) previous->stopAllActions();
    ribbonPointer = button.get();

    auto advertiser = adLabel(getAdvertiserName(), font, fontSize + 5, TextVAlignment::CENTER);
    advertiser->setTextColor(Color4B(Color3B::WHITE));
    advertiser->enableOutline(Color4B(textColour, 255), 2);
    GlobalVar::addChildFromParent(advertiser, button.get(), 55, 22);

    auto icon = getAdvertiserIcon();
    icon->setScale(0);
    GlobalVar::addChildFromParent(icon, button.get(), -400, 0);

    // The length is in bytes, not characters, so accented letters count more than once. With a
    // fontSize of 40, a title of 65 bytes is set at 30 and one of 66 at 25.
    float titleSize = getTitle().size() < 66 ? fontSize - 10 : fontSize - 15;
    auto title = adLabel(getTitle(), font, titleSize, TextVAlignment::TOP);
    title->setTextColor(Color4B(textColour, 255));
    title->setAnchorPoint({0.5f, 1});
    GlobalVar::addChildFromParent(title, button.get(), 55, 0);

    GlobalVar::addChildFromParent(Sprite::create("native_data/LabelAd.png"), button.get(), 425, 30);

    auto menu = Menu::create(button);
    menu->setPosition(0, 0);
    menu->setName(RIBBON_MENU);
    layer->addChild(menu, z);

    // Children of the button, which owns them for as long as these actions run.
    Label* titleLabel = title.get();
    Sprite* iconSprite = icon.get();
    // The slide and settle form one sequence on the button, so stopping the button's actions
    // during the slide also cancels settle.
    button->runAction(
        Sequence::create(backOut(MoveBy::create(0.75f, Vec2(0, -offset))),
                         CallFunc::create([titleLabel, iconSprite] { settle(titleLabel, iconSprite); })));
}

// The choice is made at the moment of the tap, from the state as it then stands, not from what was
// current when the button was built.
void NativeAds::TextAdsClickCallback(Ref*) {
    if (_isShowingOnlineAds) {
        if (auto* app = Application::getInstance())
            app->openURL(_activeURL);
        else
            engine::log::printf(engine::LogPriority::Warn, "NativeAds", "no application to open %s",
                                _activeURL.c_str());
    } else {
        GlobalVar::jniOpenOtherApps(_offlinePackage);
    }
}

// Moves the ribbon away but leaves its menu on the layer, so createTextAds on that same layer
// still finds the name and returns. A second call does nothing, since the pointer is cleared at
// the end.
void NativeAds::removeAds() {
    MenuItemSprite* ribbon = ribbonPointer.get();
    if (!ribbon) return;
    ribbon->stopAllActions();
    // Down by far more than it came up: whatever the screen does next, the ribbon is out of sight.
    float dy = ribbon->getTag() == TAG_FROM_ABOVE ? ENTRY_OFFSET : -1120;
    ribbon->runAction(backIn(MoveBy::create(0.65f, Vec2(0, dy))));
    ribbonPointer.reset();
}

// Follows the same retry path as createTextAds, but does not set ribbonPointer, so removeAds has
// no effect on the panel.
void NativeAds::createIconAds(Layer* layer, const Vec2& position, int z) {
    if (!layer || layer->getChildByName(ICON_MENU)) return;
    if (!mayShowAd()) {
        downloadAds();
        WeakPtr<Layer> target = layer;
        layer->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([=] {
                                              if (Layer* l = target.get()) createIconAds(l, position, z);
                                          })));
        return;
    }
    auto panel =
        MenuItemSprite::create(Sprite::create("native_data/Panel.png"),
                               Sprite::create("native_data/Panel.png"), &NativeAds::TextAdsClickCallback);
    panel->setName("panel");
    panel->setPosition(position);
    GlobalVar::addChildFromParent(getAdvertiserIcon(), panel.get(), 0, 0);
    panel->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(0.65f, 1.04f), ScaleTo::create(0.65f, 1))));
    auto menu = Menu::create(panel);
    menu->setPosition(0, 0);
    menu->setName(ICON_MENU);
    layer->addChild(menu, z);
}
