/*
 * Builds the side panel as one child layer, which slides in from the screen edge when it has the
 * icon strip. The layer's name is the only handle: add refuses a second panel of that name, and
 * the visibility and z-order calls look it up and change nothing on a layer without one. An icon
 * button carries its unit's name as its node name, which is how a tap finds the unit to open.
 */
#include "ads/LumoCrossAdsSide.h"

#include "actions/Actions.h"
#include "ads/LumoCrossAds.h"
#include "ads/SceneMore.h"
#include "base/Log.h"
#include "common/GlobalVar.h"
#include "common/LumoAudio.h"
#include "common/LumoRes.h"
#include "director/Director.h"
#include "director/TransitionScene.h"
#include "scene/Layer.h"
#include "scene/Menu.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrame.h"

#include <vector>

using namespace engine;
using namespace engine::actions;

namespace {
Node* panelOf(Layer* layer) {
    return layer ? layer->getChildByName(LumoCrossAdsSide::LAYER_NAME) : nullptr;
}

const char* const MORE_ICONS[4] = {"internal/MoreButton/IconMore1.png", "internal/MoreButton/IconMore2.png",
                                   "internal/MoreButton/IconMore3.png", "internal/MoreButton/IconMore4.png"};

// The icon changes once a second, round the four pictures; each change swaps in that file's picture.
RefPtr<Action> iconCycle() {
    std::vector<RefPtr<FiniteTimeAction>> steps;
    // i runs from 1 to 4 but indexes i % 4, giving 1, 2, 3, 0: the button starts on picture 0, so
    // the cycle ends where it began and repeats without a jump.
    for (int i = 1; i <= 4; ++i) {
        RefPtr<SpriteFrame> frame = Sprite::create(MORE_ICONS[i % 4])->getSpriteFrame();
        steps.push_back(DelayTime::create(1));
        // Capturing the counted reference keeps the frame alive after the temporary sprite it was
        // read from is gone.
        steps.push_back(CallFuncN::create([frame](Node* node) {
            if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && frame)
                sprite->setSpriteFrame(frame.get());
        }));
    }
    return RepeatForever::create(Sequence::createWithArray(steps));
}
} // namespace

void LumoCrossAdsSide::add(Layer* layer, Position position, int z) {
    if (!layer) return;
    if (panelOf(layer)) {
        log::write(LogPriority::Warn, "LumoCrossAdsSide", "the layer already has a side panel");
        return;
    }
    // All four or none: one missing picture leaves just the more-apps button, with no strip and no
    // slide.
    bool allLoaded = true;
    for (const char* unit : UNIT_NAMES)
        allLoaded = allLoaded && LumoCrossAds::isLoaded(unit);
    const bool horizontal = position != Position::Left;
    const float s = horizontal && GlobalVar::jniIsTablet() ? 0.7f : 1.f;
    const Size win = Director::getInstance()->getWinSize();
    const float H = win.height;

    auto panel = Layer::create();
    panel->setName(LAYER_NAME);
    panel->setPosition(-layer->getPositionX(), 0);
    layer->addChild(panel, z);
    auto menu = Menu::create();
    menu->setPosition(0, 0);
    panel->addChild(menu);

    Layer* owner = layer;
    const bool bottom = position == Position::Bottom;
    auto more = LumoRes::createButton(
        bottom ? "internal/MoreButton/PanelMoreAppsB.png" : "internal/MoreButton/PanelMoreAppsA.png",
        [owner](Ref*) { moreAppsCallback(owner); }, bottom ? 6 : 8, true);
    const Size moreSize = more->getContentSize();
    const float w = moreSize.width, h = moreSize.height;
    more->setPosition(w * 0.5f * s, bottom ? s * h * 0.5f : H - s * h * 0.5f);
    more->setScale(s);
    menu->addChild(more);

    auto icon = Sprite::create(MORE_ICONS[0]);
    if (icon->getContentSize().width > 0) icon->setScale(100 / icon->getContentSize().width);
    GlobalVar::addChildNodeToButton(icon.get(), more.get(), false, -2, 23);
    // The cycle runs on those children of the button's state images that show the first icon,
    // recognised by its file name. Each gets an action of its own, since an action drives one
    // node.
    for (Node* image : {more->getNormalImage(), more->getSelectedImage(), more->getDisabledImage()}) {
        if (!image) continue;
        for (auto& child : image->getChildren())
            if (auto* sprite = dynamic_cast<Sprite*>(child.get());
                sprite && sprite->getPictureName() == MORE_ICONS[0])
                sprite->runAction(iconCycle());
    }
    auto mark = Sprite::create("internal/AddColor.png");
    mark->setScale(0.65f);
    GlobalVar::addChildNodeToButton(mark.get(), more.get(), false, 22 - w * 0.5f, h * 0.5f - 20);

    if (!allLoaded) return;

    const float hp = Sprite::create("internal/PanelIconAds.png")->getContentSize().height;
    const float wp = Sprite::create("internal/PanelIconAds.png")->getContentSize().width;
    RefPtr<LayerGradient> strip =
        LayerGradient::create(Color4B(0, 0, 0, 255), Color4B(102, 51, 51, 255), Vec2(1, 0));
    if (horizontal) {
        // Room for the button and four slots of wp + 20: with w = 200, wp = 110 and s = 1 that is
        // 130 * 4 + 200 = 720.
        strip->setContentSize(Size(((wp + 20) * 4 + w) * s, 130 * s));
        strip->setPosition(0, bottom ? 0 : H - 130 * s);
    } else {
        strip->setContentSize(Size(130, H));
        strip->setPosition(0, 0);
    }
    panel->addChild(strip, -1);
    strip->setOpacity(0);
    // Ends at 155, the alpha at which the tail begins, so the two meet without a step.
    strip->runAction(Sequence::create(DelayTime::create(0.15f), FadeTo::create(0.26f, 155)));
    if (horizontal) {
        // The strip's end colour runs out to nothing over a short tail at its right.
        auto tail = LayerGradient::create(Color4B(102, 51, 51, 155), Color4B(102, 51, 51, 0), Vec2(1, 0));
        tail->setContentSize(Size(40 * s, strip->getContentSize().height));
        tail->setPosition(strip->getContentSize().width, strip->getPositionY());
        panel->addChild(tail, -1);
    }

    // The gap in the left column: what the button and four icons leave free, in five parts, less
    // 3. With H = 768, h = 130 and hp = 110 it is 198 / 5 - 3 = 36.6, and the icon centres lie
    // 146.6 apart.
    const float S = (H - s * h - 4 * s * hp) / 5 - 3;
    for (int i = 0; i < 4; ++i) {
        auto button =
            LumoRes::createButton("internal/PanelIconAds.png", &LumoCrossAdsSide::iconCallback, 0, true);
        button->setName(UNIT_NAMES[i]);
        // In a row the first icon starts 20 past the button and each next one is wp + 20 further
        // on. With w = 200, wp = 110 and s = 1 the centres are 275, 405, 535 and 665, so the last
        // icon ends at 720, just where the strip does.
        if (horizontal)
            button->setPosition(more->getPositionX() + (w * 0.5f + wp * 0.5f + 20) * s + i * (wp + 20) * s,
                                strip->getPositionY() + 65 * s);
        else
            button->setPosition(65, more->getPositionY() - h * 0.5f - hp * 0.5f - S - i * (S + hp));
        auto picture = LumoCrossAds::getSprite(UNIT_NAMES[i]);
        GlobalVar::addChildNodeToButton(picture.get(), button.get(), false, 0, 0);
        button->setScale(0);
        // The starts are staggered by 0.05 s from 0.4 s on, which is when the panel's slide ends.
        button->runAction(
            Sequence::create(DelayTime::create(0.4f + 0.05f * i), backOut(ScaleTo::create(0.5f, s))));
        menu->addChild(button);
    }

    const Vec2 hidden = position == Position::Left  ? Vec2(-130, 0)
                        : position == Position::Top ? Vec2(0, 130)
                                                    : Vec2(0, -130);
    // Shifted from the current position, not set outright, so the offset for the layer's scroll
    // survives; the move back is the exact opposite.
    panel->setPosition(panel->getPosition() + hidden);
    panel->runAction(
        Sequence::create(DelayTime::create(0.25f), sineOut(MoveBy::create(0.15f, hidden * -1.f))));

    if (!horizontal) {
        auto caption = Sprite::create("internal/PanelGameAd.png");
        const Size c = caption->getContentSize();
        // Centred in the 130-wide column, with the same margin below as at the sides: a caption
        // 100 wide leaves 15 on each.
        caption->setPosition(65, (130 - c.width) * 0.5f + c.height * 0.5f);
        panel->addChild(caption);
    }
}

void LumoCrossAdsSide::moreAppsCallback(Layer* layer) {
    LumoAudio::stopAllEffects();
    LumoAudio::playEffect("sfx/touch", false);
    GlobalVar::layerCleanup(layer);
    Director::getInstance()->replaceScene(TransitionFade::create(0.25f, SceneMore::scene()));
}

void LumoCrossAdsSide::iconCallback(Ref* sender) {
    auto* node = dynamic_cast<Node*>(sender);
    LumoAudio::playEffect("sfx/touch", false);
    if (node) LumoCrossAds::open(node->getName());
}

void LumoCrossAdsSide::setVisible(Layer* layer, bool visible) {
    if (Node* panel = panelOf(layer)) panel->setVisible(visible);
}

bool LumoCrossAdsSide::isVisible(Layer* layer) {
    Node* panel = panelOf(layer);
    return panel && panel->isVisible();
}

void LumoCrossAdsSide::setZOrder(Layer* layer, int z) {
    if (Node* panel = panelOf(layer)) panel->setLocalZOrder(z);
}

// 0 also stands for no panel, so it cannot be told from a panel at z 0.
int LumoCrossAdsSide::getZOrder(Layer* layer) {
    Node* panel = panelOf(layer);
    return panel ? panel->getLocalZOrder() : 0;
}
